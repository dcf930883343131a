#pragma once
// The player's saved records. Each is kept as compact JSON under its key (see SectionSettings): one member
// per field, in the order of the fields here, enumerations as integers, lists as arrays.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/reflect/Reflect.h"
#include "game/core/Catalogues.h"
#include "game/core/SpriteRef.h"

namespace Kaveli::Quarn {

// The purse and counters. Key "Data". The operations do not save; the game manager does after calling them.
struct UserData {
  int32_t Coin = 0;       // never below 0
  int32_t FailCount = 0;  // failed stages over the player's life
  float playingTime = 0;  // seconds played, saved every intervalLogPlayingTime or so

  // Adds `delta` (a spend is negative). A balance that would go below 0 becomes 0 and the analytics coin
  // balance is set to 0; a gain past the 32-bit range stops at the largest balance.
  void UpdateMoney(int32_t delta);
  void UpdateFailCount();
  void UpdatePlayingTime(float time);

  bool operator==(const UserData&) const = default;
  static void describe(engine::TypeBuilder<UserData>& t) {
    t.field("Coin", &UserData::Coin);
    t.field("FailCount", &UserData::FailCount);
    t.field("playingTime", &UserData::playingTime);
  }
};

// Progress through the normal levels, counted from 0. Key "DataLevelNormal".
struct LevelData {
  int32_t LastProcessing = 0;  // the frontier level being played towards
  int32_t Current = 0;         // the level that plays on play or next
  int32_t LastWin = 0;         // the highest level won (also 0 before the first win)
  int32_t Count = 0;           // the level count the record was last reconciled with

  bool operator==(const LevelData&) const = default;
  static void describe(engine::TypeBuilder<LevelData>& t) {
    t.field("LastProcessing", &LevelData::LastProcessing);
    t.field("Current", &LevelData::Current);
    t.field("LastWin", &LevelData::LastWin);
    t.field("Count", &LevelData::Count);
  }
};

// The saved state of one decor choice.
struct RoomValue {
  int32_t idValue = 0;                                   // RoomValueConfig.IdValue
  bool isActive = false;                                 // owned and can be shown
  TypePriceRoom typePriceRoom = TypePriceRoom::Default;  // copied from the catalogue when created

  // Catalogue look-ups of the choice (idObj, idValue), first match; they read the game manager's catalogue
  // and do not use this instance.
  SpriteAsset ReturnSpriteUIObjRoom(int32_t idObj, int32_t idValue) const;
  SpriteAsset ReturnSpriteObjRoom(int32_t idObj, int32_t idValue) const;
  int32_t ReturnPrice(int32_t idObj, int32_t idValue) const;
  engine::Vec3 ReturnPotision(int32_t idObj, int32_t idValue) const;
  int32_t ReturnOrrderLayout(int32_t idObj, int32_t idValue) const;
  TypePriceRoom ReturnTypeValuePrice(int32_t idObj, int32_t idValue) const;
  int32_t ReturnLevelUnlock(int32_t idObj, int32_t idValue) const;

  bool operator==(const RoomValue&) const = default;
  static void describe(engine::TypeBuilder<RoomValue>& t) {
    t.field("idValue", &RoomValue::idValue);
    t.field("isActive", &RoomValue::isActive);
    t.field("typePriceRoom", &RoomValue::typePriceRoom);
  }
};

// The saved state of one decor slot.
struct RoomObject {
  int32_t IdObj = 0;                 // RoomObjectConfig.IdObj
  int32_t IdValue = 0;               // the choice the room shows here
  std::vector<RoomValue> ListValue;  // one entry per choice of the slot

  // Catalogue look-ups of a slot, read from the game manager's catalogue.
  SpriteAsset ReturnSpriteObjRoom(int32_t idObj) const;
  bool CheckHaveDefaultValue(int32_t idObj) const;

  bool operator==(const RoomObject&) const = default;
  static void describe(engine::TypeBuilder<RoomObject>& t) {
    t.field("IdObj", &RoomObject::IdObj);
    t.field("IdValue", &RoomObject::IdValue);
    t.field("ListValue", &RoomObject::ListValue);
  }
};

// The decorated room. Key "RoomData".
struct Room {
  std::vector<RoomObject> roomObjects;

  // The first slot with this id shows the choice `idvalue`. Does not save.
  void SetIdValueForObj(int32_t idobj, int32_t idvalue);
  // The choice becomes owned; the first time, the purchase is reported to analytics. Does not save.
  void SetActiveValue(int32_t idobj, int32_t idvalue);

  bool operator==(const Room&) const = default;
  static void describe(engine::TypeBuilder<Room>& t) { t.field("roomObjects", &Room::roomObjects); }
};

// The saved state of one level of a premium story.
struct PremiumLevel {
  bool isActive = false;  // unlocked

  // Unlocks the level and saves the premium record through the game manager.
  void SetActive();

  bool operator==(const PremiumLevel&) const = default;
  static void describe(engine::TypeBuilder<PremiumLevel>& t) { t.field("isActive", &PremiumLevel::isActive); }
};

// The saved state of one premium story.
struct PremiumObj {
  int32_t id = 0;                       // PremiumDataConfig.id
  int32_t CurrentIndex = 0;             // the level that plays next
  int32_t LastWinIndex = 0;             // the highest level won
  std::vector<PremiumLevel> ListLevel;  // one entry per level, in play order
  bool isComplete = false;              // the last level has been won
  bool isPlayAgain = false;             // a completed story was started again

  // Catalogue look-ups of the story: the first catalogue entry with this `id`. A story the catalogue does
  // not know has no pictures, unlock level 0 and an empty name.
  SpriteAsset GetSpriteUI() const;      // the picture of its card and of the unlock announcement
  SpriteAsset GetSpriteUIHome() const;  // the picture on the home and win premium buttons
  int32_t GetLevelUnlock() const;       // the 1-based normal level whose first win makes it reachable
  std::string GetNamePremium() const;
  // The premium level id at `index` of the story's play order ("LevelPremium/Level" + id); 0 outside it.
  int32_t GetLevelId(int32_t index) const;
  // Opens the level at `index` for play and saves the premium record; nothing outside the story.
  void SetActiveLevel(int32_t index);

  bool operator==(const PremiumObj&) const = default;
  static void describe(engine::TypeBuilder<PremiumObj>& t) {
    t.field("id", &PremiumObj::id);
    t.field("CurrentIndex", &PremiumObj::CurrentIndex);
    t.field("LastWinIndex", &PremiumObj::LastWinIndex);
    t.field("ListLevel", &PremiumObj::ListLevel);
    t.field("isComplete", &PremiumObj::isComplete);
    t.field("isPlayAgain", &PremiumObj::isPlayAgain);
  }
};

// The premium stories. Key "PremiumData".
struct Premium {
  std::vector<PremiumObj> ListPremium;

  bool operator==(const Premium&) const = default;
  static void describe(engine::TypeBuilder<Premium>& t) { t.field("ListPremium", &Premium::ListPremium); }
};

}  // namespace Kaveli::Quarn
