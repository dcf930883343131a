// Autoplay's own waits (a screen settling, giving up when there is nothing to do) against a scene of its own.

#include <gtest/gtest.h>

#include <filesystem>

#include "QuarnProcess.h"

namespace {

using namespace quarn_test;

// A paused screen stops the game clock; autoplay still gives up on a scene with nothing to press, after its
// idle limit of real time (two minutes: 7200 headless frames).
TEST(Autoplay, GivesUpOnRealTimeWhileTheGameClockStandsStill) {
  TempDir dir("autoplay-paused");
  std::filesystem::create_directories(dir / "content/Scenes");
  write(dir / "content/Scenes/Main.json", R"({
    "name": "Main",
    "children": [{"name": "Probe", "components": [{"type": "AutomationProbe", "fields": {"timeScale": 0}}]}]
  })");
  const Outcome r =
      quarn({"--headless", "--content", dir / "content", "--data-dir", dir / "data", "--autoplay", "1"}, 60);
  EXPECT_EQ(r.status, 1) << r.output;
  EXPECT_NE(r.output.find("autoplay found nothing to do for 120 s"), std::string::npos) << r.output;
}

}  // namespace
