#pragma once
// Runs a program as a child process to its end, for the benchmarks that time whole programs (start-up, the
// Godot peer): its peak resident memory, and what it printed when asked for. The program is started through
// bench_launch (launch.cpp), so the memory is its own and not this process's; the launcher's fork and wait
// are part of every run, ours and the peers' alike.

#include <string>
#include <vector>

namespace bench {

struct ChildRun {
  bool started = false;
  bool timedOut = false;  // killed for overstaying its time
  int exitCode = -1;      // -1 when it did not exit normally
  long maxRssKb = 0;      // the largest resident set it reached
  std::string output;     // standard output and error together, when captured
  bool ok() const { return started && exitCode == 0; }
};

// `capture` false sends the output to /dev/null. A child still running after `timeoutSeconds` (when positive)
// is killed and counts as failed.
ChildRun runChild(const std::vector<std::string>& argv, bool capture = false, double timeoutSeconds = 0);

}  // namespace bench
