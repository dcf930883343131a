/*
 * Reads environment variables to tell whether a window can be opened; one set to empty counts as
 * unset.
 */
#include "app/Display.h"

#include <cstdlib>
#include <initializer_list>

namespace quarn_app {

bool displayPresent() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* v = std::getenv(name); v && *v) return true;
  return false;
}

bool videoDriverChosen() {
  const char* v = std::getenv("SDL_VIDEODRIVER");
  return v && *v;
}

}  // namespace quarn_app
