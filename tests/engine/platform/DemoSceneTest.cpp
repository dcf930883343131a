#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

#include "engine/EngineTypes.h"
#include "engine/anim/SkeletonComponents.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Ui.h"

namespace {

using namespace engine;

struct Demo {
  explicit Demo(bool window) : engine(EngineOptions{1, !window, QUARN_SOURCE_DIR "/content"}) {
    registerEngineComponents(engine.registry());
    if (window) {
      SdlOptions o;
      o.softwareRenderer = true;  // keeps the graphics driver's own leaks out of the sanitizer's report
      installSdlPlatform(engine, o);
    } else {
      installHeadlessPlatform(engine);
    }
    installAnimation(engine);
    root = engine.scene().instantiate(engine.resources().loadTemplate("Demo/Demo"));
    engine.frame();
  }
  void click(const char* path) {
    Vec2 at;
    ASSERT_TRUE(screenCenterOf(*root->find(path), at)) << path;
    engine.service<InputSystem>()->click(at);
    engine.frame();
  }
  Engine engine;
  Object* root = nullptr;
};

// The demo scene headless: the ball moves, the button changes the label, the paging view turns and reports.
TEST(DemoScene, RunsHeadless) {
  Demo d(false);
  Object* ball = d.root->find("Ball");
  const float x0 = ball->transform().position().x;
  d.engine.frames(45);
  EXPECT_GT(std::abs(ball->transform().position().x - x0), 1.0f);

  auto* flag = d.root->find("Flags/Flag")->getComponent<SkeletonAnimation>();
  ASSERT_NE(flag->state(), nullptr);
  auto* wind = d.root->find("Board/Sign/Wind")->getComponent<ui::Text>();
  EXPECT_EQ(wind->text, "Calm");
  d.engine.frames(60);  // the cloth is up after 0.8 s; the wave flaps 0.8 s later
  EXPECT_EQ(flag->state()->current(0)->name(), "wave");
  EXPECT_EQ(wind->text, "Windy!");
  EXPECT_FLOAT_EQ(d.root->find("FarFlags/Flag")->transform().localScale().x, 0.55f) << "the second pose";

  // The coin flies in an arc; with the game paused it stands still, while the next-page button's glow, on
  // real time, goes on.
  Object* coin = d.root->find("Coin");
  const Vec3 c = coin->transform().position();
  const float t = (c.x + 4.6f) / 9.2f;  // its control point sits half-way across, so x goes evenly
  EXPECT_GT(t, 0.01f);
  EXPECT_NEAR(c.y, -8.2f + 2 * 4.4f * t * (1 - t), 1e-3f) << "on its arc";
  auto* glow = d.root->find("Canvas/NextPage")->getComponent<ui::Image>();
  d.engine.clock().setTimeScale(0);
  const Vec3 coinAt = coin->transform().position();
  const Color glowAt = glow->color;
  d.engine.frames(10);
  EXPECT_EQ(coin->transform().position(), coinAt);
  EXPECT_NE(glow->color, glowAt);
  d.engine.clock().setTimeScale(1);

  auto* label = d.root->find("Canvas/Label")->getComponent<ui::Text>();
  EXPECT_EQ(label->text, "Not pressed yet");
  d.click("Canvas/Press");
  EXPECT_EQ(label->text, "Pressed! 按下了");

  auto* pages = d.root->find("Canvas/Pages")->getComponent<ui::PagingView>();
  std::vector<int> settled;
  pages->addSettledListener([&](int p) { settled.push_back(p); });
  EXPECT_EQ(pages->pageCount(), 3);
  for (int i = 0; i < 3; ++i) {
    d.click("Canvas/NextPage");
    d.engine.frames(30);
  }
  EXPECT_EQ(settled, (std::vector<int>{1, 2, 2}));

  // The picture, back on the first page: sky in the corner, the first page's red card.
  pages->goToPage(0);
  d.engine.frames(30);
  std::vector<uint8_t> px;
  int w = 0, h = 0;
  ASSERT_TRUE(renderOffscreen(d.engine, px, w, h));
  auto at = [&](int x, int y) {  // from the upper left
    const uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  EXPECT_EQ(at(5, 5), (std::array<int, 3>{0x87, 0xc5, 0xe8}));
  EXPECT_EQ(at(540 - 420, 960 - 330), (std::array<int, 3>{0xe6, 0x39, 0x46}));        // the first page's card
  EXPECT_EQ(at(540 - 360, 960 + 530 - 200), (std::array<int, 3>{0x6d, 0x4c, 0x41}));  // the flag's pole

  if (const char* dir = std::getenv("QUARN_SCREENSHOT_DIR")) {
    EXPECT_TRUE(saveScreenshot(d.engine, (std::filesystem::path(dir) / "demo.png").string()));
  }
}

// The same scene in an SDL window (on SDL's offscreen video driver under test), painted every frame.
TEST(DemoScene, RunsInAWindow) {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (!driver) GTEST_SKIP() << "needs a video driver (the tests set SDL_VIDEODRIVER=offscreen)";
  Demo d(true);
  Platform* p = d.engine.service<Platform>();
  ASSERT_NE(p, nullptr);
  EXPECT_FALSE(p->headless());
  EXPECT_EQ(screenOf(d.engine).width(), 540);
  EXPECT_EQ(screenOf(d.engine).height(), 960);
  p->run(d.engine, 5);
  d.click("Canvas/Press");
  EXPECT_EQ(d.root->find("Canvas/Label")->getComponent<ui::Text>()->text, "Pressed! 按下了");
  std::vector<uint8_t> px;
  int w = 0, h = 0;
  ASSERT_TRUE(renderOffscreen(d.engine, px, w, h));
  EXPECT_EQ(w, 540);
  EXPECT_EQ(h, 960);
}

}  // namespace
