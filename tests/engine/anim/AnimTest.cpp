/*
 * Plays small fixture skeletons in a real engine and checks the poses, events and errors that come
 * out. Animations are set or queued on numbered tracks of a component's animation state, the
 * engine is stepped by whole frames of 1/60 s, and the pose is then read from the skeleton. A
 * track call does not move a bone by itself: a frame has to run first. Other tests parse faulty
 * data, load templates that start their own animations, and follow event keys to listeners and to
 * calls wired in content.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/SkeletonComponents.h"
#include "engine/core/Core.h"

namespace {

using namespace engine;

// Allows for the rounding that adds up over many frames of 1/60 s.
constexpr float kTol = 1e-3f;

// Content names such as "anim/Hero" are looked up under this root.
EngineOptions fixtures() {
  EngineOptions o;
  o.contentRoot = std::string(QUARN_SOURCE_DIR) + "/tests/fixtures";
  return o;
}

// A hero skeleton on an object of its own, with nothing playing yet.
struct HeroScene {
  // The engine comes first because the constructor body needs it. The scene holds the hero's
  // object and component; the pointer below only refers to them and must not be used after the
  // engine is gone.
  Engine engine{fixtures()};
  SkeletonAnimation* hero = nullptr;
  HeroScene() {
    installAnimation(engine);
    hero = engine.scene().createObject("Hero")->addComponent<SkeletonAnimation>();
    hero->setSkeletonData(engine.assets().load<SkeletonData>("anim/Hero"), "anim/Hero");
  }
  // Rounds to the nearest frame. Without the half, a product that falls just short of a whole
  // number, as 1.0f / 60 times 60 may, would lose a frame.
  void run(float seconds) { engine.frames(static_cast<int>(seconds * 60 + 0.5f)); }
  Vec2 body() { return hero->skeleton()->bonePosition("body"); }
  // Bone 2 is the arm, by its place in the fixture. This is the bone's own turn in degrees, not a
  // position worked out through its parents as in body().
  float armTurn() { return hero->skeleton()->bones[2].rotate; }
};

TEST(SkeletonData, LoadsFromContentWithLengthsByName) {
  HeroScene s;
  const SkeletonData& data = s.hero->skeleton()->data();
  EXPECT_EQ(data.bones.size(), 3u);
  // Parents are kept as indices into the same list, so the arm's parent is the second bone.
  EXPECT_EQ(data.bones[2].parent, 1);
  EXPECT_FLOAT_EQ(data.findAnimation("idle")->duration, 2) << "the last key's time";
  EXPECT_FLOAT_EQ(data.findAnimation("blink")->duration, 1.5f) << "an explicit length";
  EXPECT_FLOAT_EQ(data.findAnimation("calendar/calendar_day10")->duration, 3);
  EXPECT_EQ(data.findAnimation("run"), nullptr);
  // A mix belongs to a pair in one direction: up to down takes a second, while the way back gives
  // 0.
  EXPECT_FLOAT_EQ(data.mixDuration("up", "down"), 1);
  EXPECT_FLOAT_EQ(data.mixDuration("down", "up"), 0);
  // The setup pose: the arm hangs half a unit right of a body one unit up.
  EXPECT_NEAR(s.hero->skeleton()->bonePosition("arm").x, 0.5f, kTol);
  EXPECT_NEAR(s.body().y, 1, kTol);
}

// One faulty document with the place and part of the message that its error must carry.
struct BadData {
  const char* json;
  const char* where;  // the JSON path in the error
  const char* what;
};

TEST(SkeletonData, FaultsNameTheFileAndThePlace) {
  // The first row lists the arm before its parent: bones must come after the bone they hang from.
  // For keys out of order the path names the later one, so times 1 and 0.5 are reported at [1]. A
  // missing member is reported at the object that lacks it, a wrong one at the member itself.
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
      {R"({"animations": {"x": {"events": [{"time": 1, "name": "a"}, {"time": 0.5, "name": "b"}]}}})",
       "animations.x.events[1]", "events must be in time order"},
      {R"({"animations": {"x": {"events": [{"time": 1}]}}})", "animations.x.events[0]", "missing \"name\""},
      {R"({"animations": {"x": {"events": [{"name": "a", "text": "hi"}]}}})", "animations.x.events[0].text",
       "unknown member 'text' of an event"},
      {R"({"animations": {"x": {"events": [{"name": "a", "int": 0.5}]}}})", "animations.x.events[0].int",
       "expected an integer"},
  };
  for (const BadData& row : table) {
    SCOPED_TRACE(row.json);
    try {
      parseSkeletonData(nlohmann::json::parse(row.json), "anim/Bad.json");
      // A parser that accepts the data throws nothing, and without this line the row would pass
      // unchecked.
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
  // The idle moves the body from 1 back to 1 in 2 s and has it at 1.5 after half a second. A
  // track's time is not wrapped: after 2.5 s it reads 2.5, while the pose is that of 0.5 s. A
  // looping entry counts as complete once its first round is over.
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
  // An entry that has ended stays on its track, so the end has to be read from isComplete() and
  // not from an empty track.
  EXPECT_EQ(s.hero->state()->current(0), e);
}

TEST(SkeletonAnimation, TimeScaleSpeedsUpAndFreezes) {
  HeroScene s;
  s.hero->state()->setAnimation(0, "idle", true);
  s.hero->timeScale = 2;
  // At double speed a quarter of a second covers half a second of the idle, hence 1.5.
  s.run(0.25f);
  EXPECT_NEAR(s.body().y, 1.5f, kTol);
  s.hero->timeScale = 0;  // the characters are frozen
  s.run(1);
  EXPECT_NEAR(s.body().y, 1.5f, kTol);
  s.hero->object().setActive(false);  // an inactive skeleton does not advance either
  s.hero->timeScale = 1;
  s.run(0.5f);
  // No frame runs between this and the check, so the pose seen is the one left by the inactive
  // half second.
  s.hero->object().setActive(true);
  EXPECT_NEAR(s.body().y, 1.5f, kTol);
}

TEST(SkeletonAnimation, CrossfadeByTheEntrysMixDuration) {
  HeroScene s;
  AnimationState& state = *s.hero->state();
  state.setAnimation(0, "up", true);
  s.run(0.1f);
  EXPECT_NEAR(s.body().y, 3, kTol);
  // The mix length is filled in when the entry is made, which is why it can be read before a frame
  // has run.
  TrackEntry* down = state.setAnimation(0, "down", true);
  EXPECT_FLOAT_EQ(down->mixDuration, 1) << "the data's mix for the pair";
  // Half way through a mix of 1 s the body is midway between 3 and -1, at 1. The arm, turned 90
  // degrees by the old animation, is half way back to 0.
  s.run(0.5f);
  EXPECT_NEAR(s.body().y, 1, kTol);
  EXPECT_NEAR(s.armTurn(), 45, kTol) << "keyed only by the old animation: fades back to the setup pose";
  s.run(0.5f);
  EXPECT_NEAR(s.body().y, -1, kTol);
  EXPECT_NEAR(s.armTurn(), 0, kTol);

  // A mix set on the entry replaces the data's; zero switches at once.
  state.setAnimation(0, "up", true)->mixDuration = 0;
  // One frame is enough to arrive at 3, because with a mix of zero nothing is left of the old
  // pose.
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
  // Fades track 1 out over half a second. The arm goes from the wave's 30 degrees to the 90 of
  // track 0, so it is at 60 half way, and when the fade ends the track is empty.
  state.setEmptyAnimation(1, 0.5f);
  s.run(0.25f);
  EXPECT_NEAR(s.armTurn(), 60, kTol);
  s.run(0.25f);
  EXPECT_NEAR(s.armTurn(), 90, kTol);
  EXPECT_EQ(state.current(1), nullptr);

  // Bones do not keep their last pose: with no track left, the next frame puts the body back at 1.
  state.clearTracks();
  s.run(1.0f / 60);
  EXPECT_NEAR(s.body().y, 1, kTol) << "no tracks: the setup pose";
}

TEST(SkeletonAnimation, SlotsSwitchPicturesAndTakeTheSkeletonColour) {
  HeroScene s;
  Skeleton& sk = *s.hero->skeleton();
  sk.color = {1, 1, 1, 0.5f};
  std::vector<Skeleton::Part> parts;
  // Refills the list instead of adding to it: the same vector goes from two parts to one and back
  // to two below.
  sk.collectParts(parts);
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_EQ(parts[1].attachment->name, "hand");
  EXPECT_NEAR(parts[1].color.a, 0.5f * 128 / 255, kTol) << "skeleton alpha times slot alpha";
  EXPECT_NEAR(parts[1].transform.tx, 0.75f, kTol) << "the hand sits a quarter unit along the arm";

  s.hero->state()->setAnimation(0, "blink", false);
  // At 0.6 s the arm's slot has no picture and gives no part, but the slot still has its colour.
  // At 1.1 s it shows the fist, and a part is returned even with an alpha of 0.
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
  // A name that is not found still gives an entry, never null, so callers can set its fields
  // without a check. That entry is on no track, and the idle goes on playing.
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
  // The template asks for its components by name, so they must be registered before it is loaded.
  // HeroScene adds its component by type and does without this.
  registerAnimComponents(e.registry());
  Object* o = e.scene().instantiate(e.resources().loadTemplate("anim/HeroObject"));
  auto* hero = o->getComponent<SkeletonAnimation>();
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->drawSortingOrder(), 3);
  // Nothing here sets an animation; the template names it, and 30 frames bring the idle to 1.5.
  e.frames(30);
  EXPECT_EQ(hero->state()->current(0)->name(), "idle");
  EXPECT_NEAR(hero->skeleton()->bonePosition("body").y, 1.5f, kTol);
}

// What a listener heard, one word each: the event's name and string, or "end" for a completion.
struct Heard {
  std::vector<std::string> words;
  // The listener keeps a pointer to this object, so a Heard must stay alive and in place for as
  // long as frames run with it attached.
  AnimationListener listener() {
    return [this](const AnimationEvent& e) {
      // The kind is looked at first because a completion is recorded without reading the event
      // pointer.
      if (e.kind == AnimationEvent::Kind::Complete)
        words.push_back("end");
      else
        words.push_back(e.event->name + (e.event->stringValue.empty() ? "" : ":" + e.event->stringValue));
    };
  }
};

TEST(SkeletonEvents, EventKeysAndEndsReachListenersInTimeOrder) {
  HeroScene s;
  const AnimationData* step = s.hero->skeleton()->data().findAnimation("step");
  ASSERT_EQ(step->events.size(), 3u);
  EXPECT_EQ(step->events[1].intValue, 2);
  EXPECT_FLOAT_EQ(step->events[1].floatValue, 0.25f);

  Heard heard;
  s.hero->addAnimationListener(nullptr, heard.listener());
  s.hero->state()->setAnimation(0, "step", true);
  // The step lasts 1 s, so 2.25 s gives two full rounds and the key at the start of the third.
  // Within a round the end comes after the last key and before the next start.
  s.run(2.25f);
  EXPECT_EQ(heard.words, (std::vector<std::string>{"lift", "step:left", "step:right", "end", "lift",
                                                   "step:left", "step:right", "end", "lift"}))
      << "every round, the start's key included";

  heard.words.clear();
  // Replaces the looping step a quarter of the way into its third round. The round that was cut
  // short reports no end, and the new entry begins again with its first key.
  s.hero->state()->setAnimation(0, "step", false);
  s.run(2);
  EXPECT_EQ(heard.words, (std::vector<std::string>{"lift", "step:left", "step:right", "end"}))
      << "once, then held";
}

// Does nothing of its own; it only gives a listener something whose life it can be tied to.
class Owner : public Component {
  QUARN_COMPONENT(Owner)
};

TEST(SkeletonEvents, ListenersMaySetAnimationsAndDieWithTheirOwner) {
  HeroScene s;
  Heard early, late;
  // Sits on a child object so that it can be destroyed while the hero plays on.
  auto* owner = s.hero->object().createChild("Owner")->addComponent<Owner>();
  s.hero->addAnimationListener(owner, early.listener());
  const int lateId = s.hero->addAnimationListener(nullptr, late.listener());
  // At the end of the step, play the idle: the next frame poses it.
  s.hero->addAnimationListener(nullptr, [&s](const AnimationEvent& e) {
    // Setting an animation from inside a listener has to work while the state is still reporting
    // the step's end. The name is checked so that the idle's own completion does not start it
    // again.
    if (e.kind == AnimationEvent::Kind::Complete && e.animation->name == "step")
      s.hero->state()->setAnimation(0, "idle", true);
  });
  s.hero->state()->setAnimation(0, "step", false);
  s.run(0.75f);
  EXPECT_EQ(early.words, (std::vector<std::string>{"lift", "step:left"}));
  owner->object().destroy();
  s.hero->removeAnimationListener(lateId);
  // The step passes its last key and its end here, at 1.25 s in all, so both silenced listeners
  // would have heard more if they were still attached.
  s.run(0.5f);
  EXPECT_EQ(early.words.size(), 2u) << "its owner is gone";
  EXPECT_EQ(late.words.size(), 2u) << "removed";
  EXPECT_EQ(s.hero->state()->current(0)->name(), "idle");
  // The idle climbs one unit a second at first. It starts a quarter of a second before the end of
  // the run, less up to one frame for the switch, which the tolerance of 0.02 covers since a frame
  // is 0.0167 s.
  EXPECT_NEAR(s.body().y, 1 + 0.25f - 1.0f / 60, 0.02f) << "the idle has played since the step ended";
}

class Counter : public Component {
  QUARN_COMPONENT(Counter)
 public:
  int steps = 0, ends = 0;
  // Gives the two methods the names by which content can call them.
  static void describe(TypeBuilder<Counter>& t) { t.op("Count", &Counter::Count).op("Done", &Counter::Done); }
  void Count() { ++steps; }
  void Done() { ++ends; }
};

TEST(SkeletonEvents, ContentWiresEventsToCallsAndQueuesOnEachCopy) {
  Engine e(fixtures());
  installAnimation(e);
  registerAnimComponents(e.registry());
  // The template holds a Counter, so the type must be known before the load below.
  e.registry().add<Counter>();
  const Object& t = e.resources().loadTemplate("anim/HeroEvents");
  Object* a = e.scene().instantiate(t);
  e.frames(30);
  // The second copy starts 30 frames later, so the two are at 90 and 60 frames when first checked.
  // Counts or queues shared between copies of one template would make their numbers agree.
  Object* b = e.scene().instantiate(t);
  e.frames(60);
  auto* ca = a->find("Counter")->getComponent<Counter>();
  auto* cb = b->find("Counter")->getComponent<Counter>();
  EXPECT_EQ(ca->steps, 2);
  EXPECT_EQ(ca->ends, 1);
  EXPECT_EQ(cb->steps, 1) << "the second copy calls its own counter, and is only half way";
  EXPECT_EQ(cb->ends, 0);
  e.frames(30);
  EXPECT_EQ(a->getComponent<SkeletonAnimation>()->state()->current(0)->name(), "idle")
      << "queued half a second after the step";
  EXPECT_EQ(b->getComponent<SkeletonAnimation>()->state()->current(0)->name(), "step");
}

TEST(SkeletonQueue, QueuedAnimationsFollowWithTheirDelay) {
  HeroScene s;
  AnimationState& state = *s.hero->state();
  state.setAnimation(0, "idle", true);
  // On the hero's clock: the idle's round ends at 2 s, so the down starts at 2.5 s and, having no
  // length, lets the up follow at 3.5 s. The wave is alone on its track and counts its delay from
  // now, starting at 0.5 s. The runs below stop 0.1 s to either side of these moments.
  state.addAnimation(0, "down", false, 0.5f);  // after this round of the idle (2 s), half a second later
  state.addAnimation(0, "up", true, 1);        // a second after the down, which lasts no time
  state.addAnimation(1, "wave", true, 0.5f);   // an idle track: in half a second
  s.run(0.4f);
  EXPECT_NEAR(s.armTurn(), 0, kTol);
  s.run(0.2f);
  EXPECT_NEAR(s.armTurn(), 30, kTol);
  s.run(1.8f);  // 2.4 s: the idle's second round
  EXPECT_NEAR(s.body().y, 1.4f, kTol);
  s.run(0.2f);
  EXPECT_EQ(state.current(0)->name(), "down");
  EXPECT_NEAR(state.current(0)->trackTime, 0.1f, 0.02f) << "it started on time, not at the frame";
  EXPECT_NEAR(s.body().y, -1, kTol);
  s.run(0.8f);  // 3.4 s
  EXPECT_NEAR(s.body().y, -1, kTol);
  s.run(0.2f);
  EXPECT_NEAR(s.body().y, 3, kTol);

  // Setting an animation drops what was queued.
  state.setAnimation(0, "idle", true);
  state.addAnimation(0, "down", false);
  state.setAnimation(0, "up", true);
  // Long enough for the 2 s idle to have ended, so a down still waiting behind it would have taken
  // over by now.
  s.run(3);
  EXPECT_EQ(state.current(0)->name(), "up");
  // Queuing an unknown name behaves like setting one: it gives back an entry that can be used, and
  // the reason is kept in lastError().
  TrackEntry* bad = state.addAnimation(0, "nope", true);
  ASSERT_NE(bad, nullptr);
  EXPECT_NE(state.lastError().find("no animation named 'nope'"), std::string::npos);
}

}  // namespace
