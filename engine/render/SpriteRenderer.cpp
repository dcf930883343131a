/*
 * Turns a sprite renderer's state into world-space bounds and draw calls, and registers the render
 * components.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Oscillator.h"
#include "engine/render/RenderSystem.h"

namespace engine {

Rect SpriteRenderer::worldBounds() const {
  if (!sprite) return {};
  const Vec2 size = sprite->sizeInUnits();
  // The pivot becomes the local origin: 200 by 100 pixels at 100 per unit with a centred pivot
  // gives {-1, -0.5, 2, 1}.
  const Rect r{-sprite->pivot.x * size.x, -sprite->pivot.y * size.y, size.x, size.y};
  return object().transform().worldMatrix().bounds(r);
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
