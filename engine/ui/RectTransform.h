#pragma once
// Interface placement. A rect transform places its object inside its parent's rectangle: the anchors are
// fractions of the parent rectangle, the pivot a fraction of its own; the size is the anchored span plus
// `sizeDelta`, and the pivot sits at the anchor point plus `anchoredPosition`. It drives the object's local x
// and y; a change of the transform's position made elsewhere (a tween, code placing a child of a popup that
// has not shown yet) is taken back into `anchoredPosition` at the next layout.
//
// Interface world coordinates are screen pixels: a root canvas sits at the screen's centre, scaled by its
// scaler.

#include "engine/core/Core.h"

namespace engine::ui {

class RectTransform : public Component {
  QUARN_COMPONENT(RectTransform)
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition;
  Vec2 sizeDelta{100, 100};

  static void describe(TypeBuilder<RectTransform>& t) {
    t.field("anchorMin", &RectTransform::anchorMin)
        .field("anchorMax", &RectTransform::anchorMax)
        .field("pivot", &RectTransform::pivot)
        .field("anchoredPosition", &RectTransform::anchoredPosition)
        .field("sizeDelta", &RectTransform::sizeDelta);
  }

  // The rectangle in the object's local space (its pivot at the origin).
  Rect rect() const;
  // The rectangle's size.
  Vec2 size() const {
    const Rect r = rect();
    return {r.w, r.h};
  }
  // Bounds of the rectangle in world space (screen pixels for an interface under a canvas).
  Rect worldRect() const;
  Vec2 worldCenter() const;
  // The parent's rect transform, if any.
  RectTransform* parentRect() const;

  // Places the object in `parent` (the parent's local rectangle; null when it has none).
  void apply(const Rect* parent);
  // Sets the size so that the rectangle is `size` with the current anchors.
  void setSize(Vec2 size);

  void onEnable() override;

 private:
  Vec2 lastAnchored_, lastLocal_;
  bool synced_ = false;
};

// The local rectangle `o` is placed in: its parent's rect transform's, or the screen's under a root canvas.
bool parentLocalRect(const Object& o, Rect& out);
// Local rectangle of a rect transform given its parent's local rectangle (or none).
Rect rectIn(const RectTransform& rt, const Rect* parent);

}  // namespace engine::ui
