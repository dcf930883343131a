#pragma once
// Runs a program as a child process to its end, for the benchmarks that time whole programs (start-up, the
// Godot peer): its peak resident memory, and what it printed when asked for.

#include <string>
#include <vector>

namespace bench {

struct ChildRun {
  bool started = false;
  int exitCode = -1;   // -1 when it did not exit normally
  long maxRssKb = 0;   // the largest resident set it reached
  std::string output;  // standard output and error together, when captured
  bool ok() const { return started && exitCode == 0; }
};

// `capture` false sends the output to /dev/null.
ChildRun runChild(const std::vector<std::string>& argv, bool capture = false);

}  // namespace bench
