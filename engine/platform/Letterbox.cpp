/*
 * Works out the bars around a fixed-shape view and maps window points into that view, with sizes
 * clamped so that no division meets zero.
 */
#include "engine/platform/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

float startAspect(int width, int height, float maxAspect) {
  const float aspect = static_cast<float>(std::max(width, 1)) / static_cast<float>(std::max(height, 1));
  return maxAspect > 0 && aspect > maxAspect ? maxAspect : aspect;
}

ViewRect fitAspect(int width, int height, float aspect) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  // Written as a negation so that NaN also takes the whole area.
  if (!(aspect > 0)) return {0, 0, width, height};
  ViewRect v;
  // Within half a pixel of the area's width counts as its width, so the shape it started in fills it exactly.
  const float wideAt = static_cast<float>(height) * aspect;
  // A 1920 x 1080 area at aspect 0.5625 gives 607.5, so the view is 608 wide and starts at x =
  // 656.
  if (wideAt + 0.5f < static_cast<float>(width)) {
    v.h = height;
    v.w = std::max(1, static_cast<int>(std::lround(wideAt)));
  } else {
    v.w = width;
    // The half-pixel allowance can round the height past the area, so it is capped.
    v.h = std::min(height, std::max(1, static_cast<int>(std::lround(static_cast<float>(width) / aspect))));
  }
  v.x = (width - v.w) / 2;
  v.y = (height - v.h) / 2;
  return v;
}

Vec2 windowToScreen(float x, float y, int windowW, int windowH, int outputW, int outputH,
                    const ViewRect& view) {
  const float kx = static_cast<float>(outputW) / static_cast<float>(std::max(windowW, 1));
  const float ky = static_cast<float>(outputH) / static_cast<float>(std::max(windowH, 1));
  return {x * kx - static_cast<float>(view.x),
          static_cast<float>(view.h) - (y * ky - static_cast<float>(view.y))};
}

}  // namespace engine
