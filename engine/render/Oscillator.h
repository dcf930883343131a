#pragma once
// Idle motion for scenery: swings its object back and forth along `offset` around where it started, once
// every `period` seconds of game time (a bobbing buoy, a swaying sign).

#include "engine/core/Core.h"

namespace engine {

class Oscillator : public Component {
  QUARN_COMPONENT(Oscillator)
 public:
  Vec3 offset{1, 0, 0};
  float period = 2;

  static void describe(TypeBuilder<Oscillator>& t) {
    t.field("offset", &Oscillator::offset).field("period", &Oscillator::period);
  }

  void onStart() override;
  void onStep() override;

 private:
  Vec3 origin_;
  double startTime_ = 0;
};

}  // namespace engine
