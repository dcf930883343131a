#pragma once
// The times of a run of frames, each timed on its own, as a benchmark's counters: the median, the 99th
// percentile (the tail set against a phone's 16.7 ms frame) and the slowest, in nanoseconds.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace bench {

// Sorts `samples` (one per frame, at least one) and sets the counters p50_ns, p99_ns and max_ns.
inline void countFrameTimes(benchmark::State& state, std::vector<double>& samples) {
  std::sort(samples.begin(), samples.end());
  auto at = [&](double q) {
    return samples[std::min(samples.size() - 1, static_cast<size_t>(q * samples.size()))];
  };
  state.counters["p50_ns"] = at(0.50);
  state.counters["p99_ns"] = at(0.99);
  state.counters["max_ns"] = samples.back();
}

}  // namespace bench
