#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/SkeletonComponents.h"
#include "engine/core/Core.h"

namespace {

using namespace engine;

constexpr float kTol = 1e-3f;

EngineOptions fixtures() {
  EngineOptions o;
  o.contentRoot = std::string(QUARN_SOURCE_DIR) + "/tests/fixtures";
  return o;
}

// A hero skeleton on an object of its own, with nothing playing yet.
struct HeroScene {
  Engine engine{fixtures()};
  SkeletonAnimation* hero = nullptr;
  HeroScene() {
    installAnimation(engine);
    hero = engine.scene().createObject("Hero")->addComponent<SkeletonAnimation>();
    hero->setSkeletonData(engine.assets().load<SkeletonData>("anim/Hero"), "anim/Hero");
  }
  void run(float seconds) { engine.frames(static_cast<int>(seconds * 60 + 0.5f)); }
  Vec2 body() { return hero->skeleton()->bonePosition("body"); }
  float armTurn() { return hero->skeleton()->bones[2].rotate; }
};

TEST(SkeletonData, LoadsFromContentWithLengthsByName) {
  HeroScene s;
  const SkeletonData& data = s.hero->skeleton()->data();
  EXPECT_EQ(data.bones.size(), 3u);
  EXPECT_EQ(data.bones[2].parent, 1);
  EXPECT_FLOAT_EQ(data.findAnimation("idle")->duration, 2) << "the last key's time";
  EXPECT_FLOAT_EQ(data.findAnimation("blink")->duration, 1.5f) << "an explicit length";
  EXPECT_FLOAT_EQ(data.findAnimation("calendar/calendar_day10")->duration, 3);
  EXPECT_EQ(data.findAnimation("run"), nullptr);
  EXPECT_FLOAT_EQ(data.mixDuration("up", "down"), 1);
  EXPECT_FLOAT_EQ(data.mixDuration("down", "up"), 0);
  // The setup pose: the arm hangs half a unit right of a body one unit up.
  EXPECT_NEAR(s.hero->skeleton()->bonePosition("arm").x, 0.5f, kTol);
  EXPECT_NEAR(s.body().y, 1, kTol);
}

struct BadData {
  const char* json;
  const char* where;  // the JSON path in the error
  const char* what;
};

TEST(SkeletonData, FaultsNameTheFileAndThePlace) {
  const std::vector<BadData> table{
      {R"({"bones": [{"name": "arm", "parent": "body"}, {"name": "body"}]})", "bones[0].parent",
       "no earlier bone named 'body'"},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "b"}]})", "slots[0].bone",
       "no bone named 'b'"},
      {R"({"animations": {"x": {"bones": {"root": {"rotate": [{"time": 1}, {"time": 0.5}]}}}}})",
       "animations.x.bones.root.rotate[1]", "time order"},
      {R"({"animations": {"x": {"bones": {"root": {"spin": []}}}}})", "animations.x.bones.root.spin",
       "unknown bone timeline"},
      {R"({"animations": {"x": {"bones": {"root": {"scale": [{"time": 0, "curve": "wobbly"}]}}}}})",
       "animations.x.bones.root.scale[0].curve", "unknown ease"},
      {R"({"mixes": [{"from": "a", "to": "b"}]})", "mixes[0]", "no animation named 'a'"},
  };
  for (const BadData& row : table) {
    SCOPED_TRACE(row.json);
    try {
      parseSkeletonData(nlohmann::json::parse(row.json), "anim/Bad.json");
      ADD_FAILURE() << "no error";
    } catch (const ContentError& e) {
      EXPECT_EQ(e.file(), "anim/Bad.json");
      EXPECT_EQ(e.jsonPath(), row.where);
      EXPECT_NE(std::string(e.what()).find(row.what), std::string::npos) << e.what();
    }
  }
}

TEST(SkeletonAnimation, PlaysLoopsAndHoldsTheLastFrame) {
  HeroScene s;
  TrackEntry* e = s.hero->state()->setAnimation(0, "idle", true);
  s.run(0.5f);
  EXPECT_NEAR(s.body().y, 1.5f, kTol);
  s.run(2);  // 2.5 s: round again
  EXPECT_NEAR(s.body().y, 1.5f, kTol);
  EXPECT_NEAR(e->trackTime, 2.5f, kTol);
  EXPECT_TRUE(e->isComplete());

  e = s.hero->state()->setAnimation(0, "idle", false);
  s.run(2.5f);
  EXPECT_NEAR(s.body().y, 1, kTol) << "held on the last frame";
  EXPECT_TRUE(e->isComplete());
  EXPECT_EQ(s.hero->state()->current(0), e);
}

