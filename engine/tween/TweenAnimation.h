#pragma once
// A tween a designer sets up in content, on the object it moves: a button that pulses, an arrow that bobs, a
// coin that flies in an arc, a panel that tints or grows. It plays when the component starts (unless told
// not to) and on its "Play" operation, from wherever its object is then; "Kill" stops it where it is and
// "Complete" jumps to its end. Its end runs `onComplete`.
//
//   {"type": "TweenAnimation", "fields": {"kind": "Curve", "to": [3, -4, 0], "control1": [0, 2, 0],
//    "relative": true, "duration": 1.2, "ease": "InOutQuad", "loops": -1, "loopType": "Restart"}}
//   {"type": "TweenAnimation", "fields": {"kind": "Color", "color": "#ffd34d", "duration": 0.6,
//    "loops": -1, "loopType": "Yoyo", "unscaledTime": true}}
//
// `to` is where a move, a scale, a rotation (degrees) or a size (x and y) ends, or the alpha of a fade (x);
// with `relative` it is added to where the object is when the tween is made. A curve passes `control1` (and
// `control2` when `cubic`), relative too when `relative`. Colours and fades drive the object's sprite
// renderer or interface graphic; sizes its rect transform.
//
// With `hasFrom` the object is first put at `from` (a position, scale or rotation, the alpha of a fade in x,
// a size in x and y) and tweened from there, so the tween can play again the same way; with `playOnEnable`
// it plays each time its object becomes active (an entrance that runs every time a view is shown):
//   {"type": "TweenAnimation", "fields": {"kind": "Scale", "hasFrom": true, "from": [5, 5, 1],
//     "to": [1, 1, 1], "duration": 0.5, "delay": 0.25, "ease": "InQuint", "playOnEnable": true}}

#include "engine/core/Core.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {

enum class TweenAnimationKind { Move = 0, MoveLocal, Scale, Rotate, Curve, CurveLocal, Color, Fade, Size };
inline constexpr EnumName<TweenAnimationKind> kTweenAnimationKindNames[] = {
    {"Move", TweenAnimationKind::Move},   {"MoveLocal", TweenAnimationKind::MoveLocal},
    {"Scale", TweenAnimationKind::Scale}, {"Rotate", TweenAnimationKind::Rotate},
    {"Curve", TweenAnimationKind::Curve}, {"CurveLocal", TweenAnimationKind::CurveLocal},
    {"Color", TweenAnimationKind::Color}, {"Fade", TweenAnimationKind::Fade},
    {"Size", TweenAnimationKind::Size}};
constexpr std::span<const EnumName<TweenAnimationKind>> enumNames(TweenAnimationKind) {
  return kTweenAnimationKindNames;
}

class TweenAnimation : public Component {
  QUARN_COMPONENT(TweenAnimation)
 public:
  TweenAnimationKind kind = TweenAnimationKind::Move;
  Vec3 to;
  bool relative = false;
  Vec3 control1, control2;
  bool cubic = false;
  Color color;
  float duration = 1;
  float delay = 0;
  Ease ease = Ease::Unset;
  int loops = 1;  // -1: endless
  LoopType loopType = LoopType::Restart;
  bool unscaledTime = false;
  bool playOnStart = true;
  bool playOnEnable = false;
  bool hasFrom = false;
  Vec3 from;
  CallbackList onComplete;

  static void describe(TypeBuilder<TweenAnimation>& t) {
    t.field("kind", &TweenAnimation::kind)
        .field("to", &TweenAnimation::to)
        .field("relative", &TweenAnimation::relative)
        .field("control1", &TweenAnimation::control1)
        .field("control2", &TweenAnimation::control2)
        .field("cubic", &TweenAnimation::cubic)
        .field("color", &TweenAnimation::color)
        .field("duration", &TweenAnimation::duration)
        .field("delay", &TweenAnimation::delay)
        .field("ease", &TweenAnimation::ease)
        .field("loops", &TweenAnimation::loops)
        .field("loopType", &TweenAnimation::loopType)
        .field("unscaledTime", &TweenAnimation::unscaledTime)
        .field("playOnStart", &TweenAnimation::playOnStart)
        .field("playOnEnable", &TweenAnimation::playOnEnable)
        .field("hasFrom", &TweenAnimation::hasFrom)
        .field("from", &TweenAnimation::from)
        .field("onComplete", &TweenAnimation::onComplete)
        .op("Play", &TweenAnimation::Play)
        .op("Kill", &TweenAnimation::Kill)
        .op("Complete", &TweenAnimation::Complete);
  }

  // Starts the tween over (a running one is killed where it is).
  void Play();
  void Kill();
  void Complete();
  // The running tween, or a stale handle.
  Tween tween() const { return tween_; }

  void onStart() override;
  void onEnable() override;
  void onDestroy() override;

 private:
  Tween make(TweenSystem& tw);
  void placeAtFrom();
  Tween tween_;
};

// Registers TweenAnimation for content.
void registerTweenComponents(Registry& registry);

}  // namespace engine
