/*
 * Turns an image component into textured rectangles and triangle fans, and converts the nine-slice
 * border to and from JSON. emitDraw picks the route: a sliced image with a usable sprite goes to
 * emitSliced, and otherwise the rectangle may first be fitted to the sprite's shape, then is drawn
 * whole, as a cut strip or through emitRadial. Screen rectangles have y growing upwards while
 * texture v grows downwards, so the texture rectangles here are flipped vertically. setNativeSize
 * and emitSliced share one pixel-to-unit scale, which keeps native sizes and border sizes
 * consistent.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// The nearest canvas scaler wins, starting at this object and climbing through its parents;
// without one the reference is 100. A sprite of 50 pixels per unit then gives 100 / 50 = 2 units
// per pixel. A sprite with a zero or negative density counts one unit per pixel, which avoids the
// division.
float Image::unitsPerSpritePixel() const {
  if (!sprite) return 1;
  float ppu = 100;
  for (Object* p = &object(); p; p = p->parent())
    if (auto* s = p->getComponent<CanvasScaler>()) {
      ppu = s->referencePixelsPerUnit;
      break;
    }
  return sprite->pixelsPerUnit > 0 ? ppu / sprite->pixelsPerUnit : 1.0f;
}

void Image::setNativeSize() {
  RectTransform* rt = rectTransform();
  if (!rt || !sprite) return;
  const float k = unitsPerSpritePixel();
  // With both anchors at one point, sizeDelta is the size itself and does not depend on the
  // parent's size.
  rt->anchorMax = rt->anchorMin;
  rt->sizeDelta = {sprite->width * k, sprite->height * k};
}

void Image::emitDraw(UiEmitter& out) const {
  Rect r = localRect();
  const Sprite* sp = sprite.get();
  // The size checks protect emitSliced, which dereferences the sprite and divides by its width and
  // height.
  if (type == ImageType::Sliced && sp && sp->width > 0 && sp->height > 0) {
    emitSliced(out, r, drawColor());
    return;
  }
  if (preserveAspect && sp && sp->width > 0 && sp->height > 0 && r.w > 0 && r.h > 0) {
    const float want = static_cast<float>(sp->width) / sp->height;
    // The rectangle is wider than the sprite, so the height stays and the width shrinks around the
    // centre. A square sprite in 200 x 100 becomes 100 wide and moves right by 50.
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
      // From the right, the strip keeps the right edge and shows the sprite's right part: a
      // quarter of a 200 wide image is 50 wide, starts at x + 150 and takes u from 0.75 to 1.
      if (fillOrigin == 1) part.x = r.x + r.w - part.w, uv.x = 1 - f;
      out.rect(sp, part, uv, c);
      break;
    }
    case FillMethod::Vertical: {
      // v counts from the top of the sprite, so its lowest part begins at 1 - f. The strip and the
      // texture are cut alike, so the picture is uncovered, not squeezed.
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

// Draws a fan around the centre: the start point, the corners passed on the way and the end point.
// A full image returns early as a plain rectangle.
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
  // Dividing by the larger of the two components pushes a direction out to the edge of the square:
  // 45 degrees gives (1, 1). That component is at least about 0.7, so the division cannot be by
  // zero.
  auto onSquare = [](float a) {
    const float cs = std::cos(a), sn = std::sin(a);
    const float k = 1.0f / std::max(std::abs(cs), std::abs(sn));
    return Vec2{cs * k, sn * k};
  };
  // At most 7 entries are used: the centre, the start, four corners and the end.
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
    // A corner exactly at the end of the sweep is left to the end point below, so it is not added
    // twice. A quarter fill sweeps 90 degrees and passes one corner, which makes 4 points.
    if (rel >= sweep) break;
    add(onSquare(start + dir * rel));
  }
  add(onSquare(start + dir * sweep));
  out.fan(sprite.get(), pts, uvs, n, c);
}

void Image::emitSliced(UiEmitter& out, Rect r, Color c) const {
  const Sprite& sp = *sprite.get();
  const float w = static_cast<float>(sp.width), h = static_cast<float>(sp.height);
  // The border as fractions of the sprite, each side at most the whole of it.
  const float u0 = std::clamp(border.left / w, 0.0f, 1.0f), u1 = std::clamp(border.right / w, 0.0f, 1.0f);
  const float v0 = std::clamp(border.bottom / h, 0.0f, 1.0f), v1 = std::clamp(border.top / h, 0.0f, 1.0f);
  // The corners' size on screen; a rectangle too small for two corners shrinks them both alike.
  const float k = unitsPerSpritePixel() * std::max(0.0f, borderScale);
  float left = u0 * w * k, right = u1 * w * k, bottom = v0 * h * k, top = v1 * h * k;
  const float aw = std::abs(r.w), ah = std::abs(r.h);
  // Borders of 60 and 60 in a width of 90 are scaled by 0.75 to 45 each, which leaves no width for
  // the middle column.
  if (left + right > aw && left + right > 0) {
    const float f = aw / (left + right);
    left *= f, right *= f;
  }
  if (bottom + top > ah && bottom + top > 0) {
    const float f = ah / (bottom + top);
    bottom *= f, top *= f;
  }
  const float xs[4] = {r.x, r.x + left, r.x + r.w - right, r.x + r.w};
  const float ys[4] = {r.y, r.y + bottom, r.y + r.h - top, r.y + r.h};
  // Texture coordinates across (left to right) and up (bottom to top, turned into the top-down v below).
  const float us[4] = {0, u0, std::max(u0, 1 - u1), 1};
  // When opposite borders overlap, max holds the second cut at the first, so the middle has zero
  // extent and not a negative one: 0.7 and 0.5 give cuts at 0.7 and 0.7.
  const float vs[4] = {0, v0, std::max(v0, 1 - v1), 1};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      if (row == 1 && col == 1 && !fillCenter) continue;
      const Rect cell{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
      // Row 0 is the bottom one. With a bottom border of a quarter it takes v from 0.75 to 1.
      const Rect uv{us[col], 1 - vs[row + 1], us[col + 1] - us[col], vs[row + 1] - vs[row]};
      out.rect(&sp, cell, uv, c);
    }
}

}  // namespace engine::ui

namespace engine {

void FieldCodec<ui::SliceBorder>::read(ui::SliceBorder& v, const nlohmann::json& j, ReadContext& ctx) {
  auto side = [&](const nlohmann::json& n) {
    const float f = codec_detail::readFloat(n, ctx);
    // Written as a negated comparison so that NaN fails too; f < 0 would let it through.
    if (!(f >= 0)) ctx.fail("a border cannot be negative");
    return f;
  };
  if (j.is_number()) {
    const float f = side(j);
    v = {f, f, f, f};
    return;
  }
  if (!j.is_object())
    ctx.fail(std::string("expected a border: a number or {\"left\", \"right\", \"top\", \"bottom\"}, got ") +
             j.type_name());
  // Sides are gathered in a fresh border, so a side the object does not name becomes 0 and does
  // not keep the old value in v.
  ui::SliceBorder b;
  for (auto it = j.begin(); it != j.end(); ++it) {
    ReadContext::Scope s(ctx, it.key());
    float* to = it.key() == "left"     ? &b.left
                : it.key() == "right"  ? &b.right
                : it.key() == "top"    ? &b.top
                : it.key() == "bottom" ? &b.bottom
                                       : nullptr;
    if (!to) ctx.fail("unknown side '" + it.key() + "' (left, right, top or bottom)");
    *to = side(*it);
  }
  v = b;
}

// Writes the object form with all four sides even when they are equal; read accepts it back.
void FieldCodec<ui::SliceBorder>::write(const ui::SliceBorder& v, JsonWriter& w) {
  w.beginObject();
  w.key("left"), w.value(v.left), w.key("right"), w.value(v.right);
  w.key("top"), w.value(v.top), w.key("bottom"), w.value(v.bottom);
  w.endObject();
}

}  // namespace engine