TEST(SkeletonAnimation, TimeScaleSpeedsUpAndFreezes) {
  HeroScene s;
  s.hero->state()->setAnimation(0, "idle", true);
  s.hero->timeScale = 2;
  s.run(0.25f);
  EXPECT_NEAR(s.body().y, 1.5f, kTol);
  s.hero->timeScale = 0;  // the characters are frozen
  s.run(1);
  EXPECT_NEAR(s.body().y, 1.5f, kTol);
  s.hero->object().setActive(false);  // an inactive skeleton does not advance either
  s.hero->timeScale = 1;
  s.run(0.5f);
  s.hero->object().setActive(true);
  EXPECT_NEAR(s.body().y, 1.5f, kTol);
}

TEST(SkeletonAnimation, CrossfadeByTheEntrysMixDuration) {
  HeroScene s;
  AnimationState& state = *s.hero->state();
  state.setAnimation(0, "up", true);
  s.run(0.1f);
  EXPECT_NEAR(s.body().y, 3, kTol);
  TrackEntry* down = state.setAnimation(0, "down", true);
  EXPECT_FLOAT_EQ(down->mixDuration, 1) << "the data's mix for the pair";
  s.run(0.5f);
  EXPECT_NEAR(s.body().y, 1, kTol);
  EXPECT_NEAR(s.armTurn(), 45, kTol) << "keyed only by the old animation: fades back to the setup pose";
  s.run(0.5f);
  EXPECT_NEAR(s.body().y, -1, kTol);
  EXPECT_NEAR(s.armTurn(), 0, kTol);

  // A mix set on the entry replaces the data's; zero switches at once.
  state.setAnimation(0, "up", true)->mixDuration = 0;
  s.run(1.0f / 60);
  EXPECT_NEAR(s.body().y, 3, kTol);
}

TEST(SkeletonAnimation, HigherTracksOverrideAndFadeOutWithTheEmptyAnimation) {
  HeroScene s;
  AnimationState& state = *s.hero->state();
  state.setAnimation(0, "up", true);
  state.setAnimation(1, "wave", true);
  s.run(0.1f);
  EXPECT_NEAR(s.armTurn(), 30, kTol);
  EXPECT_NEAR(s.body().y, 3, kTol) << "what track 1 does not key comes from track 0";
  state.setEmptyAnimation(1, 0.5f);
  s.run(0.25f);
  EXPECT_NEAR(s.armTurn(), 60, kTol);
  s.run(0.25f);
  EXPECT_NEAR(s.armTurn(), 90, kTol);
  EXPECT_EQ(state.current(1), nullptr);

  state.clearTracks();
  s.run(1.0f / 60);
  EXPECT_NEAR(s.body().y, 1, kTol) << "no tracks: the setup pose";
}

TEST(SkeletonAnimation, SlotsSwitchPicturesAndTakeTheSkeletonColour) {
  HeroScene s;
  Skeleton& sk = *s.hero->skeleton();
  sk.color = {1, 1, 1, 0.5f};
  std::vector<Skeleton::Part> parts;
  sk.collectParts(parts);
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_EQ(parts[1].attachment->name, "hand");
  EXPECT_NEAR(parts[1].color.a, 0.5f * 128 / 255, kTol) << "skeleton alpha times slot alpha";
  EXPECT_NEAR(parts[1].transform.tx, 0.75f, kTol) << "the hand sits a quarter unit along the arm";

  s.hero->state()->setAnimation(0, "blink", false);
  s.run(0.6f);
  sk.collectParts(parts);
  EXPECT_EQ(parts.size(), 1u) << "the arm shows nothing between 0.5 and 1 s";
  EXPECT_NEAR(sk.slots[1].color.r, 1, kTol) << "a stepped colour holds";
  s.run(0.5f);
  sk.collectParts(parts);
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_EQ(parts[1].attachment->name, "fist");
  EXPECT_NEAR(parts[1].color.a, 0, kTol);
}

TEST(SkeletonAnimation, AnUnknownNameChangesNothingAndIsLogged) {
  HeroScene s;
  s.hero->state()->setAnimation(0, "idle", true);
  TrackEntry* e = s.hero->state()->setAnimation(0, "idel", true);
  ASSERT_NE(e, nullptr);
  e->mixDuration = 0.2f;  // harmless on the detached entry
  EXPECT_EQ(s.hero->state()->current(0)->name(), "idle");
  ASSERT_FALSE(s.engine.log().lines().empty());
  EXPECT_NE(s.engine.log().lines().back().find("no animation named 'idel'"), std::string::npos);
}

TEST(SkeletonAnimation, FromATemplateWithItsStartingAnimation) {
  Engine e(fixtures());
  installAnimation(e);
  registerAnimComponents(e.registry());
  Object* o = e.scene().instantiate(e.resources().loadTemplate("anim/HeroObject"));
  auto* hero = o->getComponent<SkeletonAnimation>();
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->drawSortingOrder(), 3);
  e.frames(30);
  EXPECT_EQ(hero->state()->current(0)->name(), "idle");
  EXPECT_NEAR(hero->skeleton()->bonePosition("body").y, 1.5f, kTol);
}

}  // namespace
