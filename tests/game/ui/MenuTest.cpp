/*
 * Checks the home screen by running the game's scene and reading the menu's objects after a
 * measured stretch of game time; the coin counter test builds a bare object tree instead. What the
 * game reads while it starts (screen size, store, catalogue, prototype, content folder) is set
 * before the boot. Progress and coins are then written straight into the game manager, and a view
 * call, a signal or a button handler has to follow before the menu shows them. The reload test
 * works on a private copy of the content, which it edits while the game runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Screen.h"
#include "engine/services/LocalServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundController.h"
#include "game/core/Catalogues.h"
#include "game/core/Events.h"
#include "game/core/GameManager.h"
#include "game/core/SectionSettings.h"
#include "game/play/ChooseStagePopup.h"
#include "game/room/RoomMainController.h"
#include "game/ui/BaseButton.h"
#include "game/ui/CommingSoonPopup.h"
#include "game/ui/IntroductionPopup.h"
#include "game/ui/Menu.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

using namespace Kaveli::Quarn;

// Shares the base fixture's `run` between boot() and the test body. A test that needs another
// catalogue or prototype changes `run` first and boots afterwards; menu and gm stay null until
// then.
class MenuTest : public quarn_test::GameSceneTest {
 protected:
  // Boots the main scene and lets the menu's start run; `home` makes it a later start (home view).
  void boot(bool home = true, int width = 1080, int height = 1920) {
    run.engine().service<engine::Screen>()->setSize(width, height);
    if (home) {
      // With this flag in the store the game starts on the home view; without it the run counts as
      // the first one and goes straight into level 1.
      run.store().setInt(SectionSettings::KEY_TUTORIAL, 1);
    }
    ASSERT_NE(run.boot(), nullptr);
    run.engine().frames(3);
    menu = Menu::instance.get();
    gm = GameManager::instance.get();
    ASSERT_TRUE(menu && gm);
  }
  void seconds(double s) { run.seconds(s); }
  int shownCoins() const { return std::atoi(menu->CoinText->text.c_str()); }

  Menu* menu = nullptr;
  GameManager* gm = nullptr;
};

TEST_F(MenuTest, TheViewsSetTheLayersAndTheCoinCounterMode) {
  boot();
  ASSERT_TRUE(SoundController::instance && SoundController::instance->bgSoundSource);
  auto musicVolume = [] { return SoundController::instance->bgSoundSource->volume; };
  EXPECT_FLOAT_EQ(musicVolume(), 1.3f);  // louder at home
  EXPECT_TRUE(menu->UIMenu->activeSelf());
  EXPECT_FALSE(menu->UIGamePlay->activeSelf());
  EXPECT_TRUE(menu->Coin->activeSelf());
  // The pulse begins once the play button has grown in, after 0.75 s of delay and a 0.5 s tween,
  // so 2 s is well past it.
  seconds(2);
  EXPECT_TRUE(menu->tweenerButtonStart.active());  // the play button pulses

  menu->OnShowGame();
  EXPECT_FALSE(menu->UIMenu->activeSelf());
  EXPECT_TRUE(menu->UIGamePlay->activeSelf());
  EXPECT_TRUE(menu->ParentLevel->activeSelf());
  EXPECT_FALSE(menu->Coin->activeSelf());
  EXPECT_FALSE(menu->tweenerButtonStart.active());
  EXPECT_FLOAT_EQ(musicVolume(), 1.0f);

  // Home comes in between so that the 1.0 expected in the room is a real drop from 1.3 and not
  // what the level view left behind.
  menu->OnShowMain();
  EXPECT_FLOAT_EQ(musicVolume(), 1.3f);
  menu->OnShowRoom();
  EXPECT_FALSE(menu->UIMenu->activeSelf());
  EXPECT_FALSE(menu->UIGamePlay->activeSelf());
  EXPECT_TRUE(menu->Coin->activeSelf());
  EXPECT_FLOAT_EQ(musicVolume(), 1.0f);

  menu->HideAllUI();
  EXPECT_FALSE(menu->Coin->activeSelf());
  EXPECT_FALSE(menu->UIMenu->activeSelf());
}

// The home view's entrance: every button grows in (and fades in) after its own delay, from the values the
// reset gave it; the play button then pulses.
TEST_F(MenuTest, TheEntranceBringsEachButtonInAfterItsOwnDelay) {
  boot();
  seconds(2);
  // `from` is the scale the reset gives: 0 for the buttons, which grow to 1, but 5 for the logo,
  // which shrinks to 1. Scale and alpha have separate delays: the room button fades in from 0.75 s
  // and grows from 1 s.
  struct Part {
    const char* name;
    engine::Object* object;
    float from, scaleDelay, alphaDelay;
  };
  const std::vector<Part> parts{
      {"settings", menu->ButtonSettingGO.get(), 0, 0.25f, 0.25f},
      {"coins", menu->ButtonCoinGO.get(), 0, 0.5f, 0.5f},
      {"room", menu->ButtonRoom.get(), 0, 1, 0.75f},
      {"levels", menu->ButtonLstLevelGO.get(), 0, 1, 0.75f},
      {"play", menu->ButtonStartGO.get(), 0, 0.75f, 0.75f},
      {"stories", menu->ButtonPremiumGO.get(), 0, 1, 0.75f},
      {"logo", menu->LogoGO.get(), 5, 0.25f, 0.5f},
  };
  auto scale = [](const Part& p) { return p.object->transform().localScale().x; };
  auto alpha = [](const Part& p) { return p.object->getComponent<engine::ui::CanvasGroup>()->alpha; };
  menu->OnShowGame();  // back home from a level
  menu->OnShowMain();
  const double start = run.engine().clock().time();
  // Steps frame by frame until t seconds after the start. The 1e-6 keeps rounding in the clock
  // from costing an extra frame when one lands on t. It cannot go back: for a time already passed
  // it returns at once.
  auto at = [&](double t) {
    while (run.engine().clock().time() - start < t - 1e-6) run.engine().frames(1);
  };
  for (const Part& p : parts) {
    ASSERT_NE(p.object, nullptr) << p.name;
    ASSERT_NE(p.object->getComponent<engine::ui::CanvasGroup>(), nullptr) << p.name;
    EXPECT_FLOAT_EQ(scale(p), p.from) << p.name;
    EXPECT_FLOAT_EQ(alpha(p), 0) << p.name;
  }
  // Times in whole frames just before and just after each delay, and after each half-second tween.
  std::vector<std::pair<double, std::function<void()>>> checks;
  for (const Part& p : parts) {
    // The settings button, with both delays at 0.25, has its scale untouched at 0.23, moving at
    // 0.30 and finished at 0.77. Each check copies its Part, as the loop variable is gone when the
    // check runs.
    checks.push_back({p.scaleDelay - 0.02, [&, p] { EXPECT_FLOAT_EQ(scale(p), p.from) << p.name; }});
    checks.push_back({p.scaleDelay + 0.05, [&, p] { EXPECT_NE(scale(p), p.from) << p.name; }});
    checks.push_back({p.alphaDelay - 0.02, [&, p] { EXPECT_FLOAT_EQ(alpha(p), 0) << p.name; }});
    checks.push_back({p.alphaDelay + 0.52, [&, p] { EXPECT_FLOAT_EQ(alpha(p), 1) << p.name; }});
    // The play button is left out: its pulse follows the growth, so at 1.27 s its scale need not
    // be 1.
    if (p.object != menu->ButtonStartGO.get())
      checks.push_back({p.scaleDelay + 0.52, [&, p] { EXPECT_FLOAT_EQ(scale(p), 1) << p.name; }});
  }
  // The checks were added part by part, but at() moves forward only, so they have to run in order
  // of time.
  std::sort(checks.begin(), checks.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [t, check] : checks) {
    at(t);
    check();
  }
  at(1.25 + 0.5);
  EXPECT_TRUE(menu->tweenerButtonStart.active()) << "the play button pulses once it has grown in";
  EXPECT_GT(menu->ButtonStartGO->transform().localScale().x, 1.0f);
}

// The counter's three modes: its click receiver and its badge (the second child's image) follow its
// visibility.
TEST(CoinCounter, EachModeSetsVisibilityClickAndBadgeTogether) {
  engine::Object coin("Coin");
  auto* click = coin.addComponent<engine::ui::Button>();
  coin.createChild("Icon");
  auto* badge = coin.createChild("Plus")->addComponent<engine::ui::Image>();
  struct Case {
    CoinMode mode;
    bool shown, clickable;
  };
  // The order makes each case undo part of the one before: the counter comes back from hidden,
  // then loses its click and badge while it stays shown.
  for (const Case& c : {Case{CoinMode::Hidden, false, false}, Case{CoinMode::Interactive, true, true},
                        Case{CoinMode::DisplayOnly, true, false}}) {
    SetCoinMode(&coin, c.mode);
    EXPECT_EQ(coin.activeSelf(), c.shown);
    EXPECT_EQ(click->enabled(), c.clickable);
    EXPECT_EQ(badge->enabled(), c.clickable);
  }
  SetCoinMode(nullptr, CoinMode::Hidden);  // no counter in the scene: nothing to do
}

TEST_F(MenuTest, ReturningHomeBuildsANewRoom) {
  boot();
  RoomMainController* first = menu->roomMainController.get();
  ASSERT_NE(first, nullptr);
  menu->ReturnHome(true);
  run.engine().frames(1);
  EXPECT_EQ(menu->roomMainController.get()->object().parent(), menu->ParentLevel.get());
  EXPECT_NE(menu->roomMainController.get(), first);
  EXPECT_EQ(menu->ParentLevel->childCount(), 1u);
  EXPECT_EQ(gm->currentState, GameState::UI);
}

TEST_F(MenuTest, TheCounterRollsToTheBalanceInHalfASecond) {
  boot();
  seconds(1);
  ASSERT_EQ(shownCoins(), gm->userData.Coin);
  // Brings the counter to a round 100 first. The field is written directly, so OnUpdateShowCoin is
  // called to make the label follow, and a full second lets the roll finish.
  gm->userData.Coin = 100;
  menu->OnUpdateShowCoin(0);
  seconds(1);
  ASSERT_EQ(shownCoins(), 100);

  gm->DebugAddCoins(30);
  seconds(0.25);
  EXPECT_GT(shownCoins(), 100);
  EXPECT_LT(shownCoins(), 130);
  seconds(0.27);
  EXPECT_EQ(shownCoins(), 130);
}

// Play starts the current level; past the last level there is a template for, the last won one again.
TEST(MenuPlayButton, StartsTheCurrentLevelOrReplaysTheLastWonOne) {
  struct Case {
    int32_t current, lastWin;
    const char* shown;  // the level on screen afterwards
    int32_t currentAfter;
  };
  // The indices count from 0, the level names from 1: Current 3 shows Level4. No template exists
  // for index 45, so LastWin 6 decides, which shows Level7 and sets Current back to 6.
  for (const Case& c : {Case{3, 2, "Level4", 3}, Case{45, 6, "Level7", 6}}) {
    SCOPED_TRACE(c.shown);
    quarn_test::TempDir dir;
    quarn_test::GameRun r(quarn_test::shippedContent(), dir.path());
    ASSERT_NE(r.bootReturningPlayer(), nullptr);
    r.engine().frames(60);  // past the entrance
    Menu* m = Menu::instance.get();
    GameManager* g = GameManager::instance.get();
    g->levelDataNormal.Current = c.current;
    g->levelDataNormal.LastWin = c.lastWin;
    m->OnPlayButtonClick();
    r.engine().frames(2);
    engine::Object* parent = r.engine().scene().find("/GamePlay/LevelParent");
    ASSERT_NE(parent, nullptr);
    ASSERT_EQ(parent->childCount(), 1u);
    EXPECT_EQ(parent->child(0)->name(), c.shown);
    EXPECT_EQ(g->levelDataNormal.Current, c.currentAfter);
    EXPECT_EQ(g->currentState, GameState::GamePlay);
    EXPECT_TRUE(m->UIGamePlay->activeSelf());
    EXPECT_FALSE(m->commingSoonPopup->IsOpening());
  }
}

// Height over width is 1.78, 2.17 and 1.33 here: the two tall screens keep match 0 and the logo,
// the squarer one takes match 1 and drops the logo. Each case builds its own run, so the fixture's
// `run` is not booted.
TEST_F(MenuTest, ScreenShapeChoosesTheScalerSideAndTheLogo) {
  struct Case {
    int w, h;
    float match;
    bool logo;
  };
  for (const Case& c : {Case{1080, 1920, 0, true}, Case{1080, 2340, 0, true}, Case{1536, 2048, 1, false}}) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    quarn_test::TempDir dir;
    quarn_test::GameRun r(quarn_test::shippedContent(), dir.path());
    r.engine().service<engine::Screen>()->setSize(c.w, c.h);
    ASSERT_NE(r.bootReturningPlayer(), nullptr);
    r.engine().frames(3);
    Menu* m = Menu::instance.get();
    EXPECT_FLOAT_EQ(m->canvasScaler->matchWidthOrHeight, c.match);
    EXPECT_EQ(m->LogoGO->activeSelf(), c.logo);
  }
}

// Three premium stories unlocking at levels 5, 10 and 15.
void threeStories(quarn_test::GameRun& run) {
  // Call before boot(), as the catalogue is read at start. The resize also cuts a longer catalogue
  // down to these three stories.
  PremiumData* catalogue = &run.premiumCatalogue();
  catalogue->ListDataConfig.resize(3);
  const char* names[] = {"Starlight Bakery", "Second", "Third"};
  for (int i = 0; i < 3; ++i) {
    catalogue->ListDataConfig[i].id = i + 1;
    catalogue->ListDataConfig[i].Name = names[i];
    catalogue->ListDataConfig[i].LevelUnlock = 5 * (i + 1);
    catalogue->ListDataConfig[i].ListIdLevel = {i + 1};
  }
}

// A story is reached when LastWin is at least its LevelUnlock minus 1. The third would need 14, so
// at 9 the second is the last one reached; at 2 even the first, which needs 4, is still locked.
TEST_F(MenuTest, ThePremiumButtonShowsTheLastReachedStory) {
  threeStories(run);
  boot();
  auto* click = menu->ButtonPremiumGO->getComponent<engine::ui::Button>();
  gm->levelDataNormal.LastWin = 9;  // 9 >= 10 - 1: the second story is reached
  menu->OnShowMain();
  EXPECT_EQ(menu->TextPremiumButton->text, "Second");
  EXPECT_EQ(menu->TextPremiumButton->color, (engine::Color{1, 1, 1, 1}));
  EXPECT_TRUE(click->interactable);

  gm->levelDataNormal.LastWin = 2;  // none reached yet: the level that opens the first one, locked
  menu->OnShowMain();
  EXPECT_EQ(menu->TextPremiumButton->text, "关卡  5");
  EXPECT_NEAR(menu->TextPremiumButton->color.r, 0xCA / 255.0, 1e-6);
  EXPECT_NEAR(menu->TextPremiumButton->color.g, 0x8F / 255.0, 1e-6);
  EXPECT_NEAR(menu->TextPremiumButton->color.b, 0x18 / 255.0, 1e-6);
  EXPECT_FALSE(click->interactable);
  // Shown all the same, locked, naming the level that opens the stories.
  EXPECT_TRUE(menu->ButtonPremiumGO->activeSelf());
}

// The dot is checked right after each Dispatch, with no frame in between. The signal asks for the
// dot, but LastWin 4 holds it back and 5 lets it through.
TEST_F(MenuTest, ThePremiumDotWaitsForLevelFive) {
  boot();
  gm->levelDataNormal.LastWin = 4;
  Signals::Get<ShowNotifiPremiumAvalibleEvent>().Dispatch(true);
  EXPECT_FALSE(menu->GoNotifiPremium->activeSelf());
  gm->levelDataNormal.LastWin = 5;
  Signals::Get<ShowNotifiPremiumAvalibleEvent>().Dispatch(true);
  EXPECT_TRUE(menu->GoNotifiPremium->activeSelf());
  Signals::Get<ShowNotifiPremiumAvalibleEvent>().Dispatch(false);
  EXPECT_FALSE(menu->GoNotifiPremium->activeSelf());

  // At start some story was incomplete; opening the stories from home puts the dot out.
  EXPECT_TRUE(menu->IsShowNotifiPremium);
  // The flag stayed true through Dispatch(false) above, so it is kept apart from the dot's
  // visibility. The dot is lit again because otherwise its going out below would prove nothing.
  Signals::Get<ShowNotifiPremiumAvalibleEvent>().Dispatch(true);
  ASSERT_TRUE(menu->GoNotifiPremium->activeSelf());
  seconds(1);  // past the entrance
  menu->OnPremiumButtonClick();
  EXPECT_FALSE(menu->IsShowNotifiPremium);
  EXPECT_FALSE(menu->GoNotifiPremium->activeSelf());
}

TEST_F(MenuTest, TheRoomDotLightsForAnAffordableUnlockedCoinChoice) {
  boot();
  // The shipped catalogue's cheapest coin choice once level 1 is won: Mochi's picture, 150 coins.
  gm->userData.Coin = 150;
  // Enough coins, but level 1 is not won yet, so the choice is still locked. The next steps hold
  // the level and vary the coins: 149 fails and 150, the exact price, is enough.
  EXPECT_FALSE(menu->CheckNotifiRoom());
  gm->levelDataNormal.LastWin = 1;
  gm->userData.Coin = 149;
  EXPECT_FALSE(menu->CheckNotifiRoom());
  gm->userData.Coin = 150;
  EXPECT_TRUE(menu->CheckNotifiRoom());
  menu->OnShowMain();  // the home view lights the room button's dot
  EXPECT_TRUE(menu->GoNotifiRoom->activeSelf());
  gm->userData.Coin = 149;
  menu->OnShowMain();
  EXPECT_FALSE(menu->GoNotifiRoom->activeSelf());
  gm->userData.Coin = 150;
  // Taken by reference at both levels, so the game's own records change and not copies. Level and
  // coins still suffice, which leaves ownership to turn the answer to false.
  for (auto& slot : gm->room.roomObjects)
    for (auto& v : slot.ListValue)
      if (v.typePriceRoom == TypePriceRoom::Coin) v.isActive = true;  // all owned already
  EXPECT_FALSE(menu->CheckNotifiRoom());
}

TEST_F(MenuTest, WithoutARoomPopupTheDecorTutorialLeadsHome) {
  // The running scene is built from the prototype, so the popup has to be removed there before
  // boot().
  run.prototype().find("Canvas")->getComponent<Menu>()->roomPopup = nullptr;
  boot();
  menu->HideAllUI();  // as the gift popup leaves it
  Signals::Get<OnActionShowDecorTutorialEvent>().Dispatch();
  // The two checks, at 0.45 s and 0.55 s, bracket a wait of half a second before home appears.
  seconds(0.45);
  EXPECT_FALSE(menu->UIMenu->activeSelf());
  seconds(0.1);
  EXPECT_TRUE(menu->UIMenu->activeSelf());
  EXPECT_TRUE(menu->Coin->activeSelf());
}

TEST(MenuBanner, ABannerLoadedInPlayRaisesTheChoicePopupOnceButNotDuringTheIntroduction) {
  quarn_test::TempDir data;
  quarn_test::GameRun run(quarn_test::shippedContent(), data.path());
  std::string error;
  auto services = engine::LocalServices::install(run.engine(), {}, error);
  ASSERT_TRUE(services) << error;
  ASSERT_NE(run.boot(), nullptr);
  run.engine().frames(10);  // the first run: level 1 with its introduction
  Menu* menu = Menu::instance.get();
  ASSERT_TRUE(menu->introductionPopup->IsOpening());
  auto* choice = menu->selectStagePopup->object().getComponent<engine::ui::RectTransform>();
  const engine::Vec2 rest = choice->anchoredPosition;

  services->ads().setBannerFill(true);
  run.engine().frames(2);
  EXPECT_FALSE(menu->hasAdjustedChooseStagePosY);
  EXPECT_EQ(choice->anchoredPosition, rest);

  menu->introductionPopup->OnClose();
  // Switching the fill off and on makes the banner load again, now with the introduction closed;
  // the first load left the popup where it was.
  services->ads().setBannerFill(false);
  services->ads().setBannerFill(true);
  run.engine().frames(2);
  EXPECT_TRUE(menu->hasAdjustedChooseStagePosY);
  // 20 above a banner of 1080 x 150 on a 1080 x 1920 screen.
  EXPECT_EQ(choice->anchoredPosition, (engine::Vec2{0, 170}));
}

TEST_F(MenuTest, AMissingNoticeStopsStartUpWithItsError) {
  // The missing notice shows up as an error in the log, not as a failed boot: the scene and
  // Menu::instance still have to exist, or the ASSERTs in boot() would fail the test.
  run.prototype().find("Canvas")->getComponent<Menu>()->infoNotice = nullptr;
  boot();
  EXPECT_TRUE(run.logHas("Should assign Info Notice game object!"));
}

}  // namespace

namespace {

using namespace Kaveli::Quarn;

// A designer's copy of the content, in stage-building mode.
class StageBuildingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::copy(quarn_test::shippedContent(), content.path(),
                          std::filesystem::copy_options::recursive);
    replaceIn("0GameConfig/GameConfig.json", "\"runningMode\": 0", "\"runningMode\": 1");
  }
  // Replaces the first match and no other. Text that is not found fails the test instead of
  // leaving the file silently unchanged.
  void replaceIn(const std::string& file, const std::string& from, const std::string& to) {
    const auto path = content.path() / file;
    std::ifstream in(path);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
    std::ofstream(path, std::ios::trunc) << text;
  }

  quarn_test::TempDir content{"designer-content"};
  quarn_test::TempDir data;
};

TEST_F(StageBuildingTest, TheReloadButtonShowsAnEditedLevelAtOnce) {
  quarn_test::GameRun run(content.str(), data.path());
  ASSERT_NE(run.boot(), nullptr);
  run.engine().frames(5);  // the first run starts level 1
  Menu* menu = Menu::instance.get();
  ASSERT_TRUE(menu && menu->reloadLevelBtn);
  EXPECT_TRUE(menu->reloadLevelBtn->activeInHierarchy());
  engine::Object* parent = run.engine().scene().find("/GamePlay/LevelParent");
  ASSERT_NE(parent, nullptr);
  ASSERT_NE(parent->find("Level1"), nullptr);

  // The file keeps its name and the object's name inside it changes, so finding Level1Edited in
  // the scene proves that the file was read again.
  replaceIn("LevelNormal/Level1.json", "\"name\": \"Level1\"", "\"name\": \"Level1Edited\"");
  // The designer taps the button: its bounce ends, then the level on screen is read again from disk.
  auto* button = menu->reloadLevelBtn->getComponent<BaseButton>();
  ASSERT_NE(button, nullptr);
  button->ButtonClick();
  run.engine().frames(10);
  EXPECT_NE(parent->find("Level1Edited"), nullptr);
  EXPECT_EQ(parent->find("Level1"), nullptr);
  EXPECT_EQ(parent->childCount(), 1u);
}

// The shipped configuration has runningMode 0, the value the fixture above replaces by 1. The
// button object still exists in that mode; it is just switched off.
TEST(StageBuilding, AStoreBuildHasNoReloadButton) {
  quarn_test::TempDir data;
  quarn_test::GameRun run(quarn_test::shippedContent(), data.path());
  ASSERT_NE(run.boot(), nullptr);
  run.engine().frames(5);
  EXPECT_FALSE(Menu::instance->reloadLevelBtn->activeSelf());
}

}  // namespace
