#pragma once
// The shared shape of the tween benchmarks, so ours and tweeny step the same work: frames of 1/60 s, one
// float per tween eased out-quadratically from 0 to 1. Running tweens last far longer than the measurement;
// short tweens (50 ms) finish within four frames.

#include <benchmark/benchmark.h>

#include <cstdint>

namespace bench {

constexpr uint32_t kStepMs = 16;  // tweeny counts whole milliseconds
constexpr float kStepSeconds = 1.0f / 60.0f;
constexpr uint32_t kLongTweenMs = 1000u * 1000u * 1000u;
constexpr float kLongTweenSeconds = 1.0e6f;
constexpr uint32_t kShortTweenMs = 50;
constexpr float kShortTweenSeconds = 0.05f;
constexpr int kShortTweenSteps = 4;
constexpr int kStartFinishCount = 10000;

inline void tweenStepSizes(benchmark::internal::Benchmark* b) {
  b->Arg(1000)->Arg(10000);
}

}  // namespace bench
