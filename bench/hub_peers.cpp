// The peers of our event hub, measured in the same program: Boost.Signals2, sigc++ and a plain loop over a
// vector of std::function. Each connects receivers' member functions and delivers the same event.

#include <benchmark/benchmark.h>

#include <sigc++/sigc++.h>
#include <algorithm>
#include <boost/signals2/signal.hpp>
#include <functional>
#include <vector>

#include "bench/HubFixture.h"

namespace {

using bench::HubReceiver;

// ---- Boost.Signals2 (its default, thread-safe configuration) ----

void BM_HubDispatch_Signals2(benchmark::State& state) {
  std::vector<HubReceiver> receivers(static_cast<size_t>(state.range(0)));
  boost::signals2::signal<void(int32_t)> sig;
  for (auto& r : receivers) sig.connect([&r](int32_t e) { r.onProgress(e); });
  const int32_t e = 1;
  for (auto _ : state) sig(e);
  benchmark::DoNotOptimize(receivers.front().total);
  if (receivers.back().total != static_cast<long>(state.iterations())) state.SkipWithError("lost deliveries");
}
BENCHMARK(BM_HubDispatch_Signals2)->Apply(bench::hubSizes);

void BM_HubChurn_Signals2(benchmark::State& state) {
  std::vector<HubReceiver> receivers(bench::kChurnResident + 1);
  boost::signals2::signal<void(int32_t)> sig;
  for (int i = 0; i < bench::kChurnResident; ++i)
    sig.connect([r = &receivers[i]](int32_t e) { r->onProgress(e); });
  HubReceiver& popup = receivers.back();
  for (auto _ : state) {
    auto c = sig.connect([&popup](int32_t e) { popup.onProgress(e); });
    c.disconnect();
  }
}
BENCHMARK(BM_HubChurn_Signals2);

// ---- sigc++ 3 (receivers are trackable, so a destroyed receiver disconnects itself, as our handles do) ----

struct SigcReceiver : HubReceiver, sigc::trackable {};

void BM_HubDispatch_Sigc(benchmark::State& state) {
  std::vector<SigcReceiver> receivers(static_cast<size_t>(state.range(0)));
  sigc::signal<void(int32_t)> sig;
  for (auto& r : receivers) sig.connect(sigc::mem_fun(r, &SigcReceiver::onProgress));
  const int32_t e = 1;
  for (auto _ : state) sig.emit(e);
  benchmark::DoNotOptimize(receivers.front().total);
  if (receivers.back().total != static_cast<long>(state.iterations())) state.SkipWithError("lost deliveries");
}
BENCHMARK(BM_HubDispatch_Sigc)->Apply(bench::hubSizes);

void BM_HubChurn_Sigc(benchmark::State& state) {
  std::vector<SigcReceiver> receivers(bench::kChurnResident + 1);
  sigc::signal<void(int32_t)> sig;
  for (int i = 0; i < bench::kChurnResident; ++i)
    sig.connect(sigc::mem_fun(receivers[i], &SigcReceiver::onProgress));
  SigcReceiver& popup = receivers.back();
  for (auto _ : state) {
    auto c = sig.connect(sigc::mem_fun(popup, &SigcReceiver::onProgress));
    c.disconnect();
  }
}
BENCHMARK(BM_HubChurn_Sigc);

// ---- a plain loop over std::vector<std::function>: the floor for any hub that calls through a type-erased
// call ----

struct FunctionSlot {
  const void* receiver;
  std::function<void(int32_t)> fn;
};

void BM_HubDispatch_FunctionLoop(benchmark::State& state) {
  std::vector<HubReceiver> receivers(static_cast<size_t>(state.range(0)));
  std::vector<std::function<void(int32_t)>> handlers;
  for (auto& r : receivers) handlers.emplace_back([&r](int32_t e) { r.onProgress(e); });
  const int32_t e = 1;
  for (auto _ : state)
    for (auto& h : handlers) h(e);
  benchmark::DoNotOptimize(receivers.front().total);
  if (receivers.back().total != static_cast<long>(state.iterations())) state.SkipWithError("lost deliveries");
}
BENCHMARK(BM_HubDispatch_FunctionLoop)->Apply(bench::hubSizes);

void BM_HubChurn_FunctionLoop(benchmark::State& state) {
  std::vector<HubReceiver> receivers(bench::kChurnResident + 1);
  std::vector<FunctionSlot> handlers;
  for (int i = 0; i < bench::kChurnResident; ++i)
    handlers.push_back({&receivers[i], [r = &receivers[i]](int32_t e) { r->onProgress(e); }});
  HubReceiver& popup = receivers.back();
  for (auto _ : state) {
    handlers.push_back({&popup, [&popup](int32_t e) { popup.onProgress(e); }});
    std::erase_if(handlers, [&](const FunctionSlot& s) { return s.receiver == &popup; });
  }
}
BENCHMARK(BM_HubChurn_FunctionLoop);

}  // namespace

BENCHMARK_MAIN();
