#pragma once
// Is there a screen to open a window on? The game opens its window only when DISPLAY or WAYLAND_DISPLAY is
// set.

namespace quarn_app {
bool displayPresent();
}  // namespace quarn_app
