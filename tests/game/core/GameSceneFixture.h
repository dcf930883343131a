#pragma once
// Runs of the game in headless mode over a real store in a fresh data folder: each run is a new engine on the
// same database file, as a player closing and reopening the game.

#include <gtest/gtest.h>

#include <unistd.h>
#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/SkeletonComponents.h"
#include "engine/core/Core.h"
#include "engine/platform/Platform.h"
#include "engine/render/Sprite.h"
#include "engine/store/SqliteStore.h"
#include "engine/ui/Canvas.h"
#include "game/Boot.h"
#include "game/ads/AdManagerFactory.h"
#include "game/analytics/GameAnalytics.h"
#include "game/core/Catalogues.h"
#include "game/core/SectionSettings.h"
#include "tests/support/TempDir.h"

namespace quarn_test {

class GameRun {
 public:
  GameRun(const std::string& contentRoot, const std::filesystem::path& dataDir)
      : engine_(engine::EngineOptions{1, true, contentRoot}) {
    engine_.log().setEcho(false);
    engine::installHeadlessPlatform(engine_);
    store_ = std::make_shared<engine::SqliteStore>((dataDir / "save.db").string());
    engine_.setService<engine::KeyValueStore>(store_);
    Kaveli::Quarn::registerAllTypes(engine_);
    // Loaders for what the scene names, so that its prototype can be read before boot.
    if (!engine_.assets().hasLoader<engine::Sprite>()) engine::installSpriteLoader(engine_);
    engine::installAnimation(engine_);
    // The interface canvas types, should the engine's registration not list them yet.
    auto& reg = engine_.registry();
    if (!reg.find("Canvas")) reg.add<engine::ui::Canvas>();
    if (!reg.find("CanvasScaler")) reg.add<engine::ui::CanvasScaler>();
  }
  ~GameRun() {
    Kaveli::Quarn::SectionSettings::Bind(nullptr);
    Kaveli::Analytics::GameAnalytics::SetAnalyticsAppIsReady(false);
    Kaveli::Analytics::GameAnalytics::UseEngine(nullptr);
    Kaveli::Ads::AdManagerFactory::UseEngine(nullptr);
  }

  // The main scene's prototype, to change before boot (a different catalogue, say).
  engine::Object& prototype() {
    return const_cast<engine::Object&>(engine_.resources().loadTemplate(Kaveli::Quarn::MAIN_SCENE));
  }
  // Its decor and premium-story catalogues, to change before boot.
  Kaveli::Quarn::RoomData& roomCatalogue() {
    return *prototype().find("GameManager/RoomData")->getComponent<Kaveli::Quarn::RoomData>();
  }
  Kaveli::Quarn::PremiumData& premiumCatalogue() {
    return *prototype().find("GameManager/PremiumData")->getComponent<Kaveli::Quarn::PremiumData>();
  }
  engine::Object* boot() {
    root_ = Kaveli::Quarn::bootMainScene(engine_);
    return root_;
  }
  // A player who has been through the first run: the game opens on the home view.
  engine::Object* bootReturningPlayer() {
    store().setInt(Kaveli::Quarn::SectionSettings::KEY_TUTORIAL, 1);
    return boot();
  }

  engine::Engine& engine() { return engine_; }
  // Plays `s` seconds of game time, a frame a sixtieth of a second.
  void seconds(double s) { engine_.frames(static_cast<int>(s * 60 + 0.5)); }
  engine::KeyValueStore& store() { return *store_; }
  const std::vector<std::string>& log() { return engine_.log().lines(); }
  bool logHas(const std::string& part) {
    for (auto& l : log())
      if (l.find(part) != std::string::npos) return true;
    return false;
  }

 private:
  engine::Engine engine_;
  std::shared_ptr<engine::SqliteStore> store_;
  engine::Object* root_ = nullptr;
};

inline std::string shippedContent() {
  return std::string(QUARN_SOURCE_DIR) + "/content";
}

// A test over a run of the game on the shipped content, in a data folder of its own.
class GameSceneTest : public ::testing::Test {
 protected:
  TempDir data;
  GameRun run{shippedContent(), data.path()};
};

}  // namespace quarn_test
