#pragma once
// A diagnostic overlay: the smoothed frame time and frame rate in the top left corner, drawn every frame
// while its object is active. Smoothing starts from 0, so the first frames show a very high rate.

#include "engine/core/Core.h"

namespace Kaveli::Quarn {

class FPSDisplay : public engine::Component {
  QUARN_COMPONENT(FPSDisplay)
 public:
  float deltaTime = 0;  // seconds, smoothed

  static void describe(engine::TypeBuilder<FPSDisplay>& t) { t.runtime("deltaTime", &FPSDisplay::deltaTime); }
  void onStart() override;
  void onStep() override;
  void onLateStep() override;

  // "16.7 ms (60 fps)" for the smoothed frame time; written into `out`, which is returned.
  static const char* Format(float deltaTime, char* out, int size);
};

}  // namespace Kaveli::Quarn
