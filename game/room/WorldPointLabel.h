#pragma once
// Keeps an interface object over a point of the world, at the world's zoom: the room's days-left number sits
// on the wall calendar whatever the screen's shape and wherever the room camera looks. It is placed each
// frame after the tweens, so a moving camera carries it along.

#include "engine/core/Core.h"
#include "engine/render/Camera.h"

namespace Kaveli::Quarn {

class WorldPointLabel : public engine::Component {
  QUARN_COMPONENT(WorldPointLabel)
 public:
  engine::Handle<engine::Object> worldPoint;   // where in the world the label sits
  engine::Handle<engine::Camera> worldCamera;  // the camera that shows that world
  float pixelsPerUnit = 100;  // interface units per world unit at which the label is drawn at scale 1

  static void describe(engine::TypeBuilder<WorldPointLabel>& t) {
    t.field("worldPoint", &WorldPointLabel::worldPoint)
        .field("worldCamera", &WorldPointLabel::worldCamera)
        .field("pixelsPerUnit", &WorldPointLabel::pixelsPerUnit);
  }

  void onLateStep() override;
};

}  // namespace Kaveli::Quarn
