#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/ui/UiKit.h"
#include "tests/support/TempDir.h"

namespace {

using namespace engine;
using uikit::Kit;

struct Pixels {
  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  // Screen coordinates: origin lower left.
  Color at(int x, int y) const {
    const uint8_t* p = &rgba[(static_cast<size_t>(h - 1 - y) * w + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
  }
};

::testing::AssertionResult near(Color got, Color want) {
  const float e = 0.03f;
  if (std::abs(got.r - want.r) < e && std::abs(got.g - want.g) < e && std::abs(got.b - want.b) < e)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << got.r << ", " << got.g << ", " << got.b << "), want ("
                                       << want.r << ", " << want.g << ", " << want.b << ")";
}

Object* spriteAt(Kit& kit, Object* parent, const char* name, Vec3 pos, Color color, int order) {
  Object* o = parent ? parent->createChild(name) : kit.engine.scene().createObject(name);
  o->transform().setLocalPosition(pos);
  auto* sr = o->addComponent<SpriteRenderer>();
  sr->sprite.ptr = Sprite::solid(100, 100, {1, 1, 1, 1});  // one world unit at 100 pixels per unit
  sr->color = color;
  sr->sortingOrder = order;
  return o;
}

const Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kGreen{0, 1, 0, 1}, kYellow{1, 1, 0, 1};

// A 1080 x 1920 screen through a camera of half-height 5: one world unit is 192 pixels, the origin at the
// centre.
TEST(Screenshot, SpritesLandWhereTheCameraPutsThemInSortingOrder) {
  Kit kit(1080, 1920, QUARN_SOURCE_DIR "/tests/fixtures/present");
  Object* camObj = kit.engine.scene().createObject("Camera");
  auto* cam = camObj->addComponent<Camera>();
  cam->orthographicSize = 5;
  cam->backgroundColor = {0, 0, 0, 1};

  // Higher order on top, though it comes first in the hierarchy.
  spriteAt(kit, nullptr, "Top", {0, 0, 0}, kRed, 2);
  spriteAt(kit, nullptr, "Under", {0.5f, 0, 0}, kBlue, 1);
  // A sorting group draws its subtree as one entry at its own order: its low-order child still covers
  // order 3.
  Object* group = kit.engine.scene().createObject("Group");
  group->addComponent<SortingGroup>()->sortingOrder = 4;
  group->transform().setLocalPosition({0, 2, 0});
  spriteAt(kit, group, "InGroup", {0, 0, 0}, kGreen, -10);
  spriteAt(kit, nullptr, "Outside", {0.5f, 2, 0}, kYellow, 3);
  // A sprite from an SVG file, flipped, to the right.
  Object* ball = kit.engine.scene().createObject("Ball");
  ball->transform().setLocalPosition({2, -2, 0});
  auto* br = ball->addComponent<SpriteRenderer>();
  br->sprite.ptr = kit.engine.assets().load<Sprite>("Ball");
  ASSERT_EQ(br->sprite->width, 100);
  kit.engine.frame();

  Pixels px;
  ASSERT_TRUE(renderOffscreen(kit.engine, px.rgba, px.w, px.h));
  ASSERT_EQ(px.w, 1080);
  ASSERT_EQ(px.h, 1920);
  EXPECT_TRUE(near(px.at(540, 960), kRed));          // the overlap: order 2 over order 1
  EXPECT_TRUE(near(px.at(540 + 150, 960), kBlue));   // only the blue one reaches here
  EXPECT_TRUE(near(px.at(540, 960 + 384), kGreen));  // the group wins the overlap
  EXPECT_TRUE(near(px.at(540 + 150, 960 + 384), kYellow));
  EXPECT_TRUE(
      near(px.at(540 + 384, 960 - 384), {0x20 / 255.0f, 0xc0 / 255.0f, 0x40 / 255.0f, 1}));  // ball centre
  EXPECT_TRUE(
      near(px.at(540 + 384 + 94, 960 - 384 + 94), {0, 0, 0, 1}));  // outside the circle, in its square
  EXPECT_TRUE(near(px.at(50, 50), {0, 0, 0, 1}));

  // The camera maps both ways.
  const Vec3 s = cam->worldToScreen({2, -2, 0});
  EXPECT_FLOAT_EQ(s.x, 540 + 384);
  EXPECT_FLOAT_EQ(s.y, 960 - 384);
  const Vec3 w = cam->screenToWorld(s);
  EXPECT_NEAR(w.x, 2, 1e-4);
  EXPECT_NEAR(w.y, -2, 1e-4);
}

TEST(Screenshot, InterfaceDrawsOverTheWorldWithFillAndGroupAlpha) {
  Kit kit;
  kit.engine.scene().createObject("Camera")->addComponent<Camera>()->backgroundColor = {0, 0, 0, 1};
  spriteAt(kit, nullptr, "World", {0, 0, 0}, kRed, 100);
  Object* canvas = kit.canvas();
  // Half filled from the left: the right half shows the world beneath.
  ui::Image* bar = kit.box(canvas, "Bar", {0, 0}, {400, 100}, kBlue);
  bar->type = ui::ImageType::Filled;
  bar->fillMethod = ui::FillMethod::Horizontal;
  bar->fillAmount = 0.5f;
  // A box at half alpha through its canvas group, over black.
  Object* faded = canvas->createChild("Faded");
  faded->addComponent<ui::RectTransform>();
  faded->addComponent<ui::CanvasGroup>()->alpha = 0.5f;
  kit.box(faded, "Box", {0, 600}, {100, 100}, {1, 1, 1, 1});
  kit.engine.frame();

  Pixels px;
  ASSERT_TRUE(renderOffscreen(kit.engine, px.rgba, px.w, px.h));
  EXPECT_TRUE(near(px.at(540 - 50, 960), kBlue));
  EXPECT_TRUE(near(px.at(540 + 50, 960), kRed));
  EXPECT_TRUE(near(px.at(540, 960 + 600), {0.5f, 0.5f, 0.5f, 1}));

  // A folder of this run's own: test runs of other builds go on beside this one.
  const quarn_test::TempDir dir("screenshot");
  const std::string file = (dir.path() / "screenshot.png").string();
  ASSERT_TRUE(saveScreenshot(kit.engine, file));
  SDL_Surface* back = IMG_Load(file.c_str());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->w, 1080);
  EXPECT_EQ(back->h, 1920);
  SDL_FreeSurface(back);
}

}  // namespace

namespace {

using namespace engine;

// Calls the immediate-mode label during its steps while `show` is set.
class LabelMaker : public Component {
  QUARN_COMPONENT(LabelMaker)
 public:
  bool show = true;
  void onStep() override {
    if (show) ui::label(engine(), {0, 0, 1080, 120}, "16.7 ms (60 fps)", {80, {1, 1, 0, 1}});
  }
};

int yellowPixels(Engine& e, int x0, int y0, int x1, int y1) {  // a box measured from the upper left
  std::vector<uint8_t> px;
  int w = 0, h = 0;
  if (!renderOffscreen(e, px, w, h)) return -1;
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
      if (p[0] > 200 && p[1] > 200 && p[2] < 60) ++n;
    }
  return n;
}

TEST(Screenshot, ImmediateLabelLastsOneFrameAndRadialFillSweepsClockwise) {
  uikit::Kit kit;
  kit.engine.scene().createObject("Camera")->addComponent<Camera>()->backgroundColor = {0, 0, 0, 1};
  auto* maker = kit.engine.scene().createObject("Overlay")->addComponent<LabelMaker>();
  // A quarter of a radial fill from the bottom, clockwise: the lower left quadrant.
  Object* canvas = kit.canvas();
  ui::Image* dial = kit.box(canvas, "Dial", {0, 0}, {400, 400}, {1, 1, 0, 1});
  dial->type = ui::ImageType::Filled;
  dial->fillMethod = ui::FillMethod::Radial360;
  dial->fillAmount = 0.25f;
  kit.engine.frame();

  EXPECT_GT(yellowPixels(kit.engine, 0, 0, 1080, 120), 200) << "the label's text is drawn";
  EXPECT_GT(yellowPixels(kit.engine, 540 - 150, 960 + 100, 540 - 100, 960 + 150), 2000);  // lower left
  EXPECT_EQ(yellowPixels(kit.engine, 540 + 100, 960 + 100, 540 + 150, 960 + 150), 0);     // lower right
  EXPECT_EQ(yellowPixels(kit.engine, 540 - 150, 960 - 150, 540 - 100, 960 - 100), 0);     // upper left

  maker->show = false;
  kit.engine.frame();
  EXPECT_EQ(yellowPixels(kit.engine, 0, 0, 1080, 120), 0) << "a label not asked for again is gone";
}

}  // namespace

