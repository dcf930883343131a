#pragma once
// Starts its wired chain once each time its object is enabled (when PlayOnAwake is set): the clouds that
// drift, the steam that rises, anything in a level that loops on its own.

#include "engine/core/Core.h"

namespace Kaveli::Quarn {

class ActionLoopController : public engine::Component {
  QUARN_COMPONENT(ActionLoopController)
 public:
  bool PlayOnAwake = false;
  engine::CallbackList CallBackEvent;

  static void describe(engine::TypeBuilder<ActionLoopController>& t) {
    t.field("PlayOnAwake", &ActionLoopController::PlayOnAwake)
        .field("CallBackEvent", &ActionLoopController::CallBackEvent)
        .runtime("isrun", &ActionLoopController::isrun);
    t.op("InvokeCallBack", &ActionLoopController::InvokeCallBack);
  }
  void onEnable() override {
    if (PlayOnAwake) invoke("InvokeCallBack", 0);
  }
  void onDisable() override { isrun = false; }

  void InvokeCallBack() {
    if (CallBackEvent.empty() || isrun) return;
    CallBackEvent.invoke();
    isrun = true;
  }

 private:
  bool isrun = false;
};

// A level's background object; a marker for designers, with no behaviour.
class BackGroundController : public engine::Component {
  QUARN_COMPONENT(BackGroundController)
 public:
  static void describe(engine::TypeBuilder<BackGroundController>&) {}
};

}  // namespace Kaveli::Quarn
