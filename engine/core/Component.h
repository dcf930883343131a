#pragma once
// Components: the behaviour attached to scene objects.
//
// Lifecycle, for an object active in hierarchy inside a scene:
// clang-format off
//   onCreate    once, when it enters a live scene (on an inactive object: at the object's first activation)
//   onEnable    each time it becomes active-and-enabled
//   onStart     once, in the first frame's start phase after its creation, if it is active-and-enabled then
//   onStep      every frame while active-and-enabled
//   onLateStep  every frame while active-and-enabled, after tweens, before drawing
//   onDisable   each time it stops being active-and-enabled (also before destruction)
//   onDestroy   once, at the end of the frame in which it or its object was destroyed (only if created)
// clang-format on
// Once a component or its object is marked for destruction, nothing enables it again (not even its own
// onDestroy showing its object). An exception escaping any hook is caught at the engine's boundary and
// logged; the frame goes on.

#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/MathCodecs.h"
#include "engine/core/Routine.h"
#include "engine/reflect/Reflect.h"

namespace engine {

class Object;
class Scene;
class Engine;
struct TypeInfo;
struct Value;

class Component {
 public:
  Component() = default;
  // Copying (template instantiation) copies the designer and run-time fields of the subclass; the base's
  // lifecycle state is never copied: the copy is a fresh, un-created component.
  Component(const Component& o) : enabled_(o.enabled_) {}
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  Object& object() const { return *object_; }
  Object* objectPtr() const { return object_; }
  Scene* scene() const;
  // The engine running this component's scene; only valid for components in a live scene.
  Engine& engine() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool e);
  bool isActiveAndEnabled() const;
  bool created() const { return created_; }

  virtual const TypeInfo& typeInfo() const = 0;
  const std::string& typeName() const;

  // Lifecycle hooks.
  virtual void onCreate() {}
  virtual void onEnable() {}
  virtual void onStart() {}
  virtual void onStep() {}
  virtual void onLateStep() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}

  // Routines owned by this component: the first step runs now; later steps run in the routine phase. They
  // stop when the component is disabled or destroyed. `label` names the routine in error lines. Starting one
  // on a disabled or inactive component logs a line and returns 0 (allowed from onCreate on).
  RoutineId startRoutine(Routine routine, std::string_view label = "routine");
  void stopRoutine(RoutineId id);
  void stopAllRoutines();

  // Timed self-calls of a registered operation, in game seconds. A delay of 0 runs on a later frame, never
  // now. Pending calls are cancelled when the component is disabled or destroyed.
  void invoke(std::string_view operation, float delay);
  void invokeRepeating(std::string_view operation, float delay, float interval);
  void cancelInvoke(std::string_view operation);
  void cancelInvoke();
  bool isInvoking(std::string_view operation) const;

  // Calls a registered operation by name, with an optional constant argument; false if there is no such
  // operation.
  bool callOperation(std::string_view operation, const Value* argument = nullptr);

  // Removes this component at the end of the frame.
  void destroy();

  Lifetime& lifetime() { return lifetime_; }
  const Lifetime& lifetime() const { return lifetime_; }

 private:
  friend class Object;
  friend class Scene;
  void runCreate();
  void runEnable();
  void runDisable();
  bool canRunDeferred() const;

  Object* object_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool live_ = false;  // enable has run and disable has not
  bool startQueued_ = false;
  bool destroyRequested_ = false;
  int liveIndex_ = -1;  // slot in the scene's list of live components
  Lifetime lifetime_;
};

}  // namespace engine

// Declares a component's identity; put it first in the class body. The type's static `describe` (if any)
// lists its designer fields and operations.
#define QUARN_COMPONENT(T)                              \
 public:                                                \
  static constexpr std::string_view kTypeName = #T;     \
  const ::engine::TypeInfo& typeInfo() const override { \
    return ::engine::typeInfoOf<T>();                   \
  }                                                     \
                                                        \
 private:
