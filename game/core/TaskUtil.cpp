/*
 * Builds the coroutines behind delayed actions and image fades. Schedule starts its routine on the
 * owner, while FadeIn and FadeOut only return theirs for the caller to start. Images are held by
 * handle and tested again after each wait, since they may be destroyed between frames; the
 * completion call is then skipped.
 */
#include "game/core/TaskUtil.h"

#include "engine/ui/Image.h"

namespace Kaveli::Quarn {

namespace {

// `action` is taken by value so that it lives in the coroutine's frame through the delay.
engine::Routine scheduled(std::function<void()> action, float delay) {
  co_await engine::seconds(delay);
  if (action) action();
}

engine::Routine fadeIn(engine::Handle<engine::ui::Image> image, float target, float time, Callback callback) {
  if (!image) co_return;
  // Red, green and blue are taken once, so a colour change made elsewhere during the fade is
  // overwritten.
  const engine::Color c = image->color;
  float elapsed = 0;
  while (elapsed < time) {
    image->color = {c.r, c.g, c.b, engine::lerp(0.0f, target, engine::clamp01(elapsed / time))};
    elapsed += image->engine().clock().deltaTime();
    co_await engine::nextFrame();
    if (!image) co_return;  // the image went away mid-fade
  }
  image->color = {c.r, c.g, c.b, target};
  callback();
}

engine::Routine fadeOut(engine::Handle<engine::ui::Image> image, float time,
                        std::function<void()> onComplete) {
  if (!image) co_return;
  const float a0 = image->color.a;
  float t = 0;
  image->color.a = a0;
  for (;;) {
    co_await engine::nextFrame();
    if (!image) co_return;
    // A fade over no time ends at its next step, even while the clock stands still.
    t += time > 0 ? image->engine().clock().deltaTime() / time : 1.0f;
    if (t >= 1) {
      if (onComplete) onComplete();
      co_return;
    }
    // Scaled from the starting alpha: from 0.8 over 2 seconds, half a second in, t is 0.25 and
    // alpha 0.6.
    image->color.a = a0 * (1 - t);
  }
}

}  // namespace

engine::RoutineId TaskUtil::Schedule(engine::Component& owner, std::function<void()> action, float delay) {
  return owner.startRoutine(scheduled(std::move(action), delay), "TaskUtil.Schedule");
}

engine::Routine TaskUtil::FadeIn(engine::ui::Image& image, float target, float time, Callback callback) {
  return fadeIn(engine::Handle<engine::ui::Image>(&image), target, time, std::move(callback));
}

engine::Routine TaskUtil::FadeOut(engine::ui::Image& image, float time, std::function<void()> OnComplete) {
  return fadeOut(engine::Handle<engine::ui::Image>(&image), time, std::move(OnComplete));
}

}  // namespace Kaveli::Quarn
