#pragma once
// The configuration record shipped with the game ("0GameConfig/GameConfig"), and the component that owns it.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Core.h"

namespace Kaveli::Quarn {

// Production: the store build. StageBuilding: a designer build (debug analytics, level-reload button).
enum class RunningMode { Production = 0, StageBuilding = 1 };

struct GameConfig {
  static constexpr const char* PATH = "0GameConfig/GameConfig";

  RunningMode runningMode = RunningMode::Production;
  int32_t LevelNormalCount = 40;             // normal levels
  int32_t levelPerChapter = 10;              // levels per page of the level select popup
  int32_t premiumPerChapter = 6;             // stories per page of the premium popup
  int32_t coinFirst = 150;                   // coins of a new player
  int32_t coinContinueStage = 200;           // price of continuing a failed stage
  int32_t coinWinLevel = 50;                 // coins for a normal win
  int32_t coinVideoAdsOnWin = 50;            // coins per multiplier step of the video bonus on a win
  int32_t counVideoAdsOnGetMore = 200;       // coins for one video in the shop and get-coin popups
  int32_t numberWatchVideoX = 4;             // the video multiplier after a win
  int32_t coinPremium = 100;                 // coins for a premium win
  int32_t stepRate = 10;                     // the rating offer comes after every stepRate-th level
  int32_t intervalLogPlayingTime = 30;       // seconds of play between two saves of the playing time
  std::vector<std::string> ListNameChapter;  // chapter titles of the level select popup

  // The title of the chapter at `index` (0 the first) as the player reads it, without the spaces around it;
  // empty past the list.
  std::string ChapterName(int64_t index) const;

  static void describe(engine::TypeBuilder<GameConfig>& t);

  // Loads the record from the content (a new load on every call). Throws engine::ContentError when the record
  // is missing or does not fit these fields.
  static GameConfig Load(engine::Resources& resources);
};

class GameConfigManager : public engine::Component {
  QUARN_COMPONENT(GameConfigManager)
 public:
  static engine::Handle<GameConfigManager> instance;

  static GameConfigManager* Instance() { return instance.get(); }
  // The configuration in play: the loaded record, or the defaults while no manager holds one (a scene
  // without it, or before it has loaded).
  static const Quarn::GameConfig& Current();
  const Quarn::GameConfig& GameConfig() const { return gameconfig; }

  static void describe(engine::TypeBuilder<GameConfigManager>& t);
  void onCreate() override;
  void onStart() override;

 private:
  void Load();
  Quarn::GameConfig gameconfig;
};

void registerConfigComponents(engine::Registry& registry);

}  // namespace Kaveli::Quarn
