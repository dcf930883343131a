// When each kind of scripted step calls the next one, and what it does to its targets on the way.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/SkeletonComponents.h"
#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/Events.h"
#include "game/play/ActionController.h"
#include "game/play/ActionLoopController.h"
#include "game/play/KaveliCharacterController.h"

namespace {

using namespace engine;
using Kaveli::Quarn::ActionController;
using Kaveli::Quarn::ActionType;
using Kaveli::Quarn::AnimType;

constexpr double kFrame = 1.0 / 60.0;

// The next step of a chain: notes the game time of every call.
class NextStep : public Component {
  QUARN_COMPONENT(NextStep)
 public:
  std::vector<double> calls;
  // CallBackEvent names its operation by a string, so OnAction must be registered under the same
  // name that Chain passes to add().
  static void describe(TypeBuilder<NextStep>& t) { t.op("OnAction", &NextStep::OnAction); }
  void OnAction() { calls.push_back(engine().clock().time()); }
};

// One scripted step wired to a NextStep. A test sets the step's fields, calls start(), runs frames
// with runTo() and then reads next->calls.
struct Chain {
  // Declared first because the constructor creates its objects in this engine's scene. The lambda
  // sets contentRoot before the engine is built, so hero() loads from the test fixtures.
  Engine engine{[] {
    EngineOptions o;
    o.contentRoot = std::string(QUARN_SOURCE_DIR) + "/tests/fixtures";
    return o;
  }()};
  NextStep* next = nullptr;
  ActionController* step = nullptr;
  std::vector<Object*> targets;

