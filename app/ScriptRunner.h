#pragma once
// Runs an automation script against a live session, one command after another:
//
//   wait SECONDS                advance game time in 1/60 s frames
//   frames N                    advance N frames
//   click REF                   press and release the pointer at the centre of REF's object (then one frame)
//   call REF OPERATION [ARG]    invoke a registered operation of the component REF names
//   ads ready on|off | ads reward | ads close | ads fail | ads banner on|off
//   expect active REF | expect inactive REF
//   expect text REF "TEXT"
//   expect key KEY VALUE        VALUE: an integer, or a text in double quotes
//   expect field REF VALUE
//   dump FILE                   the state as JSON
//   screenshot FILE             the screen as PNG
//
// The first failure stops the script; its line reads "FILE:LINE: expected …, got …".

#include <functional>
#include <string>

#include "app/Script.h"

namespace quarn_app {

class Session;

struct RunResult {
  bool ok = true;
  std::string failure;  // "FILE:LINE: expected …, got …"
};

class ScriptRunner {
 public:
  explicit ScriptRunner(Session& session) : session_(session) {}
  RunResult run(const Script& script);
  // Runs one command; false with the failure line set.
  bool runCommand(const Script& script, const Command& command, RunResult& result);

 private:
  Session& session_;
};

}  // namespace quarn_app
