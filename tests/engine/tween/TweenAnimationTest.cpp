// Tweens set up by a designer: each kind reaches its end from where its object is, relative ends add to it,
// the designer's operations restart, stop and finish it, and its end runs the designer's calls.

#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Ui.h"
#include "tests/engine/reflect/ReadFields.h"

namespace {

using namespace engine;

constexpr float kTol = 1e-3f;

struct Scene {
  Engine engine;
  Object* thing = nullptr;
  TweenAnimation* anim = nullptr;
  // A thing at (1, 2) with a sprite, an image and a rect transform of 100 x 100, tweened linearly for 1 s.
  explicit Scene(const char* fields) {
    engine.log().setEcho(false);
    ui::registerUiComponents(engine.registry());
    registerTweenComponents(engine.registry());
    thing = engine.scene().createObject("Thing");
    thing->transform().setLocalPosition({1, 2, 0});
    thing->addComponent<SpriteRenderer>();
    thing->addComponent<ui::RectTransform>();
    auto a = std::make_unique<TweenAnimation>();
    quarn_test::readFields(*a, "Thing.json", fields);
    a->duration = 1;
    a->ease = Ease::Linear;
    anim = static_cast<TweenAnimation*>(thing->addComponent(std::move(a)));
  }
  void run(float seconds) { engine.frames(static_cast<int>(seconds * 60 + 0.5f)); }
  Vec3 at() const { return thing->transform().localPosition(); }
};

TEST(TweenAnimation, EveryKindReachesItsEndFromWhereItsObjectIs) {
  {
    Scene s(R"({"kind": "Move", "to": [3, 0, 0], "relative": true})");
    s.run(1.1f);
    EXPECT_EQ(s.at(), (Vec3{4, 2, 0}));
  }
  {
    Scene s(R"({"kind": "Scale", "to": [2, 3, 1]})");
    s.run(1.1f);
    EXPECT_EQ(s.thing->transform().localScale(), (Vec3{2, 3, 1}));
  }
  {
    // Half-way along an arc 2 units above the straight way: 1 unit up, since a quadratic curve goes half as
    // far as its pull.
    Scene s(R"({"kind": "CurveLocal", "to": [4, 0, 0], "control1": [2, 2, 0], "relative": true})");
    s.run(0.5f);
    EXPECT_NEAR(s.at().x, 3, kTol);
    EXPECT_NEAR(s.at().y, 3, kTol);
    s.run(0.6f);
    EXPECT_EQ(s.at(), (Vec3{5, 2, 0}));
  }
  {
    Scene s(R"({"kind": "Color", "color": "#ff000080"})");
    s.run(1.1f);
    EXPECT_EQ(s.thing->getComponent<SpriteRenderer>()->color, (Color{1, 0, 0, 128 / 255.0f}));
  }
  {
    Scene s(R"({"kind": "Fade", "to": [0.25, 0, 0]})");
    s.run(1.1f);
    EXPECT_EQ(s.thing->getComponent<SpriteRenderer>()->color.a, 0.25f);
  }
  {
    Scene s(R"({"kind": "Size", "to": [50, 20, 0], "relative": true})");
    s.run(1.1f);
    EXPECT_NEAR(s.thing->getComponent<ui::RectTransform>()->size().x, 150, kTol);
    EXPECT_NEAR(s.thing->getComponent<ui::RectTransform>()->size().y, 120, kTol);
  }
}

class Counter : public Component {
  QUARN_COMPONENT(Counter)
 public:
  int ends = 0;
  static void describe(TypeBuilder<Counter>& t) { t.op("Count", &Counter::Count); }
  void Count() { ++ends; }
};

TEST(TweenAnimation, OperationsRestartStopAndFinishAndItsEndRunsTheCalls) {
  Scene s(R"({"kind": "MoveLocal", "to": [10, 2, 0], "playOnStart": false})");
  auto* counter = s.thing->addComponent<Counter>();
  s.anim->onComplete.add(counter, "Count");
  s.run(0.5f);
  EXPECT_EQ(s.at().x, 1) << "waits to be played";
  s.anim->Play();
  s.run(0.5f);
  EXPECT_NEAR(s.at().x, 5.5f, kTol);
  s.anim->Play();  // over, from where it is
  s.run(0.5f);
  EXPECT_NEAR(s.at().x, 7.75f, kTol);
  s.anim->Kill();
  s.run(1);
  EXPECT_NEAR(s.at().x, 7.75f, kTol);
  EXPECT_EQ(counter->ends, 0);
  s.anim->Play();
  s.anim->Complete();
  EXPECT_EQ(s.at().x, 10);
  EXPECT_EQ(counter->ends, 1);

  s.anim->Play();
  const Tween running = s.anim->tween();
  s.anim->destroy();
  s.run(0.1f);
  EXPECT_FALSE(running.active()) << "it goes with its component";
}

TEST(TweenAnimation, AnEntrancePlaysFromItsStartEveryTimeItsObjectIsShown) {
  Scene s(R"({"kind": "Scale", "hasFrom": true, "from": [5, 5, 1], "to": [1, 1, 1], "playOnStart": false,
              "playOnEnable": true})");
  auto scale = [&] { return s.thing->transform().localScale().x; };
  s.run(0.5f);
  EXPECT_NEAR(scale(), 3, kTol) << "shown once, as it entered the scene";
  s.run(0.6f);
  EXPECT_EQ(scale(), 1);
  s.thing->setActive(false);
  s.run(0.5f);
  s.thing->setActive(true);
  s.run(0.5f);
  EXPECT_NEAR(scale(), 3, kTol) << "again from its start, not from where the last one ended";

  // A fade's start is the alpha of its graphic.
  Scene f(R"({"kind": "Fade", "hasFrom": true, "from": [0, 0, 0], "to": [1, 0, 0]})");
  f.run(0.5f);
  EXPECT_NEAR(f.thing->getComponent<SpriteRenderer>()->color.a, 0.5f, 0.02f);
}

TEST(TweenAnimation, NothingToTweenIsLoggedAndNamesAreChecked) {
  Scene s(R"({"kind": "Color"})");
  s.thing->getComponent<SpriteRenderer>()->destroy();
  s.run(0.1f);
  s.anim->Play();
  ASSERT_FALSE(s.engine.log().lines().empty());
  EXPECT_NE(s.engine.log().lines().back().find("has nothing to tween"), std::string::npos);
  EXPECT_THROW(Scene(R"({"kind": "Wobble"})"), ContentError);
}

}  // namespace
