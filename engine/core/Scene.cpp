#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/content/Resources.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {
constexpr double kTimeEpsilon = 1e-6;  // 30 steps of 1/60 s make 0.5 s, not 0.49999…
}

Scene::Scene(Engine& engine) : engine_(engine), root_(std::make_unique<Object>("")) {
  root_->scene_ = this;
}

Scene::~Scene() {
  for (auto& r : routines_)
    if (r->handle) destroyChain(r->handle);
  routines_.clear();
  root_.reset();
}

Object* Scene::add(std::unique_ptr<Object> object) {
  return root_->addChild(std::move(object));
}

Object* Scene::instantiate(const Object& prototype, Object* parent) {
  auto copy = prototype.cloneTree();
  return (parent ? parent : root_.get())->addChild(std::move(copy));
}

Object* Scene::find(std::string_view path) const {
  return root_->find(path);
}

Component* Scene::findComponentByTypeName(std::string_view typeName, bool includeInactive) const {
  std::vector<const Object*> stack{root_.get()};
  // Pre-order walk, first match wins.
  while (!stack.empty()) {
    const Object* o = stack.back();
    stack.pop_back();
    if (!includeInactive && !o->activeInHierarchy()) continue;
    if (Component* c = o->getComponentByTypeName(typeName)) return c;
    for (auto it = o->children().rbegin(); it != o->children().rend(); ++it) stack.push_back(it->get());
  }
  return nullptr;
}

Object* Scene::instantiate(std::string_view resourcePath, Object* parent) {
  std::string error;
  const Object* t = engine_.resources().tryLoadTemplate(resourcePath, &error);
  if (!t) {
    engine_.log().write(error);
    return nullptr;
  }
  return instantiate(*t, parent);
}

void Scene::clearForSceneChange() {
  for (auto& ch : root_->children())
    if (!ch->survivesSceneChange()) ch->destroy();
}

void Scene::loadFrom(const Object& sceneTemplate) {
  if (tearingDown_) return;
  auto copy = sceneTemplate.cloneTree();  // one copy of the whole tree: references between roots follow it
  if (engine_.inFrame() || switching_) {
    pendingScene_ = std::move(copy);
    return;
  }
  // Outside a frame the change happens now. One asked for by the hooks of this one (an onDestroy that leaves
  // for yet another scene) follows it, instead of starting in the middle of it.
  switching_ = true;
  for (int pass = 0; copy && pass < 64; ++pass) {
    switchTo(std::move(copy));
    copy = std::move(pendingScene_);
  }
  switching_ = false;
}

bool Scene::loadFrom(std::string_view resourcePath) {
  std::string error;
  const Object* t = engine_.resources().tryLoadTemplate(resourcePath, &error);
  if (!t) {
    engine_.log().write(error);
    return false;
  }
  loadFrom(*t);
  return true;
}

namespace {
// Marked objects below `o` (not below another marked one: those move with it).
void collectSurvivors(Object& o, std::vector<Object*>& out) {
  for (auto& ch : o.children()) {
    if (ch->survivesSceneChange())
      out.push_back(ch.get());
    else
      collectSurvivors(*ch, out);
  }
}
}  // namespace

void Scene::switchTo(std::unique_ptr<Object> sceneCopy) {
  // Held by handles: the hooks that run on the way may change the tree.
  std::vector<Handle<Object>> doomed;
  for (auto& ch : root_->children())
    if (!ch->survivesSceneChange()) doomed.emplace_back(ch.get());
  std::vector<Object*> found;
  for (auto& h : doomed) collectSurvivors(*h, found);
  const std::vector<Handle<Object>> movers(found.begin(), found.end());
  for (auto& h : movers)
    if (Object* o = h.get()) o->setParent(root_.get(), true);
  for (auto& h : doomed)
    if (Object* o = h.get()) destroyNow(*o);
  attachRoots(std::move(sceneCopy));
}

// Every child of `holder` becomes a root object; all are in the scene before the first one is created, so
// that creation hooks can find objects that come later in the scene.
void Scene::attachRoots(std::unique_ptr<Object> holder) {
  std::vector<Object*> added;
  for (auto& ch : holder->children_) {
    Object* raw = ch.get();
    raw->parent_ = root_.get();
    raw->attachToScene(this);
    root_->children_.push_back(std::move(ch));
    added.push_back(raw);
  }
  holder->children_.clear();
  std::vector<Handle<Object>> handles(added.begin(), added.end());
  for (auto& h : handles)
    if (Object* o = h.get(); o && o->activeInHierarchy()) o->awakeSubtree();
}

