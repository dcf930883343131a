#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Oscillator.h"
#include "engine/render/RenderSystem.h"

namespace engine {

Rect SpriteRenderer::worldBounds() const {
  if (!sprite) return {};
  const Vec2 size = sprite->sizeInUnits();
  const Rect r{-sprite->pivot.x * size.x, -sprite->pivot.y * size.y, size.x, size.y};
  const Affine m = object().transform().worldMatrix();
  const Vec3 c[4] = {m.apply({r.x, r.y, 0}), m.apply({r.x + r.w, r.y, 0}), m.apply({r.x + r.w, r.y + r.h, 0}),
                     m.apply({r.x, r.y + r.h, 0})};
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const Vec3& p : c) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

void SpriteRenderer::emitDraw(WorldEmitter& out) const {
  if (!sprite || color.a <= 0) return;
  out.sprite(*sprite.get(), object().transform().worldMatrix(), color, flipX, flipY);
}

void registerRenderComponents(Registry& r) {
  r.add<Camera>();
  r.add<SpriteRenderer>();
  r.add<SortingGroup>();
  r.add<Oscillator>();
}

}  // namespace engine
