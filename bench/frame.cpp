// The logic of one steady frame of a busy scene: 500 objects stepping, 100 running tweens, 20 routines and 20
// timed calls. The engine runs without a renderer here, so its draw phase does nothing: this is a frame's
// logic, and the painted frame has a row of its own (bench/paint.cpp). Each frame is timed on its own so the
// tail (p99) can be set against the 16.7 ms budget of a 60 fps phone frame, and the allocation hook counts
// heap allocations over the steady frames (the goal is none). What the scene holds is counted from the
// engine, not written in.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "bench/AllocHook.h"
#include "bench/FrameTimes.h"
#include "engine/core/Core.h"
#if QUARN_BENCH_HAS_TWEENS
#include "bench/FrameTweens.h"
#endif

namespace {

// Every object sways a little each frame, as idle decorations do.
class Sway : public engine::Component {
  QUARN_COMPONENT(Sway)
 public:
  float phase = 0;
  void onStep() override {
    auto& t = object().transform();
    phase += engine().clock().deltaTime();
    auto p = t.localPosition();
    p.y = 0.05f * std::sin(phase * 2.0f);
    t.setLocalPosition(p);
  }
};

// A looping routine with every kind of wait a scene script uses.
class Blinker : public engine::Component {
  QUARN_COMPONENT(Blinker)
 public:
  int blinks = 0;
  bool longName = false;
  void onStart() override { startRoutine(Blink(), longName ? "BlinkEyesWhileIdle" : "Blink"); }

 private:
  engine::Routine Blink() {
    for (;;) {
      co_await engine::seconds(0.25);
      ++blinks;
      co_await engine::nextFrame();
      co_await engine::until([this] { return blinks % 2 == 0 || engine().clock().frameCount() % 3 == 0; });
    }
  }
};

// Timed self-calls: half repeat on an interval, half re-arm a one-shot call each time it fires.
class Pulser : public engine::Component {
  QUARN_COMPONENT(Pulser)
 public:
  bool repeating = true;
  bool longName = false;
  int pulses = 0;
  static void describe(engine::TypeBuilder<Pulser>& t) {
    t.op("Pulse", &Pulser::Pulse);
    t.op("PulseHeartIndicator", &Pulser::Pulse);
  }
  void onStart() override {
    if (repeating)
      invokeRepeating(name(), 0.1f, 0.2f);
    else
      invoke(name(), 0.15f);
  }
  void Pulse() {
    ++pulses;
    if (!repeating) invoke(name(), 0.15f);
  }

 private:
  const char* name() const { return longName ? "PulseHeartIndicator" : "Pulse"; }
};

void buildScene(engine::Engine& engine) {
  auto& scene = engine.scene();
  // 25 groups of 20: a shallow tree like a room with its decor slots.
  int made = 0;
  for (int g = 0; g < 25; ++g) {
    engine::Object* group = scene.createObject("Group" + std::to_string(g));
    group->addComponent<Sway>();
    ++made;
    for (int i = 0; i < 19; ++i, ++made) {
      engine::Object* o = group->createChild("Item" + std::to_string(i));
      o->transform().setLocalPosition({static_cast<float>(i), static_cast<float>(g), 0});
      o->addComponent<Sway>();
      if (made % 25 == 1) o->addComponent<Blinker>()->longName = (made / 25) % 2 == 1;
      if (made % 25 == 2) {
        auto* p = o->addComponent<Pulser>();
        p->repeating = (made / 25) % 2 == 0;
        p->longName = (made / 25) % 4 < 2;
      }
    }
  }
  (void)made;
}

void countObjects(const engine::Object& o, int& n) {
  ++n;
  for (auto& c : o.children()) countObjects(*c, n);
}

void BM_SteadyFrame(benchmark::State& state) {
  engine::Engine engine;
  buildScene(engine);
#if QUARN_BENCH_HAS_TWEENS
  bench::FrameTweens tweens(engine, 100);
#endif
  engine.frames(240);  // warm: everything started, every list at its working size

  std::vector<double> samples;
  samples.reserve(static_cast<size_t>(state.max_iterations));
  bench::AllocationCounter allocations;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    engine.frame();
    const auto t1 = std::chrono::steady_clock::now();
    samples.push_back(std::chrono::duration<double, std::nano>(t1 - t0).count());
  }
  const double allocs = static_cast<double>(allocations.count());

  bench::countFrameTimes(state, samples);
  state.counters["allocs_per_frame"] = allocs / static_cast<double>(samples.size());
  int objects = -1;  // the scene root is not an object of the scene
  countObjects(engine.scene().root(), objects);
  state.counters["objects"] = objects;
#if QUARN_BENCH_HAS_TWEENS
  state.counters["tweens"] = engine::tweens(engine).activeCount();
#else
  state.counters["tweens"] = 0;
#endif
}
// 6,000 frames: 100 s of game time, so every routine and timed call cycles many times.
BENCHMARK(BM_SteadyFrame)->Iterations(6000)->Unit(benchmark::kMicrosecond);

}  // namespace

// QUARN_BENCH_BUILD_ONLY=1: build the scene, run it warm, and exit, for the peak resident memory of a process
// holding it (bench_godot sets it beside Godot's).
int main(int argc, char** argv) {
  if (std::getenv("QUARN_BENCH_BUILD_ONLY")) {
    engine::Engine engine;
    buildScene(engine);
#if QUARN_BENCH_HAS_TWEENS
    bench::FrameTweens tweens(engine, 100);
#endif
    engine.frames(240);
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
