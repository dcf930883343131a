/*
 * Reads the designer's configuration from JSON and serves it to the game through one manager
 * component. The manager loads it on creation and falls back to initial values when that fails, so
 * callers of Current get a usable configuration either way.
 */
#include "game/core/GameConfig.h"

#include <nlohmann/json.hpp>

namespace Kaveli::Quarn {

void GameConfig::describe(engine::TypeBuilder<GameConfig>& t) {
  t.field("runningMode", &GameConfig::runningMode);
  t.field("LevelNormalCount", &GameConfig::LevelNormalCount);
  t.field("levelPerChapter", &GameConfig::levelPerChapter);
  t.field("premiumPerChapter", &GameConfig::premiumPerChapter);
  t.field("coinFirst", &GameConfig::coinFirst);
  t.field("coinContinueStage", &GameConfig::coinContinueStage);
  t.field("coinWinLevel", &GameConfig::coinWinLevel);
  t.field("coinVideoAdsOnWin", &GameConfig::coinVideoAdsOnWin);
  t.field("counVideoAdsOnGetMore", &GameConfig::counVideoAdsOnGetMore);
  t.field("numberWatchVideoX", &GameConfig::numberWatchVideoX);
  t.field("coinPremium", &GameConfig::coinPremium);
  t.field("stepRate", &GameConfig::stepRate);
  t.field("intervalLogPlayingTime", &GameConfig::intervalLogPlayingTime);
  t.field("ListNameChapter", &GameConfig::ListNameChapter);
}

// Trims white space at both ends: for "  Park " first is 2 and the last letter is at 5, so 5 - 2 +
// 1 = 4 characters remain. An index out of range or a blank name gives an empty string.
std::string GameConfig::ChapterName(int64_t index) const {
  if (index < 0 || static_cast<uint64_t>(index) >= ListNameChapter.size()) return {};
  const std::string& name = ListNameChapter[static_cast<size_t>(index)];
  constexpr const char* kSpaces = " \t\n\v\f\r";
  const size_t first = name.find_first_not_of(kSpaces);
  if (first == std::string::npos) return {};
  return name.substr(first, name.find_last_not_of(kSpaces) - first + 1);
}

GameConfig GameConfig::Load(engine::Resources& resources) {
  const nlohmann::json j = resources.loadJson(PATH);
  GameConfig config;
  engine::ReadContext ctx(std::string(PATH) + ".json", &resources.assets());
  ctx.setStrict(true);  // a misspelt member in the designer's record is an error, not a silent default
  engine::typeDescOf<GameConfig>().read(&config, j, ctx);
  return config;
}

engine::Handle<GameConfigManager> GameConfigManager::instance;

// The defaults are static so that a reference to them stays valid when there is no manager. The
// type is written with its namespace because the member function GameConfig hides its name here.
const GameConfig& GameConfigManager::Current() {
  static const Quarn::GameConfig defaults;
  const GameConfigManager* manager = Instance();
  return manager ? manager->GameConfig() : defaults;
}

void GameConfigManager::describe(engine::TypeBuilder<GameConfigManager>& t) {
  t.runtime("gameconfig", &GameConfigManager::gameconfig);
}

void GameConfigManager::onCreate() {
  instance = this;
  Load();
  object().markSurviveSceneChange();
}

void GameConfigManager::onStart() {
  engine().clock().setTargetFrameRate(60);
}

void GameConfigManager::Load() {
  // Load builds a separate record, so gameconfig is assigned only after a complete read; on an
  // exception it is reset to the initial values.
  try {
    gameconfig = Quarn::GameConfig::Load(engine().resources());
  } catch (const std::exception& e) {
    // The game still runs on the initial values; the designer sees why in the log.
    gameconfig = Quarn::GameConfig();
    engine().log().write(std::string("ERROR: Game config not loaded: ") + e.what());
  }
}

void registerConfigComponents(engine::Registry& registry) {
  registry.add<GameConfigManager>();
}

}  // namespace Kaveli::Quarn
