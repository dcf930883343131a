// Frames of the real main scene, headless, in three moments of play: at home with the room's character
// idling, during a level's clip, and in the stage-success display with coins flying to the counter. Each
// frame is timed on its own so that the tail (p99) of a steady stretch can be set against the 16.7 ms budget
// of a 60 fps phone frame, and the allocation hook counts the heap allocations of the steady frames (the goal
// is none).
//
// A moment is kept going by a poke every few seconds (the clip started again, the display opened again with a
// coin gain); the frame of the poke and the one after it are work of their own, not steady frames, and are
// left out of both figures.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/AllocHook.h"
#include "engine/core/Core.h"
#include "engine/platform/Platform.h"
#include "engine/store/MemoryStore.h"
#include "game/Boot.h"
#include "game/core/GameManager.h"
#include "game/core/SectionSettings.h"
#include "game/play/ChooseStagePopup.h"
#include "game/play/GamePlayController.h"
#include "game/play/LevelController.h"
#include "game/play/StageControler.h"
#include "game/ui/Menu.h"
#include "game/ui/WinPopup.h"

namespace {

using namespace Kaveli::Quarn;

// The main scene of a returning player whose next level is level 2 (no introduction before its first stage).
struct MainScene {
  engine::Engine engine{engine::EngineOptions{1, true, QUARN_BENCH_CONTENT}};
  MainScene() {
    engine.log().setEcho(false);
    engine::installHeadlessPlatform(engine);
    auto store = std::make_shared<engine::MemoryStore>();
    store->setInt(SectionSettings::KEY_TUTORIAL, 1);
    store->setText(SectionSettings::KEY_DATA_LEVEL_NORMAL,
                   R"({"LastProcessing":1,"Current":1,"LastWin":0,"Count":40})");
    engine.setService<engine::KeyValueStore>(store);
    bootMainScene(engine);
    engine.frames(120);  // past the home view's entrance
  }
  ~MainScene() { SectionSettings::Bind(nullptr); }
  void playLevel() {
    Menu::instance->OnPlayButtonClick();
    engine.frames(60);
  }
};

// Runs `frames` frames, calling `poke` every `period` frames, and reports the steady frames' figures.
// What the screen shows, told by the popups open and the choice popup's first button: a change marks a frame
// in which a screen was made or put away (the choice popup makes new buttons at each opening).
std::pair<int, const void*> screenState() {
  Menu* m = Menu::instance.get();
  if (!m) return {0, nullptr};
  int open = 0;
  for (Popup* p : {static_cast<Popup*>(m->selectStagePopup.get()), static_cast<Popup*>(m->winPopup.get())})
    if (p && p->IsOpening()) ++open;
  const ChooseStagePopup* choice = m->selectStagePopup.get();
  const void* button =
      choice && !choice->lstItemChoose.empty() ? choice->lstItemChoose[0].unchecked() : nullptr;
  return {open, button};
}

void measure(benchmark::State& state, MainScene& s, int period, const std::function<void()>& poke) {
  s.engine.frames(240);  // warm: every list and pool at its working size
  std::vector<double> samples;
  samples.reserve(static_cast<size_t>(state.max_iterations));
  uint64_t steadyAllocations = 0;
  int frame = 0;
  int quietFrom = 0;  // the first frame that may count as steady
  for (auto _ : state) {
    if (frame % period == 0) {
      poke();
      quietFrom = frame + 2;
    }
    const auto screenBefore = screenState();
    const uint64_t a0 = bench::allocationCount();
    const auto t0 = std::chrono::steady_clock::now();
    s.engine.frame();
    const auto t1 = std::chrono::steady_clock::now();
    if (screenState() != screenBefore) quietFrom = frame + 2;
    if (frame >= quietFrom) {
      steadyAllocations += bench::allocationCount() - a0;
      samples.push_back(std::chrono::duration<double, std::nano>(t1 - t0).count());
    }
    ++frame;
  }
  std::sort(samples.begin(), samples.end());
  auto at = [&](double q) {
    return samples[std::min(samples.size() - 1, static_cast<size_t>(q * samples.size()))];
  };
  state.counters["p50_ns"] = at(0.50);
  state.counters["p99_ns"] = at(0.99);
  state.counters["max_ns"] = samples.back();
  state.counters["steady_frames"] = static_cast<double>(samples.size());
  state.counters["allocs_per_frame"] =
      static_cast<double>(steadyAllocations) / static_cast<double>(samples.size());
}

// The home view: the room with its decor and Mia idling behind the home buttons, the play button pulsing.
void BM_MainScene_Home(benchmark::State& state) {
  MainScene s;
  measure(state, s, 1 << 30, [] {});
}
BENCHMARK(BM_MainScene_Home)->Iterations(3000)->Unit(benchmark::kMicrosecond);

// Level 2's first stage: its intro clip (Mia walks in, the oven rings, steam rises), started again every 4 s.
void BM_MainScene_LevelClip(benchmark::State& state) {
  MainScene s;
  s.playLevel();
  measure(state, s, 240, [] {
    LevelController* level = GamePlayController::instance->currentLevel.get();
    if (StageControler* stage = level ? level->FindStage(0) : nullptr) stage->OnStartStage();
  });
}
BENCHMARK(BM_MainScene_LevelClip)->Iterations(3000)->Unit(benchmark::kMicrosecond);

// The stage-success display over the level, opened again every 2.5 s with a coin gain whose coins fly to the
// counter.
void BM_MainScene_StageSuccess(benchmark::State& state) {
  MainScene s;
  s.playLevel();
  measure(state, s, 150, [] {
    if (WinPopup* win = Menu::instance->winPopup.get())
      win->OnOpenSuccess(99);  // no stage 99: nothing starts
    GameManager::instance->HandleUserCoinChanged(CoinChangeType::Earning, 50);
  });
}
BENCHMARK(BM_MainScene_StageSuccess)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
