// `quarn --headless --autoplay N` and the demo that runs when there is no display.

#include <chrono>
#include <filesystem>
#include <iostream>

#include "app/Autoplay.h"
#include "app/Modes.h"
#include "app/Session.h"
#include "app/Transcript.h"
#include "engine/core/Core.h"

namespace quarn_app {

namespace {

constexpr int kDemoLevels = 3;

// Both modes end here. The status is 1 when the run fails or a requested screenshot cannot be
// taken, otherwise 0.
int play(Session& session, const Options& options, int levels, const std::string& screenshotDir) {
  Transcript transcript;
  AutoplaySettings s;
  s.levels = levels;
  s.pick = options.pick;
  s.randomAds = options.randomAds;
  s.seed = options.seed;
  s.screenshotDir = screenshotDir;
  Autoplay autoplay(session, transcript, s);
  const AutoplayResult r = autoplay.run();
  std::string error;
  int status = 0;
  // The picture is taken before r.ok is looked at, so a failed run still tries to leave its last
  // screen. A failed screenshot only sets the status, so the level count and the run's own error
  // are still reported.
  if (!options.screenshot.empty() && !session.platform().screenshot(options.screenshot, error)) {
    std::cerr << "quarn: --screenshot " << options.screenshot << ": " << error << "\n";
    status = 1;
  }
  transcript.line(session.engine().clock().realTime(), std::to_string(r.levelsEnded) + " level(s) ended");
  if (!r.ok) {
    std::cerr << "quarn: " << r.error << "\n";
    return 1;
  }
  return status;
}

}  // namespace

// Precondition: options.autoplayLevels holds a value, as it is dereferenced below. Status 2 means
// the session did not start, as distinct from the 1 of a failed run.
int runAutoplayMode(const Options& options) {
  Session session(options, true);
  std::string error;
  if (!session.start(error)) {
    std::cerr << "quarn: " << error << "\n";
    return 2;
  }
  return play(session, options, *options.autoplayLevels, "");
}

int runDemo(const Options& options) {
  // Copied because the folder chosen below has to reach the Session through its options.
  Options o = options;
  // The demo starts from a first run: a fresh data folder of its own unless one is named.
  if (o.dataDir.empty()) {
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    o.dataDir = (std::filesystem::temp_directory_path() / ("quarn-demo-" + std::to_string(stamp))).string();
  }
  const std::string screens = (std::filesystem::path(o.dataDir) / "screens").string();
  std::cout << "Demo: playing " << kDemoLevels << " levels; data in " << o.dataDir
            << ", one screenshot per screen in " << screens << "\n";
  Session session(o, true);
  std::string error;
  if (!session.start(error)) {
    std::cerr << "quarn: " << error << "\n";
    return 2;
  }
  // The default of 3 applies only when no count was given; --autoplay 0 is a present value and
  // passes 0.
  return play(session, o, o.autoplayLevels.value_or(kDemoLevels), screens);
}

}  // namespace quarn_app
