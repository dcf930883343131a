#pragma once
// The real main scene, headless, in three moments of play: at home with the room's character idling, during a
// level's clip, and in the stage-success display with coins flying to the counter. Shared by the frame-cost
// benchmark and the test that keeps those moments free of heap allocations.
//
// A moment is kept going by a poke every few seconds (the clip started again, the display opened again with a
// coin gain); the frame of the poke and the one after it are work of their own, not steady frames, and so is
// a frame in which a screen was made or put away.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <utility>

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

namespace bench {

// The main scene of a returning player whose next level is level 2 (no introduction before its first stage).
struct MainScene {
  engine::Engine engine;
  explicit MainScene(const char* content) : engine(engine::EngineOptions{1, true, content}) {
    using namespace Kaveli::Quarn;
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
  ~MainScene() { Kaveli::Quarn::SectionSettings::Bind(nullptr); }
  MainScene(const MainScene&) = delete;
  MainScene& operator=(const MainScene&) = delete;
  void playLevel() {
    Kaveli::Quarn::Menu::instance->OnPlayButtonClick();
    engine.frames(60);
  }
};

// A moment: how to set it up and how to keep it going.
struct Moment {
  int period = 1 << 30;  // frames between pokes
  std::function<void()> poke = [] {};
};

// The home view: the room with its decor and Mia idling behind the home buttons, the play button pulsing.
inline Moment atHome(MainScene&) {
  return {};
}

// Level 2's first stage: its intro clip (Mia walks in, the oven rings, steam rises), started again every 4 s.
inline Moment levelClip(MainScene& s) {
  using namespace Kaveli::Quarn;
  s.playLevel();
  return {240, [] {
            LevelController* level = GamePlayController::instance->currentLevel.get();
            if (StageControler* stage = level ? level->FindStage(0) : nullptr) stage->OnStartStage();
          }};
}

// The stage-success display over the level, opened again every 2.5 s with a coin gain whose coins fly to the
// counter.
inline Moment stageSuccess(MainScene& s) {
  using namespace Kaveli::Quarn;
  s.playLevel();
  return {150, [] {
            if (WinPopup* win = Menu::instance->winPopup.get()) win->OnOpenSuccess(99);  // no stage 99
            GameManager::instance->HandleUserCoinChanged(CoinChangeType::Earning, 50);
          }};
}

// What the screen shows, told by the popups open and the choice popup's first button: a change marks a frame
// in which a screen was made or put away (the choice popup makes new buttons at each opening).
inline std::pair<int, const void*> screenState() {
  using namespace Kaveli::Quarn;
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

// Runs `frames` frames of a moment, after a warm-up of one full cycle (every list and pool at its working
// size), and calls `steady(nanoseconds, allocations)` for each steady frame. `markFrames` writes "FRAME kept"
// or "FRAME dropped" to standard error after each frame, for reading a trace of allocations (AllocHook.h).
template <class Steady>
void runMoment(MainScene& s, const Moment& m, int frames, Steady&& steady, bool markFrames = false) {
  if (m.period < (1 << 30)) {
    m.poke();
    s.engine.frames(m.period);
  }
  s.engine.frames(240);
  int quietFrom = 0;  // the first frame that may count as steady
  for (int frame = 0; frame < frames; ++frame) {
    if (frame % m.period == 0) {
      m.poke();
      quietFrom = frame + 2;
    }
    const auto screenBefore = screenState();
    const uint64_t a0 = allocationCount();
    const auto t0 = std::chrono::steady_clock::now();
    s.engine.frame();
    const auto t1 = std::chrono::steady_clock::now();
    const uint64_t allocations = allocationCount() - a0;
    if (screenState() != screenBefore) quietFrom = frame + 2;
    if (markFrames) std::fputs(frame >= quietFrom ? "FRAME kept\n" : "FRAME dropped\n", stderr);
    if (frame >= quietFrom) steady(std::chrono::duration<double, std::nano>(t1 - t0).count(), allocations);
  }
}

}  // namespace bench
