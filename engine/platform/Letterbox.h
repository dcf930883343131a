#pragma once
// The game's area in a window of any shape. The game is laid out once for the shape it starts in, so a window
// resized to another shape shows that same shape, as large as fits and centred, with bars around it; a window
// wider than the game was ever laid out for starts with bars at the sides.

#include "engine/core/Math.h"

namespace engine {

struct ViewRect {
  int x = 0, y = 0, w = 1, h = 1;  // pixels of the window's drawable area, y down
  bool operator==(const ViewRect&) const = default;
};

// The shape (width / height) a game starting in a `width` x `height` area takes: the area's own, narrowed to
// `maxAspect` when that is positive and the area is wider.
float startAspect(int width, int height, float maxAspect);

// The largest rectangle of shape `aspect` centred in a `width` x `height` area; never empty.
ViewRect fitAspect(int width, int height, float aspect);

// A point of the window (in window points, y down) in the game's screen pixels (y up, origin at the view's
// lower left). `windowW` x `windowH` are the window's size in points, `outputW` x `outputH` its drawable
// pixels (larger on a high-density display). Points in the bars fall outside the screen.
Vec2 windowToScreen(float x, float y, int windowW, int windowH, int outputW, int outputH,
                    const ViewRect& view);

}  // namespace engine
