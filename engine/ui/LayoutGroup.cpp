/*
 * Places a group's children in a row, a column or a grid by writing their anchors, sizes and
 * positions. Each arrange refills the shared children_ buffer, insets the rectangle by the
 * padding, measures the whole block of children, aligns that block and passes each slot to place.
 * Since y grows upwards, columns and grids start from a top edge and work down.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {
// Alignment as fractions: x 0 left .. 1 right, y 0 bottom .. 1 top.
Vec2 alignmentFraction(TextAnchor a) {
  // Relies on the anchors being numbered in rows of three from the upper left: value 5 gives x = 1
  // and y = 0.5, the middle of the right side.
  const int i = static_cast<int>(a);
  return {static_cast<float>(i % 3) * 0.5f, 1.0f - static_cast<float>(i / 3) * 0.5f};
}

Rect inner(const Rect& own, const Padding& p) {
  return {own.x + p.left, own.y + p.bottom, own.w - p.left - p.right, own.h - p.top - p.bottom};
}
}  // namespace

void LayoutGroup::activeChildren(std::vector<RectTransform*>& out) const {
  out.clear();
  for (auto& c : object().children())
    if (c->activeSelf())
      if (auto* rt = c->getComponent<RectTransform>()) out.push_back(rt);
}

void LayoutGroup::place(RectTransform& child, const Rect& own, Vec2 corner, Vec2 size) {
  child.anchorMin = child.anchorMax = {0, 0};
  child.sizeDelta = size;
  // The anchors sit at the group's lower left corner and the position is that of the pivot. A
  // corner at x 30, a width of 100, a pivot of 0.5 and own.x of -50 give 30 + 50 + 50 = 130.
  child.anchoredPosition = {corner.x + child.pivot.x * size.x - own.x,
                            corner.y + child.pivot.y * size.y - own.y};
}

void HorizontalLayoutGroup::arrange(const Rect& own) {
  activeChildren(children_);
  if (children_.empty()) return;
  const Rect in = inner(own, padding);
  const Vec2 f = alignmentFraction(childAlignment);
  float total = spacing * static_cast<float>(children_.size() - 1);
  for (auto* c : children_) total += c->size().x;
  // The free space may be negative: 300 of children centred in 200 start 50 before the left edge.
  float x = in.x + (in.w - total) * f.x;
  for (auto* c : children_) {
    const Vec2 s = c->size();
    place(*c, own, {x, in.y + (in.h - s.y) * f.y}, s);
    x += s.x + spacing;
  }
}

void VerticalLayoutGroup::arrange(const Rect& own) {
  activeChildren(children_);
  if (children_.empty()) return;
  const Rect in = inner(own, padding);
  const Vec2 f = alignmentFraction(childAlignment);
  float total = spacing * static_cast<float>(children_.size() - 1);
  for (auto* c : children_) total += c->size().y;
  float top = in.y + (in.h - total) * f.y + total;
  for (auto* c : children_) {
    const Vec2 s = c->size();
    place(*c, own, {in.x + (in.w - s.x) * f.x, top - s.y}, s);
    top -= s.y + spacing;
  }
}

void GridLayoutGroup::arrange(const Rect& own) {
  activeChildren(children_);
  if (children_.empty()) return;
  const Rect in = inner(own, padding);
  const Vec2 f = alignmentFraction(childAlignment);
  const int n = static_cast<int>(children_.size());
  // The last column has no spacing after it, so one spacing is added to the width before dividing:
  // 320 with cells of 100 and spacing of 10 gives 330 / 110 = 3. A width too small for one cell
  // still gets one column.
  int cols = constraintCount > 0
                 ? constraintCount
                 : std::max(1, static_cast<int>(std::floor((in.w + spacing.x) / (cellSize.x + spacing.x))));
  // Limits the columns to the children present, so a single short row is aligned by its real
  // width.
  cols = std::min(cols, n);
  const int rows = (n + cols - 1) / cols;
  const float bw = cols * cellSize.x + (cols - 1) * spacing.x;
  const float bh = rows * cellSize.y + (rows - 1) * spacing.y;
  const float x0 = in.x + (in.w - bw) * f.x;
  const float top = in.y + (in.h - bh) * f.y + bh;
  for (int i = 0; i < n; ++i) {
    const int col = i % cols, row = i / cols;
    place(*children_[i], own,
          {x0 + col * (cellSize.x + spacing.x), top - (row + 1) * cellSize.y - row * spacing.y}, cellSize);
  }
}

}  // namespace engine::ui
