#pragma once
// One clip of a stage: its intro, or the pass or fail clip of one item. Its chain of actions is wired in the
// template (eventStartCall -> first action ... last action -> OnEndClip); the end of the clip becomes hub
// traffic for the progress bar, the choice popup, the stage-success display and the gameplay controller.

#include <cstdint>
#include <span>

#include "engine/core/Core.h"
#include "engine/reflect/EnumNames.h"

namespace Kaveli::Quarn {

class StageControler;

enum class ClipType : int32_t { Intro = 0, Pass = 1, Fail = 2 };
inline constexpr engine::EnumName<ClipType> kClipTypeNames[] = {
    {"Intro", ClipType::Intro}, {"Pass", ClipType::Pass}, {"Fail", ClipType::Fail}};
constexpr std::span<const engine::EnumName<ClipType>> enumNames(ClipType) {
  return kClipTypeNames;
}

class ClipController : public engine::Component {
  QUARN_COMPONENT(ClipController)
 public:
  engine::Handle<StageControler> curentStage;  // the stage on the parent object, taken on the first frame
  int32_t id = 0;                              // the item's index in its stage (set by the stage)
  ClipType clipType = ClipType::Intro;
  engine::Handle<StageControler> nextStage;  // a pass clip that does not end the level: the stage after it
  bool isFadeNextStage = false;              // switch to nextStage behind a full-screen fade
  engine::CallbackList eventStartCall;       // how the clip plays: the first action's OnAction

  static void describe(engine::TypeBuilder<ClipController>& t);
  void onEnable() override;
  void onDisable() override;
  void onStart() override;

  void OnPlayClip();
  void OnEndClip();
  void OnNextStage(int32_t stageId);
  void InvokeOnSuccess();
  void InvokeOnFail();
  void InvokeOnfadeOut();

 private:
  void StartNextStage();
  bool subscribed = false;
};

}  // namespace Kaveli::Quarn
