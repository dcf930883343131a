#pragma once
// Layout groups place their active children (in creation order) in a row, a column or a grid inside their own
// rectangle, before the children are laid out. Children keep their sizes; the group sets their anchors and
// positions so that each child's rectangle sits in its slot.

#include "engine/core/Core.h"
#include "engine/render/DrawList.h"

namespace engine::ui {

class RectTransform;

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
  static void describe(TypeBuilder<Padding>& t) {
    t.field("left", &Padding::left)
        .field("right", &Padding::right)
        .field("top", &Padding::top)
        .field("bottom", &Padding::bottom);
  }
};

class LayoutGroup : public Component {
  QUARN_COMPONENT(LayoutGroup)
 public:
  Padding padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // Places the children inside `own`, the group's local rectangle.
  virtual void arrange(const Rect& own) = 0;

 protected:
  void activeChildren(std::vector<RectTransform*>& out) const;
  // Puts a child's rectangle with its lower left corner at `corner` (group-local).
  static void place(RectTransform& child, const Rect& own, Vec2 corner, Vec2 size);
  std::vector<RectTransform*> children_;  // reused between layouts
};

class HorizontalLayoutGroup : public LayoutGroup {
  QUARN_COMPONENT(HorizontalLayoutGroup)
 public:
  float spacing = 0;
  static void describe(TypeBuilder<HorizontalLayoutGroup>& t) {
    t.field("padding", &HorizontalLayoutGroup::padding)
        .field("childAlignment", &HorizontalLayoutGroup::childAlignment)
        .field("spacing", &HorizontalLayoutGroup::spacing);
  }
  void arrange(const Rect& own) override;
};

class VerticalLayoutGroup : public LayoutGroup {
  QUARN_COMPONENT(VerticalLayoutGroup)
 public:
  float spacing = 0;
  static void describe(TypeBuilder<VerticalLayoutGroup>& t) {
    t.field("padding", &VerticalLayoutGroup::padding)
        .field("childAlignment", &VerticalLayoutGroup::childAlignment)
        .field("spacing", &VerticalLayoutGroup::spacing);
  }
  void arrange(const Rect& own) override;
};

// Cells fill rows from the upper left; `constraintCount` > 0 fixes the number of columns, otherwise as many
// as fit.
class GridLayoutGroup : public LayoutGroup {
  QUARN_COMPONENT(GridLayoutGroup)
 public:
  Vec2 cellSize{100, 100};
  Vec2 spacing;
  int constraintCount = 0;
  static void describe(TypeBuilder<GridLayoutGroup>& t) {
    t.field("padding", &GridLayoutGroup::padding)
        .field("childAlignment", &GridLayoutGroup::childAlignment)
        .field("cellSize", &GridLayoutGroup::cellSize)
        .field("spacing", &GridLayoutGroup::spacing)
        .field("constraintCount", &GridLayoutGroup::constraintCount);
  }
  void arrange(const Rect& own) override;
};

}  // namespace engine::ui
