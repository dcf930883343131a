#pragma once
// Scene objects: a name, an active flag, a transform, ordered children and ordered components.
// An object outside any scene (a loaded template) is a prototype: its components never run.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/RefCodecs.h"
#include "engine/core/Transform.h"

namespace engine {

class Component;
class Scene;

class Object {
 public:
  explicit Object(std::string name = "Object");
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }

  // Active flags. Changing one runs enable/disable over the affected subtree, in hierarchy order.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void setActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  // Drawing layers (0 to 31), which cameras pick by their culling mask. An object without a layer of its own
  // is on its parent's; the scene's top is on layer 0, so by default everything is.
  static constexpr int kLayerCount = 32;
  int layer() const;
  bool hasOwnLayer() const { return layer_ >= 0; }
  // Outside 0..31 the object goes back to its parent's layer.
  void setLayer(int layer) { layer_ = layer >= 0 && layer < kLayerCount ? static_cast<int8_t>(layer) : -1; }

  // Hierarchy.
  Object* parent() const { return parent_; }
  const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
  size_t childCount() const { return children_.size(); }
  Object* child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
  int siblingIndex() const;
  void setSiblingIndex(int index);
  // Adopts `child` as the last child (or at `index`). If this object lives in a scene, the child's components
  // are created and enabled as for an instantiated template.
  Object* addChild(std::unique_ptr<Object> child, int index = -1);
  Object* createChild(std::string name);
  // Room for this many children and components, ahead of adding them (a copied template knows its sizes).
  void reserve(size_t children, size_t components) {
    children_.reserve(children);
    components_.reserve(components);
  }
  // Moves this object under `newParent` (keeping its world position when `keepWorld`). Same scene only.
  void setParent(Object* newParent, bool keepWorld = false);
  // Direct child by name, or a path of names separated by '/'.
  Object* find(std::string_view path) const;
  bool isDescendantOf(const Object* other) const;

  // Components, in the order they were added.
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  Component* addComponent(std::unique_ptr<Component> c);
  template <class T, class... Args>
  T* addComponent(Args&&... args);
  template <class T>
  T* getComponent() const;
  template <class T>
  T* getComponentInParent() const;  // self first, then the ancestors
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const;  // self first, then depth first
  template <class T>
  void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  Component* getComponentByTypeName(std::string_view typeName) const;

  // Deferred destruction: the object (and its subtree) keeps running until the end of the frame; there its
  // components are disabled, get onDestroy (children first) and are removed with the object.
  void destroy();
  bool destroyRequested() const { return destroyRequested_; }
  // Marked for destruction, itself or through an ancestor (also while a scene change or the shutdown tears
  // it down): activating it again brings none of its components back.
  bool markedForDestruction() const;

  // Marked objects stay when the scene is replaced (the game manager, the sound controller); a marked object
  // below an unmarked root is moved to the scene root at the change.
  void markSurviveSceneChange() { surviveSceneChange_ = true; }
  bool survivesSceneChange() const { return surviveSceneChange_; }

  Scene* scene() const { return scene_; }
  // Path of names from the scene root, "/A/B/C".
  std::string path() const;

  Lifetime& lifetime() { return lifetime_; }
  const Lifetime& lifetime() const { return lifetime_; }

  // Deep copy of this subtree as a detached prototype-style tree; references inside are remapped to the copy.
  std::unique_ptr<Object> cloneTree() const;

 private:
  friend class Scene;
  friend class Component;
  void attachToScene(Scene* s);
  void propagateActivation(bool nowActive);
  void awakeSubtree();

  std::string name_;
  bool activeSelf_ = true;
  bool destroyRequested_ = false;
  bool surviveSceneChange_ = false;
  int8_t layer_ = -1;  // -1: the parent's
  Object* parent_ = nullptr;
  Scene* scene_ = nullptr;
  Transform transform_;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Lifetime lifetime_;
};

template <class T, class... Args>
T* Object::addComponent(Args&&... args) {
  auto c = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = c.get();
  addComponent(std::move(c));
  return raw;
}

template <class T>
T* Object::getComponent() const {
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
T* Object::getComponentInParent() const {
  for (const Object* o = this; o; o = o->parent_)
    if (auto* t = o->getComponent<T>()) return t;
  return nullptr;
}

template <class T>
T* Object::getComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy() && scene_) return nullptr;
  if (auto* t = getComponent<T>()) return t;
  for (auto& ch : children_)
    if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
void Object::getComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy() && scene_) return;
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  for (auto& ch : children_) ch->getComponentsInChildren<T>(out, includeInactive);
}

}  // namespace engine
