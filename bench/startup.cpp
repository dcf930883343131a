// Start-up to the first frame and peak memory: `quarn` against a minimal SDL2 program, each run as a child
// process from spawn to exit, in two like-for-like pairs:
//   painted:  both open a window on the offscreen video driver and the sound device (SDL's dummy driver), and
//             present one painted frame (ours the main scene's first frame, the peer one picture), through
//             the renderer SDL picks there;
//   headless: ours never starts video; the peer starts SDL's dummy video driver, clears and presents.
// Beside them, the least an SDL2 program does to show a frame in a window (clear and present on the offscreen
// driver), which the main scene's start-up to its first frame is held to (within 2x).
// Time is wall time per run; memory is the largest resident set a run reached. On a loaded machine wall time
// is noisy, so each program also runs once under callgrind, whose count of executed instructions does not
// depend on what else the machine does; the count is split into the parts that tell the two apart (the
// dynamic loader, the renderer's creation, and ours: reading the main scene, starting fontconfig, decoding
// pictures).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/BenchDir.h"
#include "bench/Child.h"
#include "bench/PeerOutput.h"

namespace {

void setDrivers(const char* videoDriver) {
  // No display, no sound device.
  setenv("SDL_VIDEODRIVER", videoDriver, 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

void measure(benchmark::State& state, const char* videoDriver, const std::vector<std::string>& argv) {
  setDrivers(videoDriver);
  long maxRssKb = 0;
  // One run first, untimed: the binary and its libraries in the page cache, the save file written once.
  bench::ChildRun first = bench::runChild(argv, true, 60);
  const std::string why = bench::whyNoFigures({first.started, first.timedOut, first.exitCode, first.output},
                                              bench::peerFigures(first.output), {});
  if (!why.empty()) {
    state.SkipWithError(("'" + argv[0] + "': " + why).c_str());
    return;
  }
  maxRssKb = first.maxRssKb;
  for (auto _ : state) {
    const bench::ChildRun run = bench::runChild(argv, false, 60);
    if (!run.ok()) {
      state.SkipWithError(("'" + argv[0] + "' failed on a later run").c_str());
      break;
    }
    maxRssKb = std::max(maxRssKb, run.maxRssKb);
  }
  state.counters["peak_rss_kb"] = static_cast<double>(maxRssKb);
}

// Parts of a start-up counted apart from its callgrind run: counter name -> the function whose inclusive
// count it is (callgrind_annotate's name for it).
struct Part {
  const char* counter;
  const char* function;
};
const Part kSharedParts[] = {
    {"loading_instructions", "dl_main"},  // the dynamic loader: libraries mapped, bound
    {"renderer_instructions", "SDL_CreateRenderer"}};
const Part kOurParts[] = {{"scene_instructions", "quarn_app::loadMainScene"},
                          {"font_instructions", "FcInitLoadConfigAndFonts"},
                          {"picture_instructions", "engine::Sprite::pixels() const"}};

// One run under callgrind (after `measure`'s warm-up run has written the save): executed instructions, and
// those of each part asked for.
void countInstructions(benchmark::State& state, const char* videoDriver, std::vector<std::string> argv,
                       std::vector<Part> parts) {
#ifdef QUARN_BENCH_VALGRIND
  setDrivers(videoDriver);
  bench::runChild(argv);  // warm, as in `measure`
  const auto log = bench::scratchDir() / "callgrind.log";
  const auto profile = bench::scratchDir() / "callgrind.out";
  argv.insert(argv.begin(), {QUARN_BENCH_VALGRIND, "--tool=callgrind",
                             "--callgrind-out-file=" + profile.string(), "--log-file=" + log.string()});
  double instructions = 0;
  std::string listing;
  for (auto _ : state) {
    const bench::ChildRun run = bench::runChild(argv, false, 240);
    std::ifstream in(log);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    const auto n = bench::callgrindInstructions(text);
    if (!run.ok() || !n) {
      state.SkipWithError(("'" + argv[4] + "' under callgrind failed").c_str());
      return;
    }
    instructions = *n;
#ifdef QUARN_BENCH_CALLGRIND_ANNOTATE
    listing =
        bench::runChild({QUARN_BENCH_CALLGRIND_ANNOTATE, "--inclusive=yes", profile.string()}, true, 120)
            .output;
#endif
  }
  state.counters["instructions"] = instructions;
  for (const Part& p : parts)
    if (const auto n = bench::callgrindInclusive(listing, p.function)) state.counters[p.counter] = *n;
  std::filesystem::remove(profile);
#else
  (void)videoDriver, (void)argv, (void)parts;
  state.SkipWithError("valgrind is not installed");
  for (auto _ : state) {
  }
#endif
}

const std::vector<std::string> kPaintingPeer = {QUARN_BENCH_SDL_PEER, "--paint", "--sound"};
const std::vector<std::string> kClearingPeer = {QUARN_BENCH_SDL_PEER};

void BM_Startup_Painted_Sdl(benchmark::State& state) {
  measure(state, "offscreen", kPaintingPeer);
}
BENCHMARK(BM_Startup_Painted_Sdl)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_Startup_Minimal_Sdl(benchmark::State& state) {
  measure(state, "offscreen", kClearingPeer);
}
BENCHMARK(BM_Startup_Minimal_Sdl)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_Startup_Headless_Sdl(benchmark::State& state) {
  measure(state, "dummy", kClearingPeer);
}
BENCHMARK(BM_Startup_Headless_Sdl)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_StartupInstructions_Painted_Sdl(benchmark::State& state) {
  countInstructions(state, "offscreen", kPaintingPeer, {std::begin(kSharedParts), std::end(kSharedParts)});
}
BENCHMARK(BM_StartupInstructions_Painted_Sdl)->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);

void BM_StartupInstructions_Headless_Sdl(benchmark::State& state) {
  countInstructions(state, "dummy", kClearingPeer, {kSharedParts[0]});
}
BENCHMARK(BM_StartupInstructions_Headless_Sdl)->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);

#ifdef QUARN_BENCH_QUARN
// `quarn` through an automation script that runs one frame: start-up, the first frame, the exit. Its saved
// data go to a folder of its own, so the runs after the first are a returning player's.
std::vector<std::string> quarnFirstFrame(const char* mode, const std::string& name) {
  const auto dir = bench::scratchDir() / name;
  std::filesystem::create_directories(dir / "data");
  const auto script = dir / "first-frame.txt";
  std::ofstream(script) << "frames 1\n";
  return {QUARN_BENCH_QUARN, mode, "--data-dir", (dir / "data").string(), "--script", script.string()};
}

// The window on the offscreen driver, at the window's own size (540 x 960, as the peer's).
void BM_Startup_Painted_Quarn(benchmark::State& state) {
  measure(state, "offscreen", quarnFirstFrame("--window", "startup-painted"));
}
BENCHMARK(BM_Startup_Painted_Quarn)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_Startup_Headless_Quarn(benchmark::State& state) {
  measure(state, "dummy", quarnFirstFrame("--headless", "startup-headless"));
}
BENCHMARK(BM_Startup_Headless_Quarn)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_StartupInstructions_Painted_Quarn(benchmark::State& state) {
  std::vector<Part> parts(std::begin(kSharedParts), std::end(kSharedParts));
  parts.insert(parts.end(), std::begin(kOurParts), std::end(kOurParts));
  countInstructions(state, "offscreen", quarnFirstFrame("--window", "startup-painted"), parts);
}
BENCHMARK(BM_StartupInstructions_Painted_Quarn)->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);

void BM_StartupInstructions_Headless_Quarn(benchmark::State& state) {
  countInstructions(state, "dummy", quarnFirstFrame("--headless", "startup-headless"),
                    {kSharedParts[0], kOurParts[0]});
}
BENCHMARK(BM_StartupInstructions_Headless_Quarn)
    ->Iterations(1)
    ->Repetitions(1)
    ->Unit(benchmark::kMillisecond);
#endif

}  // namespace

BENCHMARK_MAIN();
