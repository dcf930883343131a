#pragma once
// The ways `quarn` runs; each returns the process's exit status.

#include "app/Options.h"

namespace quarn_app {

int runCheckMode(const Options& options);     // check [--content DIR] [--play]
int runScriptMode(const Options& options);    // --headless --script FILE
int runAutoplayMode(const Options& options);  // --headless --autoplay N
int runDemo(const Options& options);    // no display: plays the first levels, transcript and screenshots
int runWindow(const Options& options);  // the game's window (with --record, --script or --autoplay)

}  // namespace quarn_app
