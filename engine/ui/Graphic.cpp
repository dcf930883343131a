/*
 * Turns local shapes into draw list entries and tests pointer hits. Shapes pass through the world
 * transform, then a vertical flip into drawing coordinates, and take on the alpha and clip last
 * given to begin, which must therefore come before a graphic's drawing calls.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

Vec2 UiEmitter::toScreen(Vec2 local) const {
  const Vec3 w = world_.apply({local.x, local.y, 0});
  // World y grows upward and drawing y downward: at height 1080, y = 1000 becomes 80.
  return {w.x, screenHeight_ - w.y};
}

void UiEmitter::rect(const Sprite* sprite, Rect r, Rect uv, Color color) {
  color.a *= alpha_;
  if (color.a <= 0 || r.w == 0 || r.h == 0) return;
  const Vec2 p[4] = {toScreen({r.x, r.y}), toScreen({r.x + r.w, r.y}), toScreen({r.x + r.w, r.y + r.h}),
                     toScreen({r.x, r.y + r.h})};
  // The corners start at the lower left, while v grows downward, so the first takes the larger v.
  const Vec2 t[4] = {{uv.x, uv.y + uv.h}, {uv.x + uv.w, uv.y + uv.h}, {uv.x + uv.w, uv.y}, {uv.x, uv.y}};
  list_.quad(sprite, p, t, color, clip_);
}

void UiEmitter::fan(const Sprite* sprite, const Vec2* points, const Vec2* uvs, int count, Color color) {
  color.a *= alpha_;
  if (color.a <= 0 || count < 3) return;
  // Both offsets must be read before anything is added, as the indices count from the list's
  // start.
  const uint32_t first = static_cast<uint32_t>(list_.indices.size());
  const int base = static_cast<int>(list_.vertices.size());
  for (int i = 0; i < count; ++i) {
    const Vec2 s = toScreen(points[i]);
    list_.vertex(s.x, s.y, color, uvs[i].x, uvs[i].y);
  }
  // Five points give three triangles: 0-1-2, 0-2-3 and 0-3-4. The fan does not close itself; a
  // full ring must repeat its first rim point.
  for (int i = 1; i + 1 < count; ++i) {
    list_.indices.push_back(base);
    list_.indices.push_back(base + i);
    list_.indices.push_back(base + i + 1);
  }
  list_.triangles(sprite, first, clip_);
}

void UiEmitter::sprite(const Sprite& sprite, const Affine& local, Rect r, Rect uv, Color color) {
  const Affine saved = world_;
  world_ = world_.then(local);
  rect(&sprite, r, uv, color);
  world_ = saved;
}

void UiEmitter::text(TextDraw t, Rect local) {
  const Vec2 tl = toScreen({local.x, local.y + local.h});
  const Vec2 br = toScreen({local.x + local.w, local.y});
  const float scale = world_.scale().y;
  // Taking the minimum and the absolute size keeps the box valid when the transform mirrors it.
  t.x = std::min(tl.x, br.x);
  t.y = std::min(tl.y, br.y);
  t.w = std::abs(br.x - tl.x);
  t.h = std::abs(br.y - tl.y);
  t.pixelSize *= scale;
  t.scale = scale;
  t.alpha *= alpha_;
  list_.text(t, clip_);
}

RectTransform* Graphic::rectTransform() const {
  return object().getComponent<RectTransform>();
}

Rect Graphic::localRect() const {
  RectTransform* rt = rectTransform();
  return rt ? rt->rect() : Rect{};
}

// Unlike toScreen there is no flip here, so the point must have y growing upward.
bool Graphic::raycastContains(Vec2 screen) const {
  const Rect r = localRect();
  const Vec3 local = object().transform().worldMatrix().inverse().apply({screen.x, screen.y, 0});
  return r.contains({local.x, local.y});
}

}  // namespace engine::ui
