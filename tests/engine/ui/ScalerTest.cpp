#include <gtest/gtest.h>

#include "tests/engine/ui/UiKit.h"

namespace {

using namespace engine;
using uikit::Kit;

struct ScalerCase {
  int w, h;
  float match;
  float factor;  // screen pixels per reference unit
};

class Scaler : public ::testing::TestWithParam<ScalerCase> {};

// The canvas covers the screen in reference units; a stretched child covers it too, and a top-anchored bar of
// 200 units hangs from the top edge at the factor's height in pixels.
TEST_P(Scaler, SizesTheCanvasForTheScreenShape) {
  const ScalerCase& c = GetParam();
  Kit kit(c.w, c.h);
  Object* canvas = kit.canvas();
  canvas->getComponent<ui::CanvasScaler>()->matchWidthOrHeight = c.match;
  Object* full = canvas->createChild("Full");
  auto* fr = full->addComponent<ui::RectTransform>();
  fr->anchorMin = {0, 0};
  fr->anchorMax = {1, 1};
  fr->sizeDelta = {0, 0};
  Object* bar = full->createChild("Bar");
  auto* br = bar->addComponent<ui::RectTransform>();
  br->anchorMin = {0, 1};
  br->anchorMax = {1, 1};
  br->pivot = {0.5f, 1};
  br->sizeDelta = {0, 200};
  kit.engine.frame();

  EXPECT_NEAR(canvas->getComponent<ui::CanvasScaler>()->scaleFactor(), c.factor, 1e-3);
  const Vec2 size = canvas->getComponent<ui::RectTransform>()->size();
  EXPECT_NEAR(size.x, c.w / c.factor, 0.05);
  EXPECT_NEAR(size.y, c.h / c.factor, 0.05);
  const Rect whole = fr->worldRect();
  EXPECT_NEAR(whole.x, 0, 0.05);
  EXPECT_NEAR(whole.y, 0, 0.05);
  EXPECT_NEAR(whole.w, c.w, 0.05);
  EXPECT_NEAR(whole.h, c.h, 0.05);
  const Rect top = br->worldRect();
  EXPECT_NEAR(top.y + top.h, c.h, 0.05);
  EXPECT_NEAR(top.h, 200 * c.factor, 0.05);
}

INSTANTIATE_TEST_SUITE_P(Shapes, Scaler,
                         ::testing::Values(ScalerCase{1080, 1920, 0, 1},   // the reference itself
                                           ScalerCase{540, 960, 0, 0.5f},  // the default window
                                           ScalerCase{1080, 2340, 0, 1},   // a tall phone, width matched
                                           ScalerCase{1080, 2340, 1, 1.21875f},  // the same, height matched
                                           ScalerCase{1536, 2048, 1, 1.06667f},  // a tablet, height matched
                                           ScalerCase{2160, 960, 0.5f, 1}));     // log-average of 2 and 0.5

TEST(RectTransformLayout, TweenedTransformPositionIsKeptAsAnchoredPosition) {
  Kit kit;
  Object* canvas = kit.canvas();
  ui::Image* box = kit.box(canvas, "Box", {100, 0}, {50, 50});
  auto* rt = box->object().getComponent<ui::RectTransform>();
  kit.engine.frame();
  EXPECT_NEAR(rt->worldCenter().x, 640, 1e-3);
  box->object().transform().setLocalPosition({-200, 30, 0});  // as a position tween would
  kit.engine.frame();
  EXPECT_EQ(rt->anchoredPosition, (Vec2{-200, 30}));
  rt->anchoredPosition = {0, 0};  // and a designer-set position wins over a stale transform
  kit.engine.frame();
  EXPECT_NEAR(rt->worldCenter().x, 540, 1e-3);
}

// A popup's children placed in code while the popup has never shown keep their places when it opens; the
// ones left alone sit where their anchors say.
TEST(RectTransformLayout, APlaceSetBeforeTheFirstLayoutIsKept) {
  Kit kit;
  Object* popup = kit.canvas()->createChild("Popup");
  popup->setActive(false);
  popup->addComponent<ui::RectTransform>()->sizeDelta = {400, 400};
  ui::Image* placed = kit.box(popup, "Placed", {100, 0}, {50, 50});
  ui::Image* left = kit.box(popup, "Left", {0, -120}, {50, 50});
  placed->object().transform().setLocalPosition({-150, 60, 0});
  kit.engine.frame();
  popup->setActive(true);
  kit.engine.frame();
  EXPECT_EQ(placed->object().transform().localPosition(), (Vec3{-150, 60, 0}));
  EXPECT_EQ(placed->rectTransform()->anchoredPosition, (Vec2{-150, 60}));
  EXPECT_EQ(left->object().transform().localPosition(), (Vec3{0, -120, 0}));
}

TEST(LayoutGroups, PlaceChildrenInCreationOrder) {
  Kit kit;
  Object* canvas = kit.canvas();
  Object* row = kit.box(canvas, "Row", {0, 0}, {1000, 200})->objectPtr();
  auto* h = row->addComponent<ui::HorizontalLayoutGroup>();
  h->spacing = 10;
  h->childAlignment = TextAnchor::MiddleCenter;
  std::vector<ui::RectTransform*> cells;
  for (const char* n : {"A", "B", "Hidden", "C"}) {
    cells.push_back(kit.box(row, n, {0, 0}, {100, 50})->object().getComponent<ui::RectTransform>());
  }
  cells[2]->object().setActive(false);
  Object* grid = kit.box(canvas, "Grid", {0, -500}, {330, 400})->objectPtr();
  auto* g = grid->addComponent<ui::GridLayoutGroup>();
  g->cellSize = {100, 100};
  g->spacing = {10, 10};
  std::vector<ui::RectTransform*> tiles;
  for (int i = 0; i < 4; ++i)
    tiles.push_back(
        kit.box(grid, "T" + std::to_string(i), {0, 0}, {1, 1})->object().getComponent<ui::RectTransform>());
  kit.engine.frame();

  // Three active cells of 100 with spacing 10: 320 wide, centred on x = 540.
  EXPECT_NEAR(cells[0]->worldCenter().x, 540 - 110, 1e-3);
  EXPECT_NEAR(cells[1]->worldCenter().x, 540, 1e-3);
  EXPECT_NEAR(cells[3]->worldCenter().x, 540 + 110, 1e-3);
  EXPECT_NEAR(cells[3]->worldCenter().y, 960, 1e-3);
  // Three columns fit in 330; the fourth tile starts the second row, from the upper left.
  const Rect gr = grid->getComponent<ui::RectTransform>()->worldRect();
  EXPECT_NEAR(tiles[0]->worldRect().x, gr.x, 1e-3);
  EXPECT_NEAR(tiles[0]->worldRect().y + 100, gr.y + gr.h, 1e-3);
  EXPECT_NEAR(tiles[2]->worldRect().x, gr.x + 220, 1e-3);
  EXPECT_NEAR(tiles[3]->worldRect().x, gr.x, 1e-3);
  EXPECT_NEAR(tiles[3]->worldRect().y + 210, gr.y + gr.h, 1e-3);
  EXPECT_EQ(tiles[3]->size(), (Vec2{100, 100}));
}

}  // namespace
