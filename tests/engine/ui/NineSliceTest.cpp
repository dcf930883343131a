// Sliced images: the corners keep their size whatever the rectangle, the edges stretch along their length and
// the centre both ways; the border comes from content.

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "tests/engine/reflect/ReadFields.h"
#include "tests/engine/ui/UiKit.h"

namespace {

using namespace engine;

// 30 x 30 pixels with a 10 pixel border: red corners, green edges, a blue centre.
std::shared_ptr<Sprite> framePicture() {
  std::vector<uint8_t> px(30 * 30 * 4);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 30; ++x) {
      const int edges = (x < 10 || x >= 20) + (y < 10 || y >= 20);
      uint8_t* p = &px[(static_cast<size_t>(y) * 30 + x) * 4];
      p[0] = edges == 2 ? 255 : 0;
      p[1] = edges == 1 ? 255 : 0;
      p[2] = edges == 0 ? 255 : 0;
      p[3] = 255;
    }
  return Sprite::fromPixels(30, 30, std::move(px));
}

struct Probe {
  int dx, dy;  // pixels from the image's lower left corner, y up
  char colour;
};

struct SliceCase {
  const char* name;
  Vec2 size;
  bool fillCenter;
  float borderScale;
  std::vector<Probe> probes;
};

class NineSlice : public ::testing::TestWithParam<SliceCase> {};

// The scaler's factor is 1 at 1080 x 1920, so one reference unit is one pixel.
TEST_P(NineSlice, CornersKeepTheirSize) {
  const SliceCase& c = GetParam();
  uikit::Kit kit;
  kit.engine.scene().createObject("Camera")->addComponent<Camera>()->backgroundColor = {0, 0, 0, 1};
  ui::Image* img = kit.box(kit.canvas(), "Frame", {0, 0}, c.size);
  img->sprite.ptr = framePicture();
  img->type = ui::ImageType::Sliced;
  img->border = {10, 10, 10, 10};
  img->fillCenter = c.fillCenter;
  img->borderScale = c.borderScale;
  kit.engine.frame();

  std::vector<uint8_t> px;
  int w = 0, h = 0;
  ASSERT_TRUE(renderOffscreen(kit.engine, px, w, h));
  const int left = 540 - static_cast<int>(c.size.x / 2), bottom = 960 - static_cast<int>(c.size.y / 2);
  for (const Probe& p : c.probes) {
    const uint8_t* at = &px[(static_cast<size_t>(h - 1 - (bottom + p.dy)) * w + left + p.dx) * 4];
    const char seen = at[0] > 200 ? 'r' : at[1] > 200 ? 'g' : at[2] > 200 ? 'b' : '.';
    EXPECT_EQ(seen, p.colour) << "at " << p.dx << ", " << p.dy;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NineSlice,
    ::testing::Values(
        // Wide and low: 10 pixel corners at every end, long edges, a wide centre.
        SliceCase{"Stretched",
                  {300, 120},
                  true,
                  1,
                  {{4, 4, 'r'},
                   {6, 115, 'r'},
                   {295, 4, 'r'},
                   {295, 115, 'r'},
                   {14, 4, 'g'},
                   {286, 115, 'g'},
                   {4, 60, 'g'},
                   {150, 60, 'b'},
                   {14, 14, 'b'}}},
        SliceCase{"HollowFrame", {300, 120}, false, 1, {{4, 4, 'r'}, {150, 4, 'g'}, {150, 60, '.'}}},
        SliceCase{"LargerCorners", {300, 120}, true, 2, {{15, 15, 'r'}, {15, 60, 'g'}, {25, 60, 'b'}}},
        // Smaller than two corners: they shrink alike and meet in the middle, edges and centre gone.
        SliceCase{"TooSmall", {12, 12}, true, 1, {{2, 2, 'r'}, {9, 9, 'r'}, {2, 9, 'r'}, {9, 2, 'r'}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NineSliceBorder, ReadsOneNumberOrItsSidesAndNamesFaults) {
  auto read = [](const char* text) {
    ui::Image img;
    quarn_test::readFields(img, "Popup.json", text);
    return img;
  };
  const ui::Image all = read(R"({"type": "Sliced", "border": 24})");
  EXPECT_EQ(all.type, ui::ImageType::Sliced);
  EXPECT_EQ(all.border, (ui::SliceBorder{24, 24, 24, 24}));
  EXPECT_EQ(read(R"({"border": {"left": 8, "top": 4}})").border, (ui::SliceBorder{8, 0, 0, 4}));

  quarn_test::expectContentFaults(
      read,
      {
          {R"({"border": {"lft": 8}})", "Popup.json: border.lft: unknown side 'lft'"},
          {R"({"border": -1})", "Popup.json: border: a border cannot be negative"},
          {R"({"border": [1, 2]})", "Popup.json: border: expected a border"},
          {R"({"type": "Slicd"})", "Popup.json: type: unknown name 'Slicd' (one of Simple, Filled, Sliced)"},
      });
}

}  // namespace
