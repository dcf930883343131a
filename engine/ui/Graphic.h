#pragma once
// Interface drawables: anything drawn inside a canvas (images, texts, interface skeletons). A graphic draws
// into its object's rect transform rectangle; with `raycastTarget` it also catches the pointer there.

#include "engine/core/Core.h"
#include "engine/render/DrawList.h"

namespace engine {
struct Sprite;
}

namespace engine::ui {

class RectTransform;

// Turns a graphic's local geometry into screen triangles, with the canvas groups' alpha and the masks' clip.
class UiEmitter {
 public:
  explicit UiEmitter(DrawList& list, int screenHeight)
      : list_(list), screenHeight_(static_cast<float>(screenHeight)) {}
  void begin(const Affine& world, float alpha, const ClipRect& clip) {
    world_ = world;
    alpha_ = alpha;
    clip_ = clip;
  }
  // A rectangle of `local` space, showing the `uv` part of the sprite (0,0 upper left); no sprite: a plain
  // colour.
  void rect(const Sprite* sprite, Rect local, Rect uv, Color color);
  // A fan of triangles around local points (the first is the centre), each point with its texture coordinate.
  void fan(const Sprite* sprite, const Vec2* points, const Vec2* uvs, int count, Color color);
  // Any triangles in local space.
  void sprite(const Sprite& sprite, const Affine& local, Rect localRect, Rect uv, Color color);
  void text(TextDraw t, Rect local);

  Vec2 toScreen(Vec2 local) const;  // drawing coordinates
  float alpha() const { return alpha_; }
  const Affine& world() const { return world_; }

 private:
  DrawList& list_;
  float screenHeight_;
  Affine world_;
  float alpha_ = 1;
  ClipRect clip_;
};

class Graphic : public Component {
  QUARN_COMPONENT(Graphic)
 public:
  Color color;
  bool raycastTarget = true;

  static void describe(TypeBuilder<Graphic>& t) {
    t.field("color", &Graphic::color).field("raycastTarget", &Graphic::raycastTarget);
  }

  virtual void emitDraw(UiEmitter& out) const = 0;
  // Does the screen point fall on this graphic? Default: inside the rect transform's rectangle.
  virtual bool raycastContains(Vec2 screen) const;

  RectTransform* rectTransform() const;
  Rect localRect() const;  // the rect transform's rectangle, empty without one

  // A multiplier on the colour set by a button driving this graphic (its disabled look).
  Color tint{1, 1, 1, 1};
  // `color` times `tint`.
  Color drawColor() const { return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a}; }
};

}  // namespace engine::ui
