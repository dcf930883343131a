#pragma once
// Orthographic cameras. A camera looks down -z from its object's position; it shows `orthographicSize` world
// units above and below its centre and as many to the sides as the screen's aspect allows. Every enabled
// camera draws the world's sprites on the layers of its culling mask (all of them unless set), in order of
// `depth`; a camera that clears paints its background colour first. A canvas bound to a camera is drawn
// in that camera's turn, after its world, when the mask holds the canvas's layer.
//
// The room, a level's world and the interface on cameras of their own:
//
//   {"name": "RoomCamera", "components": [{"type": "Camera", "fields": {"cullingMask": [1], "depth": 0}}]}
//   {"name": "LevelCamera", "components": [{"type": "Camera", "fields": {"cullingMask": [2], "depth": 1,
//                                                                       "clearBackground": false}}]}
//   {"name": "Level", "layer": 2, "children": [...]}     // children are on layer 2 unless they say otherwise

#include <cstdint>
#include <vector>

#include "engine/core/Core.h"

namespace engine {

// Which layers a camera draws. In content: a list of layers ([0, 2]) or the bits as one integer (-1 for
// every layer).
struct LayerMask {
  uint32_t bits = 0xffffffffu;
  bool contains(int layer) const { return layer >= 0 && layer < 32 && ((bits >> layer) & 1u) != 0; }
  bool operator==(const LayerMask&) const = default;
};

template <>
struct FieldCodec<LayerMask> {
  static constexpr FieldKind kind = FieldKind::Other;
  static constexpr const char* name = "layer mask";
  static void read(LayerMask& v, const nlohmann::json& j, ReadContext& ctx);
  static void write(const LayerMask& v, JsonWriter& w);
};

class Camera : public Component {
  QUARN_COMPONENT(Camera)
 public:
  float orthographicSize = 5;  // half the height of the view, in world units
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
  int depth = 0;
  bool clearBackground = true;
  bool isMain = false;  // the game's main camera; without one, the first enabled camera is main
  LayerMask cullingMask;

  static void describe(TypeBuilder<Camera>& t) {
    t.field("orthographicSize", &Camera::orthographicSize)
        .field("backgroundColor", &Camera::backgroundColor)
        .field("depth", &Camera::depth)
        .field("clearBackground", &Camera::clearBackground)
        .field("isMain", &Camera::isMain)
        .field("cullingMask", &Camera::cullingMask);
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
  // The enabled cameras of active objects in drawing order: by depth, equal depths in hierarchy order. `out`
  // is cleared first and keeps its capacity.
  static void inDrawOrder(Scene& scene, std::vector<Camera*>& out);
};

}  // namespace engine
