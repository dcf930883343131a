#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Image::setNativeSize() {
  RectTransform* rt = rectTransform();
  if (!rt || !sprite) return;
  float ppu = 100;
  for (Object* p = &object(); p; p = p->parent())
    if (auto* s = p->getComponent<CanvasScaler>()) {
      ppu = s->referencePixelsPerUnit;
      break;
    }
  const float k = sprite->pixelsPerUnit > 0 ? ppu / sprite->pixelsPerUnit : 1.0f;
  rt->anchorMax = rt->anchorMin;
  rt->sizeDelta = {sprite->width * k, sprite->height * k};
}

void Image::emitDraw(UiEmitter& out) const {
  Rect r = localRect();
  const Sprite* sp = sprite.get();
  if (preserveAspect && sp && sp->width > 0 && sp->height > 0 && r.w > 0 && r.h > 0) {
    const float want = static_cast<float>(sp->width) / sp->height;
    if (r.w / r.h > want) {
      const float w = r.h * want;
      r.x += (r.w - w) * 0.5f;
      r.w = w;
    } else {
      const float h = r.w / want;
      r.y += (r.h - h) * 0.5f;
      r.h = h;
    }
  }
  const Color c = drawColor();
  if (type == ImageType::Simple) {
    out.rect(sp, r, {0, 0, 1, 1}, c);
    return;
  }
  const float f = clamp01(fillAmount);
  if (f <= 0) return;
  switch (fillMethod) {
    case FillMethod::Horizontal: {
      Rect part = r, uv{0, 0, f, 1};
      part.w = r.w * f;
      if (fillOrigin == 1) part.x = r.x + r.w - part.w, uv.x = 1 - f;
      out.rect(sp, part, uv, c);
      break;
    }
    case FillMethod::Vertical: {
      Rect part = r, uv{0, 1 - f, 1, f};
      part.h = r.h * f;
      if (fillOrigin == 1) part.y = r.y + r.h - part.h, uv.y = 0;
      out.rect(sp, part, uv, c);
      break;
    }
    case FillMethod::Radial360:
      emitRadial(out, r, c);
      break;
  }
}

void Image::emitRadial(UiEmitter& out, Rect r, Color c) const {
  const float f = clamp01(fillAmount);
  if (f >= 1) {
    out.rect(sprite.get(), r, {0, 0, 1, 1}, c);
    return;
  }
  // Work on the square [-1, 1]^2 and map it onto the rectangle, so the sweep passes the corners at the
  // diagonals.
  constexpr float kPi = std::numbers::pi_v<float>;
  const float startAngles[4] = {-kPi / 2, 0, kPi / 2, kPi};  // bottom, right, top, left
  const float start = startAngles[std::clamp(fillOrigin, 0, 3)];
  const float dir = fillClockwise ? -1.0f : 1.0f;
  const float sweep = f * 2 * kPi;
  auto onSquare = [](float a) {
    const float cs = std::cos(a), sn = std::sin(a);
    const float k = 1.0f / std::max(std::abs(cs), std::abs(sn));
    return Vec2{cs * k, sn * k};
  };
  Vec2 pts[12], uvs[12];
  int n = 0;
  auto add = [&](Vec2 q) {
    pts[n] = {r.x + (q.x + 1) * 0.5f * r.w, r.y + (q.y + 1) * 0.5f * r.h};
    uvs[n] = {(q.x + 1) * 0.5f, 1 - (q.y + 1) * 0.5f};
    ++n;
  };
  add({0, 0});
  add(onSquare(start));
  // The sweep starts on an axis, so it meets the corners after 45, 135, 225 and 315 degrees.
  for (int k = 0; k < 4; ++k) {
    const float rel = (2 * k + 1) * kPi / 4;
    if (rel >= sweep) break;
    add(onSquare(start + dir * rel));
  }
  add(onSquare(start + dir * sweep));
  out.fan(sprite.get(), pts, uvs, n, c);
}

}  // namespace engine::ui
