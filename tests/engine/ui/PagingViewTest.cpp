/*
 * Drives a three-page view through a headless engine and checks which page indices it reports once
 * movement has ended. A helper builds the scene, records the reports and runs enough frames for a
 * snap to finish, while the tests ask for pages by index, by step or by swipe. A request that ends
 * on the same page still gives a report, so the expected lists hold repeats. Without looping, an
 * index out of range stops at the nearest end; with looping it wraps. Frames must run after a
 * request before its report can be read.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/ui/UiKit.h"

namespace {

using namespace engine;
using uikit::Kit;

// A full-screen paging view with three pages and a record of every settled index.
struct Pages {
  explicit Pages(bool loop) {
    Object* canvas = kit.canvas();
    Object* v = kit.box(canvas, "View", {0, 0}, {1080, 1920}, {0, 0, 0, 0.01f})->objectPtr();
    view = v->addComponent<ui::PagingView>();
    view->loop = loop;
    Object* content = v->createChild("Content");
    content->addComponent<ui::RectTransform>();
    for (int i = 0; i < 3; ++i) {
      // Pages are made elsewhere and handed over, as the level list does.
      Object* page = kit.box(canvas, "Page" + std::to_string(i), {0, 0}, {10, 10})->objectPtr();
      view->addPage(*page);
    }
    // The listener captures this, so a Pages object has to stay where it was built. It is added
    // before the first frame, so the expected lists also show that starting up reports nothing.
    view->addSettledListener([this](int p) { settled.push_back(p); });
    kit.engine.frame();
  }
  // Lets a snap run out.
  void settle() { kit.engine.frames(30); }

  Kit kit;
  ui::PagingView* view = nullptr;
  std::vector<int> settled;
};

struct MoveCase {
  const char* name;
  bool loop;
  std::vector<int> moves;  // page indices asked for, in turn; 100 = next, -100 = previous
  std::vector<int> reported;
};

class PagingMoves : public ::testing::TestWithParam<MoveCase> {};

TEST_P(PagingMoves, ReportsTheSettledIndexModuloThePageCount) {
  const MoveCase& c = GetParam();
  Pages p(c.loop);
  ASSERT_EQ(p.view->pageCount(), 3);
  for (int m : c.moves) {
    if (m == 100)
      p.view->nextPage();
    else if (m == -100)
      p.view->previousPage();
    else
      p.view->goToPage(m);
    // Settling after every request keeps the moves apart, so that each one adds its own entry to
    // the record.
    p.settle();
  }
  EXPECT_EQ(p.settled, c.reported);
  // Uses the last expected entry, so a case must list at least one report.
  EXPECT_EQ(p.view->settledPage(), c.reported.back());
  // The page reported is the page in view.
  Object* shown = p.view->page(c.reported.back());
  // 540 is the middle of the 1080-wide screen, where the settled page has to stand.
  EXPECT_NEAR(shown->getComponent<ui::RectTransform>()->worldCenter().x, 540, 0.5);
}

// With three pages and looping, -4 gives 2 (-4 = -2 * 3 + 2) and 7 gives 1 (7 = 2 * 3 + 1), after
// which two steps forward give 2 and 0. Without looping, 7 stops at 2, and a further step stays
// there but reports 2 again.
INSTANTIATE_TEST_SUITE_P(Moves, PagingMoves,
                         ::testing::Values(MoveCase{"InRange", false, {2, 1}, {2, 1}},
                                           MoveCase{"SamePageStillReports", false, {0}, {0}},
                                           MoveCase{"NegativeStopsAtTheFirst", false, {-1, -100}, {0, 0}},
                                           MoveCase{"PastTheEndStopsAtTheLast", false, {7, 100}, {2, 2}},
                                           MoveCase{"LoopPreviousFromTheFirst", true, {-100}, {2}},
                                           MoveCase{"LoopNextFromTheLast", true, {2, 100}, {2, 0}},
                                           MoveCase{"LoopFarNegative", true, {-4}, {2}},
                                           MoveCase{"LoopPastTheEnd", true, {7, 100, 100}, {1, 2, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PagingView, SnapIsAnimatedAndReportsOnlyWhenSettled) {
  Pages p(false);
  p.view->goToPage(2);
  // A single frame starts the snap but must not end it. Positions are counted in pages, so the
  // view is then strictly between 0 and 2.
  p.kit.engine.frame();
  EXPECT_TRUE(p.view->isMoving());
  EXPECT_GT(p.view->position(), 0.0f);
  EXPECT_LT(p.view->position(), 2.0f);
  EXPECT_TRUE(p.settled.empty());
  p.settle();
  EXPECT_EQ(p.settled, (std::vector<int>{2}));
  EXPECT_FLOAT_EQ(p.view->position(), 2.0f);
}

TEST(PagingView, SwipeTurnsThePageOnReleaseOrSnapsBack) {
  Pages p(false);
  InputSystem& in = p.kit.input();
  // A third of the screen to the left: the next page.
  in.pointerDown({800, 900});
  in.pointerMove({600, 900});
  in.pointerMove({440, 900});
  // The drag has to show before the release: 800 - 440 = 360 pixels to the left is a third of a
  // page.
  p.kit.engine.frame();
  EXPECT_NEAR(p.view->position(), 360.0f / 1080.0f, 1e-3);  // follows the finger
  in.pointerUp({440, 900});
  p.settle();
  EXPECT_EQ(p.settled, (std::vector<int>{1}));

  // A short swipe to the right snaps back to the same page.
  in.pointerDown({400, 900});
  // 50 of 1080 pixels is too little to turn the page; the 300 pixels of the last swipe are enough.
  in.pointerMove({450, 900});
  in.pointerUp({450, 900});
  p.settle();
  EXPECT_EQ(p.settled, (std::vector<int>{1, 1}));

  // A swipe to the right past the threshold goes back a page.
  in.pointerDown({300, 900});
  in.pointerMove({600, 900});
  in.pointerUp({600, 900});
  p.settle();
  EXPECT_EQ(p.settled, (std::vector<int>{1, 1, 0}));
}

TEST(PagingView, ArrowsFadeWhileThereIsNoPageTheirWay) {
  struct Case {
    const char* what;
    bool loop;
    int pages, goTo;
    float previous, next;  // the arrows' alpha once settled
  };
  const std::vector<Case> cases{
      {"first page", false, 3, 0, 0.35f, 1},     {"middle page", false, 3, 1, 1, 1},
      {"last page", false, 3, 2, 1, 0.35f},      {"a single page", false, 1, 0, 0.35f, 0.35f},
      {"looping, first page", true, 3, 0, 1, 1}, {"looping, a single page", true, 1, 0, 0.35f, 0.35f},
  };
  for (const Case& c : cases) {
    Pages p(c.loop);
    // The index stays the same on purpose: with one page wanted, page 1 is destroyed and the
    // former page 2 is then expected at index 1.
    for (int i = c.pages; i < 3; ++i) p.view->page(c.pages)->destroy();
    p.kit.engine.frame();
    Object* canvas = p.kit.canvas();
    Object* previous = p.kit.box(canvas, "Previous", {0, 0}, {100, 100})->objectPtr();
    Object* next = p.kit.box(canvas, "Next", {0, 0}, {100, 100})->objectPtr();
    previous->addComponent<ui::CanvasGroup>();
    next->addComponent<ui::CanvasGroup>();
    p.view->previousArrow = previous;
    p.view->nextArrow = next;
    // Asked for even when the view is already on that page, so that the arrows are set before
    // their alpha is read.
    p.view->goToPage(c.goTo);
    p.settle();
    EXPECT_FLOAT_EQ(previous->getComponent<ui::CanvasGroup>()->alpha, c.previous) << c.what;
    EXPECT_FLOAT_EQ(next->getComponent<ui::CanvasGroup>()->alpha, c.next) << c.what;
  }
}

}  // namespace
