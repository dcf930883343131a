#pragma once
// Backends, chosen once at start-up. Both install the screen, the draw pass, pointer input, fonts and the
// sprite and sound loaders as engine services; they differ in where pictures and sound go.
//
//   headless: no window, no sound device; the screen is a fixed size (1080 x 1920 by default); nothing is
//   painted
//             until a screenshot is asked for; sound sources keep their play state by the clock.
//   SDL:      a phone-shaped, resizable window (540 x 960 by default) painted every frame, mouse and touch
//   input,
//             sound through SDL_mixer (silently none when no device opens). The screen is the game's view of
//             the window, which keeps the shape the game started in.
//
// Screenshots paint the current frame offscreen, with the same drawing code as the window, at the screen's
// size.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

struct HeadlessOptions {
  int width = 1080;
  int height = 1920;
};

struct SdlOptions {
  int width = 540;
  int height = 960;
  std::string title = "Quarn";
  bool resizable = true;
  bool vsync = true;
  bool audio = true;
  bool softwareRenderer = false;  // paint with SDL's software renderer (no graphics driver needed)
  // The widest shape (width / height) the game is laid out for; a wider window shows bars at the sides. The
  // game keeps the shape it starts in: a resized window shows it as large as fits, with bars (Letterbox.h).
  float maxAspect = 0;  // 0: any
  std::string icon;     // the window's icon, a sprite of the content ("UI/AppIcon"); none when empty
};

class Platform {
 public:
  virtual ~Platform() = default;
  virtual bool headless() const = 0;
  // The window was closed (never, headless).
  virtual bool quitRequested() const = 0;
  // Runs frames until the window closes (or `maxFrames` have run, when positive): real frame times with a
  // window, exactly 1/60 s per frame headless.
  virtual void run(Engine& engine, int maxFrames = -1) = 0;
};

Platform& installHeadlessPlatform(Engine& engine, HeadlessOptions options = {});
// Throws std::runtime_error when no window can be opened.
Platform& installSdlPlatform(Engine& engine, SdlOptions options = {});
// Services both platforms install (the screen, the draw pass, input, the interface, fonts, loaders); used by
// each of them.
void installPresentationServices(Engine& engine, int width, int height);

// Paints the current frame offscreen. RGBA bytes, top row first.
bool renderOffscreen(Engine& engine, std::vector<uint8_t>& rgba, int& width, int& height);
// Paints the current frame offscreen and writes it as PNG; false on failure, with the reason in `error`, or
// in a line of the log when `error` is null. A file that could not be written whole is removed.
bool saveScreenshot(Engine& engine, const std::string& pngPath, std::string* error = nullptr);

}  // namespace engine
