// Frames of the real main scene, headless, in three moments of play (bench/MainSceneMoments.h). Each frame is
// timed on its own so that the tail (p99) of a steady stretch can be set against the 16.7 ms budget of a
// 60 fps phone frame, and the allocation hook counts the heap allocations of the steady frames (the goal is
// none). QUARN_BENCH_TRACE_ALLOCS=1 writes the call stack of every allocation to standard error, each frame's
// followed by "FRAME kept" or "FRAME dropped" (not a steady frame).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/FrameTimes.h"
#include "bench/MainSceneMoments.h"

namespace {

constexpr int kFrames = 3000;  // 50 s of play: every poke cycle many times over

void measure(benchmark::State& state, bench::Moment (*moment)(bench::MainScene&)) {
  bench::MainScene s(QUARN_BENCH_CONTENT);
  const bench::Moment m = moment(s);
  const bool trace = std::getenv("QUARN_BENCH_TRACE_ALLOCS") != nullptr;
  std::vector<double> samples;
  samples.reserve(kFrames);
  uint64_t steadyAllocations = 0;
  for (auto _ : state) {  // one iteration: the frames are timed one by one inside it
    bench::traceAllocations(trace);
    bench::runMoment(
        s, m, kFrames,
        [&](double ns, uint64_t allocations) {
          samples.push_back(ns);
          steadyAllocations += allocations;
        },
        trace);
    bench::traceAllocations(false);
  }
  bench::countFrameTimes(state, samples);
  state.counters["steady_frames"] = static_cast<double>(samples.size());
  state.counters["allocs_per_frame"] =
      static_cast<double>(steadyAllocations) / static_cast<double>(samples.size());
}

void BM_MainScene_Home(benchmark::State& state) {
  measure(state, bench::atHome);
}
BENCHMARK(BM_MainScene_Home)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_MainScene_LevelClip(benchmark::State& state) {
  measure(state, bench::levelClip);
}
BENCHMARK(BM_MainScene_LevelClip)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_MainScene_StageSuccess(benchmark::State& state) {
  measure(state, bench::stageSuccess);
}
BENCHMARK(BM_MainScene_StageSuccess)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
