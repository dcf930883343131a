/*
 * Drives the introduction, coming soon and tutorial popups in the real scene and checks what is
 * visible at chosen moments. Each test calls boot() first, which sets the screen size, starts the
 * scene as a returning player and fetches the menu that holds the popups. Time then moves only
 * through seconds(), so most checks come in pairs just before and just after a change is due.
 */
#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/Events.h"
#include "game/core/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/core/SectionSettings.h"
#include "game/ui/CommingSoonPopup.h"
#include "game/ui/IntroductionPopup.h"
#include "game/ui/Menu.h"
#include "game/ui/TutorialController.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

using namespace Kaveli::Quarn;

class InfoPopupsTest : public quarn_test::GameSceneTest {
 protected:
  void boot(int width = 1080, int height = 1920) {
    // The size is set before the scene boots, so whatever reads the screen from then on sees the
    // tested shape.
    run.engine().service<engine::Screen>()->setSize(width, height);
    // A returning player: a first run would open level 1 and its introduction on its own.
    ASSERT_NE(run.bootReturningPlayer(), nullptr);
    run.engine().frames(2);
    menu = Menu::instance.get();
    ASSERT_NE(menu, nullptr);
  }
  void seconds(double s) { run.seconds(s); }

  Menu* menu = nullptr;
};

TEST_F(InfoPopupsTest, IntroductionOnATabletScalesTheContentAndLowersTheSpeechBox) {
  boot(1536, 2048);  // aspect 0.75
  IntroductionPopup* intro = menu->introductionPopup.get();
  ASSERT_NE(intro, nullptr);
  intro->OnOpen(1);
  const float nextX = 330;  // as laid out
  // The scale is the screen's aspect over the layout's reference aspect: 0.75 / 0.47368422 =
  // 1.5833.
  EXPECT_NEAR(intro->currentScale, 0.75f / 0.47368422f, 1e-4);
  EXPECT_NEAR(intro->content->transform().localScale().x, 1.5833f, 1e-3);
  EXPECT_FLOAT_EQ(intro->goBoxchat->transform().localPosition().y, -720);
  EXPECT_FLOAT_EQ(intro->nextButton->transform().localPosition().y, -720 + 460);  // on top of the box
  EXPECT_FLOAT_EQ(intro->nextButton->transform().localPosition().x, nextX);
  seconds(3);  // the buttons have been shown and laid out since: still where they were put
  EXPECT_TRUE(intro->nextButton->activeSelf());
  EXPECT_FLOAT_EQ(intro->nextButton->transform().localPosition().y, -720 + 460);

  // Once per run: a second opening leaves the placement alone.
  intro->goBoxchat->transform().setLocalPosition({0, -100, 0});
  intro->OnClose();
  intro->OnOpen(1);
  EXPECT_FLOAT_EQ(intro->goBoxchat->transform().localPosition().y, -100);
}

// The aspect is 0.5625, which the tablet's formula would turn into a scale of about 1.19. The
// scale stays at 1 instead, so the adjustment is not applied to every screen wider than the
// reference.
TEST_F(InfoPopupsTest, IntroductionOnANineBySixteenPhoneMovesNothing) {
  boot(1080, 1920);
  IntroductionPopup* intro = menu->introductionPopup.get();
  intro->OnOpen(1);
  EXPECT_FLOAT_EQ(intro->currentScale, 1);
  EXPECT_FLOAT_EQ(intro->content->transform().localScale().x, 1);
  EXPECT_FLOAT_EQ(intro->goBoxchat->transform().localPosition().y, -900);  // where the layout has it
}

// Counts the events in a global because the listener is a plain function without access to the
// fixture.
int g_stageStarts = 0;
void onStageStart() {
  ++g_stageStarts;
}

TEST_F(InfoPopupsTest, IntroductionTypesItsTextThenATapStartsTheLevelAndCloses) {
  boot();
  IntroductionPopup* intro = menu->introductionPopup.get();
  intro->OnOpen(1);
  EXPECT_TRUE(intro->IsOpening());
  EXPECT_EQ(intro->txtInfo->text, "");
  // 2.4 s and then 2.6 s lie on either side of the 2.5 s at which the text is complete, so buttons
  // that come too early or too late both fail.
  seconds(2.4);
  EXPECT_FALSE(intro->nextButton->activeSelf());
  EXPECT_FALSE(intro->gobutton2->activeSelf());
  seconds(0.2);  // the text is complete 2.5 s after opening
  EXPECT_TRUE(intro->nextButton->activeSelf());
  EXPECT_TRUE(intro->gobutton2->activeSelf());
  EXPECT_EQ(intro->txtInfo->text, GameManager::instance->ListIntroConfig.front().TextIntro);

  g_stageStarts = 0;
  // The listener is removed right after the tap, so the count of 1 also shows that the event is
  // raised inside the click handler and not when the popup closes later.
  Signals::Get<OnStartStageThenShowIntro>().AddListener<&onStageStart>();
  intro->OnClickButtonClose();
  Signals::Get<OnStartStageThenShowIntro>().RemoveListener<&onStageStart>();
  EXPECT_EQ(g_stageStarts, 1);
  // The tap does not close the popup at once: the title page takes the place of the text and stays
  // until the delay is over.
  EXPECT_FALSE(intro->content->activeSelf());
  EXPECT_TRUE(intro->content10DayLeft->activeSelf());
  seconds(2.4);
  EXPECT_TRUE(intro->IsOpening());
  seconds(0.2);  // gone 2.5 s after the tap
  EXPECT_FALSE(intro->IsOpening());
}

