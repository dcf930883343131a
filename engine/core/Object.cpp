/*
 * Keeps the tree of scene objects and decides when component hooks run. A parent owns its children
 * and components through unique_ptr, while parent_ and scene_ are plain back pointers that must be
 * kept in step with it. Hooks depend on the effective state, an object's own flag combined with
 * its ancestors': activating, adopting and reparenting go through propagateActivation, and
 * addComponent takes the same steps for one component. Copying builds a detached tree, so it
 * triggers no hooks.
 */
#include "engine/core/Object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace engine {

Object::Object(std::string name) : name_(std::move(name)), transform_(*this) {}

Object::~Object() {
  // Children first, then components, so that nothing outlives what it hangs from.
  children_.clear();
  // The scene is told in a pass of its own, while all the components still exist; only then are
  // they freed.
  if (scene_)
    for (auto& c : components_) scene_->componentDisabled(*c);
  components_.clear();
}

int Object::layer() const {
  for (const Object* o = this; o; o = o->parent_)
    if (o->layer_ >= 0) return o->layer_;
  return 0;
}

bool Object::activeInHierarchy() const {
  for (const Object* o = this; o; o = o->parent_)
    if (!o->activeSelf_) return false;
  return true;
}

void Object::setActive(bool active) {
  if (activeSelf_ == active) return;
  // Below an inactive ancestor only the flag changes; the hooks run later, when that ancestor is
  // activated.
  const bool parentActive = !parent_ || parent_->activeInHierarchy();
  activeSelf_ = active;
  if (scene_ && parentActive) propagateActivation(active);
}

// Runs enable (create first, if never created) or disable over the subtree, in hierarchy order. Hooks may
// change the tree: children are walked from a snapshot, and each object is re-checked before its components
// run.
void Object::propagateActivation(bool nowActive) {
  if (nowActive) {
    if (!activeInHierarchy() || markedForDestruction()) return;
    // Indexed, with the size read again each round, because a hook may add components and make the
    // vector reallocate.
    for (size_t i = 0; i < components_.size(); ++i) {
      Component* c = components_[i].get();
      if (!activeInHierarchy()) return;
      if (c->destroyRequested_) continue;
      if (!c->created_) c->runCreate();
      if (c->enabled_ && !c->live_ && activeInHierarchy()) c->runEnable();
    }
  } else {
    for (size_t i = 0; i < components_.size(); ++i) {
      Component* c = components_[i].get();
      if (c->live_) c->runDisable();
    }
  }
  std::vector<Object*> kids;
  kids.reserve(children_.size());
  for (auto& ch : children_) kids.push_back(ch.get());
  for (Object* ch : kids) {
    // An inactive child was already off, so its subtree's state has not changed; a child that a
    // hook moved elsewhere is no longer ours.
    if (ch->parent_ == this && ch->activeSelf_) ch->propagateActivation(nowActive);
  }
}

void Object::awakeSubtree() {
  propagateActivation(true);
}

int Object::siblingIndex() const {
  if (!parent_) return 0;
  for (size_t i = 0; i < parent_->children_.size(); ++i)
    if (parent_->children_[i].get() == this) return static_cast<int>(i);
  return -1;
}

void Object::setSiblingIndex(int index) {
  if (!parent_) return;
  auto& v = parent_->children_;
  const int from = siblingIndex();
  if (from < 0) return;
  // The final position, counted after the removal: moving A to 2 in A B C D leaves B C D, then
  // gives B C A D.
  const int to = std::clamp(index, 0, static_cast<int>(v.size()) - 1);
  auto self = std::move(v[from]);
  v.erase(v.begin() + from);
  v.insert(v.begin() + to, std::move(self));
}

void Object::attachToScene(Scene* s) {
  scene_ = s;
  for (auto& ch : children_) ch->attachToScene(s);
}

Object* Object::addChild(std::unique_ptr<Object> child, int index) {
  Object* raw = child.get();
  raw->parent_ = this;
  if (index < 0 || index >= static_cast<int>(children_.size()))
    children_.push_back(std::move(child));
  else
    children_.insert(children_.begin() + index, std::move(child));
  if (scene_ && !raw->scene_) {
    // The whole subtree gets its scene before the first hook runs, so a hook finds it set on
    // siblings and children too.
    raw->attachToScene(scene_);
    if (raw->activeInHierarchy()) raw->awakeSubtree();
  }
  return raw;
}

Object* Object::createChild(std::string name) {
  return addChild(std::make_unique<Object>(std::move(name)));
}

