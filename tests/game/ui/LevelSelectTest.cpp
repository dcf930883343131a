#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/PagingView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameManager.h"
#include "game/core/SectionSettings.h"
#include "game/ui/CommingSoonPopup.h"
#include "game/ui/ItemLevel.h"
#include "game/ui/LevelPopup.h"
#include "game/ui/Menu.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

namespace fs = std::filesystem;
using namespace Kaveli::Quarn;

struct LevelSelectRun {
  quarn_test::TempDir data{"select"};
  std::unique_ptr<quarn_test::GameRun> game;
  Menu* menu = nullptr;

  LevelSelectRun(const std::string& contentRoot, const std::string& levelData) {
    game = std::make_unique<quarn_test::GameRun>(contentRoot, data.path());
    game->engine().service<engine::Screen>()->setSize(1080, 1920);
    game->store().setInt(SectionSettings::KEY_TUTORIAL, 1);
    game->store().setText(SectionSettings::KEY_DATA_LEVEL_NORMAL, levelData);
    EXPECT_NE(game->boot(), nullptr);
    seconds(1);
    menu = Menu::instance.get();
  }
  void seconds(double s) { game->seconds(s); }
  LevelPopup& popup() { return *menu->levelPopup; }
  void open() {
    popup().OnOpen();
    seconds(0.1);
  }
  // The button of level `number` (counted from 1) on its chapter's page.
  ItemLevel* button(int number) {
    for (auto& page : popup().itemGroupLevels)
      for (size_t holder = 0; holder < page->childCount(); ++holder)
        if (engine::Object* b = page->child(holder)->find(std::to_string(number)))
          return b->getComponent<ItemLevel>();
    return nullptr;
  }
};

// A copy of the shipped content with the configuration's level count changed and one level template taken
// away. A copy, not links: the content loader refuses files that lead out of its root.
class ContentCopy {
 public:
  ContentCopy(int levelCount, const std::string& removedLevel) {
    fs::copy(quarn_test::shippedContent(), dir_.path(), fs::copy_options::recursive);
    const fs::path config = dir_.path() / "0GameConfig" / "GameConfig.json";
    std::stringstream text;
    text << std::ifstream(config).rdbuf();
    const std::string changed = std::regex_replace(text.str(), std::regex(R"("LevelNormalCount": \d+)"),
                                                   "\"LevelNormalCount\": " + std::to_string(levelCount));
    std::ofstream(config) << changed;
    fs::remove(dir_.path() / "LevelNormal" / (removedLevel + ".json"));
  }
  std::string root() const { return dir_.str(); }
  // Takes one more file out of the copy (a path under the content root).
  void remove(const std::string& relative) { fs::remove(dir_.path() / relative); }

 private:
  quarn_test::TempDir dir_{"content"};
};

TEST(LevelSelect, TheCurrentLevelPulsesEvenWhenWonAndReachedLevelsShowTheirPictures) {
  LevelSelectRun run(quarn_test::shippedContent(),
                     R"({"LastProcessing":7,"Current":7,"LastWin":6,"Count":40})");
  // Level 2 replayed: it is the current level, and it was won.
  GameManager::instance->levelDataNormal.Current = 1;
  run.open();
  ItemLevel* current = run.button(2);
  ASSERT_NE(current, nullptr);
  EXPECT_TRUE(current->currentLevel.passed);
  EXPECT_TRUE(current->GODuring->activeSelf());
  EXPECT_FALSE(current->GOUnlock->activeSelf());
  auto scale = [&] { return current->GODuring->transform().localScale().x; };
  const float before = scale();
  run.seconds(0.5);
  EXPECT_NEAR(scale() - before, 0.075f, 0.005f) << "linear: 0.15 a second";
  // Up to 1.15 and back to 1 (yoyo), for ever.
  float high = 0, low = 2;
  for (int frame = 0; frame < 150; ++frame) {
    run.game->engine().frame();
    high = std::max(high, scale());
    low = std::min(low, scale());
  }
  EXPECT_NEAR(high, 1.15f, 0.005f);
  EXPECT_NEAR(low, 1.0f, 0.005f);

  // The frontier level, not current now, is shown reached; a reached level has its picture.
  ItemLevel* frontier = run.button(8);
  EXPECT_TRUE(frontier->GOUnlock->activeSelf());
  EXPECT_FALSE(frontier->GODuring->activeSelf());
  EXPECT_EQ(run.button(1)->imageLevel->sprite.path, "ImageLevel/1");
  EXPECT_TRUE(run.button(1)->imageLevel->sprite.ptr);
  EXPECT_TRUE(run.button(9)->GOLock->activeSelf());
  EXPECT_EQ(run.button(9)->txtLevelLock->text, "9");
}

