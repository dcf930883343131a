#include "engine/services/MainThreadQueue.h"

#include <algorithm>

namespace engine {

namespace {
// Headless frames are 1/60 s each; sums of them drift by far less than this.
constexpr double kTimeSlack = 1e-6;
}  // namespace

MainThreadQueue::MainThreadQueue(Engine& engine) : engine_(engine) {
  engine_.addSystem(Phase::Input, this);
}

MainThreadQueue::~MainThreadQueue() {
  engine_.removeSystem(this);
}

void MainThreadQueue::post(std::function<void()> fn) {
  std::lock_guard<std::mutex> lock(mutex_);
  entries_.push_back(Entry{-1, nextOrder_++, std::move(fn)});
}

void MainThreadQueue::postAfter(double realSeconds, std::function<void()> fn) {
  const double due = engine_.clock().realTime() + (realSeconds > 0 ? realSeconds : 0);
  std::lock_guard<std::mutex> lock(mutex_);
  entries_.push_back(Entry{due, nextOrder_++, std::move(fn)});
}

size_t MainThreadQueue::pending() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return entries_.size();
}

void MainThreadQueue::runDue() {
  const double now = engine_.clock().realTime();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (entries_.empty()) return;
    auto due = std::stable_partition(entries_.begin(), entries_.end(),
                                     [now](const Entry& e) { return e.dueAt > now + kTimeSlack; });
    running_.insert(running_.end(), std::make_move_iterator(due), std::make_move_iterator(entries_.end()));
    entries_.erase(due, entries_.end());
  }
  // In the order they were posted; anything posted while these run waits for the next frame.
  std::sort(running_.begin(), running_.end(),
            [](const Entry& a, const Entry& b) { return a.order < b.order; });
  for (auto& e : running_) {
    try {
      e.fn();
    } catch (const std::exception& ex) {
      engine_.log().write(std::string("Exception in a main-thread notice: ") + ex.what());
    } catch (...) {
      // Whatever was thrown, the entries after it still run and none of them stays behind to run again.
      engine_.log().write("Exception in a main-thread notice: unknown exception");
    }
  }
  running_.clear();
}

void MainThreadQueue::runPhase(Phase phase) {
  if (phase == Phase::Input) runDue();
}

}  // namespace engine
