// What a Tween handle reads and sets. A stale handle finds no record and does nothing.

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenImpl.h"

namespace engine {

using namespace tweening;

// The life token is taken along with the pointer, because stepOne() asks the token whether the
// target is still alive before touching it. A null target has no token and so no such check.
TweenTarget::TweenTarget(Object* object) : pointer_(object), token_(tokenOf(object)) {}
TweenTarget::TweenTarget(Component* component) : pointer_(component), token_(tokenOf(component)) {}

bool Tween::active() const {
  QUARN_TWEEN_REC(r);
  return r && !(r->flags & (kDone | kDead));
}
// False during the delay, as kStarted is set only once the delay has passed; active() is already
// true then.
bool Tween::playing() const {
  QUARN_TWEEN_REC(r);
  return r && (r->flags & (kDone | kDead | kPaused | kStarted)) == kStarted;
}
bool Tween::paused() const {
  QUARN_TWEEN_REC(r);
  return r && (r->flags & kPaused);
}
float Tween::duration() const {
  QUARN_TWEEN_REC(r);
  return r ? r->duration : 0;
}
int Tween::loops() const {
  QUARN_TWEEN_REC(r);
  return r ? r->loops : 0;
}
int Tween::completedLoops() const {
  QUARN_TWEEN_REC(r);
  // The last play never raises `loop`, so kDone adds it: with 3 loops, `loop` stays at 2 and the
  // result is 3. Once the frame step releases the record, the result is 0.
  return r ? r->loop + ((r->flags & kDone) ? 1 : 0) : 0;
}

Tween Tween::setEase(Ease ease) const {
  QUARN_TWEEN_REC(r);
  if (r) r->ease = ease;
  return *this;
}
Tween Tween::setDelay(float seconds) const {
  QUARN_TWEEN_REC(r);
  // Read only until the tween starts; a later change has no effect.
  if (r) r->delay = std::max(0.0f, seconds);
  return *this;
}
Tween Tween::setLoops(int count, LoopType type) const {
  QUARN_TWEEN_REC(r);
  if (r) {
    // Zero becomes one play, and any negative count becomes -1, endless.
    r->loops = count < 0 ? -1 : std::max(1, count);
    r->loopType = type;
  }
  return *this;
}
Tween Tween::onComplete(TweenCallback callback) const {
  QUARN_TWEEN_REC(r);
  if (r) {
    // Tested before the move empties `callback`. The flag decides whether the callback is fired,
    // so it has to match what is stored.
    const bool has = static_cast<bool>(callback);
    sys_->impl_->cold(slot_).complete = std::move(callback);
    r->flags = has ? (r->flags | kHasComplete) : (r->flags & ~kHasComplete);
  }
  return *this;
}
Tween Tween::onUpdate(TweenCallback callback) const {
  QUARN_TWEEN_REC(r);
  if (r) {
    const bool has = static_cast<bool>(callback);
    sys_->impl_->cold(slot_).update = std::move(callback);
    r->flags = has ? (r->flags | kHasUpdate) : (r->flags & ~kHasUpdate);
  }
  return *this;
}

namespace {
// Only tweens that act on nothing of their own (values, sequences) take another target.
template <class T>
void retarget(Rec* r, T* target) {
  if (!r || !(r->kind == Kind::Float || r->kind == Kind::Int || r->kind == Kind::Sequence)) return;
  LifeToken* token = tokenOf(target);
  // Retain comes before release, so setting the same target again can't drop the last hold on its
  // token.
  Lifetime::retain(token);
  Lifetime::release(r->token);
  r->token = token;
  r->target = target;
}
}  // namespace

Tween Tween::setTarget(Object* target) const {
  QUARN_TWEEN_REC(r);
  retarget(r, target);
  return *this;
}
Tween Tween::setTarget(Component* target) const {
  QUARN_TWEEN_REC(r);
  retarget(r, target);
  return *this;
}
Tween Tween::pause() const {
  QUARN_TWEEN_REC(r);
  if (r) r->flags |= kPaused;
  return *this;
}
Tween Tween::play() const {
  QUARN_TWEEN_REC(r);
  // Only lifts the pause; a finished tween does not start again.
  if (r) r->flags &= static_cast<uint16_t>(~kPaused);
  return *this;
}
Tween Tween::setUnscaledTime(bool unscaled) const {
  QUARN_TWEEN_REC(r);
  if (r) r->flags = unscaled ? (r->flags | kUnscaled) : (r->flags & ~kUnscaled);
  return *this;
}
void Tween::complete() const {
  QUARN_TWEEN_REC(r);
  if (r && !(r->flags & kOwned)) sys_->impl_->finishNow(slot_);
}
void Tween::kill(bool complete) const {
  QUARN_TWEEN_REC(r);
  // Only marks the record dead; the frame step releases it later, so a callback can kill its own
  // tween. An owned tween is killed without being completed.
  if (r) sys_->impl_->kill(slot_, complete && !(r->flags & kOwned));
}

}  // namespace engine