TEST_F(InfoPopupsTest, TheTitlePageNamesTheChapterBeingOpened) {
  boot();
  IntroductionPopup* intro = menu->introductionPopup.get();
  const auto& names = GameConfigManager::Instance()->GameConfig().ListNameChapter;
  ASSERT_GE(names.size(), 3u);
  // Reads the label from the first child of the title page, so the order of that page's children
  // matters here.
  auto title = [&] { return intro->content10DayLeft->child(0)->getComponent<engine::ui::Text>()->text; };
  intro->OnOpen(3);
  // Chapters count from 1 and the list from 0, so chapter 3 takes its name from names[2].
  EXPECT_EQ(title(), "<size=64>Chapter 3</size>\n" + names[2]);
  intro->OnClose();
  intro->OnOpen(1);  // the designed text is kept: a later chapter is written from it, not from chapter 3's
  EXPECT_EQ(title(), "<size=64>Chapter 1</size>\n" + names[0]);
}

TEST_F(InfoPopupsTest, AnUnknownChapterLeavesThePopupOnItsPage) {
  boot();
  IntroductionPopup* intro = menu->introductionPopup.get();
  intro->OnOpen(99);
  EXPECT_TRUE(intro->IsOpening());
  // Waits past the 2.5 s at which a known chapter would have shown its text and buttons.
  seconds(3);
  EXPECT_FALSE(intro->nextButton->activeSelf());
  EXPECT_EQ(intro->txtInfo->text, "");
}

TEST_F(InfoPopupsTest, ComingSoonReplaysItsEntranceAndClosesThroughItsFade) {
  boot();
  CommingSoonPopup* soon = menu->commingSoonPopup.get();
  ASSERT_NE(soon, nullptr);
  soon->OnOpen();
  seconds(1);
  EXPECT_FLOAT_EQ(soon->ContentGO->transform().localScale().x, 1);
  EXPECT_EQ(soon->object().getComponent<engine::ui::Canvas>()->sortingOrder, 6);
  // Opening a popup that is already open starts its entrance again, and the scale drops to 0
  // within the call, before any frame has run.
  soon->OnOpen();
  EXPECT_FLOAT_EQ(soon->ContentGO->transform().localScale().x, 0);  // from scale 0 again
  seconds(1);

  soon->OnClose();
  // The popup still counts as open during its fade; it is gone by 0.3 s after the close.
  seconds(0.1);
  EXPECT_TRUE(soon->IsOpening());
  seconds(0.2);
  EXPECT_FALSE(soon->IsOpening());

  // Opened again while it closes: the closing fade does not hide the new opening.
  soon->OnOpen();
  seconds(1);
  soon->OnClose();
  seconds(0.1);
  soon->OnOpen();
  // Half a second runs well past the point where the interrupted fade would have hidden the popup,
  // so a leftover hide would show here.
  seconds(0.5);
  EXPECT_TRUE(soon->IsOpening());
}

TEST_F(InfoPopupsTest, TutorialPagesGrowInTheHandComesLastAndAClosedTutorialFadesInAgain) {
  boot();
  TutorialController* tut = menu->tutorialController.get();
  ASSERT_NE(tut, nullptr);
  auto alpha = [](engine::Object* o) { return o->getComponent<engine::ui::CanvasGroup>()->alpha; };
  tut->OnOpen();
  EXPECT_TRUE(tut->IsOpening());
  EXPECT_TRUE(tut->goContent->activeSelf());
  EXPECT_FALSE(tut->goContent2->activeSelf());
  EXPECT_FLOAT_EQ(tut->goContent->transform().localScale().x, 0);
  EXPECT_TRUE(tut->goBoxTalk->activeSelf());
  // The first page has reached full size by 0.9 s, but the hand appears only between 0.9 and 1.05
  // s.
  seconds(0.9);
  EXPECT_FALSE(tut->goHand->activeSelf()) << "the hand waits for the speech box";
  EXPECT_FLOAT_EQ(tut->goContent->transform().localScale().x, 1);
  seconds(0.15);
  EXPECT_TRUE(tut->goHand->activeSelf());
  EXPECT_FLOAT_EQ(alpha(tut->goBoxTalk.get()), 1);

  // The second page replaces the first in the same call and then grows in from its own start.
  tut->OnOpen2();
  EXPECT_FALSE(tut->goContent->activeSelf());
  EXPECT_TRUE(tut->goContent2->activeSelf());
  seconds(0.8);
  EXPECT_FLOAT_EQ(tut->goContent2->transform().localScale().x, 1);

  tut->OnClose();
  EXPECT_FALSE(tut->IsOpening()) << "hidden at once";
  // Gives the closing moves time to finish although the popup is already hidden; the checks below
  // depend on their end values.
  seconds(0.6);
  // The closing moves ran while it was hidden: the next opening fades in from nothing, at the smaller size.
  EXPECT_FLOAT_EQ(tut->object().transform().localScale().x, 0.8f);
  EXPECT_FLOAT_EQ(alpha(&tut->object()), 0);
  tut->OnOpen();
  // Samples the fade halfway, at 0.25 s, with wide bounds because only a value between the ends
  // matters; by 0.55 s it must be complete.
  seconds(0.25);
  EXPECT_GT(alpha(&tut->object()), 0.2f);
  EXPECT_LT(alpha(&tut->object()), 0.9f);
  seconds(0.3);
  EXPECT_FLOAT_EQ(alpha(&tut->object()), 1);
  // Opening brings back the opacity but not the size, so the tutorial stays at 0.8 after it has
  // been closed once.
  EXPECT_FLOAT_EQ(tut->object().transform().localScale().x, 0.8f);
}

}  // namespace
