#pragma once
// Freezes a level's characters while the game shows a result (StopAnimationEvent) and lets them move again
// when play goes on (StartAnimationEvent).

#include <vector>

#include "engine/anim/SkeletonComponents.h"
#include "engine/core/Core.h"

namespace Kaveli::Quarn {

class KaveliCharacterController : public engine::Component {
  QUARN_COMPONENT(KaveliCharacterController)
 public:
  std::vector<engine::Handle<engine::SkeletonAnimation>> lstAnimation;

  static void describe(engine::TypeBuilder<KaveliCharacterController>& t);
  void onStart() override;
  void onDestroy() override;

  void OnStopAnimation() { SetTimeScale(0); }
  void OnStartAnimation() { SetTimeScale(1); }

 private:
  void SetTimeScale(float scale);
};

}  // namespace Kaveli::Quarn
