#pragma once
// The designer-set catalogues: decor slots and their choices, premium stories, chapter introductions, stage
// items. Shipped with the game and never written by it.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "game/core/SpriteRef.h"

namespace Kaveli::Quarn {

// How a decor choice is acquired.
enum class TypePriceRoom { Default = 0, Ads = 1, Coin = 2 };

// One choice of a decor slot.
struct RoomValueConfig {
  int32_t IdValue = 0;      // choice id within its slot
  int32_t LevelUnlock = 0;  // 1-based level that must be won first
  TypePriceRoom typePriceRoom = TypePriceRoom::Coin;
  int32_t Price = 0;        // coins, for Coin choices
  SpriteAsset SpriteValue;  // the picture in the room scene
  SpriteAsset SpriteUI;     // the picture in the room popup
  int32_t OrderLayout = 0;  // drawing order in the room scene
  engine::Vec3 Potisinon;   // local position in the room scene

  static void describe(engine::TypeBuilder<RoomValueConfig>& t) {
    t.field("IdValue", &RoomValueConfig::IdValue);
    t.field("LevelUnlock", &RoomValueConfig::LevelUnlock);
    t.field("typePriceRoom", &RoomValueConfig::typePriceRoom);
    t.field("Price", &RoomValueConfig::Price);
    t.field("SpriteValue", &RoomValueConfig::SpriteValue);
    t.field("SpriteUI", &RoomValueConfig::SpriteUI);
    t.field("OrderLayout", &RoomValueConfig::OrderLayout);
    t.field("Potisinon", &RoomValueConfig::Potisinon);
  }
};

// One decor slot of the room.
struct RoomObjectConfig {
  int32_t IdObj = 0;                              // saved records refer to the slot by it
  SpriteAsset spriteObjUI;                        // the slot's icon in the room popup
  std::vector<RoomValueConfig> roomValueConfigs;  // the slot's choices

  static void describe(engine::TypeBuilder<RoomObjectConfig>& t) {
    t.field("IdObj", &RoomObjectConfig::IdObj);
    t.field("spriteObjUI", &RoomObjectConfig::spriteObjUI);
    t.field("roomValueConfigs", &RoomObjectConfig::roomValueConfigs);
  }
};

// The decor catalogue, a scene component.
class RoomData : public engine::Component {
  QUARN_COMPONENT(RoomData)
 public:
  std::vector<RoomObjectConfig> roomObjectConfigs;

  static void describe(engine::TypeBuilder<RoomData>& t) {
    t.field("roomObjectConfigs", &RoomData::roomObjectConfigs);
  }
};

// One premium story.
struct PremiumDataConfig {
  int32_t id = 0;                    // saved records refer to the story by it
  std::string Name;                  // the story's title
  int32_t LevelUnlock = 0;           // 1-based normal level whose win unlocks the story
  SpriteAsset imageUi;               // the picture in the premium popup
  SpriteAsset imageUIHome;           // the picture on the home view
  std::vector<int32_t> ListIdLevel;  // the story's levels in play order ("LevelPremium/Level" + id)

  static void describe(engine::TypeBuilder<PremiumDataConfig>& t) {
    t.field("id", &PremiumDataConfig::id);
    t.field("Name", &PremiumDataConfig::Name);
    t.field("LevelUnlock", &PremiumDataConfig::LevelUnlock);
    t.field("imageUi", &PremiumDataConfig::imageUi);
    t.field("imageUIHome", &PremiumDataConfig::imageUIHome);
    t.field("ListIdLevel", &PremiumDataConfig::ListIdLevel);
  }
};

// The premium-story catalogue, a scene component.
class PremiumData : public engine::Component {
  QUARN_COMPONENT(PremiumData)
 public:
  std::vector<PremiumDataConfig> ListDataConfig;

  static void describe(engine::TypeBuilder<PremiumData>& t) {
    t.field("ListDataConfig", &PremiumData::ListDataConfig);
  }
};

// One chapter introduction.
struct IntroductionConfig {
  int32_t Id = 0;          // as named by a level's idIntro
  SpriteAsset background;  // the popup's background
  SpriteAsset Item1;       // dropped in from above
  SpriteAsset Item2;       // slid in from the side
  std::string TextIntro;   // typed out in the popup

  static void describe(engine::TypeBuilder<IntroductionConfig>& t) {
    t.field("Id", &IntroductionConfig::Id);
    t.field("background", &IntroductionConfig::background);
    t.field("Item1", &IntroductionConfig::Item1);
    t.field("Item2", &IntroductionConfig::Item2);
    t.field("TextIntro", &IntroductionConfig::TextIntro);
  }
};

void registerCatalogueComponents(engine::Registry& registry);

}  // namespace Kaveli::Quarn
