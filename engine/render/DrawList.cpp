/*
 * Appends shapes, clears and texts to the frame's lists, where the order of commands is the order
 * of drawing. A quad adds its vertices and indices first, then has them covered by a command.
 * Commands refer to indices and texts by position, so these stay valid when the vectors grow.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
uint8_t toByte(float v) {
  // Clamped before scaling so the rounded result fits a byte; 0.5 gives 127.5, rounded to 128.
  return static_cast<uint8_t>(std::lround(clamp01(v) * 255.0f));
}
}  // namespace

ClipRect ClipRect::intersect(const ClipRect& o) const {
  if (!on) return o;
  if (!o.on) return *this;
  ClipRect r;
  r.on = true;
  r.x = std::max(x, o.x);
  r.y = std::max(y, o.y);
  // Spans 0 to 10 and 8 to 18 leave x 8, width 2. Rectangles that don't meet get width or height 0
  // but stay on, since off would mean no clipping.
  r.w = std::max(0.0f, std::min(x + w, o.x + o.w) - r.x);
  r.h = std::max(0.0f, std::min(y + h, o.y + o.h) - r.y);
  return r;
}

void DrawList::clearScreen(Color c) {
  DrawCommand cmd;
  cmd.op = DrawOp::Clear;
  cmd.clear = c;
  commands.push_back(cmd);
}

int DrawList::vertex(float x, float y, Color c, float u, float v) {
  vertices.push_back(DrawVertex{x, y, toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a), u, v});
  return static_cast<int>(vertices.size() - 1);
}

void DrawList::triangles(const Sprite* sprite, uint32_t firstIndex, const ClipRect& clip) {
  const uint32_t count = static_cast<uint32_t>(indices.size()) - firstIndex;
  if (count == 0) return;
  if (!commands.empty()) {
    DrawCommand& last = commands.back();
    // Only the last command may grow, as joining an earlier one would change the drawing order.
    // The indices must also follow on: a command for 0 to 5 takes a quad starting at 6 and then
    // counts 12.
    if (last.op == DrawOp::Triangles && last.sprite == sprite && last.clip == clip &&
        last.firstIndex + last.indexCount == firstIndex) {
      last.indexCount += count;
      return;
    }
  }
  DrawCommand cmd;
  cmd.op = DrawOp::Triangles;
  cmd.sprite = sprite;
  cmd.firstIndex = firstIndex;
  cmd.indexCount = count;
  cmd.clip = clip;
  commands.push_back(cmd);
}

void DrawList::quad(const Sprite* sprite, const Vec2 p[4], const Vec2 uv[4], Color c, const ClipRect& clip) {
  if (c.a <= 0) return;
  const uint32_t first = static_cast<uint32_t>(indices.size());
  const int v0 = vertex(p[0].x, p[0].y, c, uv[0].x, uv[0].y);
  vertex(p[1].x, p[1].y, c, uv[1].x, uv[1].y);
  vertex(p[2].x, p[2].y, c, uv[2].x, uv[2].y);
  vertex(p[3].x, p[3].y, c, uv[3].x, uv[3].y);
  // Two triangles sharing the diagonal from corner 0 to corner 2; with v0 = 4 the indices are 4,
  // 5, 6, 4, 6, 7.
  for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(v0 + i);
  triangles(sprite, first, clip);
}

void DrawList::text(const TextDraw& t, const ClipRect& clip) {
  if (!t.text || t.text->empty() || t.alpha <= 0) return;
  texts.push_back(t);
  DrawCommand cmd;
  cmd.op = DrawOp::Text;
  cmd.text = static_cast<uint32_t>(texts.size() - 1);
  cmd.clip = clip;
  commands.push_back(cmd);
}

}  // namespace engine
