/*
 * Checks the premium stories from the cards of their popup, through starting a level, to the win
 * popup. Catalogue and store are filled before the boot, since both are read at start; later
 * changes go to the game manager's premium list, whose records the cards point to. The indices
 * have to be set before the popup opens, because the cards are made then. On a win the gameplay
 * controller holds the same record, while the result popup works on a copy of its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Screen.h"
#include "engine/store/RecordJson.h"
#include "engine/ui/Image.h"
#include "engine/ui/PagingView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Catalogues.h"
#include "game/core/Events.h"
#include "game/core/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/core/SectionSettings.h"
#include "game/play/GamePlayController.h"
#include "game/play/LevelController.h"
#include "game/ui/CommingSoonPopup.h"
#include "game/ui/ItemPremium.h"
#include "game/ui/Menu.h"
#include "game/ui/PremiumPopup.h"
#include "game/ui/WinPremiumPopup.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

using namespace Kaveli::Quarn;

// "U" for every unlocked dot under `parent`, "L" for every locked one, in order.
std::string Dots(engine::Object* parent) {
  // A child marked for destruction can still be in the list, and counting it would mix an old row
  // of dots with the new one. Whatever does not show UI/StarOn, even a child without an image,
  // counts as locked; no parent gives an empty string.
  std::string out;
  if (!parent) return out;
  for (auto& dot : parent->children()) {
    if (dot->destroyRequested()) continue;
    auto* image = dot->getComponent<engine::ui::Image>();
    out += image && image->sprite.path == "UI/StarOn" ? "U" : "L";
  }
  return out;
}

class PremiumStoriesTest : public quarn_test::GameSceneTest {
 protected:
  // A returning player past level 5 with the saved stories `premium` (empty: fresh ones).
  void boot(const std::string& premium = "") {
    run.engine().service<engine::Screen>()->setSize(1080, 1920);
    run.store().setInt(SectionSettings::KEY_TUTORIAL, 1);
    run.store().setText(SectionSettings::KEY_DATA_LEVEL_NORMAL,
                        R"({"LastProcessing":6,"Current":6,"LastWin":5,"Count":40})");
    if (!premium.empty()) run.store().setText(SectionSettings::KEY_PREMIUM_DATA, premium);
    ASSERT_NE(run.boot(), nullptr);
    seconds(1);
    menu = Menu::instance.get();
    gm = GameManager::instance.get();
    ASSERT_TRUE(menu && gm && menu->premiumPopup && menu->winPremiumPopup);
  }
  void seconds(double s) { run.seconds(s); }
  // Grows the catalogue if the index lies past its end and keeps what is already there, so a test
  // can change one field of a shipped story. Use it before boot().
  PremiumDataConfig& catalogueEntry(int index) {
    PremiumData* catalogue = &run.premiumCatalogue();
    if (catalogue->ListDataConfig.size() <= static_cast<size_t>(index))
      catalogue->ListDataConfig.resize(static_cast<size_t>(index) + 1);
    return catalogue->ListDataConfig[static_cast<size_t>(index)];
  }
  // Opens the premium popup and lets its cards start.
  void openStories() {
    menu->premiumPopup->OnOpen();
    seconds(0.1);
  }
  // A missing page throws through at(), while an index past the page's last card gives null. Fetch
  // the card again after the popup is reopened, since the pages are then made afresh.
  ItemPremium* card(size_t page, size_t index) {
    engine::Object* p = menu->premiumPopup->itemGroups.at(page).get();
    return p && index < p->childCount() ? p->child(index)->getComponent<ItemPremium>() : nullptr;
  }
  std::string savedPremium() { return run.store().getText(SectionSettings::KEY_PREMIUM_DATA).value_or(""); }
  bool comingSoonOpen() { return menu->commingSoonPopup && menu->commingSoonPopup->IsOpening(); }

  Menu* menu = nullptr;
  GameManager* gm = nullptr;
};

TEST_F(PremiumStoriesTest, ThirteenStoriesFillFullPagesAndALastPartOne) {
  for (int i = 0; i < 13; ++i) {
    PremiumDataConfig& c = catalogueEntry(i);
    // Wipes what the shipped catalogue had in this entry, so the 13 stories differ in id and name
    // alone.
    c = PremiumDataConfig{};
    c.id = i + 1;
    c.Name = "Story " + std::to_string(i + 1);
    c.LevelUnlock = 5;
    c.ListIdLevel = {1, 2, 3};
  }
  boot();
  // The shipped page size (three, a row of cards), whatever it is, must split 13 stories unevenly.
  const int perPage = GameConfigManager::Current().premiumPerChapter;
  // 13 is prime, so a page size from 2 to 12 always leaves a last page that is not full. A size of
  // 1 or 13 would give full pages only.
  ASSERT_TRUE(perPage >= 2 && perPage <= 12) << perPage;
  const size_t per = static_cast<size_t>(perPage);
  // Rounds up: with 3 cards a page, (13 + 2) / 3 is 5 pages, four full ones and a last one with 13
  // - 12 = 1 card.
  const size_t pages = (13 + per - 1) / per;
  openStories();
  PremiumPopup& stories = *menu->premiumPopup;
  ASSERT_EQ(stories.itemGroups.size(), pages);
  for (size_t p = 0; p + 1 < pages; ++p) EXPECT_EQ(stories.itemGroups[p]->childCount(), per) << "page " << p;
  EXPECT_EQ(stories.itemGroups[pages - 1]->childCount(), 13 - per * (pages - 1));
  // In catalogue order, each card named by its story and standing for the saved record itself.
  EXPECT_EQ(stories.itemGroups[1]->child(0)->name(), "Story " + std::to_string(per + 1));
  EXPECT_EQ(stories.itemGroups[pages - 1]->child(stories.itemGroups[pages - 1]->childCount() - 1)->name(),
            "Story 13");
  ItemPremium* last = card(pages - 1, stories.itemGroups[pages - 1]->childCount() - 1);
  ASSERT_NE(last, nullptr);
  // Same address, not just equal values: progress written through the card lands in the game
  // manager's own record.
  EXPECT_EQ(last->premiumObj, &gm->premium.ListPremium[12]);
  EXPECT_EQ(last->textProgress->text, "Story 13");

  // A second opening makes the pages afresh, not on top of the first ones.
  stories.OnClose();
  seconds(0.5);
  openStories();
  seconds(0.1);
  EXPECT_EQ(stories.scrollSnap->pageCount(), static_cast<int>(pages));
}

TEST_F(PremiumStoriesTest, ACardShowsAStarPerLevelUpToTheNextOne) {
  PremiumDataConfig& four = catalogueEntry(0);
  four.ListIdLevel = {1, 2, 3, 1};
  // The indices count from 0. CurrentIndex 2 has two won levels before it, so two stars; 0 and 0
  // give none, though LastWinIndex alone could also mean that the first level was won.
  // LastWinIndex 3 is the last of four levels and gives all stars, even with CurrentIndex back at
  // 0.
  struct Case {
    const char* what;
    int current, lastWin;
    const char* dots;
  };
  // The museum story (4 levels) stays fresh: every dot locked.
  const std::vector<Case> table{
      {"two levels won", 2, 1, "UULL"},
      {"nothing won yet", 0, 0, "LLLL"},
      {"finished", 3, 3, "UUUU"},
      {"finished, started over", 0, 3, "UUUU"},
  };
  boot();
  for (const Case& c : table) {
    SCOPED_TRACE(c.what);
    PremiumObj& story = gm->premium.ListPremium[0];
    story.CurrentIndex = c.current;
    story.LastWinIndex = c.lastWin;
    openStories();
    EXPECT_EQ(Dots(card(0, 0)->contentProgress.get()), c.dots);
    EXPECT_EQ(Dots(card(0, 1)->contentProgress.get()), "LLLL");
    EXPECT_EQ(card(0, 0)->imageBg->sprite.path, "Premium/Story1");
    menu->premiumPopup->OnSelectLevelInLevelPopup();
  }
}

// currentIndex is a place in ListIdLevel {1, 2, 3, 2}, counted from 0, while startedId is the id
// found there: index 3 means id 2, the same template as index 1.
struct StartCase {
  const char* what;
  const char* saved;  // story 1 of the premium record (4 levels: LevelPremium/Level1, 2, 3, 2)
  bool testApp;
  int32_t startedId;     // the premium level played
  int32_t currentIndex;  // the story's index afterwards
  bool playAgain;
  const char* activeAfter;  // the levels' isActive afterwards, 1 for true
};

TEST_F(PremiumStoriesTest, ACardStartsItsStorysCurrentLevel) {
  // The level at CurrentIndex decides. If it is closed it is opened and played, even in a story
  // marked complete; a test build plays it but leaves it closed. If it is open and the story is
  // complete, the index goes back to 0 and isPlayAgain is set.
  const std::vector<StartCase> table{
      {"a level not opened yet is opened (and saved) and played",
       R"({"id":1,"CurrentIndex":1,"LastWinIndex":0,"ListLevel":[{"isActive":true},{"isActive":false},{"isActive":false},{"isActive":false}],"isComplete":false,"isPlayAgain":false})",
       false, 2, 1, false, "1100"},
      {"a test build plays it without opening it",
       R"({"id":1,"CurrentIndex":1,"LastWinIndex":0,"ListLevel":[{"isActive":true},{"isActive":false},{"isActive":false},{"isActive":false}],"isComplete":false,"isPlayAgain":false})",
       true, 2, 1, false, "1000"},
      {"a finished story starts over from its first level",
       R"({"id":1,"CurrentIndex":3,"LastWinIndex":3,"ListLevel":[{"isActive":true},{"isActive":true},{"isActive":true},{"isActive":true}],"isComplete":true,"isPlayAgain":false})",
       false, 1, 0, true, "1111"},
      {"a finished story whose last level is not open plays that level",
       R"({"id":1,"CurrentIndex":3,"LastWinIndex":3,"ListLevel":[{"isActive":true},{"isActive":true},{"isActive":true},{"isActive":false}],"isComplete":true,"isPlayAgain":false})",
       false, 2, 3, false, "1111"},
  };
  for (const StartCase& c : table) {
    SCOPED_TRACE(c.what);
    // A run of its own per case: the store and the catalogue are read at start.
    quarn_test::TempDir caseData;
    quarn_test::GameRun caseRun{quarn_test::shippedContent(), caseData.path()};
    PremiumData* catalogue = &caseRun.premiumCatalogue();
    // One story, to match the single saved record; the comparison with the stored text further
    // down expects a list of just that one.
    catalogue->ListDataConfig.resize(1);
    catalogue->ListDataConfig[0].ListIdLevel = {1, 2, 3, 2};
    // Set on the prototype before the boot, so the game manager of the running scene starts with
    // it.
    caseRun.prototype().find("GameManager")->getComponent<GameManager>()->IsTestApp = c.testApp;
    caseRun.store().setInt(SectionSettings::KEY_TUTORIAL, 1);
    caseRun.store().setText(SectionSettings::KEY_PREMIUM_DATA,
                            std::string(R"({"ListPremium":[)") + c.saved + "]}");
    ASSERT_NE(caseRun.boot(), nullptr);
    caseRun.engine().frames(60);
    Menu& m = *Menu::instance;
    m.premiumPopup->OnOpen();
    caseRun.engine().frames(6);
    engine::Object* page = m.premiumPopup->itemGroups.at(0).get();
    ItemPremium* item = page->child(0)->getComponent<ItemPremium>();
    item->_btnLoadLevel();
    caseRun.engine().frames(2);

    PremiumObj& story = GameManager::instance->premium.ListPremium[0];
    EXPECT_EQ(story.CurrentIndex, c.currentIndex);
    EXPECT_EQ(story.isPlayAgain, c.playAgain);
    std::string active;
    for (const PremiumLevel& l : story.ListLevel) active += l.isActive ? "1" : "0";
    EXPECT_EQ(active, c.activeAfter);
    // What changed is saved at once.
    EXPECT_EQ(caseRun.store().getText(SectionSettings::KEY_PREMIUM_DATA).value_or(""),
              std::string(R"({"ListPremium":[)") + engine::toRecordJson(story) + "]}");
    EXPECT_EQ(item->levelGoResource, "LevelPremium/Level" + std::to_string(c.startedId));
    EXPECT_FALSE(m.premiumPopup->IsOpening());
    EXPECT_EQ(GameManager::instance->currentState, GameState::GamePlayPremium);
    EXPECT_EQ(GamePlayController::instance->currentPremium, &story);
    ASSERT_TRUE(GamePlayController::instance->currentLevel);
    EXPECT_EQ(GamePlayController::instance->currentLevel->object().name(),
              "Level" + std::to_string(c.startedId));
  }
}

TEST_F(PremiumStoriesTest, AStoryLevelThatIsNotShippedOpensComingSoonOverTheStories) {
  // No template has the id 99. The start has to stop before it keeps a path, which is why
  // levelGoResource is still empty at the end.
  catalogueEntry(0).ListIdLevel = {99, 2, 3};
  boot();
  openStories();
  card(0, 0)->_btnLoadLevel();
  seconds(0.5);
  EXPECT_TRUE(comingSoonOpen());
  EXPECT_TRUE(menu->premiumPopup->IsOpening());
  EXPECT_EQ(gm->currentState, GameState::UI);
  EXPECT_EQ(card(0, 0)->levelGoResource, "");
}

// current and lastWin are the story's indices before the win; finish is true where the level just
// won is the last of the three, index 2.
struct WinCase {
  const char* what;
  int current, lastWin;
  bool playAgain;
  const char* dots;
  bool finish;
};

// The story a premium level was won in, as the gameplay controller hands it on: the popup sees the indices
// from before the win, its later steps the story moved on.
TEST_F(PremiumStoriesTest, ThePremiumWinShowsTheStorysStarsAndNextOrFinish) {
  // The stars are current + 1, the level just won included: index 1 gives UUL. When played again
  // lastWin is already 2, so counting by it would give UUU for the first level too.
  const std::vector<WinCase> table{
      {"first play, first level", 0, 0, false, "ULL", false},
      {"first play, second level", 1, 0, false, "UUL", false},
      {"first play, last level", 2, 1, false, "UUU", true},
      {"played again, first level", 0, 2, true, "ULL", false},
      // The saved story now stands on its last level, won long ago: only the level just won counts.
      {"played again, second level", 1, 2, true, "UUL", false},
      {"played again, last level", 2, 2, true, "UUU", true},
  };
  boot();
  WinPremiumPopup& win = *menu->winPremiumPopup;
  GamePlayController& play = *GamePlayController::instance;
  for (const WinCase& c : table) {
    SCOPED_TRACE(c.what);
    PremiumObj& story = gm->premium.ListPremium[0];  // the Starlight Bakery, 3 levels
    story.CurrentIndex = c.current;
    story.LastWinIndex = c.lastWin;
    story.isPlayAgain = c.playAgain;
    story.isComplete = c.playAgain;
    play.currentPremium = &story;
    play.SelectLevelPremium(story.GetLevelId(story.CurrentIndex));
    seconds(0.1);
    Signals::Get<WinEvent>().Dispatch();
    EXPECT_TRUE(win.IsOpening());
    EXPECT_EQ(win.currentPremium.CurrentIndex, c.current);  // the copy, from before the win
    EXPECT_FALSE(win.isEnibleClick);
    seconds(2.1);
    EXPECT_TRUE(win.isEnibleClick);
    EXPECT_EQ(Dots(win.contentProgress.get()), c.dots);
    EXPECT_EQ(win.textProgress->text, "Starlight Bakery");
    // About 5.1 s after the win the buttons have appeared: Home and Restart in each case, and
    // either Next or Finish.
    seconds(3);
    EXPECT_EQ(win.gobtnFinish->activeSelf(), c.finish);
    EXPECT_EQ(win.gobtnNext->activeSelf(), !c.finish);
    EXPECT_TRUE(win.gobtnHome->activeSelf());
    EXPECT_TRUE(win.gobtnRestart->activeSelf());
    win.OnClose();
    seconds(0.2);
  }
}

TEST_F(PremiumStoriesTest, TheButtonsWaitForTheResultPanel) {
  boot();
  WinPremiumPopup& win = *menu->winPremiumPopup;
  GamePlayController& play = *GamePlayController::instance;
  play.currentPremium = &gm->premium.ListPremium[0];
  play.SelectLevelPremium(1);
  seconds(0.1);
  Signals::Get<WinEvent>().Dispatch();
  // Before 2 s nothing acts.
  win.OnRestartLevelButtonClick();
  // Like Restart above, the handler is called directly, so the handler itself has to turn the call
  // away; the 0.1 s gives an accepted one time to show.
  win.OnHomeButtonClick();
  seconds(0.1);
  EXPECT_TRUE(win.IsOpening());
  EXPECT_EQ(gm->currentState, GameState::GamePlayPremium);
  // Home (and Finish) go to the stories over the home view.
  seconds(2);
  // 2.1 s after the win the same call is accepted: it closes the result, returns the state to UI
  // and opens the stories.
  win.OnHomeButtonClick();
  seconds(0.5);
  EXPECT_FALSE(win.IsOpening());
  EXPECT_EQ(gm->currentState, GameState::UI);
  EXPECT_TRUE(menu->premiumPopup->IsOpening());
}

}  // namespace
