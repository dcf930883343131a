// Start-up to the first frame, headless, and peak memory: `quarn` against a minimal SDL2 program, each run as
// a child process from spawn to exit. Time is wall time per run; memory is the largest resident set a run
// reached.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/BenchDir.h"

extern char** environ;

namespace {

// Runs `argv` to its end; returns false when it could not start or did not exit with 0.
bool runChild(const std::vector<std::string>& argv, long& maxRssKb) {
  std::vector<char*> args;
  for (auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return false;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return false;
  maxRssKb = std::max(maxRssKb, usage.ru_maxrss);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void measure(benchmark::State& state, const std::vector<std::string>& argv) {
  // Both programs run headless: no display, no sound device.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  long maxRssKb = 0;
  // One run first, untimed: the binary and its libraries in the page cache, the save file written once.
  if (!runChild(argv, maxRssKb)) {
    state.SkipWithError(("'" + argv[0] + "' failed").c_str());
    return;
  }
  for (auto _ : state)
    if (!runChild(argv, maxRssKb)) {
      state.SkipWithError(("'" + argv[0] + "' failed").c_str());
      break;
    }
  state.counters["peak_rss_kb"] = static_cast<double>(maxRssKb);
}

void BM_Startup_MinimalSdl(benchmark::State& state) {
  measure(state, {QUARN_BENCH_SDL_PEER});
}
BENCHMARK(BM_Startup_MinimalSdl)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);

#ifdef QUARN_BENCH_QUARN
// `quarn` headless, through an automation script that runs one frame: start-up, the first frame, the exit.
// Its saved data go to a folder of its own, so the runs after the first are a returning player's.
void BM_Startup_Quarn(benchmark::State& state) {
  const auto dir = bench::scratchDir() / "startup";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "data");
  const auto script = dir / "first-frame.txt";
  std::ofstream(script) << "frames 1\n";
  measure(state, {QUARN_BENCH_QUARN, "--headless", "--data-dir", (dir / "data").string(), "--script",
                  script.string()});
}
BENCHMARK(BM_Startup_Quarn)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);
#endif

}  // namespace

BENCHMARK_MAIN();
