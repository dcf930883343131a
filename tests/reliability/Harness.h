#pragma once
// What the kill test and the soak share: their common command-line options, the work folder each run lives
// in (with its own copy of the program), and the reading of the game's error log and last lines for a
// report.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "tests/reliability/SaveRules.h"

namespace quarn_reliability {

struct HarnessOptions {
  std::string quarn, content, work;
  uint64_t seed = 1;
};

// Reads "--name value" pairs: --quarn, --content, --work and --seed into `options`, any other through
// `more` (which answers false for a name that is not this harness's). False on an unknown name, a name
// without its value, or without --quarn, --content and --work.
bool parseOptions(int argc, char** argv, HarnessOptions& options,
                  const std::function<bool(const std::string& name, const std::string& value)>& more);

// The run's folder, ready: the coin rules read from the content, the work folder emptied with an empty
// "data" folder in it, and the program copied there (a build during a long run must not pull it from under
// the runs); options.quarn then names the copy. False with `error` set when the rules cannot be read.
bool prepareWork(HarnessOptions& options, CoinRules& rules, std::filesystem::path& data, std::string& error);

// The game's error log: a line starting "ERROR" is a fault ("the game logged: ..."), any other a note,
// counted.
void sortErrorLines(const std::vector<std::string>& errorLines, std::vector<std::string>& faults,
                    std::map<std::string, int>& notes);

// The last `count` lines a run printed, indented under a report.
void printTail(std::ostream& out, const std::vector<std::string>& lines, size_t count);

}  // namespace quarn_reliability
