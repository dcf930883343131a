// Copies of interface components (instantiation copies them) and the listeners registered on the original
// from code: those lambdas reach the original's world, so a copy starts without them. The designer's callback
// lists are copied and follow the copy.

#include <gtest/gtest.h>

#include "tests/engine/ui/UiKit.h"

namespace {

using namespace engine;
using uikit::Kit;

class Counter : public Component {
  QUARN_COMPONENT(Counter)
 public:
  int count = 0;
  // Publishes Count under a name, which is how the button's callback list refers to it.
  static void describe(TypeBuilder<Counter>& t) { t.op("Count", &Counter::Count); }
  void Count() { ++count; }
};

TEST(CopiedListeners, ACopiedButtonRunsItsOwnCallbacksButNotTheOriginalsListeners) {
  Kit kit;
  kit.engine.registry().add<Counter>();
  Object* canvas = kit.canvas();
  Object* panel = canvas->createChild("Panel");
  panel->addComponent<ui::RectTransform>();
  int originalListener = 0;
  ui::Button* ok = kit.button(panel, "Ok", {0, 0}, {200, 200}, &originalListener);
  auto* counter = panel->addComponent<Counter>();
  // The counter sits on the panel and not on the button, so copying the panel takes both along and
  // the copied entry can point at the copied counter.
  ok->onClick.add(counter, "Count");
  kit.engine.frame();

  Object* copy = kit.engine.scene().instantiate(*panel, canvas);
  kit.engine.frame();
  copy->find("Ok")->getComponent<ui::Button>()->click();
  EXPECT_EQ(originalListener, 0);
  EXPECT_EQ(copy->getComponent<Counter>()->count, 1) << "the copy's callback list reaches the copy";
  // The original's counter must stay at 0; an entry still pointing at the original would have
  // counted here instead.
  EXPECT_EQ(counter->count, 0);

  ok->click();
  EXPECT_EQ(originalListener, 1) << "the original keeps its listeners";
}

// Copies a view with three pages and turns only the copy, whose settling would reach the
// original's lambda if listeners were copied.
TEST(CopiedListeners, ACopiedPagingViewReportsToNoneOfTheOriginalsListeners) {
  Kit kit;
  Object* canvas = kit.canvas();
  Object* v = kit.box(canvas, "View", {0, 0}, {1080, 1920}, {0, 0, 0, 0.01f})->objectPtr();
  auto* view = v->addComponent<ui::PagingView>();
  v->createChild("Content")->addComponent<ui::RectTransform>();
  for (int i = 0; i < 3; ++i)
    view->addPage(*kit.box(canvas, "Page" + std::to_string(i), {0, 0}, {10, 10})->objectPtr());
  std::vector<int> settled;
  view->addSettledListener([&settled](int p) { settled.push_back(p); });
  kit.engine.frame();

  auto* copy = kit.engine.scene().instantiate(*v, canvas)->getComponent<ui::PagingView>();
  // Stops here if the pages did not come along, since page 2 would not exist.
  ASSERT_EQ(copy->pageCount(), 3);
  copy->goToPage(2);
  // Gives the page turn time to finish. The check that page 2 has settled shows that there was
  // something to report, so the empty list is meaningful.
  kit.engine.frames(30);
  EXPECT_EQ(copy->settledPage(), 2);
  EXPECT_TRUE(settled.empty());
}

}  // namespace
