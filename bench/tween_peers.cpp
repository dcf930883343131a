// The peer of our tweens, measured in the same program: tweeny. Each tween eases one float from 0 to 1 and
// the stepped value is written to its target, as a tween of a sprite's alpha would.

#include <benchmark/benchmark.h>
#include <tweeny/tweeny.h>

#include <vector>

#include "bench/AllocHook.h"
#include "bench/TweenFixture.h"

namespace {

using FloatTween = tweeny::tween<float>;

FloatTween makeTween(uint32_t ms) {
  return tweeny::from(0.0f).to(1.0f).during(ms).via(tweeny::easing::quadraticOut);
}

void BM_TweenStep_Tweeny(benchmark::State& state) {
  const auto n = static_cast<size_t>(state.range(0));
  std::vector<float> targets(n);
  std::vector<FloatTween> tweens;
  tweens.reserve(n);
  for (size_t i = 0; i < n; ++i) tweens.push_back(makeTween(bench::kLongTweenMs + static_cast<uint32_t>(i)));
  for (auto _ : state)
    for (size_t i = 0; i < n; ++i) targets[i] = tweens[i].step(bench::kStepMs);
  benchmark::DoNotOptimize(targets.data());
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TweenStep_Tweeny)->Apply(bench::tweenStepSizes);

void BM_TweenStartFinish_Tweeny(benchmark::State& state) {
  const auto n = static_cast<size_t>(state.range(0));
  std::vector<float> targets(n);
  std::vector<FloatTween> tweens;
  tweens.reserve(n);
  bench::AllocationCounter allocations;
  for (auto _ : state) {
    for (size_t i = 0; i < n; ++i) tweens.push_back(makeTween(bench::kShortTweenMs));
    for (int s = 0; s < bench::kShortTweenSteps; ++s)
      for (size_t i = 0; i < n; ++i) targets[i] = tweens[i].step(bench::kStepMs);
    tweens.clear();  // finished: a finished tweeny tween is simply dropped
  }
  benchmark::DoNotOptimize(targets.data());
  state.counters["allocs_per_tween"] =
      static_cast<double>(allocations.count()) / static_cast<double>(state.iterations() * state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TweenStartFinish_Tweeny)->Arg(bench::kStartFinishCount)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
