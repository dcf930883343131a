// An SVG picture rasterised into straight RGBA bytes: cairo draws premultiplied native-endian pixels, which
// the decoder turns in place, sixteen at a time with the odd ones at the end of a row on their own.

#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/Sprite.h"
#include "tests/support/TempDir.h"

namespace {

TEST(SpriteDecode, SvgPixelsComeOutStraightRgbaWhateverTheirAlpha) {
  quarn_test::TempDir dir("sprite-decode");
  const auto file = dir.path() / "Bands.svg";
  // 37 pixels wide (two blocks of 16 and five after them), 2 high: opaque orange, half-transparent blue, a
  // quarter-transparent green, and clear at the right end.
  std::ofstream(file) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="37" height="2">
  <rect x="0" y="0" width="10" height="2" fill="#ff8000"/>
  <rect x="10" y="0" width="10" height="2" fill="#0000ff" fill-opacity="0.5"/>
  <rect x="20" y="0" width="14" height="2" fill="#00ff00" fill-opacity="0.25"/>
</svg>)";
  const auto sprite = engine::loadSpriteFile(file.string());
  ASSERT_EQ(sprite->width, 37);
  ASSERT_EQ(sprite->height, 2);
  const auto& px = sprite->pixels();
  ASSERT_EQ(px.size(), 37u * 2 * 4);
  const struct {
    int x;
    int r, g, b, a;
  } cases[] = {{0, 255, 128, 0, 255}, {9, 255, 128, 0, 255}, {10, 0, 0, 255, 128}, {16, 0, 0, 255, 128},
               {25, 0, 255, 0, 64},   {33, 0, 255, 0, 64},   {34, 0, 0, 0, 0},     {36, 0, 0, 0, 0}};
  for (int y = 0; y < 2; ++y)
    for (const auto& c : cases) {
      const uint8_t* p = &px[(static_cast<size_t>(y) * 37 + c.x) * 4];
      const int got[4] = {p[0], p[1], p[2], p[3]}, want[4] = {c.r, c.g, c.b, c.a};
      for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(got[k], want[k], 2) << "pixel " << c.x << "," << y << " channel " << k;
    }
}

}  // namespace
