#pragma once
// A scene: the tree of live objects under an invisible root, and the per-frame work on it (starts, steps,
// routines, timed calls, late steps, end-of-frame destruction). Owned by the Engine.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Engine;
struct OpInfo;

class Scene {
 public:
  explicit Scene(Engine& engine);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Engine& engine() const { return engine_; }
  Object& root() { return *root_; }

  // Adds a root object (its components are created and enabled at once if it is active).
  Object* add(std::unique_ptr<Object> object);
  Object* createObject(std::string name) { return add(std::make_unique<Object>(std::move(name))); }
  // Deep-copies a template tree under `parent` (the scene root when null); references inside follow the copy.
  Object* instantiate(const Object& prototype, Object* parent = nullptr);
  // Object by path of names from the root: "/Canvas/Menu/Play" (a leading '/' is optional).
  Object* find(std::string_view path) const;
  // First live component of the type in hierarchy order (active objects only unless `includeInactive`).
  template <class T>
  T* findComponent(bool includeInactive = false) const {
    return root_->getComponentInChildren<T>(includeInactive);
  }
  Component* findComponentByTypeName(std::string_view typeName, bool includeInactive = true) const;
  // Instantiates the template at a resource path; on a load error logs it (file and JSON path) and returns
  // null.
  Object* instantiate(std::string_view resourcePath, Object* parent = nullptr);
  // Removes every root object not marked to survive scene changes (at the end of this frame).
  void clearForSceneChange();
  // Scene change: every root object not marked to survive is torn down (disable, destroy), then each child of
  // the scene template's root becomes a root object (created and enabled in order, once all of them are in
  // place). Marked objects below an unmarked root are first moved to the root, keeping their world position.
  // During a frame the change happens at the end of the frame, after the frame's destruction; outside a
  // frame, at once.
  void loadFrom(const Object& sceneTemplate);
  // The same with the scene template at a resource path; false (and a log line) when it cannot be loaded.
  bool loadFrom(std::string_view resourcePath);
  // Tears the whole scene down: disable and destroy every component, drop routines and timed calls. The
  // engine calls it when it shuts down; the scene is empty and usable afterwards.
  void shutdown();

  // Frame phases, in the order the engine runs them.
  void runStarts();
  void runSteps();
  void runRoutines();
  void runTimedCalls();
  void runLateSteps();
  void runEndOfFrame();

  // Routines and timed calls (used through Component).
  RoutineId startRoutine(Component& owner, Routine routine, std::string_view label);
  void stopRoutine(Component& owner, RoutineId id);
  void stopRoutines(Component& owner);
  size_t routineCount() const;
  void addTimedCall(Component& owner, std::string_view operation, double delay, double interval);
  void cancelTimedCalls(Component& owner, std::string_view operation);  // empty: all of the owner's
  bool hasTimedCall(const Component& owner, std::string_view operation) const;

  // Bookkeeping from Component and Object.
  void componentEnabled(Component& c);
  void componentDisabled(Component& c);
  void requestDestroy(Object& o);
  void requestDestroy(Component& c);

 private:
  // Heap slots: a routine's step may start more routines, and the slot must stay put while it runs.
  struct RoutineSlot {
    Handle<Component> owner;
    Routine::Handle handle;
    RoutineId id = 0;
    std::string label;
    bool stopped = false;
    bool running = false;  // inside one of its steps: a stop only marks it, the step's caller ends it
  };
  struct TimedCall {
    Handle<Component> owner;
    std::string_view operation;  // the registered operation's own name: no copy per call
    const OpInfo* op = nullptr;
    double due = 0;
    double interval = -1;
    uint64_t armedFrame = 0;
    bool cancelled = false;
  };

  bool resumeRoutine(RoutineSlot& slot);  // true when it finished
  bool runUntilWait(Routine::Handle h, const RoutineSlot& slot);
  void stopSlot(RoutineSlot& slot);
  bool waitSatisfied(const RoutineWait& w) const;
  void beginWait(RoutineWait& w) const;
  static void destroyChain(Routine::Handle h);
  static void finishRoutine(RoutineSlot& slot);
  void destroyNow(Object& o);
  void destroyComponentNow(Component& c);
  void switchTo(std::unique_ptr<Object> sceneCopy);
  void attachRoots(std::unique_ptr<Object> holder);

  Engine& engine_;
  std::unique_ptr<Object> root_;
  std::vector<Component*> live_;  // active-and-enabled components; null where one left (compacted each frame)
  std::vector<Handle<Component>> startQueue_;
  std::vector<std::unique_ptr<RoutineSlot>> routines_;
  std::vector<std::unique_ptr<RoutineSlot>> freeSlots_;  // ended, ready for reuse
  RoutineId nextRoutineId_ = 1;
  std::vector<TimedCall> timedCalls_;
  std::vector<Handle<Object>> destroyObjects_;
  std::vector<Handle<Component>> destroyComponents_;
  std::unique_ptr<Object> pendingScene_;  // a scene change asked for during the frame or during a change
  bool tearingDown_ = false;
  bool switching_ = false;  // a change outside a frame is under way
  friend class Component;
};

}  // namespace engine