void Scene::shutdown() {
  tearingDown_ = true;
  // Two passes: an onDestroy may leave new objects behind; whatever is left after that goes without hooks.
  for (int pass = 0; pass < 2 && root_->childCount() > 0; ++pass) {
    std::vector<Handle<Object>> roots;
    for (auto& ch : root_->children()) roots.emplace_back(ch.get());
    for (auto& h : roots)
      if (Object* o = h.get()) destroyNow(*o);
  }
  root_->children_.clear();
  for (auto& r : routines_)
    if (r->handle) destroyChain(r->handle);
  routines_.clear();
  timedCalls_.clear();
  startQueue_.clear();
  destroyObjects_.clear();
  destroyComponents_.clear();
  pendingScene_.reset();
  live_.clear();
  tearingDown_ = false;
}

// ---- lifecycle bookkeeping ----

void Scene::componentEnabled(Component& c) {
  if (c.liveIndex_ < 0) {
    c.liveIndex_ = static_cast<int>(live_.size());
    live_.push_back(&c);
  }
  if (!c.started_ && !c.startQueued_) {
    c.startQueued_ = true;
    startQueue_.emplace_back(&c);
  }
}

void Scene::componentDisabled(Component& c) {
  if (c.liveIndex_ >= 0) {
    live_[c.liveIndex_] = nullptr;
    c.liveIndex_ = -1;
  }
}

void Scene::requestDestroy(Object& o) {
  destroyObjects_.emplace_back(&o);
}
void Scene::requestDestroy(Component& c) {
  destroyComponents_.emplace_back(&c);
}

// ---- frame phases ----

void Scene::runStarts() {
  if (startQueue_.empty()) return;
  std::vector<Handle<Component>> queue;
  queue.swap(startQueue_);
  for (auto& h : queue) {
    Component* c = h.get();
    if (!c) continue;
    c->startQueued_ = false;
    if (c->started_ || !c->live_) continue;
    c->started_ = true;
    engine_.guard(c, "onStart", [&] { c->onStart(); });
  }
}

void Scene::runSteps() {
  const size_t n = live_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = live_[i];
    if (c && c->started_) engine_.guard(c, "onStep", [&] { c->onStep(); });
  }
}

void Scene::runLateSteps() {
  const size_t n = live_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = live_[i];
    if (c && c->started_) engine_.guard(c, "onLateStep", [&] { c->onLateStep(); });
  }
}

void Scene::destroyComponentNow(Component& c) {
  if (c.live_) c.runDisable();
  if (c.created_) engine_.guard(&c, "onDestroy", [&] { c.onDestroy(); });
  stopRoutines(c);
  cancelTimedCalls(c, {});
  auto& list = c.object_->components_;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; });
  if (it != list.end()) {
    std::unique_ptr<Component> doomed = std::move(*it);
    list.erase(it);
  }
}

void Scene::destroyNow(Object& o) {
  o.destroyRequested_ = true;  // whatever its hooks do, nothing of it comes back to life
  if (o.activeInHierarchy()) o.propagateActivation(false);
  // onDestroy for every created component of the subtree, children first.
  std::vector<Object*> order;
  std::vector<Object*> stack{&o};
  while (!stack.empty()) {
    Object* cur = stack.back();
    stack.pop_back();
    order.push_back(cur);
    for (auto& ch : cur->children()) stack.push_back(ch.get());
  }
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    auto& comps = (*it)->components_;
    for (size_t i = 0; i < comps.size(); ++i) {  // by index: a hook may add a component
      Component* c = comps[i].get();
      if (c->created_) engine_.guard(c, "onDestroy", [&] { c->onDestroy(); });
      stopRoutines(*c);
      cancelTimedCalls(*c, {});
    }
  }
  Object* parent = o.parent();
  if (!parent) return;
  auto& siblings = parent->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == &o; });
  if (it != siblings.end()) {
    std::unique_ptr<Object> doomed = std::move(*it);
    siblings.erase(it);
    doomed.reset();
  }
}

