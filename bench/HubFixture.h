#pragma once
// What every event hub in the hub benchmarks delivers: a one-integer event to N receivers, each adding it to
// a total (the work a real handler does is elsewhere; this measures the hub). The churn case is a popup
// opening and closing: one handler subscribed and unsubscribed again while eight others stay subscribed.

#include <benchmark/benchmark.h>

#include <cstdint>

namespace bench {

// The payload: one integer, like the coin and progress-bar events.
struct HubReceiver {
  long total = 0;
  void onProgress(int32_t count) { total += count; }
};

constexpr int kChurnResident = 8;

inline void hubSizes(benchmark::internal::Benchmark* b) {
  b->Arg(1)->Arg(8)->Arg(64);
}

}  // namespace bench
