/*
 * Steps a real engine frame by frame to check the timed work of TaskUtil. Each test builds a
 * Fixture, hands a fade or a delayed action to its Owner component, then runs frames while noting
 * alphas or counting callbacks. The expected step numbers rest on 60 frames per second of game
 * time, so 0.25 s is 15 frames.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/Image.h"
#include "game/core/TaskUtil.h"

namespace {

using Kaveli::Quarn::TaskUtil;

class Owner : public engine::Component {
  QUARN_COMPONENT(Owner)
};

// Members initialise in declaration order: the engine must exist before the object, and the object
// before its components.
struct Fixture {
  engine::Engine eng;
  engine::Object* obj = eng.scene().createObject("Panel");
  engine::ui::Image* image = obj->addComponent<engine::ui::Image>();
  Owner* owner = obj->addComponent<Owner>();
};

TEST(TaskUtil, FadeInSetsOneFifteenthMorePerFrameThenTheTargetWithTheCallback) {
  Fixture f;
  f.image->color = {0.2f, 0.4f, 0.6f, 0.8f};
  f.eng.frame();
  std::vector<float> alphas;
  int calls = 0;
  int callFrame = -1;
  f.owner->startRoutine(TaskUtil::FadeIn(*f.image, 1.0f, 0.25f, [&] {
    ++calls;
    // The callback runs before this frame's alpha is noted, so 15 noted values mean the sixteenth
    // step.
    callFrame = static_cast<int>(alphas.size());
  }));
  alphas.push_back(f.image->color.a);  // the first step runs at once
  for (int i = 0; i < 17; ++i) {
    f.eng.frame();
    alphas.push_back(f.image->color.a);
  }
  for (int i = 0; i < 15; ++i) EXPECT_NEAR(alphas[i], i / 15.0f, 1e-6f) << "step " << i + 1;
  EXPECT_EQ(alphas[15], 1.0f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(callFrame, 15);  // during the sixteenth step
  EXPECT_EQ(f.image->color.r, 0.2f);
  EXPECT_EQ(f.image->color.b, 0.6f);
}

TEST(TaskUtil, FadeInOverNoTimeSetsTheTargetAndCallsBackAtOnce) {
  Fixture f;
  int calls = 0;
  f.owner->startRoutine(TaskUtil::FadeIn(*f.image, 0.7f, 0.0f, [&] { ++calls; }));
  EXPECT_EQ(f.image->color.a, 0.7f);
  EXPECT_EQ(calls, 1);
}

TEST(TaskUtil, FadeOutSetsTheStartThenFourteenFifteenthsDownAndCompletesOnTheSixteenthStep) {
  Fixture f;
  f.image->color = {1, 1, 1, 0.6f};
  f.eng.frame();
  std::vector<float> alphas;
  int completedAt = -1;
  f.owner->startRoutine(
      TaskUtil::FadeOut(*f.image, 0.25f, [&] { completedAt = static_cast<int>(alphas.size()) + 1; }));
  alphas.push_back(f.image->color.a);
  for (int i = 0; i < 16; ++i) {
    f.image->color.r = 0.5f;  // someone else changes the colour meanwhile: kept
    f.eng.frame();
    alphas.push_back(f.image->color.a);
  }
  EXPECT_EQ(alphas[0], 0.6f);
  // Step 2 gives 0.6 * 14 / 15 = 0.56 and step 15 gives 0.04, which then stays.
  for (int i = 1; i < 15; ++i) EXPECT_NEAR(alphas[i], 0.6f * (15 - i) / 15.0f, 1e-6f) << "step " << i + 1;
  EXPECT_EQ(completedAt, 16);
  EXPECT_NEAR(f.image->color.a, 0.6f / 15.0f, 1e-6f);  // not forced to 0
  EXPECT_EQ(f.image->color.r, 0.5f);
}

TEST(TaskUtil, FadeOutOverNoTimeCompletesAtItsNextStepEvenWithTheClockStopped) {
  Fixture f;
  f.image->color = {1, 1, 1, 0.6f};
  f.eng.clock().setTimeScale(0);  // a paused game: frames pass with no game time
  int completed = 0;
  f.owner->startRoutine(TaskUtil::FadeOut(*f.image, 0.0f, [&] { ++completed; }));
  // Unlike FadeIn over no time, FadeOut still waits for one more step before it completes.
  EXPECT_EQ(completed, 0);
  f.eng.frame();
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(f.image->color.a, 0.6f);
}

TEST(TaskUtil, ScheduleRunsOnceAfterTheDelayAndNeverAtOnce) {
  Fixture f;
  int runs = 0;
  TaskUtil::Schedule(
      *f.owner, [&] { ++runs; }, 0.0f);
  EXPECT_EQ(runs, 0);
  f.eng.frame();
  EXPECT_EQ(runs, 1);

  TaskUtil::Schedule(
      *f.owner, [&] { ++runs; }, 0.5f);
  // 29 frames are 0.483 s, just short of the delay; two more make 0.517 s.
  f.eng.frames(29);
  EXPECT_EQ(runs, 1);
  f.eng.frames(2);
  EXPECT_EQ(runs, 2);
  f.eng.frames(60);
  EXPECT_EQ(runs, 2);
}

TEST(TaskUtil, ScheduledActionDiesWithItsOwner) {
  Fixture f;
  int runs = 0;
  TaskUtil::Schedule(
      *f.owner, [&] { ++runs; }, 0.2f);
  f.eng.frames(3);
  // Deactivating the object drops the waiting action 0.05 s into its 0.2 s, and activating it
  // again does not bring it back.
  f.obj->setActive(false);
  f.obj->setActive(true);
  f.eng.frames(30);
  EXPECT_EQ(runs, 0);

  TaskUtil::Schedule(
      *f.owner, [&] { ++runs; }, 0.2f);
  f.obj->destroy();
  f.eng.frames(30);
  EXPECT_EQ(runs, 0);
}

}  // namespace
