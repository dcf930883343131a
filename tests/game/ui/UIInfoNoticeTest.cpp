/*
 * Boots the scene and drives the menu's notice frame by frame, at 60 frames a second, checking its
 * text, height, alpha and active state. SetUp finds the notice that the tests share; one test goes
 * through Menu::DisplayNotice with its defaults, the others call ShowNotice with their own place,
 * direction and duration.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/ui/Menu.h"
#include "game/ui/UIInfoNotice.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

using namespace Kaveli::Quarn;

class UIInfoNoticeTest : public quarn_test::GameSceneTest {
 protected:
  void SetUp() override {
    ASSERT_NE(run.boot(), nullptr);
    run.engine().frames(2);
    // A missing menu gives a null notice, so the assertion below fails instead of the test
    // crashing here.
    notice = Menu::instance ? Menu::instance->infoNotice.get() : nullptr;
    ASSERT_NE(notice, nullptr);
    ASSERT_NE(notice->notice.get(), nullptr);
  }
  float y() const { return notice->object().transform().position().y; }

  UIInfoNotice* notice = nullptr;
};

TEST_F(UIInfoNoticeTest, StartsHiddenAndADefaultNoticeRisesFadesAndHides) {
  EXPECT_FALSE(notice->object().activeSelf());
  Menu::instance->DisplayNotice("Not enough coins");
  EXPECT_TRUE(notice->object().activeSelf());
  EXPECT_EQ(notice->notice->text, "Not enough coins");
  EXPECT_FLOAT_EQ(y(), 960);  // the middle of a 1080 x 1920 screen

  run.engine().frames(180);  // the 3 s drift
  // The drift is a tenth of the starting height: 960 + 96 = 1056.
  EXPECT_NEAR(y(), 1056, 0.5);
  EXPECT_NEAR(notice->notice->color.a, 1, 0.05);
  run.engine().frames(32);  // the fade
  EXPECT_FALSE(notice->object().activeSelf());
  EXPECT_FLOAT_EQ(notice->notice->color.a, 0);
}

TEST_F(UIInfoNoticeTest, DownwardNoticeEndsItsDriftATenthLower) {
  notice->ShowNotice(300, 1000, "down", NoticeFlyingDirection::Down, 1);
  // One second of drift is 60 frames; two more let it settle at 1000 - 100 = 900, before a fade
  // has hidden it.
  run.engine().frames(62);
  EXPECT_NEAR(y(), 900, 0.5);
  EXPECT_FLOAT_EQ(notice->object().transform().position().x, 300);
}

TEST_F(UIInfoNoticeTest, ASecondNoticeReplacesTheFirstAtOnce) {
  notice->ShowNotice(540, 1000, "first", NoticeFlyingDirection::Up, 3);
  // The drift takes 180 frames, so 190 is ten frames into the fade.
  run.engine().frames(190);  // into the first one's fade
  ASSERT_LT(notice->notice->color.a, 1);
  notice->ShowNotice(540, 500, "second", NoticeFlyingDirection::Up, 3);
  EXPECT_EQ(notice->notice->text, "second");
  EXPECT_FLOAT_EQ(y(), 500);
  EXPECT_FLOAT_EQ(notice->notice->color.a, 1);
  EXPECT_TRUE(notice->object().activeSelf());
  // Only the second sequence runs: the notice is still up when the first would have ended.
  run.engine().frames(60);
  EXPECT_TRUE(notice->object().activeSelf());
  // 60 + 160 = 220 frames since the second notice, past its 180 of drift and about 32 of fade.
  run.engine().frames(160);
  EXPECT_FALSE(notice->object().activeSelf());
}

}  // namespace
