// Autoplay over the shipped game: it plays levels from the real screens and prints what happens, one line per
// event; and where the way on is a popup the build does not have, it stops with a line naming it instead of
// waiting for ever.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "QuarnProcess.h"

namespace {

using namespace quarn_test;
namespace fs = std::filesystem;

std::string shippedContent() {
  return std::string(QUARN_SOURCE_DIR) + "/content";
}

TEST(AutoplayRun, PlaysTheFirstFiveLevelsAndTellsWhatHappens) {
  TempDir dir("autoplay-five");
  const Outcome r = quarn(
      {"--headless", "--data-dir", dir / "data", "--autoplay", "5", "--pick", "pass", "--seed", "1"}, 120);
  ASSERT_EQ(r.status, 0) << r.output;
  for (const std::string line :
       {"popup IntroductionPopup opened", "popup ChooseStagePopup opened", "(pass)",
        "stage passed: stage-success display", "popup WinPopup opened", "pressed Next level",
        "level 1 won (1 of 5 ended)", "level 5 won (5 of 5 ended)", "5 level(s) ended"})
    EXPECT_NE(r.output.find(line), std::string::npos) << line << "\n" << r.output;
  EXPECT_EQ(r.output.find("(fail)"), std::string::npos) << "only passing items are picked";
  // The five wins are saved: level 6 is the one to play.
  const Outcome saved = quarn({"save", "get", "DataLevelNormal", "--data-dir", dir / "data"}, 30);
  EXPECT_NE(saved.output.find("\"Current\":5"), std::string::npos) << saved.output;
}

// Started with no display and no options, the game plays a short demo of itself and photographs each screen.
TEST(AutoplayRun, WithoutADisplayTheGamePlaysItsDemo) {
  TempDir dir("demo");
  std::vector<std::pair<std::string, std::string>> kept;
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* v = std::getenv(name)) {
      kept.emplace_back(name, v);
      unsetenv(name);
    }
  const Outcome r = quarn({"--data-dir", dir / "data"}, 120);
  for (const auto& [name, value] : kept) setenv(name.c_str(), value.c_str(), 1);
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("running the headless demo"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("picked item"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("3 level(s) ended"), std::string::npos) << r.output;
  EXPECT_TRUE(fs::exists(dir.path() / "data/screens/001-UIGamePlay+IntroductionPopup.png")) << r.output;
}

struct MissingPopup {
  const char* field;  // the menu's reference to the popup, left out of the main scene
  const char* pick;
  const char* line;  // what autoplay says when it stops
};

TEST(AutoplayRun, AScreenTheBuildDoesNotHaveEndsItWithAClearLine) {
  const std::vector<MissingPopup> table{
      {"winPopup", "pass",
       "autoplay stops: a pass clip ends in the win popup (Menu.winPopup), which this build does not have "
       "yet"},
      {"failPopup", "fail",
       "autoplay stops: a fail clip ends in the fail popup (Menu.failPopup), which this build does not have "
       "yet"},
      {"introductionPopup", "pass",
       "autoplay stops: the level opens with the introduction popup (Menu.introductionPopup), which this "
       "build "
       "does not have yet"},
  };
  for (const MissingPopup& c : table) {
    SCOPED_TRACE(c.field);
    TempDir dir("autoplay-missing");
    const fs::path content = dir.path() / "content";
    fs::copy(shippedContent(), content, fs::copy_options::recursive);
    const fs::path main = content / "Scenes/Main.json";
    std::string scene = read(main.string());
    const std::string wiring = "\"" + std::string(c.field) + "\": \"Canvas/";
    const size_t at = scene.find(wiring);
    ASSERT_NE(at, std::string::npos) << wiring;
    scene.erase(at, scene.find(',', at) + 1 - at);  // the menu no longer knows the popup
    write(main.string(), scene);

    const Outcome r = quarn({"--headless", "--content", content.string(), "--data-dir", dir / "data",
                             "--autoplay", "3", "--pick", c.pick},
                            60);
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find(c.line), std::string::npos) << r.output;
  }
}

}  // namespace
