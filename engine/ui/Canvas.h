#pragma once
// Canvases: the roots of the interface. A root canvas covers the screen: it sits at the screen's centre,
// scaled by its scaler, and its rectangle is the screen divided by that scale, so everything under it is
// placed in reference units and lands in screen pixels. Canvases are drawn after the world, lower sorting
// orders first, equal orders in hierarchy order. A nested canvas draws with its parent unless it overrides
// the sorting order.
//
// A root canvas bound to a camera is drawn in that camera's turn instead, right after the camera's world,
// and only while the camera is enabled and its culling mask holds the canvas object's layer; so the world of
// a later camera can cover it. Pointer input follows the same order.

#include "engine/core/Core.h"
#include "engine/render/Camera.h"

namespace engine::ui {

class Canvas : public Component {
  QUARN_COMPONENT(Canvas)
 public:
  int sortingOrder = 0;
  bool overrideSorting = false;  // nested canvases only: draw as a canvas of its own, at `sortingOrder`
  Handle<Camera> camera;         // root canvases only: none draws over every camera

  static void describe(TypeBuilder<Canvas>& t) {
    t.field("sortingOrder", &Canvas::sortingOrder)
        .field("overrideSorting", &Canvas::overrideSorting)
        .field("camera", &Canvas::camera);
  }

  bool isRoot() const;
  // Screen pixels per reference unit (the scaler's factor, 1 without one).
  float scaleFactor() const;
};

// Scales a root canvas with the screen. The reference resolution is matched on the width (0), the height (1)
// or between them, on a logarithmic scale, so that a match of 0.5 on a screen twice as wide and half as high
// as the reference gives a factor of 1.
class CanvasScaler : public Component {
  QUARN_COMPONENT(CanvasScaler)
 public:
  Vec2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 0;
  float referencePixelsPerUnit = 100;

  static void describe(TypeBuilder<CanvasScaler>& t) {
    t.field("referenceResolution", &CanvasScaler::referenceResolution)
        .field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
  }

  // Screen pixels per reference unit for a screen of this size.
  float scaleFactorFor(int screenWidth, int screenHeight) const;
  float scaleFactor() const;
};

// Fades, freezes or hides from input the subtree it sits on; nested groups multiply their alpha and must all
// be interactable (or block input) for their content to be.
class CanvasGroup : public Component {
  QUARN_COMPONENT(CanvasGroup)
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  static void describe(TypeBuilder<CanvasGroup>& t) {
    t.field("alpha", &CanvasGroup::alpha)
        .field("interactable", &CanvasGroup::interactable)
        .field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
  }
};

// Clips the drawing and the input of its subtree to its rectangle (scroll views, paging views).
class RectMask : public Component {
  QUARN_COMPONENT(RectMask)
};

// The combined state of every enabled canvas group from `o` up to the root.
struct GroupState {
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};
GroupState groupStateOf(const Object& o);

}  // namespace engine::ui
