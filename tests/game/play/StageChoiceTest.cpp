// The gameplay view's two pieces of the stage loop over the real main scene: the progress bar (marks, the two
// level labels and where they stand, the repaint of the running stage's mark) and the stage choice popup
// (one pick per opening, the mark of the result, its own close a second later).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Events.h"
#include "game/core/GameManager.h"
#include "game/core/SectionSettings.h"
#include "game/play/ChooseStagePopup.h"
#include "game/play/GamePlayController.h"
#include "game/play/ItemChooseButton.h"
#include "game/play/LevelController.h"
#include "game/play/ProcessBarItem.h"
#include "game/ui/Menu.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

using namespace Kaveli::Quarn;

class StageChoiceTest : public quarn_test::GameSceneTest {
 protected:
  void SetUp() override {
    ASSERT_NE(run.bootReturningPlayer(), nullptr);
    seconds(1);
    menu = Menu::instance.get();
    gm = GameManager::instance.get();
    ASSERT_TRUE(menu && gm && GamePlayController::instance);
  }
  void seconds(double s) { run.seconds(s); }
  std::string text(const engine::Handle<engine::ui::Text>& t) const { return t ? t->text : "<none>"; }
  float labelX(const engine::Handle<engine::Object>& o) const { return o->transform().localPosition().x; }
  std::string markPicture(size_t i) const {
    const ProcessBarItem* mark = menu->lstProcessBarItem.at(i).get();
    return mark && mark->image ? mark->image->sprite.path : "<none>";
  }

  Menu* menu = nullptr;
  GameManager* gm = nullptr;
};

TEST_F(StageChoiceTest, TheBarHasAMarkPerStageAndItsLabelsStandByTheCount) {
  struct Case {
    int32_t count;
    float x;  // the labels stand at -x and +x
  };
  gm->levelDataNormal.Current = 4;
  for (const Case& c : {Case{1, 180}, Case{2, 250}, Case{3, 320}, Case{4, 320}, Case{0, 320}}) {
    SCOPED_TRACE("count " + std::to_string(c.count));
    Signals::Get<ShowProcessBarEvent>().Dispatch(c.count);
    run.engine().frames(1);
    ASSERT_EQ(menu->lstProcessBarItem.size(), static_cast<size_t>(c.count));
    EXPECT_EQ(menu->tranParentProcessBar->childCount(), static_cast<size_t>(c.count))
        << "the old marks are gone";
    for (int32_t i = 0; i < c.count; ++i) {
      EXPECT_EQ(menu->lstProcessBarItem[static_cast<size_t>(i)]->id, i);
      EXPECT_EQ(markPicture(static_cast<size_t>(i)), "UI/StageMarkNormal");
    }
    EXPECT_FLOAT_EQ(labelX(menu->goLastLevel), -c.x);
    EXPECT_FLOAT_EQ(labelX(menu->goCurrentLevel), c.x);
    EXPECT_FLOAT_EQ(menu->goLastLevel->transform().localPosition().y, -165);
    EXPECT_TRUE(menu->goLastLevel->activeSelf());
    EXPECT_TRUE(menu->goCurrentLevel->activeSelf());
    EXPECT_EQ(text(menu->LastLevelText), "5");
    EXPECT_EQ(text(menu->CurrentLevelText), "6");
  }
}

TEST_F(StageChoiceTest, APremiumBarNamesTheStorysLevelsAndADashAfterItsLast) {
  ASSERT_FALSE(gm->premium.ListPremium.empty());
  PremiumObj& story = gm->premium.ListPremium.front();
  ASSERT_EQ(story.ListLevel.size(), 3u);
  GamePlayController::instance->currentPremium = &story;
  struct Case {
    int32_t index;
    const char* left;
    const char* right;
  };
  for (const Case& c : {Case{0, "1", "2"}, Case{1, "2", "3"}, Case{2, "3", "-"}}) {
    story.CurrentIndex = c.index;
    Signals::Get<ShowProgressBarPremium>().Dispatch(2);
    EXPECT_EQ(text(menu->LastLevelText), c.left);
    EXPECT_EQ(text(menu->CurrentLevelText), c.right);
  }
}

