// Our event hub, measured beside its peers (hub_peers.cpp): component receivers' operations subscribed
// through Signals, the event dispatched the way the game does it.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/HubFixture.h"
#include "engine/core/Core.h"
#include "game/core/Signals.h"

namespace {

using Kaveli::Quarn::AKaveliEvent;
using Kaveli::Quarn::Signals;

class BenchProgressEvent : public AKaveliEvent<int32_t> {};

// A component receiver, as every game listener is: the hub checks its life at each call.
class Listener : public engine::Component {
  QUARN_COMPONENT(Listener)
 public:
  long total = 0;
  void OnProgress(int32_t count) { total += count; }
};

void BM_HubDispatch_Ours(benchmark::State& state) {
  auto& event = Signals::Get<BenchProgressEvent>();
  event.CleanHandlers();
  std::vector<Listener> receivers(static_cast<size_t>(state.range(0)));
  for (auto& r : receivers) event.AddListener<&Listener::OnProgress>(&r);
  for (auto _ : state) Signals::Get<BenchProgressEvent>().Dispatch(1);
  benchmark::DoNotOptimize(receivers.front().total);
  if (receivers.back().total != static_cast<long>(state.iterations())) state.SkipWithError("lost deliveries");
  event.CleanHandlers();
}
BENCHMARK(BM_HubDispatch_Ours)->Apply(bench::hubSizes);

void BM_HubChurn_Ours(benchmark::State& state) {
  auto& event = Signals::Get<BenchProgressEvent>();
  event.CleanHandlers();
  std::vector<Listener> receivers(bench::kChurnResident + 1);
  for (int i = 0; i < bench::kChurnResident; ++i) event.AddListener<&Listener::OnProgress>(&receivers[i]);
  Listener& popup = receivers.back();
  for (auto _ : state) {
    event.AddListener<&Listener::OnProgress>(&popup);
    event.RemoveListener<&Listener::OnProgress>(&popup);
  }
  event.CleanHandlers();
}
BENCHMARK(BM_HubChurn_Ours);

}  // namespace
