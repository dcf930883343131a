// Autoplay of the whole game: `quarn --headless --autoplay 40 --pick pass` on a fresh data folder, as a child
// process from spawn to exit (start-up included), against the game time it plays. Headless frames are stepped
// at 1/60 s, never slept, so the run is as fast as the frames are cheap; the goal is a thousandth of the game
// time. The game time is the stamp of autoplay's last line, "[ 1151.37] 40 level(s) ended".

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

#include "bench/BenchDir.h"
#include "bench/Child.h"

namespace {

constexpr int kLevels = 40;

void BM_Autoplay40Pass(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const auto data = bench::scratchDir() / "autoplay";
  const std::regex last(R"(\[\s*([0-9.]+)\] ([0-9]+) level\(s\) ended)");
  double gameSeconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(data);  // a first run, every time
    state.ResumeTiming();
    const bench::ChildRun run =
        bench::runChild({QUARN_BENCH_QUARN, "--headless", "--autoplay", std::to_string(kLevels), "--pick",
                         "pass", "--data-dir", data.string()},
                        true);
    std::smatch m;
    std::string::const_iterator from = run.output.cbegin();
    std::smatch found;
    while (std::regex_search(from, run.output.cend(), m, last)) {
      found = m;
      from = m.suffix().first;
    }
    if (!run.ok() || found.empty() || std::stoi(found[2]) < kLevels) {
      state.SkipWithError("autoplay did not end 40 levels");
      return;
    }
    gameSeconds = std::stod(found[1]);
  }
  state.counters["game_time_ns"] = gameSeconds * 1e9;
}
BENCHMARK(BM_Autoplay40Pass)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