  Chain() {
    installAnimation(engine);
    next = engine.scene().createObject("Next")->addComponent<NextStep>();
    step = engine.scene().createObject("Step")->addComponent<ActionController>();
    step->CallBackEvent.add(next, "OnAction");
  }
  // Appends to goTarget in call order, which decides the turns in a staggered MoveBy. Empty
  // entries are pushed straight into goTarget, so targets holds real objects only and the checks
  // can dereference them.
  Object* target(const std::string& name, Vec3 at = {}) {
    Object* o = engine.scene().createObject(name);
    o->transform().setLocalPosition(at);
    step->goTarget.emplace_back(o);
    targets.push_back(o);
    return o;
  }
  SkeletonAnimation* hero() {
    auto* s = engine.scene().createObject("Hero")->addComponent<SkeletonAnimation>();
    s->setSkeletonData(engine.assets().load<SkeletonData>("anim/Hero"), "anim/Hero");
    return s;
  }
  // Runs frames until `seconds` of game time have passed since the start.
  void runTo(double seconds) {
    while (engine.clock().time() < seconds - 1e-9) engine.frame();
  }
  // Runs no frame itself. When called at game time 0, the due time of the next step is simply the
  // sum of the waits, since runTo() counts from the engine's start.
  void start() { step->OnAction(); }
};

// A call is on time when it falls within two frames after the moment it is due (a tween ends in the frame
// that reaches its end, and the call it schedules runs in the next frame).
void expectCalledAt(const Chain& c, double due, const std::string& what) {
  // ASSERT leaves this helper before calls[0] is read from an empty vector, but the calling test
  // goes on. With due 0.75 the accepted window is 0.75 to about 0.783.
  ASSERT_EQ(c.next->calls.size(), 1u) << what;
  EXPECT_GE(c.next->calls[0], due - 1e-6) << what;
  EXPECT_LE(c.next->calls[0], due + 2 * kFrame + 1e-6) << what;
}

struct TweenCase {
  ActionType type;
  std::function<void(Chain&)> check;  // the targets' state once the step has run
};

TEST(ActionTiming, TweenStepsGoOnOnceWhenTheFirstTargetArrives) {
  const std::vector<TweenCase> table{
      {ActionType::Move,
       [](Chain& c) {
         for (Object* o : c.targets) EXPECT_NEAR(o->transform().localPosition().x, 2, 1e-4);
       }},
      {ActionType::Scale,
       [](Chain& c) {
         for (Object* o : c.targets) EXPECT_NEAR(o->transform().localScale().y, 3, 1e-4);
       }},
      {ActionType::Rotation,
       [](Chain& c) {
         for (Object* o : c.targets) EXPECT_NEAR(o->transform().localEuler().z, 4, 1e-3);
       }},
      {ActionType::Jump,
       [](Chain& c) {
         for (Object* o : c.targets) EXPECT_NEAR(o->transform().localPosition().x, 2, 1e-4);
       }},
  };
  for (const TweenCase& tc : table) {
    Chain c;
    for (int i = 0; i < 3; ++i) c.target("T" + std::to_string(i));
    c.step->actionType = tc.type;
    c.step->timeDelay = 0.25f;
    c.step->timeAction = 0.5f;
    // The axes differ so that a check also shows which component was used: x 2 for Move and Jump,
    // y 3 for Scale, z 4 for Rotation.
    c.step->valueVectorTo = {2, 3, 4};
    c.step->jumpPower = 1;
    c.step->numJump = 1;
    c.start();
    // Due is 0.25 + 0.5 = 0.75. Frame 44 stands at 0.733, so runTo goes on to frame 45 at 0.75;
    // the list is still empty there because the call comes one frame after the tween ends.
    c.runTo(0.74);
    EXPECT_TRUE(c.next->calls.empty()) << static_cast<int>(tc.type) << ": not before the tween ends";
    c.runTo(1.5);
    expectCalledAt(c, 0.75, "type " + std::to_string(static_cast<int>(tc.type)));
    tc.check(c);
  }
}

TEST(ActionTiming, FadeTweensEverySpriteAndSkipsEmptyEntries) {
  Chain c;
  auto* a = c.engine.scene().createObject("A")->addComponent<SpriteRenderer>();
  auto* b = c.engine.scene().createObject("B")->addComponent<SpriteRenderer>();
  // Fade reads LstSprite, not goTarget. The empty handle sits in the middle so that b shows the
  // step carries on past it.
  c.step->LstSprite = {Handle<SpriteRenderer>(a), Handle<SpriteRenderer>(), Handle<SpriteRenderer>(b)};
  c.step->actionType = ActionType::Fade;
  c.step->timeAction = 0.5f;
  c.step->valueFloatTo = 0.25f;
  c.start();
  c.runTo(1);
  expectCalledAt(c, 0.5, "fade");
  EXPECT_NEAR(a->color.a, 0.25f, 1e-4);
  EXPECT_NEAR(b->color.a, 0.25f, 1e-4);
}

TEST(ActionTiming, AStepWithoutTargetsNeverCallsBack) {
  Chain c;
  // The call hangs on a target's tween, so a Move with no real target ends the chain, whereas an
  // Anim step without a skeleton still goes on.
  c.step->goTarget.emplace_back();  // an empty entry only
  c.step->actionType = ActionType::Move;
  c.step->timeAction = 0.2f;
  c.start();
  c.runTo(1);
  EXPECT_TRUE(c.next->calls.empty());
}

TEST(ActionTiming, MoveByStaggersTheTargetsAndGoesOnWhenTheFirstArrives) {
  Chain c;
  Object* first = c.target("A", {0, 0, 0});
  c.step->goTarget.emplace_back();  // an empty entry still takes its turn
  Object* third = c.target("C", {5, 0, 0});
  c.step->actionType = ActionType::MoveBy;
  c.step->timeDelay = 0.1f;
  c.step->timeAction = 0.5f;
  // For MoveBy this is the gap between turns. Index 0 starts at 0.1 and arrives at 0.6; index 2
  // starts at 0.1 + 2 * 0.2 = 0.5 and arrives at 1.0, long after the chain has gone on.
  c.step->valueFloatTo = 0.2f;
  c.step->valueVectorTo = {1, 0, 0};
  c.start();
  c.runTo(0.5);
  EXPECT_NEAR(third->transform().localPosition().x, 5, 1e-5) << "the third starts 0.4 s after the delay";
  c.runTo(0.62);
  expectCalledAt(c, 0.6, "after the first arrives");
  EXPECT_NEAR(first->transform().localPosition().x, 1, 1e-4);
  EXPECT_GT(third->transform().localPosition().x, 5);
  EXPECT_LT(third->transform().localPosition().x, 6) << "still moving when the chain goes on";
  c.runTo(1.5);
  EXPECT_NEAR(third->transform().localPosition().x, 6, 1e-4) << "offset from where it stood";
  EXPECT_EQ(c.next->calls.size(), 1u);
}

TEST(ActionTiming, InitPosesOnTheNextTweenUpdate) {
  Chain c;
  Object* o = c.target("A", {9, 9, 0});
  c.step->actionType = ActionType::Init;
  // For Init the three vectors are position, scale and Euler angles, in that order.
  c.step->valueVectorTo = {1, 2, 0};
  c.step->valueVectorTo2 = {2, 2, 2};
  c.step->valueVectorTo3 = {0, 0, 30};
  c.start();
  EXPECT_NEAR(o->transform().localPosition().x, 9, 1e-5) << "not at once";
  c.runTo(0.1);
  EXPECT_NEAR(o->transform().localPosition().y, 2, 1e-5);
  EXPECT_NEAR(o->transform().localScale().x, 2, 1e-5);
  EXPECT_NEAR(o->transform().localEuler().z, 30, 1e-3);
  expectCalledAt(c, 0, "init");
}

TEST(ActionTiming, ActiveWaitsTheDelayThenTheActionTime) {
  Chain c;
  Object* o = c.target("A");
  c.step->actionType = ActionType::Active;
  c.step->timeDelay = 0.2f;
  c.step->timeAction = 0.3f;
  c.start();
  // This stops at frame 11, 0.183 s, just before the delay of 0.2 ends and the target is switched
  // off. The call then waits 0.3 s more, which makes 0.5.
  c.runTo(0.18);
  EXPECT_TRUE(o->activeSelf());
  c.runTo(0.25);
  EXPECT_FALSE(o->activeSelf());
  c.runTo(1);
  expectCalledAt(c, 0.5, "active");
}

TEST(ActionTiming, AnimToItsEndWaitsTheLengthOverTheTimeScaleWithAFixedMix) {
  Chain c;
  SkeletonAnimation* hero = c.hero();
  c.step->actionType = ActionType::Anim;
  c.step->animType = AnimType::End;
  c.step->animationGO = hero;
  c.step->nameAnim = "calendar/calendar_day10";  // 3 s long
  c.step->timeScaleAnim = 2;
  c.step->isSetMixForAnim = true;
  c.step->valueAnimMix = 0.7f;
  c.step->timeAction = 9;  // not read for End
  c.start();
  c.runTo(0.05);
  EXPECT_FLOAT_EQ(hero->timeScale, 2);
  ASSERT_NE(hero->state()->current(0), nullptr);
  EXPECT_EQ(hero->state()->current(0)->name(), "calendar/calendar_day10");
  EXPECT_FALSE(hero->state()->current(0)->loop);
  EXPECT_FLOAT_EQ(hero->state()->current(0)->mixDuration, 0.2f) << "whatever valueAnimMix says";
  c.runTo(3);
  // The wait is 3 / 2 = 1.5 s. Had the step waited timeAction instead, the call would fall at 9 s,
  // after the run ends, and the count would be 0.
  expectCalledAt(c, 1.5, "3 s at twice the speed");
}

TEST(ActionTiming, AnimLoopingWaitsTheActionTime) {
  Chain c;
  SkeletonAnimation* hero = c.hero();
  c.step->actionType = ActionType::Anim;
  c.step->animType = AnimType::Loop;
  c.step->animationGO = hero;
  c.step->nameAnim = "idle";
  c.step->HaveAnimTrack1 = true;
  c.step->nameAnimTrack1 = "wave";
  c.step->isSetMixForAnim = true;
  c.step->valueAnimMix = 0.4f;
  c.step->timeDelay = 0.1f;
  c.step->timeAction = 0.6f;
  c.start();
  c.runTo(0.15);
  ASSERT_NE(hero->state()->current(1), nullptr);
  EXPECT_TRUE(hero->state()->current(0)->loop);
  EXPECT_EQ(hero->state()->current(1)->name(), "wave");
  EXPECT_TRUE(hero->state()->current(1)->loop);
  // An animation played to its end has its mix fixed at 0.2, but a loop takes valueAnimMix.
  EXPECT_FLOAT_EQ(hero->state()->current(0)->mixDuration, 0.4f);
  c.runTo(2);
  expectCalledAt(c, 0.7, "loop");
}

TEST(ActionTiming, AnimWithoutASkeletonStillCallsBack) {
  Chain c;
  c.step->actionType = ActionType::Anim;
  // End takes its wait from the animation's length. Without a skeleton there is none to read, so
  // timeAction stands in: 0.1 + 0.4 = 0.5.
  c.step->animType = AnimType::End;
  c.step->timeDelay = 0.1f;
  c.step->timeAction = 0.4f;
  c.start();
  c.runTo(1);
  expectCalledAt(c, 0.5, "no skeleton");
}

TEST(ActionTiming, AnimUnfreezesACharacterStoppedByTheLevel) {
  Chain c;
  SkeletonAnimation* hero = c.hero();
  auto* character =
      c.engine.scene().createObject("Cast")->addComponent<Kaveli::Quarn::KaveliCharacterController>();
  character->lstAnimation = {Handle<SkeletonAnimation>(hero), Handle<SkeletonAnimation>()};
  c.engine.frame();  // the character controller subscribes on its first frame
  Kaveli::Quarn::Signals::Get<Kaveli::Quarn::StopAnimationEvent>().Dispatch();
  EXPECT_FLOAT_EQ(hero->timeScale, 0);
  c.step->actionType = ActionType::Anim;
  c.step->animType = AnimType::Loop;
  c.step->animationGO = hero;
  c.step->nameAnim = "idle";
  c.step->timeScaleAnim = 1.5f;
  c.start();
  c.runTo(0.1);
  EXPECT_FLOAT_EQ(hero->timeScale, 1.5f);
  Kaveli::Quarn::Signals::Get<Kaveli::Quarn::StartAnimationEvent>().Dispatch();
  // The event sets the speed to 1, not back to the step's 1.5, so a speed given by a step lasts
  // only until the next StartAnimationEvent.
  EXPECT_FLOAT_EQ(hero->timeScale, 1);
}

TEST(ActionTiming, ZoomTweensTheCameraAndCallsBackAfterTheActionTime) {
  Chain c;
  auto* camera = c.engine.scene().createObject("Camera")->addComponent<Camera>();
  camera->orthographicSize = 5;
  c.step->actionType = ActionType::ZoomCamera;
  c.step->currentCamera = camera;
  // The target is 0 + (-1.5) = -1.5. The camera's own size of 5 plays no part as a base; an offset
  // from it would end at 3.5.
  c.step->valueFloatTo = -1.5f;  // offset from the main camera's size (0 without a game manager)
  c.step->timeDelay = 0.2f;
  c.step->timeAction = 0.5f;
  c.start();
  c.runTo(1);
  EXPECT_NEAR(camera->orthographicSize, -1.5f, 1e-4);
  expectCalledAt(c, 0.7, "zoom");
}

TEST(ActionTiming, ShakeWaitsTwiceTheDelayAndIsCutOneActionTimeAfterItsStep) {
  Chain c;
  Object* cam = c.engine.scene().createObject("Camera");
  c.step->actionType = ActionType::Shake;
  c.step->goCamera = cam;
  // The delay counts twice: the step waits 0.3 s, then makes a tween that has its own delay of 0.3
  // s, so the camera first moves near 0.6. The cut is timed from the end of the first wait, 0.3 +
  // 1 = 1.3, which leaves about 0.7 s of visible shaking.
  c.step->timeDelay = 0.3f;
  c.step->timeAction = 1;
  c.step->valueVectorTo = {1, 1, 0};
  c.step->vibrato = 20;
  c.start();
  double firstMove = -1;
  while (c.engine.clock().time() < 2) {
    c.engine.frame();
    const Vec3 p = cam->transform().localPosition();
    if (firstMove < 0 && (p.x != 0 || p.y != 0)) firstMove = c.engine.clock().time();
  }
  // A tween made during a frame moves in that frame, so it may start one frame early.
  EXPECT_GE(firstMove, 0.6 - kFrame - 1e-6) << "the wait and the tween's delay add up";
  EXPECT_LE(firstMove, 0.6 + 2 * kFrame);
  expectCalledAt(c, 1.3, "cut 1 s after the step began");
  EXPECT_EQ(tweens(c.engine).activeCount(), 0) << "the shake is killed, not left to finish";
}

TEST(ActionTiming, OrderLayerAndSpineFadeCallBackAtOnce) {
  {
    Chain c;
    Object* a = c.target("A");
    auto* sprite = a->addComponent<SpriteRenderer>();
    Object* b = c.target("B");
    auto* group = b->addComponent<SortingGroup>();
    c.step->goTarget.emplace_back();
    c.step->actionType = ActionType::ChangeOrderLayer;
    c.step->valueIntTo = 7;
    c.step->timeDelay = 0.2f;
    c.start();
    c.runTo(1);
    EXPECT_EQ(sprite->sortingOrder, 7);
    EXPECT_EQ(group->sortingOrder, 7);
    expectCalledAt(c, 0.2, "order layer");
  }
  {
    Chain c;
    SkeletonAnimation* hero = c.hero();
    c.step->actionType = ActionType::FadeSpine;
    c.step->animationGO = hero;
    c.step->valueFloatTo = 0;
    c.step->timeAction = 1;
    c.step->timeDelay = 0.2f;
    c.start();
    // Only about 0.05 s of the 1 s fade has passed here, so alpha is still near 1 although the
    // next step has already been called.
    c.runTo(0.25);
    expectCalledAt(c, 0.2, "spine fade");
    EXPECT_GT(hero->skeleton()->color.a, 0.9f) << "the chain does not wait for the fade";
    c.runTo(1.5);
    EXPECT_NEAR(hero->skeleton()->color.a, 0, 1e-4);
  }
}

TEST(ActionTiming, KillAllStopsEveryTweenRunning) {
  Chain c;
  Object* other = c.engine.scene().createObject("Other");
  // Started outside the step and on an object that is not its target, to show that KillAll reaches
  // every tween of the engine. The step's waits end at 0.5, inside this 1 s tween; left alive, it
  // would stand at 10 by the end of the run.
  tweens(c.engine).moveLocal(other, {10, 0, 0}, 1);
  c.step->actionType = ActionType::KillAll;
  c.step->timeDelay = 0.25f;
  c.step->timeAction = 0.25f;
  c.start();
  c.runTo(2);
  EXPECT_GT(other->transform().localPosition().x, 0);
  EXPECT_LT(other->transform().localPosition().x, 10) << "killed without completing";
  expectCalledAt(c, 0.5, "kill all");
}

TEST(ActionTiming, StopActionHoldsBackTweenCallbacksButNotTheImmediateOnes) {
  Chain c;
  c.target("A");
  c.step->actionType = ActionType::Move;
  c.step->timeAction = 0.2f;
  // The hold is set before the step starts and outlasts a run: it stays until OnActionCallBack()
  // lifts it below.
  c.step->OnStopAction();
  c.start();
  c.runTo(1);
  EXPECT_TRUE(c.next->calls.empty()) << "a Move step no longer calls back";

  // The same step and call list are used again, so the counts add up: 0, then 1, then 2. Target A
  // has neither a sprite nor a sorting group, yet the call still comes.
  c.step->actionType = ActionType::ChangeOrderLayer;
  c.start();
  c.runTo(1.2);
  EXPECT_EQ(c.next->calls.size(), 1u) << "a ChangeOrderLayer step still does";

  c.step->OnActionCallBack();
  c.step->actionType = ActionType::Move;
  c.start();
  c.runTo(2);
  EXPECT_EQ(c.next->calls.size(), 2u) << "allowed again";
}

TEST(ActionTiming, FadeSceneWithoutAMenuStillCallsBack) {
  Chain c;
  c.step->actionType = ActionType::FadeScene;
  c.step->timeDelay = 0.1f;
  c.step->timeAction = 0.7f;
  c.start();
  c.runTo(1.5);
  expectCalledAt(c, 0.8, "fade scene");
}

TEST(ActionLoop, EachActivationStartsTheChainOnce) {
  Chain c;
  Object* o = c.engine.scene().createObject("Loop");
  // Switched off before the component is added, so that PlayOnAwake and the callback are in place
  // when the first activation happens.
  o->setActive(false);
  auto* loop = o->addComponent<Kaveli::Quarn::ActionLoopController>();
  loop->PlayOnAwake = true;
  loop->CallBackEvent.add(c.next, "OnAction");
  o->setActive(true);
  c.runTo(0.5);
  EXPECT_EQ(c.next->calls.size(), 1u);
  // The chain has already started in this activation, so a call by hand adds nothing.
  loop->InvokeCallBack();
  EXPECT_EQ(c.next->calls.size(), 1u) << "once per activation";
  // Going inactive and active again re-arms the loop, which brings the total to 2.
  o->setActive(false);
  o->setActive(true);
  c.runTo(1);
  EXPECT_EQ(c.next->calls.size(), 2u);
}

}  // namespace
