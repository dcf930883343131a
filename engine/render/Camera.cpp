#include "engine/render/Camera.h"

#include <vector>

#include "engine/render/Screen.h"

namespace engine {

float Camera::aspect() const {
  return screenOf(engine()).aspect();
}

Vec3 Camera::worldToScreen(Vec3 world) const {
  const Screen& s = screenOf(engine());
  const Vec3 c = object().transform().position();
  const float halfH = orthographicSize, halfW = orthographicSize * s.aspect();
  const float x = (world.x - c.x) / halfW * 0.5f * s.width() + 0.5f * s.width();
  const float y = (world.y - c.y) / halfH * 0.5f * s.height() + 0.5f * s.height();
  return {x, y, world.z - c.z};
}

Vec3 Camera::screenToWorld(Vec3 screen) const {
  const Screen& s = screenOf(engine());
  const Vec3 c = object().transform().position();
  const float halfH = orthographicSize, halfW = orthographicSize * s.aspect();
  const float x = (screen.x - 0.5f * s.width()) / (0.5f * s.width()) * halfW + c.x;
  const float y = (screen.y - 0.5f * s.height()) / (0.5f * s.height()) * halfH + c.y;
  return {x, y, screen.z + c.z};
}

Rect Camera::viewRect() const {
  const Vec3 c = object().transform().position();
  const float halfH = orthographicSize, halfW = orthographicSize * aspect();
  return {c.x - halfW, c.y - halfH, 2 * halfW, 2 * halfH};
}

Camera* Camera::main(const Scene& scene) {
  std::vector<Camera*> cams;
  const_cast<Scene&>(scene).root().getComponentsInChildren<Camera>(cams);
  Camera* first = nullptr;
  for (Camera* c : cams) {
    if (!c->isActiveAndEnabled()) continue;
    if (c->isMain) return c;
    if (!first) first = c;
  }
  return first;
}

}  // namespace engine
