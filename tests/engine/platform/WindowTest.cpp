// The window as a player meets it: its shape, the game's view of it when it is resized, where the mouse
// lands, and game time against the clock on the wall.

#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/EngineTypes.h"
#include "engine/anim/SkeletonComponents.h"
#include "engine/core/Core.h"
#include "engine/platform/Letterbox.h"
#include "engine/platform/Platform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Ui.h"

namespace {

using namespace engine;

TEST(Letterbox, TheGameKeepsItsShapeCentredInAnyWindow) {
  const struct {
    int w, h;
    float aspect;
    ViewRect view;
  } cases[] = {
      {540, 960, 540.0f / 960, {0, 0, 540, 960}},        // its own shape: the whole window
      {960, 540, 0.75f, {277, 0, 405, 540}},             // landscape: bars at the sides
      {540, 1170, 0.75f, {0, 225, 540, 720}},            // taller: bars above and below
      {1080, 1921, 1080.0f / 1920, {0, 0, 1080, 1920}},  // a pixel more is a thin bar, not a stretch
      {0, 0, 0.75f, {0, 0, 1, 1}},                       // a window with no area still has a pixel
      {800, 600, 0, {0, 0, 800, 600}},                   // no shape: the whole window
  };
  for (const auto& c : cases) EXPECT_EQ(fitAspect(c.w, c.h, c.aspect), c.view) << c.w << "x" << c.h;

  EXPECT_FLOAT_EQ(startAspect(540, 960, 0.75f), 0.5625f);
  EXPECT_FLOAT_EQ(startAspect(960, 540, 0.75f), 0.75f) << "no wider than the game is laid out for";
  EXPECT_FLOAT_EQ(startAspect(960, 540, 0), 960.0f / 540);
}

TEST(Letterbox, WindowPointsLandOnTheGamesScreenPixels) {
  const ViewRect bars{277, 0, 405, 540};
  EXPECT_EQ(windowToScreen(277, 540, 960, 540, 960, 540, bars), (Vec2{0, 0})) << "the view's lower left";
  EXPECT_EQ(windowToScreen(682, 0, 960, 540, 960, 540, bars), (Vec2{405, 540})) << "its upper right";
  EXPECT_LT(windowToScreen(100, 270, 960, 540, 960, 540, bars).x, 0) << "a bar is off the screen";
  // A high-density display: twice the pixels of the window's points.
  const ViewRect dense{0, 450, 1080, 1440};
  EXPECT_EQ(windowToScreen(270, 585, 540, 1170, 1080, 2340, dense), (Vec2{540, 720}));
}

// The last window SDL still has open: the platform keeps its own to itself.
SDL_Window* openWindow() {
  SDL_Window* last = nullptr;
  for (Uint32 id = 1; id < 1000; ++id)
    if (SDL_Window* w = SDL_GetWindowFromID(id)) last = w;
  return last;
}

struct Windowed {
  Windowed(int w, int h, std::string icon = "")
      : engine(EngineOptions{1, false, QUARN_SOURCE_DIR "/content"}) {
    registerEngineComponents(engine.registry());
    SdlOptions o;
    o.width = w;
    o.height = h;
    o.maxAspect = 0.75f;
    o.icon = std::move(icon);
    o.softwareRenderer = true;  // keeps the graphics driver's own leaks out of the sanitizer's report
    platform = &installSdlPlatform(engine, o);
    installAnimation(engine);
    root = engine.scene().instantiate(engine.resources().loadTemplate("Demo/Demo"));
    platform->run(engine, 1);
  }
  void mouse(Uint32 type, float screenX, float screenY, const ViewRect& view) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = static_cast<int>(screenX) + view.x;
    e.button.y = view.y + view.h - static_cast<int>(screenY);
    SDL_PushEvent(&e);
  }
  Engine engine;
  Platform* platform = nullptr;
  Object* root = nullptr;
};

bool windowDriver() {
  return std::getenv("SDL_VIDEODRIVER") != nullptr;
}

TEST(Window, AWideWindowShowsTheGameAtItsWidestShapeAndResizingKeepsIt) {
  if (!windowDriver()) GTEST_SKIP() << "needs a video driver (the tests set SDL_VIDEODRIVER=offscreen)";
  Windowed d(960, 540);
  EXPECT_EQ(screenOf(d.engine).width(), 405);
  EXPECT_EQ(screenOf(d.engine).height(), 540);

  SDL_Window* window = openWindow();
  ASSERT_NE(window, nullptr);
  SDL_SetWindowSize(window, 540, 1170);
  d.platform->run(d.engine, 2);
  EXPECT_EQ(screenOf(d.engine).width(), 540);
  EXPECT_EQ(screenOf(d.engine).height(), 720);

  // A press in the view reaches the button under it; one in the bar below reaches nothing.
  Vec2 at;
  ASSERT_TRUE(screenCenterOf(*d.root->find("Canvas/Press"), at));
  const ViewRect view{0, 225, 540, 720};
  auto* label = d.root->find("Canvas/Label")->getComponent<ui::Text>();
  d.mouse(SDL_MOUSEBUTTONDOWN, at.x, -100, view);
  d.mouse(SDL_MOUSEBUTTONUP, at.x, -100, view);
  d.platform->run(d.engine, 2);
  EXPECT_EQ(label->text, "Not pressed yet");
  d.mouse(SDL_MOUSEBUTTONDOWN, at.x, at.y, view);
  d.mouse(SDL_MOUSEBUTTONUP, at.x, at.y, view);
  d.platform->run(d.engine, 2);
  EXPECT_EQ(label->text, "Pressed! 按下了");
}

bool logged(Engine& engine, const std::string& start) {
  for (const std::string& line : engine.log().lines())
    if (line.rfind(start, 0) == 0) return true;
  return false;
}

TEST(Window, TheIconIsTheGamesPictureAndAMissingOneOnlyALogLine) {
  if (!windowDriver()) GTEST_SKIP() << "needs a video driver (the tests set SDL_VIDEODRIVER=offscreen)";
  {
    Windowed shipped(540, 960, "UI/AppIcon");
    EXPECT_FALSE(logged(shipped.engine, "No window icon"));
  }
  Windowed missing(540, 960, "UI/NoSuchIcon");
  EXPECT_TRUE(logged(missing.engine, "No window icon from 'UI/NoSuchIcon': "));
  EXPECT_EQ(screenOf(missing.engine).width(), 540);
}

// The window's caller runs one frame at a time; a slow frame still moves the game on by the time it took.
TEST(Window, GameTimeFollowsTheWallClockFrameByFrame) {
  if (!windowDriver()) GTEST_SKIP() << "needs a video driver (the tests set SDL_VIDEODRIVER=offscreen)";
  Windowed d(540, 960);
  const double before = d.engine.clock().time();
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
  d.platform->run(d.engine, 1);
  const double step = d.engine.clock().time() - before;
  EXPECT_GE(step, 0.055) << "a 60 ms frame is not a 1/60 s step";
  EXPECT_LE(step, 0.1) << "and a stall is at most a tenth of a second";
}

}  // namespace
