#pragma once
// The press bounce of a button: a press swells the button by `percentScale` percent and back, 0.05 s each
// way, and only then runs what the button does (`completedAnimCallback`), so the player sees the press land.
// Presses during a bounce are ignored. The button on the same object calls `ButtonClick` when pressed.

#include "engine/core/Core.h"

namespace Kaveli::Quarn {

class BaseButton : public engine::Component {
  QUARN_COMPONENT(BaseButton)
 public:
  engine::CallbackList completedAnimCallback;
  float percentScale = 110;
  bool isAnimRun = false;
  bool isbtnSound = false;  // true: no press sound

  static void describe(engine::TypeBuilder<BaseButton>& t);
  void onCreate() override;
  void onDestroy() override;

  void ButtonClick();

 private:
  void OnBounceBack();
  void OnBounceDone();

  engine::Vec3 restScale{1, 1, 1};
  int listenerId = 0;
};

}  // namespace Kaveli::Quarn
