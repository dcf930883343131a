#include <gtest/gtest.h>

#include "tests/engine/ui/UiKit.h"

namespace {

using namespace engine;
using uikit::Kit;

// Stands in for a scroll view: wants drags, counts them.
class DragCatcher : public Component, public PointerHandler {
  QUARN_COMPONENT(DragCatcher)
 public:
  int drags = 0;
  bool wantsDrag() const override { return true; }
  void onEndDrag(const PointerEvent&) override { ++drags; }
};

// Wants presses; on a press, tears the whole scene down at once (as the engine's own shutdown does), taking
// every other receiver with it.
class SceneBreaker : public Component, public PointerHandler {
  QUARN_COMPONENT(SceneBreaker)
 public:
  bool wantsPress() const override { return true; }
  void onPointerDown(const PointerEvent&) override { engine().scene().shutdown(); }
};

// Receivers are held by their handles from before the first one runs: one that an earlier receiver has freed
// is skipped, never read.
TEST(Click, AReceiverFreedByAnEarlierOneIsSkipped) {
  Kit kit;
  int clicks = 0;
  ui::Button* button = kit.button(kit.canvas(), "Button", {0, 0}, {300, 300}, &clicks);
  Object& target = button->object();
  button->destroy();  // the breaker must come first on the object
  target.addComponent<SceneBreaker>();
  target.addComponent<ui::Button>()->addListener([&clicks] { ++clicks; });
  kit.engine.frame();
  kit.clickOn(target);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(kit.engine.scene().root().childCount(), 0u);
}

TEST(Click, LandsOnTheTopmostOfOverlappingButtons) {
  Kit kit;
  Object* canvas = kit.canvas();
  int below = 0, above = 0;
  kit.button(canvas, "Below", {0, 0}, {300, 300}, &below);
  kit.button(canvas, "Above", {100, 0}, {300, 300}, &above);  // later sibling: drawn last, on top
  kit.engine.frame();

  kit.input().click({540 + 20, 960});  // inside both
  kit.engine.frame();
  EXPECT_EQ(above, 1);
  EXPECT_EQ(below, 0);

  kit.input().click({540 - 120, 960});  // only inside the lower one
  kit.engine.frame();
  EXPECT_EQ(below, 1);
  EXPECT_EQ(above, 1);
}

TEST(Click, HigherCanvasSortingOrderWinsOverHierarchyOrder) {
  Kit kit;
  Object* front = kit.canvas(5, "Front");  // first in the hierarchy, drawn last by its order
  Object* back = kit.canvas(0, "Back");
  int frontClicks = 0, backClicks = 0;
  ui::Button* f = kit.button(front, "F", {0, 0}, {200, 200}, &frontClicks);
  kit.button(back, "B", {0, 0}, {200, 200}, &backClicks);
  kit.clickOn(f->object());
  EXPECT_EQ(frontClicks, 1);
  EXPECT_EQ(backClicks, 0);
}

TEST(Click, NeedsEveryEnclosingCanvasGroupInteractable) {
  Kit kit;
  Object* canvas = kit.canvas();
  int underneath = 0, clicks = 0;
  kit.button(canvas, "Underneath", {0, 0}, {400, 400}, &underneath);
  Object* outer = canvas->createChild("Outer");
  outer->addComponent<ui::RectTransform>();
  auto* outerGroup = outer->addComponent<ui::CanvasGroup>();
  Object* inner = outer->createChild("Inner");
  inner->addComponent<ui::RectTransform>();
  inner->addComponent<ui::CanvasGroup>();
  ui::Button* b = kit.button(inner, "Button", {0, 0}, {200, 200}, &clicks);
  kit.engine.frame();

  outerGroup->interactable = false;  // the button itself is interactable, its grandparent group is not
  kit.clickOn(b->object());
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(underneath, 0) << "a group that still blocks raycasts swallows the click";
  EXPECT_FALSE(b->isInteractable());

  outerGroup->blocksRaycasts = false;  // now the click goes through to what lies below
  kit.clickOn(b->object());
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(underneath, 1);

  outerGroup->interactable = true;
  outerGroup->blocksRaycasts = true;
  kit.clickOn(b->object());
  EXPECT_EQ(clicks, 1);
}

TEST(Click, NoClickWhenReleasedElsewhereOrAfterADrag) {
  Kit kit;
  Object* canvas = kit.canvas();
  int clicks = 0;
  ui::Button* b = kit.button(canvas, "Button", {0, 0}, {200, 200}, &clicks);
  // A drag handler above the button turns long moves into drags.
  auto* catcher = canvas->addComponent<DragCatcher>();
  std::vector<Object*> observed;  // what a session recorder would write down
  kit.input().setClickObserver([&](Object* target) { observed.push_back(target); });
  kit.engine.frame();
  Vec2 c;
  ASSERT_TRUE(screenCenterOf(b->object(), c));
  kit.input().pointerDown(c);
  kit.input().pointerUp({c.x + 400, c.y});  // released off the button
  kit.engine.frame();
  EXPECT_EQ(clicks, 0);

  kit.input().pointerDown(c);
  kit.input().pointerMove({c.x + 30, c.y});
  kit.input().pointerUp({c.x, c.y});  // back over the button, but it became a drag on the way
  kit.engine.frame();
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(catcher->drags, 2);  // both presses travelled past the threshold

  kit.input().pointerDown(c);
  kit.input().pointerMove({c.x + 3, c.y});  // a jitter below the drag threshold
  kit.input().pointerUp({c.x + 3, c.y});
  kit.engine.frame();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(observed, (std::vector<Object*>{&b->object()})) << "drags are not clicks";
}

TEST(Click, ButtonRunsItsCallbackListAndListenersAndShowsDisabledTint) {
  Kit kit;
  Object* canvas = kit.canvas();
  int clicks = 0;
  ui::Button* b = kit.button(canvas, "Button", {0, 0}, {200, 200}, &clicks);
  Object* target = canvas->createChild("Target");
  auto* toggled = target->addComponent<ui::Button>();  // any component with an operation will do
  b->onClick.add(toggled, "Click");
  int toggledClicks = 0;
  toggled->addListener([&] { ++toggledClicks; });
  kit.clickOn(b->object());
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(toggledClicks, 1);

  b->interactable = false;
  kit.clickOn(b->object());
  EXPECT_EQ(clicks, 1);
  auto* img = b->object().getComponent<ui::Image>();
  EXPECT_EQ(img->drawColor(), b->disabledColor);
}

}  // namespace
