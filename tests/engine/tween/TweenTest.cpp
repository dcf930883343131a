/*
 * Checks the tween system by stepping a headless engine and comparing positions, scales, value
 * setters and callback logs with numbers worked out by hand. Most tests build a fresh Engine, take
 * its tween system with tweens(e), start tweens or sequences on scene objects and move time on
 * with run(), so a frame count stands for an exact time at 60 frames per second. Values seen
 * midway are compared within a tolerance, while end values are mostly compared exactly, because a
 * finished tween must land on its target. Other tests cover ease curves, names in content and the
 * cutting of tagged text without starting a tween.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Core.h"
#include "engine/tween/TextReveal.h"
#include "engine/tween/Tween.h"

namespace {

using namespace engine;

// Slack for values caught midway, where frame times added up as floats may be slightly off.
constexpr float kTol = 1e-3f;

// Runs the engine for `seconds` of headless frames (60 per second).
void run(Engine& e, float seconds) {
  // Adding one half rounds to the nearest frame, so a product just under a whole number does not
  // lose one: 0.25 s gives 15.5, cut to 15 frames, and 1 / 60.0f gives one frame.
  e.frames(static_cast<int>(seconds * 60 + 0.5f));
}

struct EaseRow {
  Ease ease;
  float at[3];  // at 0.25, 0.5, 0.75
};

// Flash values can be checked by hand: eased time is multiplied by three and every second sweep
// runs backwards. InFlash squares 0.5 to 0.25, giving 0.75 on the first sweep; at 0.75 it gives
// 0.5625 * 3 = 1.6875, which is on the way back, so 2 - 1.6875 = 0.3125.
TEST(Ease, EveryCurveMatchesTheStandardValues) {
  // The reference curves of the trade at quarter points; the flash family is ours (three sweeps of eased
  // time).
  const std::vector<EaseRow> table{
      {Ease::Linear, {0.250000f, 0.500000f, 0.750000f}},
      {Ease::InSine, {0.076120f, 0.292893f, 0.617317f}},
      {Ease::OutSine, {0.382683f, 0.707107f, 0.923880f}},
      {Ease::InOutSine, {0.146447f, 0.500000f, 0.853553f}},
      {Ease::InQuad, {0.062500f, 0.250000f, 0.562500f}},
      {Ease::OutQuad, {0.437500f, 0.750000f, 0.937500f}},
      {Ease::InOutQuad, {0.125000f, 0.500000f, 0.875000f}},
      {Ease::InCubic, {0.015625f, 0.125000f, 0.421875f}},
      {Ease::OutCubic, {0.578125f, 0.875000f, 0.984375f}},
      {Ease::InOutCubic, {0.062500f, 0.500000f, 0.937500f}},
      {Ease::InQuart, {0.003906f, 0.062500f, 0.316406f}},
      {Ease::OutQuart, {0.683594f, 0.937500f, 0.996094f}},
      {Ease::InOutQuart, {0.031250f, 0.500000f, 0.968750f}},
      {Ease::InQuint, {0.000977f, 0.031250f, 0.237305f}},
      {Ease::OutQuint, {0.762695f, 0.968750f, 0.999023f}},
      {Ease::InOutQuint, {0.015625f, 0.500000f, 0.984375f}},
      {Ease::InExpo, {0.005524f, 0.031250f, 0.176777f}},
      {Ease::OutExpo, {0.823223f, 0.968750f, 0.994476f}},
      {Ease::InOutExpo, {0.015625f, 0.500000f, 0.984375f}},
      {Ease::InCirc, {0.031754f, 0.133975f, 0.338562f}},
      {Ease::OutCirc, {0.661438f, 0.866025f, 0.968246f}},
      {Ease::InOutCirc, {0.066987f, 0.500000f, 0.933013f}},
      {Ease::InElastic, {-0.005524f, -0.015625f, 0.088388f}},
      {Ease::OutElastic, {0.911612f, 1.015625f, 1.005524f}},
      {Ease::InOutElastic, {0.011969f, 0.500000f, 0.988031f}},
      {Ease::InBack, {-0.064137f, -0.087698f, 0.182590f}},
      {Ease::OutBack, {0.817410f, 1.087697f, 1.064137f}},
      {Ease::InOutBack, {-0.099682f, 0.500000f, 1.099682f}},
      {Ease::InBounce, {0.027344f, 0.234375f, 0.527344f}},
      {Ease::OutBounce, {0.472656f, 0.765625f, 0.972656f}},
      {Ease::InOutBounce, {0.117188f, 0.500000f, 0.882812f}},
      {Ease::Flash, {0.750000f, 0.500000f, 0.250000f}},
      {Ease::InFlash, {0.187500f, 0.750000f, 0.312500f}},
      {Ease::OutFlash, {0.687500f, 0.250000f, 0.812500f}},
      {Ease::InOutFlash, {0.375000f, 0.500000f, 0.625000f}},
  };
  // Remembers which eases had a row, so that an ease added to the enum without reference values
  // fails the loop below.
  std::map<Ease, bool> seen;
  for (const EaseRow& row : table) {
    SCOPED_TRACE(std::string(easeName(row.ease)));
    seen[row.ease] = true;
    // Both ends are compared exactly, since an ease that stopped a hair short of 1 would leave its
    // tween beside the target.
    EXPECT_EQ(evaluateEase(row.ease, 0), 0.0f);
    EXPECT_EQ(evaluateEase(row.ease, 1), 1.0f);
    const float ts[3] = {0.25f, 0.5f, 0.75f};
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(evaluateEase(row.ease, ts[k]), row.at[k], 1e-5f) << "t=" << ts[k];
  }
  // Walks the enum by number, which relies on the values from Linear up to Count being contiguous.
  // Unset has no row and is checked on its own afterwards.
  for (int e = static_cast<int>(Ease::Linear); e < static_cast<int>(Ease::Count); ++e)
    EXPECT_TRUE(seen.count(static_cast<Ease>(e))) << easeName(static_cast<Ease>(e)) << " has no row";
  // No ease chosen plays as out-quad.
  EXPECT_EQ(evaluateEase(Ease::Unset, 0.25f), evaluateEase(Ease::OutQuad, 0.25f));
}

TEST(Ease, NamesInContentInAnySpelling) {
  EXPECT_EQ(easeFromName("out-back"), Ease::OutBack);
  EXPECT_EQ(easeFromName("InOutQuad"), Ease::InOutQuad);
  EXPECT_EQ(easeFromName("in_flash"), Ease::InFlash);
  EXPECT_EQ(easeFromName("linear"), Ease::Linear);
  // An unknown name gives an empty optional here, whereas the codec below turns one into a
  // ContentError.
  EXPECT_EQ(easeFromName("outwards"), std::nullopt);
  EXPECT_EQ(loopTypeFromName("yoyo"), LoopType::Yoyo);

  ReadContext ctx("Level/Test");
  Ease e{};
  FieldCodec<Ease>::read(e, nlohmann::json("in-quint"), ctx);
  EXPECT_EQ(e, Ease::InQuint);
  // Content may also hold the enum's number, so changing the order of Ease would change the
  // meaning of stored numbers.
  FieldCodec<Ease>::read(e, nlohmann::json(6), ctx);
  EXPECT_EQ(e, Ease::OutQuad);
  EXPECT_THROW(FieldCodec<Ease>::read(e, nlohmann::json("wobbly"), ctx), ContentError);
  EXPECT_THROW(FieldCodec<Ease>::read(e, nlohmann::json(99), ctx), ContentError);
}

TEST(Tween, StartValueIsTakenWhenTheDelayHasPassed) {
  Engine e;
  Object* o = e.scene().createObject("Box");
  o->setActive(false);  // tweens do not care whether their target is active
  auto& tw = tweens(e);
  tw.moveLocal(o, {10, 0, 0}, 1).setEase(Ease::Linear).setDelay(0.5f);
  run(e, 0.25f);
  EXPECT_EQ(o->transform().localPosition().x, 0) << "nothing moves during the delay";
  // Moves the box while the tween is still waiting. A start value taken at creation would be 0 and
  // give 5 at half-way; one taken after the delay is 4 and gives 4 + (10 - 4) * 0.5 = 7.
  o->transform().setLocalPosition({4, 0, 0});
  run(e, 0.25f + 0.5f);  // half-way through the play, which started from 4
  EXPECT_NEAR(o->transform().localPosition().x, 7, kTol);
  run(e, 0.5f);
  EXPECT_EQ(o->transform().localPosition().x, 10);
}

TEST(Tween, OneAxisLeavesTheOthersAlone) {
  Engine e;
  Object* o = e.scene().createObject("Box");
  auto& tw = tweens(e);
  tw.moveLocalY(o, 8, 1).setEase(Ease::Linear);
  run(e, 0.5f);
  // Changes x and z midway and puts back the current y. A tween that wrote the whole vector from
  // its start value would return x and z to 0.
  o->transform().setLocalPosition({3, o->transform().localPosition().y, 1});
  run(e, 0.5f);
  EXPECT_EQ(o->transform().localPosition(), (Vec3{3, 8, 1}));
}

struct LoopRow {
  LoopType type;
  int loops;
  float at1_25, at2_25, end;  // x at 1.25 s and 2.25 s of plays of 1 s from 0 to 1, and after the last play
};

// With plays of 0 to 1, the second Yoyo play runs backwards, so 1.25 s shows 1 - 0.25 = 0.75, and
// an even number of plays ends at 0. Incremental starts each play where the last one ended, so
// 2.25 s shows 2.25. A row of two plays is already over at 2.25 s and shows its end value.
TEST(Tween, LoopKinds) {
  const std::vector<LoopRow> table{
      {LoopType::Restart, 3, 0.25f, 0.25f, 1},     {LoopType::Yoyo, 3, 0.75f, 0.25f, 1},
      {LoopType::Incremental, 3, 1.25f, 2.25f, 3}, {LoopType::Yoyo, 2, 0.75f, 0, 0},
      {LoopType::Restart, 2, 0.25f, 1, 1},
  };
  for (const LoopRow& row : table) {
    SCOPED_TRACE(std::string(loopTypeName(row.type)) + " x" + std::to_string(row.loops));
    Engine e;
    Object* o = e.scene().createObject("Box");
    int completions = 0;
    tweens(e).moveLocalX(o, 1, 1).setEase(Ease::Linear).setLoops(row.loops, row.type).onComplete([&] {
      ++completions;
    });
    run(e, 1.25f);
    EXPECT_NEAR(o->transform().localPosition().x, row.at1_25, kTol);
    run(e, 1);
    EXPECT_NEAR(o->transform().localPosition().x, row.at2_25, kTol);
    // Reaches 3.25 s, past the end of three plays, so the count below also proves that completion
    // is reported once for the whole tween and not once per play.
    run(e, 1);
    EXPECT_NEAR(o->transform().localPosition().x, row.end, kTol);
    EXPECT_EQ(completions, 1);
  }
}

TEST(Tween, EndlessYoyoRunsUntilCompletedAtTheEndOfItsPlay) {
  Engine e;
  Object* o = e.scene().createObject("Button");
  Tween pulse = tweens(e).scale(o, 1.1f, 1).setEase(Ease::InOutQuad).setLoops(-1, LoopType::Yoyo);
  // Even plays run from 1.1 back to 1, and InOutQuad is at one half in the middle of a play, hence
  // 1.05.
  run(e, 11.5f);  // the twelfth play, on its way back
  EXPECT_TRUE(pulse.active());
  EXPECT_NEAR(o->transform().localScale().x, 1.05f, kTol);
  // An endless tween has no last play to jump to, so completing it finishes the current one. That
  // play is heading back, so the scale lands on 1 and not on 1.1.
  pulse.complete();
  EXPECT_FALSE(pulse.active());
  EXPECT_NEAR(o->transform().localScale().x, 1, kTol);
}

TEST(Tween, KillAllStopsEveryTweenWithoutCompletingIt) {
  Engine e;
  Object* o = e.scene().createObject("Panel");
  auto& tw = tweens(e);
  float alpha = 1;
  int completions = 0;
  tw.moveLocal(o, {0, 100, 0}, 1).onComplete([&] { ++completions; });
  tw.floatFromTo(o, 1, 0, 1, [&](float v) { alpha = v; }).onComplete([&] { ++completions; });
  run(e, 0.5f);
  // Taken in mid-flight, so that a kill which jumped to the end or back to the start would show up
  // as a difference.
  const Vec3 at = o->transform().localPosition();
  const float alphaAt = alpha;
  tw.killAll();
  run(e, 1);
  EXPECT_EQ(o->transform().localPosition(), at);
  EXPECT_EQ(alpha, alphaAt);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(tw.activeCount(), 0);

  // Killing with completion lands every tween on its end and runs its callback.
  tw.moveLocal(o, {0, 200, 0}, 1).onComplete([&] { ++completions; });
  // With a delay of 3 s this tween has not begun when killAll(true) comes at 0.1 s, yet it must
  // still write its end value and run its callback.
  tw.floatFromTo(o, 1, 0, 1, [&](float v) { alpha = v; }).setDelay(3).onComplete([&] { ++completions; });
  run(e, 0.1f);
  tw.killAll(true);
  EXPECT_EQ(o->transform().localPosition().y, 200);
  EXPECT_EQ(alpha, 0);
  EXPECT_EQ(completions, 2);
}

TEST(Tween, KillByTargetTouchesOnlyThatTarget) {
  Engine e;
  Object* a = e.scene().createObject("A");
  Object* b = e.scene().createObject("B");
  auto& tw = tweens(e);
  float glow = 0;
  tw.moveLocalX(a, 1, 1);
  tw.scale(a, 2, 1);
  tw.floatFromTo(a, 0, 1, 1, [&](float v) { glow = v; });
  Tween other = tw.moveLocalX(b, 1, 1);
  // The result is the number of tweens ended: the move, the scale and the value tween, which
  // belongs to the object through the target passed as its first argument.
  EXPECT_EQ(tw.kill(a), 3);
  EXPECT_FALSE(tw.isTweening(a));
  EXPECT_TRUE(other.active());
  run(e, 1);
  // The kill came before the first frame, so neither the position nor glow was ever written.
  EXPECT_EQ(a->transform().localPosition().x, 0);
  EXPECT_EQ(glow, 0);
  EXPECT_EQ(b->transform().localPosition().x, 1);
}

TEST(Tween, TargetDestroyedMidwayEndsTheTweenSilently) {
  Engine e;
  Object* o = e.scene().createObject("Coin");
  int completions = 0, updates = 0;
  Tween t =
      tweens(e).jump(o, {5, 0, 0}, 1, 1, 1).onComplete([&] { ++completions; }).onUpdate([&] { ++updates; });
  // The sequence's callback adds to the same counter as the jump's completion, so one check at 0
  // covers both.
  Sequence s =
      tweens(e).sequence().append(tweens(e).moveLocalX(o, 3, 0.5f)).appendCallback([&] { ++completions; });
  run(e, 0.25f);
  o->destroy();
  run(e, 1);
  EXPECT_FALSE(t.active());
  EXPECT_EQ(completions, 0) << "a tween without a target does not report completion";
  // The 15 frames of the first run give 15 updates, and the object is still there during the next
  // frame, which gives the sixteenth.
  EXPECT_EQ(updates, 16) << "the object goes at the end of the frame after destroy()";
  EXPECT_FALSE(s.active()) << "a sequence ends with its dead child, its callback unrun";
  EXPECT_EQ(tweens(e).activeCount(), 0);
}

// A meter whose values the value tweens below write.
class Meter : public Component {
  QUARN_COMPONENT(Meter)
 public:
  float level = 0;
  int count = 0;
};

// A value tween's setter writes into its target; once the target is gone it never runs again (a component's
// value tweens end with the component even though its object lives on).
TEST(Tween, ValueTweensEndSilentlyWithTheirTarget) {
  Engine e;
  Object* o = e.scene().createObject("Panel");
  Meter* meter = o->addComponent<Meter>();
  auto& tw = tweens(e);
  int meterCalls = 0, completions = 0;
  float panelAlpha = 0;
  // The getter and setter hold a raw pointer to the meter. Passing the meter as the target is what
  // ties the tween's life to it; a setter called after the component had gone would write through
  // a dangling pointer.
  tw.floatTo(
        meter, [meter] { return meter->level; },
        [meter, &meterCalls](float v) {
          meter->level = v;
          ++meterCalls;
        },
        10, 1)
      .onComplete([&] { ++completions; });
  tw.intTo(
        meter, [meter] { return meter->count; },
        [meter, &meterCalls](int v) {
          meter->count = v;
          ++meterCalls;
        },
        100, 1)
      .onComplete([&] { ++completions; });
  Tween panel = tw.floatFromTo(o, 0, 1, 1, [&](float v) { panelAlpha = v; });
  // A null target gives a handle that is not active. The cast supplies the pointer type that a
  // bare nullptr lacks.
  EXPECT_FALSE(tw.floatFromTo(static_cast<Object*>(nullptr), 0, 1, 1, [](float) {}).active());
  run(e, 0.5f);
  // With no ease chosen the tween plays as out-quad, which is at 0.75 half-way, so level is about
  // 7.5; a linear play would only just reach 5.
  EXPECT_GT(meter->level, 5);
  meter->destroy();
  run(e, 1 / 60.0f);  // the component goes at the end of this frame
  // Counted after the frame that removes the component, because the setters may still run during
  // that frame.
  const int callsWhenGone = meterCalls;
  run(e, 1);
  EXPECT_EQ(meterCalls, callsWhenGone);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(panel.active());
  EXPECT_EQ(panelAlpha, 1) << "the object's own value tween plays to its end";
}

// The setter of a tween still running when the engine shuts down is destroyed with the tween system.
TEST(Tween, RunningValueTweensLetTheirSettersGoAtShutdown) {
  // The setter captures a copy of this pointer, so the use count falls back to 1 only when the
  // engine has destroyed the setter. The tween lasts 5 s and is still running when the engine's
  // scope closes after 0.5 s.
  auto held = std::make_shared<float>(0);
  {
    Engine e;
    tweens(e).floatFromTo(e.scene().createObject("Glow"), 0, 1, 5, [held](float v) { *held = v; });
    run(e, 0.5f);
  }
  EXPECT_EQ(held.use_count(), 1);
}

TEST(Tween, WholeNumberTweenReportsEveryUpdate) {
  Engine e;
  Object* counter = e.scene().createObject("Counter");
  int c = 66;
  std::vector<int> seen;
  int completedAt = -1;
  tweens(e)
      .intTo(
          counter, [&] { return c; }, [&](int v) { c = v; }, 99, 1)
      .setDelay(1)
      .onUpdate([&] { seen.push_back(c); })
      .onComplete([&] { completedAt = static_cast<int>(seen.size()); });
  c = 70;  // read when the delay has passed, not now
  run(e, 0.95f);
  EXPECT_TRUE(seen.empty());
  // Brings the total to 123 frames, or 2.05 s, just past the delay of 1 s and the play of 1 s.
  run(e, 1.1f);
  ASSERT_FALSE(seen.empty());
  EXPECT_GE(seen.front(), 70);
  EXPECT_EQ(seen.back(), 99);
  // Completion saw as many updates as there are now, so it came after the last update and nothing
  // was reported afterwards.
  EXPECT_EQ(completedAt, static_cast<int>(seen.size()));
  // Equal neighbours are allowed: about 60 frames share the 30 whole numbers from 70 to 99, so the
  // same number is reported more than once.
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
}

struct TurnRow {
  float from, to, halfway;
};

TEST(Tween, RotationTakesTheShortestWay) {
  // The turn is brought to at most half a circle: 350 to 10 is -340, taken as +20, so half-way is
  // 360. An exact half turn goes upwards. The start angle is not brought into one circle first, so
  // 720 to 90 adds 90 and passes 765.
  const std::vector<TurnRow> table{{350, 10, 360}, {10, 350, 0}, {0, 180, 90}, {0, -270, 45}, {720, 90, 765}};
  for (const TurnRow& row : table) {
    SCOPED_TRACE(std::to_string(row.from) + " -> " + std::to_string(row.to));
    Engine e;
    Object* o = e.scene().createObject("Wheel");
    o->transform().setLocalEuler({0, 0, row.from});
    tweens(e).rotate(o, {0, 0, row.to}, 1).setEase(Ease::Linear);
    run(e, 0.5f);
    EXPECT_NEAR(o->transform().localEuler().z, row.halfway, 0.05f);
  }
}

TEST(Tween, RotationInWorldSpaceAllowsForTheParent) {
  Engine e;
  Object* parent = e.scene().createObject("Arm");
  parent->transform().setLocalEuler({0, 0, 30});
  Object* hand = parent->createChild("Hand");
  // The target angle is in world space. Under a parent turned by 30, a world angle of 90 needs a
  // local angle of 60.
  tweens(e).rotate(hand, {0, 0, 90}, 1);
  run(e, 1);
  EXPECT_NEAR(hand->transform().worldRotationZ(), 90, 0.01f);
  EXPECT_NEAR(hand->transform().localEuler().z, 60, 0.01f);
}

TEST(Tween, LocalJumpHopsOverTheStraightPath) {
  Engine e;
  Object* o = e.scene().createObject("Frog");
  // Two hops share the 1 s, so each lasts 0.5 s and peaks at height 2 in its middle, while x moves
  // on evenly.
  tweens(e).jumpLocal(o, {4, 0, 0}, 2, 2, 1).setEase(Ease::Linear);
  run(e, 0.25f);  // top of the first hop
  EXPECT_NEAR(o->transform().localPosition().x, 1, kTol);
  EXPECT_NEAR(o->transform().localPosition().y, 2, kTol);
  run(e, 0.25f);  // between the hops
  EXPECT_NEAR(o->transform().localPosition().y, 0, kTol);
  run(e, 0.5f);
  EXPECT_EQ(o->transform().localPosition(), (Vec3{4, 0, 0}));
}

// The path of a shake, frame by frame, under a given seed.
std::vector<Vec3> shakePath(uint64_t seed, bool snapping, bool fadeOut) {
  EngineOptions opts;
  opts.seed = seed;
  // Every call builds its own engine, so the random numbers start afresh from the seed and two
  // calls can be compared frame by frame.
  Engine e(opts);
  Object* cam = e.scene().createObject("Camera");
  cam->transform().setLocalPosition({10, 20, -10});
  tweens(e).shakePosition(cam, 1, {3, 2, 0}, 20, 45, snapping, fadeOut).setDelay(0.1f);
  std::vector<Vec3> path;
  // 80 frames are about 1.33 s, more than the 0.1 s delay and 1 s shake together, so the last
  // entry shows where the camera comes to rest.
  for (int f = 0; f < 80; ++f) {
    e.frame();
    path.push_back(cam->transform().localPosition());
  }
  return path;
}

TEST(Tween, ShakeIsRepeatableUnderTheSeedAndComesHome) {
  const auto a = shakePath(7, false, true), b = shakePath(7, false, true), c = shakePath(8, false, true);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  EXPECT_EQ(a.back(), (Vec3{10, 20, -10}));
  float early = 0, late = 0;
  for (size_t f = 0; f < a.size(); ++f) {
    const Vec3 d = a[f] - Vec3{10, 20, -10};
    EXPECT_LE(std::abs(d.x), 3 + kTol);
    EXPECT_LE(std::abs(d.y), 2 + kTol);
    EXPECT_EQ(d.z, 0);
    // The delay of 0.1 s is six frames. The first five must be still; the sixth is where the delay
    // runs out, so it is left unchecked.
    if (f < 5) {
      EXPECT_EQ(d, (Vec3{})) << "still in the delay at frame " << f + 1;
    }
    // The shake covers 60 frames after the six of delay, so index 36 splits it into halves whose
    // largest swings are compared.
    float& peak = f < 36 ? early : late;
    peak = std::max(peak, std::abs(d.x) + std::abs(d.y));
  }
  EXPECT_GT(early, 1.0f);
  EXPECT_LT(late, early) << "the swings fade out";
  // Whole coordinates can be checked directly instead of as offsets, because the camera's home
  // position is whole too.
  for (const Vec3& p : shakePath(7, true, false)) {
    EXPECT_EQ(p.x, std::round(p.x));
    EXPECT_EQ(p.y, std::round(p.y));
  }
}

// A stand-in for an interface text.
class Label : public Component {
  QUARN_COMPONENT(Label)
 public:
  std::string text;
  // Gives typeText access to the string through the base class. The cast is unchecked, so the
  // component passed in must be a Label.
  static std::string& textOf(Component& c) { return static_cast<Label&>(c).text; }
};

TEST(Tween, TypedTextShowsCharactersInOrderAndTagsWhole) {
  Engine e;
  auto* label = e.scene().createObject("Info")->addComponent<Label>();
  label->text = "old";
  // Five characters count as typed: H, i, the space and two ideographs. Tags take no time of their
  // own, and an ideograph of several bytes has to appear whole.
  const std::string source = "<b>Hi</b> 关卡";
  tweens(e).typeText(label, &Label::textOf, source, 1).setDelay(0.5f);
  std::vector<std::string> shown;
  for (int f = 0; f < 100; ++f) {
    e.frame();
    // Keeps changes only, which reduces 100 frames to the distinct texts in order. The opening tag
    // appears alone as soon as the delay ends, when no character is due yet.
    if (shown.empty() || shown.back() != label->text) shown.push_back(label->text);
  }
  const std::vector<std::string> want{"old",        "<b>",          "<b>H", "<b>Hi</b>",
                                      "<b>Hi</b> ", "<b>Hi</b> 关", source};
  EXPECT_EQ(shown, want);
}

struct RevealRow {
  std::string text;
  size_t length;
  size_t cutAfterOne;  // bytes that show the first character
};

// The cut is in bytes and the length in characters: in the first row the 15 bytes of the opening
// tag plus one letter give 16, although only three characters count.
TEST(Tween, RevealCountsCharactersNotTags) {
  const std::vector<RevealRow> table{
      {"<color=#ff0000>red</color>", 3, 16},
      {"a</b>b", 6, 1},                      // a closing tag with nothing open is plain text
      {"<size=>x", 8, 1},                    // so is a tag without a value
      {"<size=40><b>关</b></size>", 1, 26},  // closing tags right after the cut come along
      {"", 0, 0},
  };
  for (const RevealRow& row : table) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(revealLength(row.text), row.length);
    EXPECT_EQ(revealCut(row.text, 1), row.cutAfterOne);
    // Asking for more characters than there are gives the whole text, closing tags included.
    EXPECT_EQ(revealCut(row.text, 100), row.text.size());
  }
}

TEST(Sequence, PlaysInOrderAndTakesEachStartWhenReached) {
  Engine e;
  auto& tw = tweens(e);
  Object* o = e.scene().createObject("Notice");
  float alpha = 1;
  std::vector<std::string> log;
  // A joined step starts together with the step appended before it. The moves therefore run from 0
  // to 1 s and from 1.5 to 2.5 s, with the callback at 1 s, and the fade waits out its own delay
  // from 1.5 s and plays from 2 to 2.5 s.
  Sequence s =
      tw.sequence()
          .append(tw.moveLocalX(o, 6, 1).setEase(Ease::Linear))
          .join(tw.scale(o, 2, 0.5f))
          .appendCallback([&] { log.push_back("callback@" + std::to_string(e.clock().frameCount())); })
          .appendInterval(0.5f)
          .append(tw.moveLocalX(o, 0, 1).setEase(Ease::Linear))
          .join(tw.floatTo(
                      o, [&] { return alpha; }, [&](float v) { alpha = v; }, 0, 0.5f)
                    .setDelay(0.5f));
  s.onComplete([&] { log.push_back("done@" + std::to_string(e.clock().frameCount())); });
  EXPECT_NEAR(s.duration(), 2.5f, kTol);
  run(e, 0.5f);
  EXPECT_NEAR(o->transform().localPosition().x, 3, kTol);
  EXPECT_NEAR(o->transform().localScale().x, 2, kTol);
  run(e, 0.9f);  // 1.4 s: in the interval
  EXPECT_EQ(o->transform().localPosition().x, 6);
  o->transform().setLocalPosition({8, 0, 0});  // the second move starts from wherever the object is then
  // At 2 s the second move is half done: from 8 to 0 that is 4, whereas a start remembered from
  // the first move's end would give 3.
  run(e, 0.6f);
  EXPECT_NEAR(o->transform().localPosition().x, 4, kTol);
  EXPECT_NEAR(alpha, 1, kTol) << "the joined fade has just left its own delay";
  run(e, 0.25f);
  EXPECT_NEAR(alpha, 0.25f, 0.01f);  // out-quad at one half
  run(e, 0.5f);
  EXPECT_EQ(o->transform().localPosition().x, 0);
  EXPECT_EQ(alpha, 0);
  // The frame numbers pin the times: 60 frames for the callback at 1 s and 150 for the end at 2.5
  // s.
  EXPECT_EQ(log, (std::vector<std::string>{"callback@60", "done@150"}));
  EXPECT_FALSE(s.active());
}

TEST(Sequence, CompleteRunsEverythingLeftInOrder) {
  Engine e;
  auto& tw = tweens(e);
  Object* o = e.scene().createObject("Item");
  std::vector<std::string> log;
  // The endless yoyo in the middle would keep the sequence from ever reaching its last callback by
  // playing. complete() has to end it after one play, which leaves the scale at 0.
  Sequence s = tw.sequence()
                   .append(tw.moveLocalY(o, 5, 1).onComplete([&] { log.push_back("moved"); }))
                   .appendCallback([&] { log.push_back("callback"); })
                   .append(tw.scale(o, 0, 1).setLoops(-1, LoopType::Yoyo))
                   .appendCallback([&] { log.push_back("last"); });
  s.onComplete([&] { log.push_back("done"); });
  run(e, 0.2f);
  s.complete();
  // Checked before another frame runs, so complete() must have run the remaining callbacks during
  // the call itself.
  EXPECT_EQ(log, (std::vector<std::string>{"moved", "callback", "last", "done"}));
  EXPECT_EQ(o->transform().localPosition().y, 5);
  EXPECT_EQ(o->transform().localScale().x, 0);
  run(e, 1);
  EXPECT_EQ(log.size(), 4u);
}

TEST(Sequence, RestartLoopsReplayFromTheFirstStart) {
  Engine e;
  auto& tw = tweens(e);
  Object* o = e.scene().createObject("Blink");
  int callbacks = 0;
  tw.sequence()
      .append(tw.moveLocalX(o, 2, 0.5f).setEase(Ease::Linear))
      .append(tw.moveLocalX(o, 1, 0.5f).setEase(Ease::Linear))
      .appendCallback([&] { ++callbacks; })
      .setLoops(3);
  // A quarter second into the second play the first move is half-way from 0 to 2, which is 1. If
  // it took its start again from where the first play ended, at 1, it would show 1.5.
  run(e, 1.25f);  // second play, first half
  EXPECT_NEAR(o->transform().localPosition().x, 1, kTol);
  EXPECT_EQ(callbacks, 1);
  run(e, 2);
  EXPECT_EQ(callbacks, 3);
  EXPECT_EQ(o->transform().localPosition().x, 1);
}

// A target that dies inside a sequence nested one, two or three deep ends the outermost sequence silently
// too: none of its later steps, callbacks or completion run.
TEST(Sequence, ADeadTargetEndsTheWholeSequenceAtAnyDepth) {
  for (int depth = 1; depth <= 3; ++depth) {
    SCOPED_TRACE("nested " + std::to_string(depth) + " deep");
    Engine e;
    auto& tw = tweens(e);
    Object* doomed = e.scene().createObject("Doomed");
    Object* other = e.scene().createObject("Other");
    std::vector<std::string> log;
    Sequence inner = tw.sequence()
                         .append(tw.moveLocalX(doomed, 1, 0.5f))
                         .append(tw.moveLocalX(doomed, 2, 0.5f))
                         .appendCallback([&] { log.push_back("inner callback"); });
    // Wraps the inner sequence depth - 1 times, so depth 1 skips this loop and depth 3 adds two
    // layers before the outer sequence.
    for (int d = 1; d < depth; ++d)
      inner = tw.sequence().append(inner).appendCallback([&] { log.push_back("middle"); });
    Sequence outer = tw.sequence().append(inner).append(tw.moveLocalX(other, 5, 0.5f)).appendCallback([&] {
      log.push_back("outer callback");
    });
    outer.onComplete([&] { log.push_back("outer done"); });
    run(e, 0.25f);
    doomed->destroy();
    run(e, 2);
    // The message is built only when the check fails, and then the log has an entry, so front() is
    // not called on an empty list.
    EXPECT_TRUE(log.empty()) << log.front();
    EXPECT_FALSE(outer.active());
    EXPECT_EQ(other->transform().localPosition().x, 0) << "the later step never ran";
    EXPECT_EQ(tw.activeCount(), 0);
  }
}

TEST(Tween, CallbacksMayStartKillAndCompleteTweens) {
  Engine e;
  auto& tw = tweens(e);
  Object* o = e.scene().createObject("Button");
  std::vector<std::string> log;
  Tween other = tw.moveLocalX(o, 9, 10);
  // A press: squash, then back, then the action; the second tween starts from the first one's callback.
  tw.scale(o, 0.9f, 0.05f).onComplete([&] {
    // Ends another tween on the same object while the system is in the middle of its update, which
    // must not disturb the tweens being stepped.
    other.kill();
    tw.scale(o, 1, 0.05f).onComplete([&] {
      log.push_back("action@" + std::to_string(e.clock().frameCount()));
    });
  });
  run(e, 0.5f);
  // Each 0.05 s tween takes three frames, so frame 6 means the second one, started inside a
  // callback at frame 3, neither lost nor gained a frame.
  EXPECT_EQ(log, (std::vector<std::string>{"action@6"}));
  EXPECT_FALSE(other.active());
  EXPECT_EQ(o->transform().localScale().x, 1);
}

TEST(Tween, AnExceptionInACallbackIsLoggedAndTheFrameGoesOn) {
  Engine e;
  Object* o = e.scene().createObject("Box");
  tweens(e).moveLocalX(o, 1, 0.1f).onComplete([] { throw std::runtime_error("boom"); });
  Tween after = tweens(e).moveLocalY(o, 1, 0.5f);
  run(e, 0.2f);
  // At 0.2 s the throwing tween ended 0.1 s ago, and this one must have survived the exception.
  EXPECT_TRUE(after.active());
  ASSERT_FALSE(e.log().lines().empty());
  EXPECT_NE(e.log().lines().back().find("boom"), std::string::npos);
}

}  // namespace
