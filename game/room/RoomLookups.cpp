/*
 * Answers questions about decor slots and choices from the catalogue, and changes the saved room.
 * The searches work on any catalogue passed in, while the members of RoomValue and RoomObject pass
 * the game manager's and turn a missing entry into a neutral value. The two Room setters touch
 * only memory, so the caller has to save the room afterwards.
 */
#include "game/room/RoomLookups.h"

#include "game/analytics/GameAnalytics.h"
#include "game/core/GameManager.h"
#include "game/core/SavedRecords.h"

namespace Kaveli::Quarn {

namespace RoomLookups {

const RoomObjectConfig* FindObjectConfig(const std::vector<RoomObjectConfig>& catalogue, int32_t idObj) {
  for (const auto& c : catalogue)
    if (c.IdObj == idObj) return &c;
  return nullptr;
}

const RoomValueConfig* FindValueConfig(const std::vector<RoomObjectConfig>& catalogue, int32_t idObj,
                                       int32_t idValue) {
  const RoomObjectConfig* slot = FindObjectConfig(catalogue, idObj);
  if (!slot) return nullptr;
  for (const auto& k : slot->roomValueConfigs)
    if (k.IdValue == idValue) return &k;
  return nullptr;
}

bool HasDefaultValue(const std::vector<RoomObjectConfig>& catalogue, int32_t idObj) {
  for (const auto& c : catalogue) {
    if (c.IdObj != idObj) continue;
    for (const auto& k : c.roomValueConfigs)
      if (k.typePriceRoom == TypePriceRoom::Default) return true;
  }
  return false;
}

const std::vector<RoomObjectConfig>& Catalogue() {
  // The function returns a reference, so the empty list must outlive the call; a local one would
  // leave the caller with a dangling reference.
  static const std::vector<RoomObjectConfig> none;
  auto* gm = GameManager::instance.get();
  return gm && gm->roomDataConfig ? gm->roomDataConfig->roomObjectConfigs : none;
}

}  // namespace RoomLookups

namespace {
// The members below search by their arguments alone and ignore the fields of the record they are
// called on, so the ids must be passed even when the record holds them.
const RoomValueConfig* valueConfig(int32_t idObj, int32_t idValue) {
  return RoomLookups::FindValueConfig(RoomLookups::Catalogue(), idObj, idValue);
}
}  // namespace

SpriteAsset RoomValue::ReturnSpriteUIObjRoom(int32_t idObj, int32_t idValue) const {
  auto* k = valueConfig(idObj, idValue);
  return k ? k->SpriteUI : SpriteAsset{};
}
SpriteAsset RoomValue::ReturnSpriteObjRoom(int32_t idObj, int32_t idValue) const {
  auto* k = valueConfig(idObj, idValue);
  return k ? k->SpriteValue : SpriteAsset{};
}
int32_t RoomValue::ReturnPrice(int32_t idObj, int32_t idValue) const {
  auto* k = valueConfig(idObj, idValue);
  return k ? k->Price : 0;
}
engine::Vec3 RoomValue::ReturnPotision(int32_t idObj, int32_t idValue) const {
  auto* k = valueConfig(idObj, idValue);
  return k ? k->Potisinon : engine::Vec3{};
}
int32_t RoomValue::ReturnOrrderLayout(int32_t idObj, int32_t idValue) const {
  auto* k = valueConfig(idObj, idValue);
  return k ? k->OrderLayout : 0;
}
// An unknown choice counts as free, which fits the price 0 and unlock level 0 that the other
// look-ups give for it.
TypePriceRoom RoomValue::ReturnTypeValuePrice(int32_t idObj, int32_t idValue) const {
  auto* k = valueConfig(idObj, idValue);
  return k ? k->typePriceRoom : TypePriceRoom::Default;
}
int32_t RoomValue::ReturnLevelUnlock(int32_t idObj, int32_t idValue) const {
  auto* k = valueConfig(idObj, idValue);
  return k ? k->LevelUnlock : 0;
}

SpriteAsset RoomObject::ReturnSpriteObjRoom(int32_t idObj) const {
  auto* c = RoomLookups::FindObjectConfig(RoomLookups::Catalogue(), idObj);
  return c ? c->spriteObjUI : SpriteAsset{};
}
bool RoomObject::CheckHaveDefaultValue(int32_t idObj) const {
  return RoomLookups::HasDefaultValue(RoomLookups::Catalogue(), idObj);
}

// Does not check that the value exists or is owned. An unknown slot id changes nothing.
void Room::SetIdValueForObj(int32_t idobj, int32_t idvalue) {
  for (auto& o : roomObjects)
    if (o.IdObj == idobj) {
      o.IdValue = idvalue;
      return;
    }
}

void Room::SetActiveValue(int32_t idobj, int32_t idvalue) {
  for (auto& o : roomObjects) {
    if (o.IdObj != idobj) continue;
    for (auto& v : o.ListValue) {
      if (v.idValue != idvalue) continue;
      // A choice already owned leaves here, so its purchase is reported once, however often it is
      // granted.
      if (v.isActive) return;
      v.isActive = true;
      Analytics::GameAnalytics::LogEventPurchaseItem(idobj, idvalue);
      return;
    }
    return;
  }
}

}  // namespace Kaveli::Quarn
