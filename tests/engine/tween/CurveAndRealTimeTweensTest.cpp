// Moves along Bezier curves, and tweens on real time that play while the game's clock stands still.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/tween/Tween.h"

namespace {

using namespace engine;

constexpr float kTol = 1e-3f;

struct CurveRow {
  const char* name;
  bool cubic, local;
  LoopType loopType;
  Vec3 halfWay, end;  // where the box is after 0.5 s and 1 s of a linear play of 1 s
};

// From (1, 1) under a parent at (10, 0): a quadratic pull towards (1, 3) on the way to (3, 1), or a cubic one
// towards (1, 4) and (4, 4) on the way to (4, 1). World curves are given in world positions.
TEST(CurveTween, FollowsTheCurveFromWhereTheTargetIs) {
  const std::vector<CurveRow> table{
      {"QuadraticLocal", false, true, LoopType::Restart, {1.5f, 2, 0}, {3, 1, 0}},
      {"QuadraticWorld", false, false, LoopType::Restart, {11.5f, 2, 0}, {13, 1, 0}},
      {"CubicLocal", true, true, LoopType::Restart, {2.5f, 3.25f, 0}, {4, 1, 0}},
      // A second play of an incremental loop flies the same arc on from where the first ended.
      {"QuadraticIncremental", false, true, LoopType::Incremental, {1.5f, 2, 0}, {3, 1, 0}},
  };
  for (const CurveRow& row : table) {
    SCOPED_TRACE(row.name);
    Engine e;
    Object* parent = e.scene().createObject("Parent");
    parent->transform().setLocalPosition({10, 0, 0});
    Object* box = parent->createChild("Coin");
    box->transform().setLocalPosition({1, 1, 0});
    const Vec3 shift = row.local ? Vec3{} : Vec3{10, 0, 0};
    auto& tw = tweens(e);
    Tween t = row.cubic ? tw.moveCurve(box, Vec3{1, 4, 0} + shift, Vec3{4, 4, 0} + shift,
                                       Vec3{4, 1, 0} + shift, 1, row.local)
                        : tw.moveCurve(box, Vec3{1, 3, 0} + shift, Vec3{3, 1, 0} + shift, 1, row.local);
    t.setEase(Ease::Linear).setLoops(2, row.loopType);
    e.frames(30);
    const Vec3 p = row.local ? box->transform().localPosition() : box->transform().position();
    EXPECT_NEAR(p.x, row.halfWay.x, kTol);
    EXPECT_NEAR(p.y, row.halfWay.y, kTol);
    e.frames(60);  // half-way through the second play
    const Vec3 q = box->transform().localPosition();
    if (row.loopType == LoopType::Incremental) {
      EXPECT_NEAR(q.x, 3.5f, kTol);
      EXPECT_NEAR(q.y, 2, kTol);
    }
    e.frames(30);
    const Vec3 end = row.local ? box->transform().localPosition() : box->transform().position();
    const Vec3 want = row.loopType == LoopType::Incremental ? Vec3{5, 1, 0} : row.end;
    EXPECT_NEAR(end.x, want.x, kTol);
    EXPECT_NEAR(end.y, want.y, kTol);
  }
}

TEST(CurveTween, TheEaseShapesTheWayAndADeadTargetEndsIt) {
  Engine e;
  Object* coin = e.scene().createObject("Coin");
  bool done = false;
  tweens(e).moveCurve(coin, {0, 2, 0}, {2, 0, 0}, 1).setEase(Ease::InQuad).onComplete([&] { done = true; });
  e.frames(30);  // in-quad: a quarter of the way along the curve
  EXPECT_NEAR(coin->transform().position().x, 0.125f, kTol);
  EXPECT_NEAR(coin->transform().position().y, 0.75f, kTol);
  coin->destroy();
  e.frames(60);
  EXPECT_FALSE(done);
  EXPECT_EQ(tweens(e).activeCount(), 0);
}

TEST(RealTimeTween, PlaysWhileTheGameStandsStill) {
  Engine e;
  Object* popup = e.scene().createObject("Popup");
  Object* world = e.scene().createObject("World");
  auto& tw = tweens(e);
  e.clock().setTimeScale(0);  // paused
  int completions = 0;
  tw.scale(popup, 2, 0.5f).setEase(Ease::Linear).setUnscaledTime().onComplete([&] { ++completions; });
  tw.moveLocalX(world, 5, 0.5f);
  Object* panel = e.scene().createObject("Panel");
  Sequence s = tw.sequence();
  s.append(tw.moveLocalX(panel, 1, 0.25f).setEase(Ease::Linear)).appendInterval(0.25f);
  s.setUnscaledTime().setDelay(0.25f);
  e.frames(12);
  EXPECT_NEAR(popup->transform().localScale().x, 1.4f, kTol);
  EXPECT_EQ(world->transform().localPosition().x, 0) << "game time stands still";
  EXPECT_EQ(panel->transform().localPosition().x, 0) << "the sequence's delay is real time too";
  e.frames(18);
  EXPECT_EQ(popup->transform().localScale().x, 2);
  EXPECT_EQ(completions, 1);
  EXPECT_NEAR(panel->transform().localPosition().x, 1, kTol);
  EXPECT_TRUE(s.active());
  e.frames(18);
  EXPECT_FALSE(s.active());
  EXPECT_EQ(world->transform().localPosition().x, 0);

  // Half speed: a real-time tween keeps its pace; one on game time goes at half.
  e.clock().setTimeScale(0.5f);
  Object* a = e.scene().createObject("A");
  Object* b = e.scene().createObject("B");
  tw.moveLocalX(a, 1, 1).setEase(Ease::Linear).setUnscaledTime();
  Tween slow = tw.moveLocalX(b, 1, 1).setEase(Ease::Linear).setUnscaledTime().setUnscaledTime(false);
  e.frames(30);
  EXPECT_NEAR(a->transform().localPosition().x, 0.5f, kTol);
  EXPECT_NEAR(b->transform().localPosition().x, 0.25f, kTol);
  EXPECT_TRUE(slow.active());
}

}  // namespace
