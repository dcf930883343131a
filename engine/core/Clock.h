#pragma once
// One clock per run. Game time is scaled by timeScale; real time is not. Headless runs step exactly 1/60 s
// per frame, so every test and replay is deterministic. Game code reads time only from here, never from the
// wall clock.

#include <cstdint>

namespace engine {

class Clock {
 public:
  static constexpr double kFixedStep = 1.0 / 60.0;

  // Game time and real time, in seconds since the run began.
  double time() const { return time_; }
  double realTime() const { return realTime_; }
  // This frame's elapsed game time (scaled) and real time.
  float deltaTime() const { return delta_; }
  float unscaledDeltaTime() const { return unscaledDelta_; }
  uint64_t frameCount() const { return frame_; }

  float timeScale() const { return timeScale_; }
  void setTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }

  int targetFrameRate() const { return targetFrameRate_; }
  void setTargetFrameRate(int fps) { targetFrameRate_ = fps > 0 ? fps : 60; }

  // Begins a frame that lasted `realSeconds` of real time (kFixedStep headless).
  void advance(double realSeconds) {
    ++frame_;
    unscaledDelta_ = static_cast<float>(realSeconds);
    delta_ = static_cast<float>(realSeconds * timeScale_);
    realTime_ += realSeconds;
    time_ += realSeconds * timeScale_;
  }

 private:
  double time_ = 0;
  double realTime_ = 0;
  float delta_ = 0;
  float unscaledDelta_ = 0;
  float timeScale_ = 1;
  int targetFrameRate_ = 60;
  uint64_t frame_ = 0;
};

}  // namespace engine
