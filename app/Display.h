#pragma once
// Is there a screen to open a window on? The game opens its window only when DISPLAY or WAYLAND_DISPLAY is
// set.

namespace quarn_app {
bool displayPresent();
// SDL_VIDEODRIVER names a video driver (offscreen, dummy): `--window` may open its window there without a
// screen, as benchmarks and tests of the painted path do.
bool videoDriverChosen();
}  // namespace quarn_app
