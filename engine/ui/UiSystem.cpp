/*
 * Connects one UiFrame to the engine, as the layer that is drawn and as the answer to what lies
 * under the pointer. Both queries here lay the scene out again first, so they see objects moved or
 * created since the last pass.
 */
#include "engine/ui/UiSystem.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

Object* UiSystem::hitObject(Vec2 screen) {
  const Screen& s = screenOf(engine_);
  frame_.layout(engine_.scene(), s);
  frame_.collect(engine_.scene(), s);
  Graphic* g = frame_.raycast(screen);
  return g ? &g->object() : nullptr;
}

UiSystem& installUi(Engine& engine) {
  auto ui = std::make_shared<UiSystem>(engine);
  // One instance is registered under three types, so drawing and input share the same frame.
  engine.setService<ScreenLayer>(ui);
  engine.setService<PointerTargets>(ui);
  engine.setService(ui);
  return *ui;
}

}  // namespace engine::ui

namespace engine {

bool screenCenterOf(const Object& object, Vec2& out) {
  Scene* scene = object.scene();
  if (auto* rt = object.getComponent<ui::RectTransform>()) {
    // Laid out now, so that an object made this frame is where it will be drawn.
    if (scene)
      if (auto* ui = scene->engine().service<ui::UiSystem>()) ui->layout(*scene, screenOf(scene->engine()));
    out = rt->worldCenter();
    return true;
  }
  Camera* cam = scene ? Camera::main(*scene) : nullptr;
  if (!cam) return false;
  Vec3 world = object.transform().position();
  // A sprite's middle can lie away from its object's position, so its bounds are used when it has
  // one.
  if (auto* sr = object.getComponent<SpriteRenderer>(); sr && sr->sprite) {
    const Rect b = sr->worldBounds();
    world = {b.x + b.w * 0.5f, b.y + b.h * 0.5f, world.z};
  }
  const Vec3 s = cam->worldToScreen(world);
  out = {s.x, s.y};
  return true;
}

}  // namespace engine
