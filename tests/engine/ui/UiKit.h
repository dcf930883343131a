#pragma once
// Small scenes for interface tests: a headless engine and helpers that build canvases, boxes and buttons.

#include <string>

#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Ui.h"

namespace uikit {

using namespace engine;

struct Kit {
  explicit Kit(int width = 1080, int height = 1920, std::string content = {})
      : engine(EngineOptions{1, true, std::move(content)}) {
    installHeadlessPlatform(engine, {width, height});
  }

  Object* canvas(int sortingOrder = 0, std::string name = "Canvas") {
    Object* o = engine.scene().createObject(std::move(name));
    o->addComponent<ui::RectTransform>();
    o->addComponent<ui::Canvas>()->sortingOrder = sortingOrder;
    o->addComponent<ui::CanvasScaler>();
    return o;
  }
  // A centre-anchored box at `pos` (reference units from the parent's centre) with a plain image.
  ui::Image* box(Object* parent, std::string name, Vec2 pos, Vec2 size, Color color = {1, 1, 1, 1}) {
    Object* o = parent->createChild(std::move(name));
    auto* rt = o->addComponent<ui::RectTransform>();
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    auto* img = o->addComponent<ui::Image>();
    img->color = color;
    return img;
  }
  ui::Button* button(Object* parent, std::string name, Vec2 pos, Vec2 size, int* clicks) {
    Object* o = box(parent, std::move(name), pos, size)->objectPtr();
    auto* b = o->addComponent<ui::Button>();
    if (clicks) b->addListener([clicks] { ++*clicks; });
    return b;
  }
  InputSystem& input() { return *engine.service<InputSystem>(); }
  // Clicks at the centre of an object through the real input path (as the automation runner does).
  void clickOn(const Object& o) {
    Vec2 at;
    if (screenCenterOf(o, at)) input().click(at);
    engine.frame();
  }

  Engine engine;
};

}  // namespace uikit
