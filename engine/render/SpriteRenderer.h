#pragma once
// The 2D world's drawables. A sprite renderer draws its sprite at its object's transform, sized by the
// sprite's pixels per unit and placed by its pivot. Drawing order: lower sorting orders first; equal orders
// in hierarchy order. A sorting group makes its whole subtree one entry in that order (its own sorting
// order), with the renderers inside sorted among themselves.

#include "engine/core/Core.h"
#include "engine/render/Sprite.h"

namespace engine {

class WorldEmitter;

// What the draw pass asks of anything drawn in world space (sprite renderers, skeletons).
class WorldDrawable {
 public:
  virtual ~WorldDrawable() = default;
  virtual int drawSortingOrder() const = 0;
  virtual void emitDraw(WorldEmitter& out) const = 0;
};

class SpriteRenderer : public Component, public WorldDrawable {
  QUARN_COMPONENT(SpriteRenderer)
 public:
  Asset<Sprite> sprite;
  Color color;
  int sortingOrder = 0;
  bool flipX = false;
  bool flipY = false;

  static void describe(TypeBuilder<SpriteRenderer>& t) {
    t.field("sprite", &SpriteRenderer::sprite)
        .field("color", &SpriteRenderer::color)
        .field("sortingOrder", &SpriteRenderer::sortingOrder)
        .field("flipX", &SpriteRenderer::flipX)
        .field("flipY", &SpriteRenderer::flipY);
  }

  // The sprite's rectangle in world space (axis-aligned bounds), empty without a sprite.
  Rect worldBounds() const;

  int drawSortingOrder() const override { return sortingOrder; }
  void emitDraw(WorldEmitter& out) const override;
};

class SortingGroup : public Component {
  QUARN_COMPONENT(SortingGroup)
 public:
  int sortingOrder = 0;
  static void describe(TypeBuilder<SortingGroup>& t) { t.field("sortingOrder", &SortingGroup::sortingOrder); }
};

// Registers the world's component types.
void registerRenderComponents(Registry& registry);

}  // namespace engine
