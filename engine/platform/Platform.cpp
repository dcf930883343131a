/*
 * Registers the services a game is presented through, runs the headless frame loop and paints
 * frames offscreen. Both offscreen outputs, raw bytes and PNG, share one path: the render system
 * builds the frame, a software renderer draws it into a surface, and the caller copies or saves
 * that surface and then frees it. They fail unless the render system and font library are
 * registered, so the services must be installed first.
 */
#include "engine/platform/Platform.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/platform/Fonts.h"
#include "engine/platform/SdlPainter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
class HeadlessPlatform : public Platform {
 public:
  bool headless() const override { return true; }
  bool quitRequested() const override { return false; }
  void run(Engine& engine, int maxFrames) override {
    // With a zero or negative maxFrames this loop has no end of its own.
    for (int i = 0; maxFrames <= 0 || i < maxFrames; ++i) engine.frame();
  }
};

// Paints into a fresh RGBA surface with a software renderer; the caller frees the surface.
SDL_Surface* paintSurface(Engine& engine) {
  auto* rs = engine.service<RenderSystem>();
  auto* fonts = engine.service<FontLibrary>();
  if (!rs || !fonts) return nullptr;
  const Screen& screen = screenOf(engine);
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, screen.width(), screen.height(), 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    SDL_FreeSurface(surface);
    return nullptr;
  }
  {
    // The inner scope destroys the painter before the renderer it draws with.
    SdlPainter painter(renderer, *fonts);
    painter.paint(rs->buildFrame(), screen.width(), screen.height());
    // SDL may batch draw calls; flushing makes the pixels reach the surface before anyone reads
    // them.
    SDL_RenderFlush(renderer);
  }
  SDL_DestroyRenderer(renderer);
  return surface;
}
}  // namespace

void installPresentationServices(Engine& engine, int width, int height) {
  engine.setService(std::make_shared<Screen>(width, height));
  engine.setService(std::make_shared<FontLibrary>());
  engine.setService(std::make_shared<InputSystem>(engine));
  engine.setService(std::make_shared<RenderSystem>(engine));
  ui::installUi(engine);
  installSpriteLoader(engine);
  installAudioClipLoader(engine);
}

Platform& installHeadlessPlatform(Engine& engine, HeadlessOptions options) {
  installPresentationServices(engine, options.width, options.height);
  auto p = std::make_shared<HeadlessPlatform>();
  engine.setService<Platform>(p);
  return *p;
}

bool renderOffscreen(Engine& engine, std::vector<uint8_t>& rgba, int& width, int& height) {
  SDL_Surface* s = paintSurface(engine);
  // On failure the caller's buffer and sizes are left untouched.
  if (!s) return false;
  width = s->w;
  height = s->h;
  rgba.resize(static_cast<size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y)
    std::memcpy(&rgba[static_cast<size_t>(y) * width * 4], static_cast<uint8_t*>(s->pixels) + y * s->pitch,
                static_cast<size_t>(width) * 4);
  SDL_FreeSurface(s);
  return true;
}

bool saveScreenshot(Engine& engine, const std::string& pngPath, std::string* error) {
  auto failed = [&](const std::string& why) {
    if (error)
      *error = why;
    else
      engine.log().write("Screenshot failed: " + why);
  };
  SDL_Surface* s = paintSurface(engine);
  if (!s) {
    failed("no draw pass installed");
    return false;
  }
  // The file is closed here, not inside the PNG writer, whose close would not say that the data never reached
  // the disk (a full disk leaves an empty picture behind and calls it done).
  SDL_RWops* out = SDL_RWFromFile(pngPath.c_str(), "wb");
  bool ok = out && IMG_SavePNG_RW(s, out, 0) == 0;
  // Buffered data may be written only on closing, so a failed close turns an apparent success into
  // a failure.
  if (out && SDL_RWclose(out) != 0) ok = false;
  SDL_FreeSurface(s);
  if (!ok) {
    failed("cannot write " + pngPath + ": " + SDL_GetError());
    std::error_code ec;
    // Removal needs a file that was opened here, so a failed open leaves an existing picture
    // alone. The regular-file check keeps a device path from being deleted.
    if (out && std::filesystem::is_regular_file(pngPath, ec)) std::filesystem::remove(pngPath, ec);
  }
  return ok;
}

}  // namespace engine