namespace {

using namespace engine;

// A picture of four coloured quarters: red upper left, green upper right, blue lower left, yellow lower
// right.
std::shared_ptr<Sprite> quarters() {
  std::vector<uint8_t> px(100 * 100 * 4);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) {
      uint8_t* p = &px[(static_cast<size_t>(y) * 100 + x) * 4];
      const bool top = y < 50, left = x < 50;
      p[0] = (top && left) || (!top && !left) ? 255 : 0;
      p[1] = (top && !left) || (!top && !left) ? 255 : 0;
      p[2] = !top && left ? 255 : 0;
      p[3] = 255;
    }
  return Sprite::fromPixels(100, 100, std::move(px));
}

struct OrientCase {
  const char* name;
  bool flipX, flipY;
  float rotation;  // degrees, counter-clockwise
  float scaleX;
  // Colours seen at the upper left, upper right, lower left and lower right of where the picture lands.
  char ul, ur, ll, lr;
};

class Orientation : public ::testing::TestWithParam<OrientCase> {};

TEST_P(Orientation, PicturesKeepTheirWayRound) {
  const OrientCase& c = GetParam();
  uikit::Kit kit;
  kit.engine.scene().createObject("Camera")->addComponent<Camera>()->backgroundColor = {0, 0, 0, 1};
  Object* o = kit.engine.scene().createObject("Picture");
  o->transform().setLocalEuler({0, 0, c.rotation});
  o->transform().setLocalScale({c.scaleX, 1, 1});
  auto* sr = o->addComponent<SpriteRenderer>();
  sr->sprite.ptr = quarters();
  sr->flipX = c.flipX;
  sr->flipY = c.flipY;
  kit.engine.frame();
  std::vector<uint8_t> px;
  int w = 0, h = 0;
  ASSERT_TRUE(renderOffscreen(kit.engine, px, w, h));
  auto colourAt = [&](int dx, int dy) {  // offsets from the centre, screen y up; one unit is 192 pixels
    const uint8_t* p = &px[(static_cast<size_t>(960 - dy) * w + 540 + dx) * 4];
    if (p[0] > 200 && p[1] > 200) return 'y';
    if (p[0] > 200) return 'r';
    if (p[1] > 200) return 'g';
    if (p[2] > 200) return 'b';
    return '.';
  };
  EXPECT_EQ(colourAt(-48, 48), c.ul);
  EXPECT_EQ(colourAt(48, 48), c.ur);
  EXPECT_EQ(colourAt(-48, -48), c.ll);
  EXPECT_EQ(colourAt(48, -48), c.lr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Orientation,
    ::testing::Values(OrientCase{"AsDrawn", false, false, 0, 1, 'r', 'g', 'b', 'y'},
                      OrientCase{"FlipX", true, false, 0, 1, 'g', 'r', 'y', 'b'},
                      OrientCase{"FlipY", false, true, 0, 1, 'b', 'y', 'r', 'g'},
                      OrientCase{"Turned90", false, false, 90, 1, 'g', 'y', 'r', 'b'},
                      OrientCase{"Turned30", false, false, 30, 1, 'r', 'g', 'b', 'y'},
                      OrientCase{"MirroredByScale", false, false, 0, -1, 'g', 'r', 'y', 'b'},
                      OrientCase{"MirroredAndTurned", false, false, 90, -1, 'r', 'b', 'g', 'y'}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
