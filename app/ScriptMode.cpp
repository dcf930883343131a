// `quarn --headless --script FILE`: runs an automation script and exits 0, or 1 at the first failure.

#include <iostream>

#include "app/Modes.h"
#include "app/Recorder.h"
#include "app/ScriptRunner.h"
#include "app/Session.h"

namespace quarn_app {

int runScriptMode(const Options& options) {
  Script script;
  std::string error;
  if (!loadScript(options.script, script, error)) {
    std::cerr << error << "\n";
    return 1;
  }
  Session session(options, true);
  if (!session.start(error)) {
    std::cerr << "quarn: " << error << "\n";
    return 2;
  }
  // Recording a scripted run: the clicks are taken from the input layer, as in the window.
  std::unique_ptr<Recorder> recorder;
  if (!options.record.empty()) recorder = std::make_unique<Recorder>(session, options.record);

  ScriptRunner runner(session);
  const RunResult result = runner.run(script);
  if (recorder && !recorder->finish(error)) {
    std::cerr << "quarn: " << error << "\n";
    return 1;
  }
  if (result.ok && !options.screenshot.empty() && !session.platform().screenshot(options.screenshot, error)) {
    std::cerr << "quarn: --screenshot " << options.screenshot << ": " << error << "\n";
    return 1;
  }
  if (!result.ok) {
    std::cerr << result.failure << "\n";
    return 1;
  }
  return 0;
}

}  // namespace quarn_app