void Object::setParent(Object* newParent, bool keepWorld) {
  // Ignored for a root, a null or unchanged parent, and a target inside this subtree, which would
  // make a cycle. isDescendantOf counts the object itself, so self-parenting is refused as well.
  if (!parent_ || !newParent || newParent == parent_ || newParent->isDescendantOf(this)) return;
  // This and wasActive depend on the ancestors, so both are read before the move.
  const Vec3 world = transform_.position();
  const bool wasActive = activeInHierarchy();
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& p) { return p.get() == this; });
  // Taken out before the erase, which would otherwise destroy this object.
  std::unique_ptr<Object> self = std::move(*it);
  siblings.erase(it);
  parent_ = newParent;
  newParent->children_.push_back(std::move(self));
  if (keepWorld) transform_.setPosition(world);
  const bool nowActive = activeInHierarchy();
  if (scene_ && wasActive != nowActive) propagateActivation(nowActive);
}

// Empty parts are skipped, so "/A//B" equals "A/B" and "" gives this object. The first child with
// a matching name wins.
Object* Object::find(std::string_view path) const {
  const Object* cur = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty()) continue;
    const Object* next = nullptr;
    for (auto& ch : cur->children_)
      if (ch->name_ == part) {
        next = ch.get();
        break;
      }
    if (!next) return nullptr;
    cur = next;
  }
  return const_cast<Object*>(cur);
}

bool Object::isDescendantOf(const Object* other) const {
  for (const Object* o = this; o; o = o->parent_)
    if (o == other) return true;
  return false;
}

Component* Object::addComponent(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->object_ = this;
  components_.push_back(std::move(c));
  // The component is already stored and linked, so its hooks can find it through the object; on an
  // inactive object they wait for propagateActivation.
  if (scene_ && activeInHierarchy()) {
    raw->runCreate();
    if (raw->enabled_ && activeInHierarchy() && !raw->live_) raw->runEnable();
  }
  return raw;
}

Component* Object::getComponentByTypeName(std::string_view typeName) const {
  for (auto& c : components_)
    for (const TypeInfo* t = &c->typeInfo(); t; t = t->base)
      if (t->name == typeName) return c.get();
  return nullptr;
}

bool Object::markedForDestruction() const {
  for (const Object* o = this; o; o = o->parent_)
    if (o->destroyRequested_) return true;
  return false;
}

void Object::destroy() {
  if (destroyRequested_) return;
  destroyRequested_ = true;
  if (scene_) scene_->requestDestroy(*this);
}

std::string Object::path() const {
  if (!parent_) return "";
  std::string p = parent_->path();
  return p + "/" + name_;
}

namespace {
void cloneInto(const Object& from, Object& to, RefRemap& map) {
  map.add(&from, &to);
  to.setActive(from.activeSelf());
  to.transform().setLocalPosition(from.transform().localPosition());
  to.transform().setLocalEuler(from.transform().localEuler());
  to.transform().setLocalScale(from.transform().localScale());
  if (from.survivesSceneChange()) to.markSurviveSceneChange();
  // An inherited layer is not copied, so the clone follows whichever parent it gets.
  if (from.hasOwnLayer()) to.setLayer(from.layer());
  to.reserve(from.children().size(), from.components().size());
  for (auto& c : from.components()) {
    const TypeInfo& t = c->typeInfo();
    if (!t.clone) throw std::logic_error("component type " + t.name + " cannot be copied");
    auto copy = t.clone(*c);
    map.add(c.get(), copy.get());
    to.addComponent(std::move(copy));
  }
  for (auto& ch : from.children()) cloneInto(*ch, *to.createChild(ch->name()), map);
}

void remapTree(Object& o, const RefRemap& map) {
  for (auto& c : o.components()) remapRecordFields(c.get(), c->typeInfo(), map);
  for (auto& ch : o.children()) remapTree(*ch, map);
}
}  // namespace

namespace {
// One entry per object and per component: a root with two components and one bare child gives 4.
size_t countParts(const Object& o) {
  size_t n = 1 + o.components().size();
  for (auto& ch : o.children()) n += countParts(*ch);
  return n;
}
}  // namespace

std::unique_ptr<Object> Object::cloneTree() const {
  auto copy = std::make_unique<Object>(name_);
  RefRemap map;
  map.reserve(countParts(*this));
  cloneInto(*this, *copy, map);
  map.sort();
  // A second pass, because a reference may point to an object copied after the one that holds it.
  remapTree(*copy, map);
  return copy;
}

}  // namespace engine
