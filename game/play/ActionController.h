#pragma once
// One scripted step of a clip: a tween of position, scale, rotation or transparency, a skeletal animation, a
// camera zoom or shake, a change of drawing order, a switch of visibility or a full-screen fade. Steps are
// chained by their completion callback lists: each step's `CallBackEvent` is wired to the next step's
// `OnAction`, and the last step of a clip calls the clip's `OnEndClip`. A chain runs its callback once per
// run
// (`isrun`), so a step with several targets goes on as soon as the first of them arrives.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/anim/SkeletonComponents.h"
#include "engine/core/Core.h"
#include "engine/reflect/EnumNames.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace Kaveli::Quarn {

enum class ActionType : int32_t {
  Anim = 0,
  Move = 1,
  Scale = 2,
  Active = 3,
  Fade = 4,
  Rotation = 5,
  FadeScene = 6,
  ZoomCamera = 7,
  Jump = 8,
  Shake = 9,
  ChangeOrderLayer = 10,
  FadeSpine = 11,
  KillAll = 12,
  Init = 13,
  MoveBy = 14,
};
inline constexpr engine::EnumName<ActionType> kActionTypeNames[] = {
    {"Anim", ActionType::Anim},
    {"Move", ActionType::Move},
    {"Scale", ActionType::Scale},
    {"Active", ActionType::Active},
    {"Fade", ActionType::Fade},
    {"Rotation", ActionType::Rotation},
    {"FadeScene", ActionType::FadeScene},
    {"ZoomCamera", ActionType::ZoomCamera},
    {"Jump", ActionType::Jump},
    {"Shake", ActionType::Shake},
    {"ChangeOrderLayer", ActionType::ChangeOrderLayer},
    {"FadeSpine", ActionType::FadeSpine},
    {"KillAll", ActionType::KillAll},
    {"Init", ActionType::Init},
    {"MoveBy", ActionType::MoveBy}};
constexpr std::span<const engine::EnumName<ActionType>> enumNames(ActionType) {
  return kActionTypeNames;
}

// How an `Anim` step plays: looping for `timeAction` seconds, or once to the animation's end.
enum class AnimType : int32_t { Loop = 0, End = 1 };
inline constexpr engine::EnumName<AnimType> kAnimTypeNames[] = {{"Loop", AnimType::Loop},
                                                                {"End", AnimType::End}};
constexpr std::span<const engine::EnumName<AnimType>> enumNames(AnimType) {
  return kAnimTypeNames;
}

class ActionController : public engine::Component {
  QUARN_COMPONENT(ActionController)
 public:
  ActionType actionType = ActionType::Anim;
  float timeDelay = 0;     // wait before the step, or the tweens' delay
  float timeAction = 0;    // duration, or the wait before the callback
  float valueFloatTo = 0;  // Fade, FadeSpine: alpha; ZoomCamera: size offset; MoveBy: stagger per target (s)
  bool valueBoolTo = false;  // Active
  int32_t valueIntTo = 0;    // ChangeOrderLayer
  engine::Vec3
      valueVectorTo;  // Move, Scale, Rotation, Jump end, Shake strength, Init position, MoveBy offset
  engine::Vec3 valueVectorTo2;  // Init: local scale
  engine::Vec3 valueVectorTo3;  // Init: rotation
  AnimType animType = AnimType::Loop;
  engine::Handle<engine::SkeletonAnimation> animationGO;
  std::string nameAnim;
  bool HaveAnimTrack1 = false;
  std::string nameAnimTrack1;
  bool isSetMixForAnim = false;
  float valueAnimMix = 0.2f;
  float timeScaleAnim = 1;
  float jumpPower = 0;
  int32_t numJump = 0;
  std::vector<engine::Handle<engine::Object>> goTarget;
  engine::Ease easeType = engine::Ease::Linear;
  std::vector<engine::Handle<engine::SpriteRenderer>> LstSprite;
  engine::Handle<engine::Camera> currentCamera;
  float timeDuration = 0;  // declared for designers, not read
  int32_t countLoop = 1;
  engine::LoopType loopType = engine::LoopType::Restart;
  int32_t vibrato = 50;
  int32_t randomness = 0;
  engine::Handle<engine::Object> goCamera;
  engine::CallbackList CallBackEvent;

  static void describe(engine::TypeBuilder<ActionController>& t);

  void OnAction();
  void OnHideUIIngame();
  // After this, the step's own callbacks are held back until OnActionCallBack (Shake, ChangeOrderLayer and
  // FadeSpine call back regardless).
  void OnStopAction() { isCallBack = false; }
  void OnActionCallBack() { isCallBack = true; }
  void Compleshake();

  bool IsRun() const { return isrun; }
  bool IsCallBack() const { return isCallBack; }

 private:
  // The delayed steps, run as timed self-calls.
  void OnActionAnim();
  void OnActionActive();
  void OnActionFadeScene();
  void OnActionZoomCamera();
  void OnActionShake();
  void OnActionChangeOrderLayer();
  void OnActionFadeSpine();
  void OnActionKillAll();
  void InvokeOnfadeOut();
  void InvokeCallBack();

  void StartTargetTweens();
  void StartInit();
  // The callback of a step that does not wait for anything and ignores OnStopAction.
  void CallBackNow();
  // A tween completion that lets the chain go on (at the next frame, through InvokeCallBack).
  void Chain(engine::Tween tween);

  engine::Tween tweener;  // the running shake
  bool isrun = false;     // the callback already ran for this run
  bool isCallBack = true;
};

}  // namespace Kaveli::Quarn
