// Our tweens, measured beside tweeny (tween_peers.cpp): generic float tweens whose setter writes the eased
// value to its target, stepped by the tween system the way the Tweens phase steps it. Every tween is bound to
// an object of the scene (the owner of the values), as the game's value tweens are.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/AllocHook.h"
#include "bench/TweenFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tween.h"

namespace {

engine::Tween startTween(engine::TweenSystem& tw, engine::Object* owner, float* target, float seconds) {
  return tw.floatFromTo(owner, 0.0f, 1.0f, seconds, [target](float v) { *target = v; })
      .setEase(engine::Ease::OutQuad);
}

void BM_TweenStep_Ours(benchmark::State& state) {
  engine::Engine engine;
  auto& tw = engine::tweens(engine);
  engine::Object* owner = engine.scene().createObject("Values");
  const auto n = static_cast<size_t>(state.range(0));
  std::vector<float> targets(n);
  for (size_t i = 0; i < n; ++i)
    startTween(tw, owner, &targets[i], bench::kLongTweenSeconds + 0.001f * static_cast<float>(i));
  for (auto _ : state) tw.step(bench::kStepSeconds);
  benchmark::DoNotOptimize(targets.data());
  if (tw.activeCount() != static_cast<int>(n)) state.SkipWithError("tweens ended early");
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TweenStep_Ours)->Apply(bench::tweenStepSizes);

void BM_TweenStartFinish_Ours(benchmark::State& state) {
  engine::Engine engine;
  auto& tw = engine::tweens(engine);
  engine::Object* owner = engine.scene().createObject("Values");
  const auto n = static_cast<size_t>(state.range(0));
  std::vector<float> targets(n);
  auto round = [&] {
    for (size_t i = 0; i < n; ++i) startTween(tw, owner, &targets[i], bench::kShortTweenSeconds);
    for (int s = 0; s < bench::kShortTweenSteps; ++s) tw.step(bench::kStepSeconds);
  };
  round();  // warm: the pool holds as many records as one round needs
  bench::AllocationCounter allocations;
  for (auto _ : state) round();
  state.counters["allocs_per_tween"] =
      static_cast<double>(allocations.count()) / static_cast<double>(state.iterations() * state.range(0));
  benchmark::DoNotOptimize(targets.data());
  if (tw.activeCount() != 0 || targets.back() != 1.0f) state.SkipWithError("short tweens did not finish");
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TweenStartFinish_Ours)->Arg(bench::kStartFinishCount)->Unit(benchmark::kMicrosecond);

}  // namespace