TEST(LevelSelect, AFifthPageHoldsTheLevelPastFortyAndAMissingTemplateOpensComingSoon) {
  ContentCopy content(41, "Level2");
  content.remove("ImageLevel/12.svg");
  LevelSelectRun run(content.root(), R"({"LastProcessing":40,"Current":40,"LastWin":39,"Count":41})");
  run.open();
  LevelPopup& popup = run.popup();
  ASSERT_EQ(popup.itemGroupLevels.size(), 5u);
  engine::Object* last = popup.itemGroupLevels[4].get();
  EXPECT_EQ(last->child(0)->childCount(), 1u);
  EXPECT_EQ(last->child(0)->child(0)->name(), "41");
  EXPECT_EQ(last->child(1)->childCount(), 0u);
  run.seconds(1);
  EXPECT_EQ(popup.scrollSnap->settledPage(), 4);

  // A reached level whose template is not shipped: coming soon over the level select, nothing starts.
  run.button(2)->_btnLoadLevel();
  run.seconds(0.5);
  EXPECT_TRUE(run.menu->commingSoonPopup->IsOpening());
  EXPECT_TRUE(popup.IsOpening());
  EXPECT_EQ(GameManager::instance->currentState, GameState::UI);
  // A reached level without a picture shows its window empty.
  EXPECT_FALSE(run.button(12)->imageLevel->sprite.ptr);
  EXPECT_TRUE(run.button(12)->GOUnlock->activeSelf());
}

// The player turns the pages with a finger (or the mouse): a drag that starts on a level button turns the
// page and does not press the button; a tap on a reached level plays it.
TEST(LevelSelect, ASwipeOverTheButtonsTurnsThePageAndATapPlaysALevel) {
  LevelSelectRun run(quarn_test::shippedContent(),
                     R"({"LastProcessing":3,"Current":3,"LastWin":2,"Count":40})");
  run.open();
  run.seconds(1);
  LevelPopup& popup = run.popup();
  ASSERT_EQ(popup.scrollSnap->settledPage(), 0);
  engine::Vec2 at;
  ASSERT_TRUE(engine::screenCenterOf(run.button(5)->object(), at));
  auto& input = *run.game->engine().service<engine::InputSystem>();
  input.pointerDown(at);
  for (int step = 1; step <= 6; ++step) {
    input.pointerMove({at.x - 70.0f * step, at.y});
    run.game->engine().frame();
  }
  input.pointerUp({at.x - 420, at.y});
  run.seconds(1);
  EXPECT_EQ(popup.scrollSnap->settledPage(), 1);
  EXPECT_EQ(GameManager::instance->currentState, GameState::UI) << "the drag pressed nothing";

  popup.scrollSnap->goToPage(0);
  run.seconds(1);
  ASSERT_TRUE(engine::screenCenterOf(run.button(2)->object(), at));
  input.click(at);
  run.seconds(0.5);
  EXPECT_FALSE(popup.IsOpening());
  EXPECT_EQ(GameManager::instance->currentState, GameState::GamePlay);
  EXPECT_EQ(GameManager::instance->levelDataNormal.Current, 1);
}

}  // namespace
