// The gameplay controller over the real main scene: a level template that cannot be played (missing, not
// JSON, naming what does not exist, or without a level on its root) opens the coming-soon popup instead,
// names the file and the place of the fault in the log and leaves the saved progress alone; and a win moves
// the saved normal-level progress by the frontier and replay rules.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/core/Events.h"
#include "game/core/GameManager.h"
#include "game/core/SectionSettings.h"
#include "game/play/GamePlayController.h"
#include "game/play/LevelManager.h"
#include "game/ui/CommingSoonPopup.h"
#include "game/ui/Menu.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

namespace fs = std::filesystem;
using namespace Kaveli::Quarn;

// A copy of the shipped content with one level template replaced (by a text) or taken away (an empty text).
// A copy, not links to the shipped files: the content loader refuses files that lead out of its root.
class ContentWithLevels {
 public:
  ContentWithLevels(const std::string& name, const std::string& text) {
    fs::copy(quarn_test::shippedContent(), dir_.path(), fs::copy_options::recursive);
    const fs::path file = dir_.path() / "LevelNormal" / (name + ".json");
    fs::remove(file);
    if (!text.empty()) std::ofstream(file) << text;
  }
  std::string root() const { return dir_.str(); }

 private:
  quarn_test::TempDir dir_{"levels"};
};

struct PlayRun {
  quarn_test::TempDir data{"play"};
  std::unique_ptr<quarn_test::GameRun> game;
  // A returning player (the home view, no first-run start) with this normal-level progress.
  PlayRun(const std::string& contentRoot, const std::string& levelData) {
    game = std::make_unique<quarn_test::GameRun>(contentRoot, data.path());
    game->store().setText(SectionSettings::KEY_DATA_LEVEL_NORMAL, levelData);
    EXPECT_NE(game->bootReturningPlayer(), nullptr);
    seconds(1);  // past the home view's entrance
  }
  void seconds(double s) { game->seconds(s); }
  GamePlayController& play() { return *GamePlayController::instance; }
  std::string saved() { return game->store().getText(SectionSettings::KEY_DATA_LEVEL_NORMAL).value_or(""); }
  bool comingSoonOpen() {
    CommingSoonPopup* p = Menu::instance ? Menu::instance->commingSoonPopup.get() : nullptr;
    return p && p->IsOpening();
  }
};

struct BadLevel {
  const char* what;
  const char* text;     // the template of level 2; empty: there is none
  const char* logLine;  // a part of the error line
};

TEST(GamePlayController, ALevelThatCannotBePlayedOpensComingSoonAndKeepsTheProgress) {
  const std::vector<BadLevel> table{
      {"missing", "", "LevelNormal/Level2.json"},
      {"not JSON", "{\"name\": \"Level2\",", "LevelNormal/Level2.json"},
      {"a wrong field",
       R"({"components": [{"type": "LevelController", "fields": {"countStageShowInLevel": "two"}}]})",
       "LevelNormal/Level2.json: components[0].fields.countStageShowInLevel"},
      {"a stage naming no clip",
       R"({"components": [{"type": "LevelController"}], "children": [{"name": "Stage0", "components": [
           {"type": "StageControler", "fields": {"eventStartClip": [{"target": "./Intro", "component": "ClipController", "op": "OnPlayClip"}]}}]}]})",
       "LevelNormal/Level2.json: children[0].components[0].fields.eventStartClip[0]"},
      {"no level on its root", R"({"name": "Level2", "children": [{"name": "Stage0"}]})",
       "LevelNormal/Level2.json: $: no LevelController on the level's root"},
  };
  const std::string progress = R"({"LastProcessing":1,"Current":1,"LastWin":0,"Count":40})";
  for (const BadLevel& c : table) {
    SCOPED_TRACE(c.what);
    ContentWithLevels content("Level2", c.text);
    PlayRun run(content.root(), progress);
    const GameStatus before = run.play().statusGame;
    // Level 2 is the next one; Next on the win popup asks for it.
    run.play().OnNextLevel();
    run.seconds(0.5);
    EXPECT_TRUE(run.comingSoonOpen());
    EXPECT_TRUE(run.game->logHas(c.logLine)) << "the log names the file and the place of the fault";
    EXPECT_EQ(run.play().LevelParent()->childCount(), 0u) << "no level is left on screen";
    EXPECT_EQ(run.play().statusGame, before);
    EXPECT_EQ(run.saved(), progress);
    EXPECT_EQ(GameManager::instance->levelDataNormal.Current, 1);
  }
}

struct WinCase {
  const char* what;
  const char* before;
  int level;  // index of the level won
  const char* after;
};

TEST(GamePlayController, AWinMovesTheSavedProgress) {
  const std::vector<WinCase> table{
      {"the frontier", R"({"LastProcessing":4,"Current":4,"LastWin":3,"Count":40})", 4,
       R"({"LastProcessing":5,"Current":5,"LastWin":4,"Count":40})"},
      {"a replay", R"({"LastProcessing":5,"Current":5,"LastWin":4,"Count":40})", 2,
       R"({"LastProcessing":5,"Current":3,"LastWin":4,"Count":40})"},
      {"the final level", R"({"LastProcessing":39,"Current":39,"LastWin":38,"Count":40})", 39,
       R"({"LastProcessing":39,"Current":39,"LastWin":39,"Count":40})"},
  };
  for (const WinCase& c : table) {
    SCOPED_TRACE(c.what);
    PlayRun run(quarn_test::shippedContent(), c.before);
    LevelManager& levels = *LevelManager::instance;
    run.play().SelectLevel(&levels.Levels()[c.level]);
    run.seconds(0.1);
    Signals::Get<WinEvent>().Dispatch();
    Signals::Get<WinEvent>().Dispatch();  // the second one is ignored
    EXPECT_EQ(run.saved(), c.after);
    EXPECT_TRUE(levels.Levels()[c.level].passed);
    // A won frontier hands its flag on; the final level keeps none until the next start.
    const LevelData& d = GameManager::instance->levelDataNormal;
    EXPECT_EQ(levels.Levels()[d.LastProcessing].progressing, c.level != 39);
    EXPECT_EQ(run.play().statusGame, GameStatus::Win);
  }
}

}  // namespace
