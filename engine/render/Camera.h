#pragma once
// Orthographic cameras. A camera looks down -z from its object's position; it shows `orthographicSize` world
// units above and below its centre and as many to the sides as the screen's aspect allows. Every enabled
// camera draws the world's sprites, in order of `depth`; a camera that clears paints its background colour
// first.

#include "engine/core/Core.h"

namespace engine {

class Camera : public Component {
  QUARN_COMPONENT(Camera)
 public:
  float orthographicSize = 5;  // half the height of the view, in world units
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
  int depth = 0;
  bool clearBackground = true;
  bool isMain = false;  // the game's main camera; without one, the first enabled camera is main

  static void describe(TypeBuilder<Camera>& t) {
    t.field("orthographicSize", &Camera::orthographicSize)
        .field("backgroundColor", &Camera::backgroundColor)
        .field("depth", &Camera::depth)
        .field("clearBackground", &Camera::clearBackground)
        .field("isMain", &Camera::isMain);
  }

  // Width over height of the screen this camera draws to.
  float aspect() const;
  // World point to screen pixels (origin lower left, y up; z is the distance in front of the camera) and
  // back.
  Vec3 worldToScreen(Vec3 world) const;
  Vec3 screenToWorld(Vec3 screen) const;
  // The world rectangle in view.
  Rect viewRect() const;

  static Camera* main(const Scene& scene);
};

}  // namespace engine
