/*
 * Each late step moves the label to the screen point of its world point, then scales it so that
 * pixelsPerUnit interface units span one world unit.
 */
#include "game/room/WorldPointLabel.h"

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace Kaveli::Quarn {

void WorldPointLabel::onLateStep() {
  auto* point = worldPoint.get();
  auto* camera = worldCamera.get();
  // Also keeps the divisions below away from zero.
  if (!point || !camera || camera->orthographicSize <= 0 || pixelsPerUnit <= 0) return;
  // Interface world coordinates are screen pixels, as are the camera's screen points.
  const engine::Vec3 screen = camera->worldToScreen(point->transform().position());
  auto& t = object().transform();
  t.setPosition({screen.x, screen.y, t.position().z});
  // The orthographic size is half the view's height: 1080 pixels at size 5 give 108 pixels per
  // unit. With canvas scale 1 and pixelsPerUnit 100 the label's scale is 1.08; with canvas scale 2
  // it is 0.54.
  const float screenPixelsPerUnit =
      static_cast<float>(engine::screenOf(engine()).height()) / (2 * camera->orthographicSize);
  float canvasScale = 1;
  if (auto* canvas = object().getComponentInParent<engine::ui::Canvas>()) canvasScale = canvas->scaleFactor();
  const float s = screenPixelsPerUnit / canvasScale / pixelsPerUnit;
  t.setLocalScale({s, s, 1});
}

}  // namespace Kaveli::Quarn
