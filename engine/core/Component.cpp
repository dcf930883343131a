/*
 * Drives a component's enable and disable transitions and forwards its routines, timed calls and
 * destruction to the scene, which does the actual scheduling. The created and live flags are set
 * before the matching hook runs, so code inside a hook already sees the new state. Hooks run under
 * the engine's guard, so a throwing hook leaves the transition complete. Without a scene, the
 * scheduling requests do nothing.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace engine {

Scene* Component::scene() const {
  return object_ ? object_->scene() : nullptr;
}

Engine& Component::engine() const {
  return object_->scene()->engine();
}

const std::string& Component::typeName() const {
  return typeInfo().name;
}

bool Component::isActiveAndEnabled() const {
  return live_;
}

void Component::setEnabled(bool e) {
  if (enabled_ == e) return;
  enabled_ = e;
  if (!object_ || !object_->scene() || !created_) return;
  // Before creation, or outside a scene, only the flag above is stored. The live_ tests keep the
  // hooks paired: enabling a live component or disabling one that is not live runs nothing.
  if (e && object_->activeInHierarchy() && !live_ && !destroyRequested_ && !object_->markedForDestruction())
    runEnable();
  else if (!e && live_)
    runDisable();
}

void Component::runCreate() {
  // Set before the hook because canRunDeferred reads it: onCreate may then start routines and
  // timed calls although live_ is still false.
  created_ = true;
  engine().guard(this, "onCreate", [&] { onCreate(); });
}

void Component::runEnable() {
  live_ = true;
  Scene* s = scene();
  s->componentEnabled(*this);
  engine().guard(this, "onEnable", [&] { onEnable(); });
}

void Component::runDisable() {
  // Cleared first, so a setEnabled(false) from inside onDisable cannot enter here again. Routines
  // and timed calls are stopped before the hook runs.
  live_ = false;
  Scene* s = scene();
  s->componentDisabled(*this);
  s->stopRoutines(*this);
  s->cancelTimedCalls(*this, {});
  engine().guard(this, "onDisable", [&] { onDisable(); });
}

// Deferred work may start once the component is created, enabled and on an object active in hierarchy: from
// onCreate on (its onEnable follows at once), never on a disabled or inactive component, whose work would
// stop at once anyway.
bool Component::canRunDeferred() const {
  return live_ || (created_ && enabled_ && object_ && object_->scene() && object_->activeInHierarchy());
}

RoutineId Component::startRoutine(Routine routine, std::string_view label) {
  Scene* s = scene();
  if (!s) return 0;
  if (!canRunDeferred()) {
    s->engine().log().write("Routine '" + std::string(label) + "' not started: " + typeName() + " on '" +
                            object_->path() + "' is inactive");
    return 0;
  }
  return s->startRoutine(*this, std::move(routine), label);
}

void Component::stopRoutine(RoutineId id) {
  if (Scene* s = scene()) s->stopRoutine(*this, id);
}

void Component::stopAllRoutines() {
  if (Scene* s = scene()) s->stopRoutines(*this);
}

void Component::invoke(std::string_view operation, float delay) {
  // A single call takes the same path as a repeating one, with -1 as its interval.
  invokeRepeating(operation, delay, -1);
}

void Component::invokeRepeating(std::string_view operation, float delay, float interval) {
  Scene* s = scene();
  if (!s) return;
  if (!canRunDeferred()) {
    s->engine().log().write("Timed call '" + std::string(operation) + "' not set: " + typeName() + " on '" +
                            object_->path() + "' is inactive");
    return;
  }
  s->addTimedCall(*this, operation, delay, interval);
}

void Component::cancelInvoke(std::string_view operation) {
  if (Scene* s = scene()) s->cancelTimedCalls(*this, operation);
}

void Component::cancelInvoke() {
  if (Scene* s = scene()) s->cancelTimedCalls(*this, {});
}

bool Component::isInvoking(std::string_view operation) const {
  Scene* s = scene();
  return s && s->hasTimedCall(*this, operation);
}

// The nearest type's operation wins, as the search goes from the component's own type to its
// bases. Nothing is caught here: an exception from the operation reaches the caller.
bool Component::callOperation(std::string_view operation, const Value* argument) {
  for (const TypeInfo* t = &typeInfo(); t; t = t->base)
    if (const OpInfo* op = t->findOp(operation)) {
      op->call(this, argument);
      return true;
    }
  return false;
}

void Component::destroy() {
  if (destroyRequested_) return;
  // Set before the scene is told, so repeated requests end at the test above and setEnabled can no
  // longer enable the component.
  destroyRequested_ = true;
  if (Scene* s = scene()) s->requestDestroy(*this);
}

}  // namespace engine