void Scene::runEndOfFrame() {
  // Destruction may ask for more destruction (an onDestroy destroying others), and a scene change's creation
  // hooks may destroy again (a second singleton removing itself): repeat until nothing is left, within
  // reason.
  for (int pass = 0; pass < 64; ++pass) {
    if (!destroyObjects_.empty() || !destroyComponents_.empty()) {
      std::vector<Handle<Component>> comps;
      comps.swap(destroyComponents_);
      for (auto& h : comps)
        if (Component* c = h.get()) destroyComponentNow(*c);
      std::vector<Handle<Object>> objs;
      objs.swap(destroyObjects_);
      for (auto& h : objs)
        if (Object* o = h.get()) destroyNow(*o);
    } else if (pendingScene_) {
      switchTo(std::move(pendingScene_));
    } else {
      break;
    }
  }
  // Compact the live list, keeping order.
  size_t w = 0;
  for (size_t r = 0; r < live_.size(); ++r)
    if (Component* c = live_[r]) {
      c->liveIndex_ = static_cast<int>(w);
      live_[w++] = c;
    }
  live_.resize(w);
}

// ---- routines ----

void Scene::destroyChain(Routine::Handle h) {
  auto& w = h.promise().wait;
  if (w.kind == RoutineWait::Kind::Nested && w.nested)
    destroyChain(Routine::Handle::from_address(w.nested.address()));
  h.destroy();
}

void Scene::beginWait(RoutineWait& w) const {
  const Clock& clock = engine_.clock();
  switch (w.kind) {
    case RoutineWait::Kind::GameSeconds:
      w.resumeAt = clock.time() + w.amount;
      break;
    case RoutineWait::Kind::RealSeconds:
      w.resumeAt = clock.realTime() + w.amount;
      break;
    default:
      break;
  }
  w.armedFrame = clock.frameCount();
}

bool Scene::waitSatisfied(const RoutineWait& w) const {
  const Clock& clock = engine_.clock();
  if (w.kind == RoutineWait::Kind::None) return true;
  if (clock.frameCount() <= w.armedFrame) return false;  // every wait lasts at least until a later frame
  switch (w.kind) {
    case RoutineWait::Kind::Frame:
      return true;
    case RoutineWait::Kind::GameSeconds:
      return clock.time() + kTimeEpsilon >= w.resumeAt;
    case RoutineWait::Kind::RealSeconds:
      return clock.realTime() + kTimeEpsilon >= w.resumeAt;
    case RoutineWait::Kind::Until:
      return !w.predicate || w.predicate();
    default:
      return false;
  }
}

// Resumes `h` (and whatever it awaits) as far as the waits allow; true when `h` has finished. A stop asked
// for by a step (the routine stopping itself, or disabling its owner) is honoured before the next resume.
bool Scene::runUntilWait(Routine::Handle h, const RoutineSlot& slot) {
  for (;;) {
    auto& w = h.promise().wait;
    if (w.kind == RoutineWait::Kind::Nested) {
      auto inner = Routine::Handle::from_address(w.nested.address());
      if (!runUntilWait(inner, slot)) return false;
      std::exception_ptr err = inner.promise().error;
      inner.destroy();
      w = RoutineWait{};
      if (err) std::rethrow_exception(err);
    } else if (!waitSatisfied(w)) {
      return false;
    }
    if (slot.stopped) return false;
    w = RoutineWait{};
    h.resume();
    if (h.promise().error) std::rethrow_exception(h.promise().error);
    if (h.done()) return true;
    beginWait(h.promise().wait);
  }
}

bool Scene::resumeRoutine(RoutineSlot& slot) {
  Component* owner = slot.owner.get();
  bool finished = true;
  slot.running = true;
  if (!engine_.guard(owner, slot.label, [&] { finished = runUntilWait(slot.handle, slot); })) finished = true;
  slot.running = false;
  return finished;
}

RoutineId Scene::startRoutine(Component& owner, Routine routine, std::string_view label) {
  if (!routine.valid()) return 0;
  std::unique_ptr<RoutineSlot> slot;
  if (freeSlots_.empty()) {
    slot = std::make_unique<RoutineSlot>();
    slot->label.reserve(48);  // a reused slot then takes most labels without growing
  } else {
    slot = std::move(freeSlots_.back());
    freeSlots_.pop_back();
    slot->stopped = slot->running = false;
  }
  slot->owner = Handle<Component>(&owner);
  slot->handle = routine.release();
  slot->id = nextRoutineId_++;
  slot->label.assign(label);
  RoutineSlot& s = *slot;
  routines_.push_back(std::move(slot));
  if (resumeRoutine(s) || s.stopped) finishRoutine(s);
  return s.id;
}

void Scene::finishRoutine(RoutineSlot& s) {
  if (s.handle) destroyChain(s.handle);
  s.handle = {};
  s.stopped = true;
}

void Scene::stopSlot(RoutineSlot& s) {
  s.stopped = true;
  // A routine stopped from inside its own step is ended once that step returns.
  if (!s.running) finishRoutine(s);
}

void Scene::runRoutines() {
  const size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineSlot& s = *routines_[i];
    if (s.stopped || !s.handle) continue;
    if (!s.owner || !s.owner->live_) {  // gone, or never enabled after starting it in onCreate
      finishRoutine(s);
      continue;
    }
    if (resumeRoutine(s) || s.stopped) finishRoutine(s);
  }
  // Ended slots are kept for the next routines (their label's room too): starting one allocates nothing.
  for (auto& slot : routines_)
    if (slot->stopped && !slot->handle) {
      slot->owner.reset();
      freeSlots_.push_back(std::move(slot));
    }
  std::erase_if(routines_, [](const std::unique_ptr<RoutineSlot>& s) { return !s; });
}

void Scene::stopRoutine(Component& owner, RoutineId id) {
  for (auto& s : routines_)
    if (s->id == id && !s->stopped && s->owner.get() == &owner) stopSlot(*s);
}

void Scene::stopRoutines(Component& owner) {
  for (auto& s : routines_)
    if (!s->stopped && s->owner.get() == &owner) stopSlot(*s);
}

size_t Scene::routineCount() const {
  size_t n = 0;
  for (auto& s : routines_) n += !s->stopped;
  return n;
}

// ---- timed calls ----

void Scene::addTimedCall(Component& owner, std::string_view operation, double delay, double interval) {
  const OpInfo* op = nullptr;
  for (const TypeInfo* t = &owner.typeInfo(); t && !op; t = t->base) op = t->findOp(operation);
  if (!op) {
    engine_.log().write("Timed call to unknown operation " + owner.typeName() + "." + std::string(operation));
    return;
  }
  TimedCall call;
  call.owner = Handle<Component>(&owner);
  call.operation = op->name;
  call.op = op;
  call.due = engine_.clock().time() + (delay < 0 ? 0 : delay);
  call.interval = interval;
  call.armedFrame = engine_.clock().frameCount();
  timedCalls_.push_back(std::move(call));
}

void Scene::cancelTimedCalls(Component& owner, std::string_view operation) {
  for (auto& c : timedCalls_)
    if (c.owner.get() == &owner && (operation.empty() || c.operation == operation)) c.cancelled = true;
}

bool Scene::hasTimedCall(const Component& owner, std::string_view operation) const {
  for (auto& c : timedCalls_)
    if (!c.cancelled && c.owner.get() == &owner && (operation.empty() || c.operation == operation))
      return true;
  return false;
}

void Scene::runTimedCalls() {
  const Clock& clock = engine_.clock();
  const size_t n = timedCalls_.size();
  for (size_t i = 0; i < n; ++i) {
    TimedCall& c = timedCalls_[i];
    if (c.cancelled) continue;
    Component* owner = c.owner.get();
    if (!owner || !owner->live_) {
      c.cancelled = true;
      continue;
    }
    if (clock.frameCount() <= c.armedFrame || clock.time() + kTimeEpsilon < c.due) continue;
    if (c.interval >= 0) {
      c.due += c.interval;
      c.armedFrame = clock.frameCount();
    } else {
      c.cancelled = true;
    }
    // The call may add timed calls (and move this one); the operation's name stays where it is.
    const OpInfo* op = c.op;
    engine_.guard(owner, op->name, [&] { op->call(owner, nullptr); });
  }
  std::erase_if(timedCalls_, [](const TimedCall& c) { return c.cancelled; });
}

}  // namespace engine
