#pragma once
// Screen metrics: pure functions of the screen's aspect ratio that size the cameras and place the stage
// choice popup on screens of different shapes. Single precision throughout, as the layouts compare these
// floats exactly.

namespace engine {
class Engine;
}

namespace Kaveli::Quarn {

class Utils {
 public:
  Utils() = delete;

  static constexpr float ASPECT_RATIO_FULL_HD = 0.56f;     // 1080 x 1920, rounded to two decimals
  static constexpr float MIN_SUPPORT_RATIO = 0.47368422f;  // 1080 / 2280, the narrowest supported screen
  static constexpr int MAX_BACKGROUND_WIDTH = 1080;        // pixels of the largest background
  static constexpr int MAX_BACKGROUND_HEIGHT = 2280;
  static constexpr float CHOOSE_STAGE_OPTION_POS_Y = 120.0f;      // lift the choice popup only above this
  static constexpr float CHOOSE_STAGE_OPTION_GAP_Y_BOLD = 10.0f;  // gap above the banner, wider screens
  static constexpr float CHOOSE_STAGE_OPTION_GAP_Y_HD = 20.0f;    // exactly the design ratio
  static constexpr float CHOOSE_STAGE_OPTION_GAP_Y_LONG = 40.0f;  // narrower (taller) screens

  // The main camera's aspect (width / height), rounded to two decimals. The game's cameras fill the screen,
  // so this is the screen's aspect.
  static float GetCurrentScreenAspect(const engine::Engine& engine);
  // `value` rounded to `digits` decimals, ties to even.
  static float Round(float value, int digits);
  // The orthographic half-height that shows the whole width of the widest background, but never more than its
  // height.
  static float CalculateOrthographicSize(float screenAspect, float ppu);
  // The gap above the banner area for the stage choice popup: 40, 20 or 10.
  static float GetBannerOptionsGapY(const engine::Engine& engine);
  static float GetBannerOptionsGapYForAspect(float aspect);
};

}  // namespace Kaveli::Quarn
