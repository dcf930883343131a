#pragma once
// The interface as the engine runs it: one frame of layout and graphics (UiFrame), drawn by the draw pass as
// its screen layer and asked by pointer input what is under the pointer. An engine service,
// engine.service<ui::UiSystem>(), installed with the draw pass and input by the platform (installUi).

#include <memory>

#include "engine/core/Engine.h"
#include "engine/input/Pointer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiFrame.h"

namespace engine::ui {

class UiSystem : public ScreenLayer, public PointerTargets {
 public:
  explicit UiSystem(Engine& engine) : engine_(engine) {}

  UiFrame& frame() { return frame_; }

  void beginFrame() override { frame_.clearLabels(); }  // labels live for the frame that made them
  void layout(Scene& scene, const Screen& screen) override { frame_.layout(scene, screen); }
  void collect(Scene& scene, const Screen& screen) override { frame_.collect(scene, screen); }
  void emit(DrawList& list, const Screen& screen, int cameraTurn) override {
    frame_.emit(list, screen, cameraTurn);
  }
  void emitOverlay(DrawList& list) override { frame_.emitLabels(list); }
  Object* hitObject(Vec2 screen) override;

 private:
  Engine& engine_;
  UiFrame frame_;
};

// Makes the interface the engine's screen layer and pointer targets.
UiSystem& installUi(Engine& engine);

}  // namespace engine::ui

namespace engine {

// The screen point at the centre of an object: its rect transform's rectangle for interface objects, else its
// sprite's bounds (or its position) seen through the main camera. False when it cannot be placed on screen.
bool screenCenterOf(const Object& object, Vec2& out);

}  // namespace engine
