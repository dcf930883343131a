// The game's window: the player plays; with --record the session is written as a script, with --script or
// --autoplay the window shows a scripted or automatic run.

#include <iostream>

#include "app/Autoplay.h"
#include "app/Modes.h"
#include "app/Recorder.h"
#include "app/ScriptRunner.h"
#include "app/Session.h"
#include "app/Transcript.h"

namespace quarn_app {

int runWindow(const Options& options) {
  Script script;
  std::string error;
  // The script is loaded before the session exists, so a bad one ends the run with status 1 before
  // the data folder is locked. A session that cannot start gives 2 instead.
  if (!options.script.empty() && !loadScript(options.script, script, error)) {
    std::cerr << error << "\n";
    return 1;
  }
  Session session(options, false);
  if (!session.start(error)) {
    std::cerr << "quarn: " << error << "\n";
    return 2;
  }
  // Created after the start succeeded and before the first frame. Being declared after the
  // session, it is also destroyed before it.
  std::unique_ptr<Recorder> recorder;
  if (!options.record.empty()) recorder = std::make_unique<Recorder>(session, options.record);

  int status = 0;
  if (!options.script.empty()) {
    const RunResult r = ScriptRunner(session).run(script);
    if (!r.ok) {
      std::cerr << r.failure << "\n";
      status = 1;
    }
  } else if (options.autoplayLevels) {
    Transcript transcript;
    AutoplaySettings s;
    s.levels = *options.autoplayLevels;
    s.pick = options.pick;
    s.randomAds = options.randomAds;
    s.seed = options.seed;
    // In the loop below pump comes first, so closing the window ends the run without another
    // autoplay step, and the result is then judged as it stands.
    Autoplay autoplay(session, transcript, s);
    while (session.pump() && autoplay.step()) session.frame();
    if (!autoplay.result().ok) {
      std::cerr << "quarn: " << autoplay.result().error << "\n";
      status = 1;
    }
  } else {
    while (session.pump()) session.frame();
  }
  // Taken after the last frame, also when the script or autoplay failed, so the picture can show
  // where it stopped.
  if (!options.screenshot.empty() && !session.platform().screenshot(options.screenshot, error)) {
    std::cerr << "quarn: --screenshot " << options.screenshot << ": " << error << "\n";
    status = status ? status : 1;
  }
  // The recording is finished whatever the status so far.
  if (recorder && !recorder->finish(error)) {
    std::cerr << "quarn: " << error << "\n";
    status = status ? status : 1;
  } else if (recorder) {
    std::cout << "Recorded the session in " << options.record << "\n";
  }
  return status;
}

}  // namespace quarn_app
