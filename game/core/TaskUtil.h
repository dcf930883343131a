#pragma once
// Delayed actions and image fades: routines owned by a scene component that advance once per frame while
// their owner is active, and stop with it.

#include <functional>

#include "engine/core/Core.h"
#include "game/core/Callback.h"

namespace engine::ui {
class Image;
}

namespace Kaveli::Quarn {

class TaskUtil {
 public:
  TaskUtil() = delete;

  // Runs `action` once, `delay` seconds of game time from now (0: at the next routine step, never at once).
  // The routine belongs to `owner`: disabled, destroyed or stopped before the delay ends, the action never
  // runs.
  static engine::RoutineId Schedule(engine::Component& owner, std::function<void()> action, float delay);

  // Fades the image's alpha from 0 up to `target` over `time`, then calls `callback`. The first frame shows 0
  // whatever the alpha was; a time of 0 sets the target and calls back at once. Start it on one of your
  // components.
  static engine::Routine FadeIn(engine::ui::Image& image, float target, float time, Callback callback);
  // Fades the image's alpha from its current value towards 0 over `time`, then runs `OnComplete`. The last
  // alpha set stays (the caller hides the image when done).
  static engine::Routine FadeOut(engine::ui::Image& image, float time, std::function<void()> OnComplete);
};

}  // namespace Kaveli::Quarn
