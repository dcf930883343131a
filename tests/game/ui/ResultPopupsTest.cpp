#include <gtest/gtest.h>

#include "engine/anim/SkeletonComponents.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundController.h"
#include "game/core/GameManager.h"
#include "game/core/SectionSettings.h"
#include "game/play/Level.h"
#include "game/ui/FailPopup.h"
#include "game/ui/Menu.h"
#include "game/ui/WinPopup.h"
#include "tests/game/audio/SoundProbe.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

using namespace Kaveli::Quarn;

// The real main scene of a returning player, with the result popups opened by hand (the win popup on a level
// of our choosing).
class ResultPopupsTest : public quarn_test::GameSceneTest {
 protected:
  void SetUp() override {
    ASSERT_NE(run.bootReturningPlayer(), nullptr);
    run.engine().frames(2);
    menu = Menu::instance.get();
    ASSERT_NE(menu, nullptr);
    win = menu->winPopup.get();
    ASSERT_NE(win, nullptr);
  }
  void seconds(double s) { run.seconds(s); }
  void openOn(int32_t id) {
    Level level;
    level.id = id;
    win->SetLevel(&level);
    win->OnOpen();
  }

  // Some effect source of the sound controller is playing this clip now.
  static bool Playing(const std::string& clip) { return quarn_test::effectsPlaying(clip) > 0; }

  Menu* menu = nullptr;
  WinPopup* win = nullptr;
};

// A tenth level swaps the portrait instead of turning the calendar: the portrait of the blocks won so far at
// once, the next one from 5 s on with its caption; a list too short for the next keeps the one it has.
TEST_F(ResultPopupsTest, ATenthLevelSwapsThePortrait) {
  struct Case {
    int32_t id;
    size_t avatars;  // ListAvatar cut to this length
    const char* first;
    const char* after;
  };
  const Case cases[] = {
      {9, 5, "UI/Results/Portrait0", "UI/Results/Portrait1"},
      {19, 5, "UI/Results/Portrait1", "UI/Results/Portrait2"},
      {9, 1, "UI/Results/Portrait0", "UI/Results/Portrait0"},
  };
  for (const Case& c : cases) {
    ASSERT_GE(win->ListAvatar.size(), c.avatars);
    const auto avatars = win->ListAvatar;
    win->ListAvatar.resize(c.avatars);
    SectionSettings::HasRate(true);  // no rating question over it
    openOn(c.id);
    seconds(0.1);
    EXPECT_TRUE(win->AvatarImage->object().activeSelf()) << c.id;
    EXPECT_EQ(win->AvatarImage->sprite.path, c.first) << c.id;
    seconds(2.6);
    EXPECT_FALSE(win->calander->object().activeSelf()) << c.id;
    seconds(2.2);  // 4.9 s
    EXPECT_FALSE(win->txtNextDrovak->object().activeSelf()) << c.id;
    EXPECT_EQ(win->AvatarImage->sprite.path, c.first) << c.id;
    seconds(1.2);  // 6.1 s: faded out, swapped, growing back in
    EXPECT_TRUE(win->txtNextDrovak->object().activeSelf()) << c.id;
    EXPECT_EQ(win->AvatarImage->sprite.path, c.after) << c.id;
    win->ListAvatar = avatars;
    win->Close();
    seconds(0.5);
  }
}

// Every step of the results that has a sound plays it through the sound controller: the title of a win or a
// stage, the result panel, the failure.
TEST_F(ResultPopupsTest, ResultsSoundTheirSteps) {
  ASSERT_NE(SoundController::instance, nullptr);
  openOn(0);
  run.engine().frames(1);
  EXPECT_TRUE(Playing("Sounds/StageSuccess"));
  EXPECT_FALSE(Playing("Sounds/LevelSuccess"));
  seconds(2.05);
  EXPECT_TRUE(Playing("Sounds/LevelSuccess"));
  win->Close();
  seconds(3);

  win->OnOpenSuccess(1);
  run.engine().frames(1);
  EXPECT_TRUE(Playing("Sounds/StageSuccess"));
  seconds(2.5);

  FailPopup* fail = menu->failPopup.get();
  ASSERT_NE(fail, nullptr);
  fail->OnOpenContinue();
  run.engine().frames(1);
  EXPECT_TRUE(Playing("Sounds/StageFail"));
}

}  // namespace
