// How long the painter keeps a texture nobody draws: pictures long enough that a character's blink or an idle
// action every few seconds does not upload them again, texts briefly (a rolling counter shows a new one each
// frame).

#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/platform/Fonts.h"
#include "engine/platform/SdlPainter.h"
#include "engine/render/Sprite.h"

namespace {

using namespace engine;

struct Canvas {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ~Canvas() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
};

TEST(SdlPainter, KeepsUnseenPicturesForHalfAMinuteAndUnseenTextsForTwoSeconds) {
  Canvas canvas;
  ASSERT_NE(canvas.renderer, nullptr);
  FontLibrary fonts;
  SdlPainter painter(canvas.renderer, fonts);
  const auto picture = Sprite::solid(8, 8, {1, 0, 0, 1});
  const std::string label = "42";
  DrawList shown, empty;
  const Vec2 corners[4] = {{10, 30}, {30, 30}, {30, 10}, {10, 10}};
  const Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  shown.quad(picture.get(), corners, uv, {1, 1, 1, 1}, {});
  TextDraw text;
  text.text = &label;
  text.font = "Quicksand";
  text.x = 50, text.w = 100, text.h = 50, text.pixelSize = 20;
  shown.text(text, {});

  const struct {
    int unseenFrames;
    size_t pictures, texts;
  } cases[] = {{60, 1, 1}, {300, 1, 0}, {1700, 1, 0}, {1900, 0, 0}};
  for (const auto& c : cases) {
    painter.paint(shown, 200, 100);
    const bool fontFound = painter.textTextures() == 1;
    EXPECT_EQ(painter.pictureTextures(), 1u);
    for (int i = 0; i < c.unseenFrames; ++i) painter.paint(empty, 200, 100);
    EXPECT_EQ(painter.pictureTextures(), c.pictures) << c.unseenFrames << " frames unseen";
    if (fontFound) {
      EXPECT_EQ(painter.textTextures(), c.texts) << c.unseenFrames << " frames unseen";
    }
  }
}

}  // namespace
