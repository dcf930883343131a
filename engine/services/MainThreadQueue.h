#pragma once
// Work handed to the main thread: notices of the outside services and delayed calls, run in the Input phase
// of a frame (before any component steps). `post` is safe from any thread; `postAfter` reads the clock and is
// for the main thread only; running happens only on the main thread. Delays are in real seconds (the game's
// time scale does not stretch them), measured on the engine's clock, so a headless run is deterministic.

#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class MainThreadQueue final : public FrameSystem {
 public:
  explicit MainThreadQueue(Engine& engine);
  ~MainThreadQueue() override;
  MainThreadQueue(const MainThreadQueue&) = delete;
  MainThreadQueue& operator=(const MainThreadQueue&) = delete;

  // Runs `fn` on the main thread in the next frame's Input phase (never inside this call).
  void post(std::function<void()> fn);
  // Runs `fn` once, on the main thread, in the first frame at least `realSeconds` of real time from now.
  // Main thread only.
  void postAfter(double realSeconds, std::function<void()> fn);
  // Runs every entry that is due now. The Input phase calls it; tests may too.
  void runDue();
  size_t pending() const;

  void runPhase(Phase phase) override;

 private:
  struct Entry {
    double dueAt;
    uint64_t order;
    std::function<void()> fn;
  };
  Engine& engine_;
  mutable std::mutex mutex_;
  std::vector<Entry> entries_;
  std::vector<Entry> running_;  // reused between frames
  uint64_t nextOrder_ = 0;
};

}  // namespace engine
