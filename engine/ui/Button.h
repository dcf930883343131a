#pragma once
// Buttons: a click on the button's object runs `onClick` (a designer-set callback list) and then the C++
// listeners, in the order they were added. A button that is not interactable, or that sits under a canvas
// group that is not, ignores clicks and shows its target graphic tinted with `disabledColor`; a pressed
// button shows `pressedColor`.

#include <functional>
#include <utility>

#include "engine/core/Core.h"
#include "engine/input/Pointer.h"
#include "engine/ui/CodeListeners.h"

namespace engine::ui {

class Graphic;

class Button : public Component, public PointerHandler {
  QUARN_COMPONENT(Button)
 public:
  bool interactable = true;
  Handle<Graphic> targetGraphic;  // the graphic tinted; the first graphic on the object when unset
  Color normalColor{1, 1, 1, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  CallbackList onClick;

  static void describe(TypeBuilder<Button>& t) {
    t.field("interactable", &Button::interactable)
        .field("targetGraphic", &Button::targetGraphic)
        .field("normalColor", &Button::normalColor)
        .field("pressedColor", &Button::pressedColor)
        .field("disabledColor", &Button::disabledColor)
        .field("onClick", &Button::onClick)
        .op("Click", &Button::click);
  }

  // Listeners from code; a copy of the button starts with none (its onClick list is copied and remapped).
  using Listener = std::function<void()>;
  int addListener(Listener fn) { return listeners_.add(std::move(fn)); }  // returns an id for removeListener
  void removeListener(int id) { listeners_.remove(id); }
  void removeAllListeners() { listeners_.clear(); }

  // Interactable itself and under every enclosing canvas group.
  bool isInteractable() const;
  // Runs the click as if the player had clicked (only when interactable).
  void click();

  bool wantsPress() const override { return true; }
  void onPointerDown(const PointerEvent&) override { pressed_ = true; }
  void onPointerUp(const PointerEvent&) override { pressed_ = false; }
  void onPointerClick(const PointerEvent&) override { click(); }

  void onLateStep() override;
  void onDisable() override;

 private:
  Graphic* target() const;
  CodeListeners<> listeners_;
  bool pressed_ = false;
};

}  // namespace engine::ui