TEST_F(StageChoiceTest, AResultRepaintsTheMarkOfTheRunningStageOnly) {
  GamePlayController::instance->StartCurrentLevel();  // level 1: two stages, two marks
  seconds(0.1);
  LevelController* level = GamePlayController::instance->currentLevel.get();
  ASSERT_NE(level, nullptr);
  ASSERT_EQ(menu->lstProcessBarItem.size(), 2u);

  level->currentStage = 1;
  Signals::Get<ChangeProcessBarEvent>().Dispatch(ProcessBarItemType::Fail);
  EXPECT_EQ(markPicture(0), "UI/StageMarkNormal");
  EXPECT_EQ(markPicture(1), "UI/StageMarkFail");
  Signals::Get<ChangeProcessBarEvent>().Dispatch(ProcessBarItemType::Normal);  // the stage continued
  EXPECT_EQ(markPicture(1), "UI/StageMarkNormal");

  level->currentStage = 2;  // a stage the bar has no mark for
  Signals::Get<ChangeProcessBarEvent>().Dispatch(ProcessBarItemType::Pass);
  EXPECT_EQ(markPicture(0), "UI/StageMarkNormal");
  EXPECT_EQ(markPicture(1), "UI/StageMarkNormal");
}

TEST_F(StageChoiceTest, OnePickPerOpeningThenTheMarkAndTheCloseASecondLater) {
  ChooseStagePopup* popup = menu->selectStagePopup.get();
  ASSERT_NE(popup, nullptr);
  popup->OnInitListItemButton({ChooseItem{}, ChooseItem{}, ChooseItem{}});  // items without clips
  run.engine().frames(1);
  ASSERT_EQ(popup->lstItemChoose.size(), 3u);
  ItemChooseButton* first = popup->lstItemChoose[0].get();
  ItemChooseButton* third = popup->lstItemChoose[2].get();
  EXPECT_EQ(third->ID, 2);
  EXPECT_FALSE(first->maskBlur->activeSelf());

  // A clip without steps plays nothing, but the pick is taken.
  third->OnButtonClick();
  first->OnButtonClick();
  EXPECT_TRUE(popup->isClick);
  EXPECT_TRUE(third->maskBlur->activeSelf());
  EXPECT_FALSE(first->maskBlur->activeSelf()) << "only the first press counts";

  Signals::Get<ChooseFailItem>().Dispatch(2);
  EXPECT_TRUE(third->FailCollect->activeSelf());
  EXPECT_FALSE(third->SuccessCollect->activeSelf());
  EXPECT_FALSE(first->FailCollect->activeSelf());
  seconds(0.95);
  EXPECT_TRUE(popup->IsOpening());
  seconds(0.1);
  EXPECT_FALSE(popup->IsOpening());
  EXPECT_FALSE(popup->isShow);

  // A result no button stands for still closes the popup.
  popup->OnInitListItemButton({ChooseItem{}});
  Signals::Get<ChooseSuccessItem>().Dispatch(7);
  seconds(1.05);
  EXPECT_FALSE(popup->IsOpening());
}

TEST_F(StageChoiceTest, EnteringTheGameplayViewDropsThePendingClose) {
  ChooseStagePopup* popup = menu->selectStagePopup.get();
  popup->OnInitListItemButton({ChooseItem{}, ChooseItem{}});
  run.engine().frames(1);
  Signals::Get<ChooseSuccessItem>().Dispatch(0);
  seconds(0.5);
  menu->OnShowGame();
  EXPECT_FALSE(popup->IsOpening()) << "hidden at once";
  // The next stage's popup opens before the first close was due: that close must not hide it.
  popup->OnInitListItemButton({ChooseItem{}, ChooseItem{}});
  seconds(1);
  EXPECT_TRUE(popup->IsOpening());
  EXPECT_TRUE(popup->isShow);
}

}  // namespace
