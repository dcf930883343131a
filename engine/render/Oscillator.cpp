/*
 * Places its object on a sine around its starting local position, computed from elapsed time
 * rather than step by step, so no error builds up.
 */
#include "engine/render/Oscillator.h"

#include <cmath>
#include <numbers>

namespace engine {

void Oscillator::onStart() {
  origin_ = object().transform().localPosition();
  startTime_ = engine().clock().time();
}

void Oscillator::onStep() {
  // A period of zero would divide by zero; the object stays put.
  if (period <= 0) return;
  const double phase = (engine().clock().time() - startTime_) / period * 2 * std::numbers::pi;
  object().transform().setLocalPosition(origin_ + offset * static_cast<float>(std::sin(phase)));
}

}  // namespace engine
