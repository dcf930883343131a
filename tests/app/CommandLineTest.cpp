// Runs that cannot do what they were asked end with one clear line and a non-zero status, never quietly.

#include <gtest/gtest.h>

#include <algorithm>

#include "QuarnProcess.h"

namespace {

using namespace quarn_test;

// Each case adds its own arguments to a common headless command line, and the runs follow one
// another on the same data folder. The expected status is 2 for a recording folder that does not
// exist, and 1 for a script or output file that fails.
TEST(CommandLine, WhatCannotBeDoneFailsWithOneLine) {
  TempDir dir("command-line");
  const std::string script = write(dir / "run.qs", "frames 2\n");
  // On Linux /dev/full can be opened but every write to it fails as if the disk were full, so
  // these cases reach the write itself.
  const std::string shot = write(dir / "shot.qs", "screenshot /dev/full\n");
  std::filesystem::create_directories(dir / "folder");
  const std::string data = dir / "data";
  const std::vector<std::string> headless{"--headless", "--content", fixtureContent(), "--data-dir", data};
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string line;
  };
  const Case cases[] = {
      {{"--script", shot}, 1, shot + ":1: expected a screenshot in /dev/full, got cannot write /dev/full"},
      {{"--script", script, "--screenshot", "/dev/full"},
       1,
       "quarn: --screenshot /dev/full: cannot write /dev/full"},
      {{"--script", dir / "folder"}, 1, dir / "folder" + ":0: expected a readable script, got a folder"},
      {{"--script", script, "--record", dir / "missing/run.qs"},
       2,
       "quarn: --record " + dir / "missing/run.qs" + ": no folder " + dir / "missing"},
      {{"--script", script, "--record", "/dev/full"}, 1, "quarn: cannot write the recording /dev/full"},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case keeps one case's options out of the next.
    std::vector<std::string> args = headless;
    args.insert(args.end(), c.args.begin(), c.args.end());
    const Outcome r = quarn(args);
    EXPECT_EQ(r.status, c.status) << r.output;
    EXPECT_EQ(r.output.rfind(c.line, 0), 0u) << r.output;
    // Standard error is merged into the output, so a stray warning there also breaks the count.
    EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
  }

  // An empty folder name would have meant the player's own data folder.
  const Outcome empty = quarn({"--headless", "--data-dir", "", "--script", script});
  EXPECT_EQ(empty.status, 2);
  // shellQuote turns the empty argument into '', so the program does receive it.
  EXPECT_EQ(empty.output.rfind("quarn: --data-dir needs a folder, got ''\n", 0), 0u) << empty.output;
  EXPECT_EQ(quarn({"save", "list", "--data-dir", ""}).status, 2);
}

}  // namespace
