#pragma once
// One decor sprite of the home room: the picture, place and drawing order of the choice shown in its slot.

#include <cstdint>

#include "engine/core/Core.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/SpriteRef.h"

namespace Kaveli::Quarn {

class RoomDecorGo : public engine::Component {
  QUARN_COMPONENT(RoomDecorGo)
 public:
  int32_t ID = 0;  // the slot's object id
  SpriteAsset newValue;
  engine::Vec3 localPotision;
  int32_t orderLayer = 0;
  engine::Handle<engine::SpriteRenderer> spriteRenderer;

  static void describe(engine::TypeBuilder<RoomDecorGo>& t);

  // Position, picture and order at once.
  void Load();
  // The same, then a short flicker to half alpha and back, so the change is seen.
  void LoadImageNew();
};

}  // namespace Kaveli::Quarn
