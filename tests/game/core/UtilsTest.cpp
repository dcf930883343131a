/*
 * Checks the screen arithmetic of Utils with tables of worked values: rounding, the aspect and
 * banner gap read from the engine's Screen service, and the camera size for a ratio.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Core.h"
#include "engine/render/Screen.h"
#include "game/core/Utils.h"

namespace {

using Kaveli::Quarn::Utils;

// Values such as 0.125 and 2.5 are exact in binary and so true ties: 0.125 goes to 0.12 because 2
// is even, 0.375 to 0.38.
TEST(Utils, RoundTiesToEven) {
  struct Case {
    float value;
    int digits;
    float expected;
  } cases[] = {
      {0.125f, 2, 0.12f},
      {0.375f, 2, 0.38f},
      {-0.125f, 2, -0.12f},
      {-0.375f, 2, -0.38f},
      {2.5f, 0, 2.0f},
      {3.5f, 0, 4.0f},
      {-2.5f, 0, -2.0f},
      {-3.5f, 0, -4.0f},
      {0.126f, 2, 0.13f},
      {-0.126f, 2, -0.13f},
      {1080.0f / 1920.0f, 2, 0.56f},
      {1080.0f / 2340.0f, 2, 0.46f},
      {1536.0f / 2048.0f, 2, 0.75f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(Utils::Round(c.value, c.digits), c.expected);  // the very same float, not merely close
  }
}

TEST(Utils, AspectAndBannerGapFollowTheScreen) {
  struct Case {
    int w, h;
    float aspect, gap;
  } cases[] = {{1080, 1920, 0.56f, 20.0f},
               {1080, 2340, 0.46f, 40.0f},
               {1536, 2048, 0.75f, 10.0f},
               {720, 1280, 0.56f, 20.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    engine::Engine e;
    // Set before the calls below, which find the screen through the engine.
    e.setService<engine::Screen>(std::make_shared<engine::Screen>(c.w, c.h));
    EXPECT_EQ(Utils::GetCurrentScreenAspect(e), c.aspect);
    EXPECT_EQ(Utils::GetBannerOptionsGapY(e), c.gap);
  }
}

TEST(Utils, OrthographicSizeTakesTheSmallerOfWidthAndHeightTerms) {
  // 1080 / 112 is about 9.64, below 11.4. At 0.46 the width term is 1080 / 92, about 11.74, so
  // 11.4 wins.
  EXPECT_FLOAT_EQ(Utils::CalculateOrthographicSize(0.56f, 100), 1080.0f / 112.0f);
  EXPECT_FLOAT_EQ(Utils::CalculateOrthographicSize(0.46f, 100), 11.4f);
  // Right at the narrowest supported ratio the two terms meet.
  EXPECT_NEAR(Utils::CalculateOrthographicSize(Utils::MIN_SUPPORT_RATIO, 100), 11.4f, 1e-4f);
}

}  // namespace
