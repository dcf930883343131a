/*
 * Turns the screen's aspect into camera size and popup spacing; the gap lookup relies on Round
 * having been applied first.
 */
#include "game/core/Utils.h"

#include <cmath>

#include "engine/render/Screen.h"

namespace Kaveli::Quarn {

float Utils::GetCurrentScreenAspect(const engine::Engine& engine) {
  return Round(engine::screenOf(engine).aspect(), 2);
}

float Utils::Round(float value, int digits) {
  // For 1080 x 1920, 0.5625 becomes 56.25, then 56, then 0.56. Ties go to the even neighbour: with
  // 0 digits, 2.5 gives 2 and 3.5 gives 4.
  const float scale = std::pow(10.0f, static_cast<float>(digits));
  const float s = value * scale;
  const double sd = static_cast<double>(s);
  double whole = 0;
  const double fraction = std::modf(sd, &whole);
  double result;
  const bool wholeOdd = std::fmod(whole, 2.0) != 0;
  if (sd >= 0) {
    if (fraction == 0.5)
      result = wholeOdd ? whole + 1 : whole;
    else
      result = std::floor(sd + 0.5);
  } else {
    if (fraction == -0.5)
      result = wholeOdd ? whole - 1 : whole;
    else
      result = std::ceil(sd - 0.5);
  }
  return static_cast<float>(result / static_cast<double>(scale));
}

float Utils::CalculateOrthographicSize(float screenAspect, float ppu) {
  // At 100 ppu, aspect 0.5 gives 10.8 against 11.4, so width decides; at 0.45 it gives 12, and
  // height caps it at 11.4.
  const float a = static_cast<float>(MAX_BACKGROUND_WIDTH) / (2.0f * ppu * screenAspect);
  const float b = static_cast<float>(MAX_BACKGROUND_HEIGHT) / (2.0f * ppu);
  return a < b ? a : b;
}

float Utils::GetBannerOptionsGapYForAspect(float r) {
  if (r < ASPECT_RATIO_FULL_HD) return CHOOSE_STAGE_OPTION_GAP_Y_LONG;
  // Exact equality needs the rounded aspect; a raw 0.5625 would fall through to the last case.
  if (r == ASPECT_RATIO_FULL_HD) return CHOOSE_STAGE_OPTION_GAP_Y_HD;
  return CHOOSE_STAGE_OPTION_GAP_Y_BOLD;
}

float Utils::GetBannerOptionsGapY(const engine::Engine& engine) {
  return GetBannerOptionsGapYForAspect(GetCurrentScreenAspect(engine));
}

}  // namespace Kaveli::Quarn
