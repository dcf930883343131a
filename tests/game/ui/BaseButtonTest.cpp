// A button's press bounce: it grows by its percentage (flat in depth), comes back, and only then does what
// the button is for; presses during the bounce are lost.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Core.h"
#include "game/ui/BaseButton.h"

namespace {

using namespace engine;

class Pressed : public Component {
  QUARN_COMPONENT(Pressed)
 public:
  std::vector<double> at;
  static void describe(TypeBuilder<Pressed>& t) { t.op("Act", &Pressed::Act); }
  void Act() { at.push_back(engine().clock().time()); }
};

TEST(BaseButton, BouncesThenActsAndIgnoresPressesMeanwhile) {
  Engine engine(EngineOptions{1, true, std::string(QUARN_SOURCE_DIR) + "/tests/fixtures"});
  Object* o = engine.scene().createObject("Play");
  o->transform().setLocalScale({2, 3, 1});
  auto* button = o->addComponent<Kaveli::Quarn::BaseButton>();
  auto* pressed = engine.scene().createObject("Action")->addComponent<Pressed>();
  button->completedAnimCallback.add(pressed, "Act");
  button->percentScale = 120;

  button->ButtonClick();
  engine.frames(3);  // 0.05 s: at the top of the bounce
  EXPECT_NEAR(o->transform().localScale().x, 2.4f, 1e-4);
  EXPECT_NEAR(o->transform().localScale().y, 3.6f, 1e-4);
  EXPECT_NEAR(o->transform().localScale().z, 0, 1e-4);
  button->ButtonClick();  // lost: the bounce is running
  EXPECT_TRUE(pressed->at.empty());
  engine.frames(4);
  ASSERT_EQ(pressed->at.size(), 1u);
  EXPECT_NEAR(pressed->at[0], 0.1, 1.5 / 60) << "the action runs about 0.1 s after the press";
  EXPECT_FALSE(button->isAnimRun);
  EXPECT_NEAR(o->transform().localScale().x, 2, 1e-4);
  EXPECT_NEAR(o->transform().localScale().z, 1, 1e-4) << "back to where it rested";

  button->ButtonClick();
  engine.frames(8);
  EXPECT_EQ(pressed->at.size(), 2u);
}

}  // namespace
