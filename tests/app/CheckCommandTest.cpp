// `quarn check`: exit 0 on sound content, 1 with one line per fault, 2 when it cannot check at all.

#include <gtest/gtest.h>

#include "QuarnProcess.h"

namespace {

using namespace quarn_test;

// Runs the check command on the fixture, on a damaged copy of it, on a folder that does not exist
// and with an option it refuses, and compares the exit status and first output line of each run.
TEST(CheckCommand, StatusAndLinesTellWhatIsWrong) {
  TempDir dir("check-command");
  const std::string fixture = std::string(QUARN_SOURCE_DIR) + "/tests/fixtures/check";
  const std::string broken = dir / "broken";
  std::filesystem::copy(fixture, broken, std::filesystem::copy_options::recursive);
  const std::string config = broken + "/0GameConfig/GameConfig.json";
  // The 14 characters replaced are exactly `"stepRate": 10`. Should the fixture's value change,
  // find gives npos and replace throws, so the test fails here instead of checking an undamaged
  // copy.
  write(config, read(config).replace(read(config).find("\"stepRate\": 10"), 14, "\"stepRate\": 0"));
  const struct {
    std::vector<std::string> args;
    int status;
    std::string firstLine;
  } cases[] = {
      {{"check", "--content", fixture}, 0, "quarn check: " + fixture + " is sound (9 files, 2 levels)"},
      {{"check", "--content", broken},
       1,
       "0GameConfig/GameConfig.json: stepRate: must be positive (the win popup takes the level number's "
       "remainder by "
       "it), got 0"},
      {{"check", "--content", dir / "missing"}, 2, "quarn check: no content folder at " + dir / "missing"},
      {{"check", "--headless"}, 2, "quarn: quarn check takes --content DIR and --play, got '--headless'"},
  };
  for (const auto& c : cases) {
    const Outcome r = quarn(c.args, 60);
    EXPECT_EQ(r.status, c.status) << r.output;
    // With no newline in the output, find gives npos and substr keeps the whole text.
    EXPECT_EQ(r.output.substr(0, r.output.find('\n')), c.firstLine) << r.output;
  }
}

}  // namespace
