#pragma once
// Field codecs for references to objects and components inside a template, and for asset references.
// In content, a reference is a path of names from the template root ("Stage1/Clip2"; "" is the root itself),
// or
// {"path": "Stage1/Clip2", "component": "ClipController"} to name the component's type; null is no reference.

#include <string>
#include <type_traits>

#include "engine/content/AssetLoader.h"
#include "engine/core/Handle.h"
#include "engine/reflect/Reflect.h"

namespace engine {

class Object;
class Component;

namespace ref_detail {
// Reads the path (and optional component type name) of a reference; false for null.
bool readRefPath(const nlohmann::json& j, ReadContext& ctx, std::string& path, std::string& typeName);
Component* findComponentOf(Object* target, const std::string& typeName);
std::string objectPath(const Object* o);
void writeObjectRef(const Object* o, JsonWriter& w);
const void* asKey(const Component* c);
template <class T, class O>
T* componentOn(O* o) {
  return o->template getComponent<T>();
}
Component* asComponent(void* mapped);
}  // namespace ref_detail

template <class T>
struct FieldCodec<Handle<T>> {
  static constexpr bool isObject = std::is_same_v<T, Object>;
  static constexpr FieldKind kind = isObject ? FieldKind::ObjectRef : FieldKind::ComponentRef;
  static constexpr const char* name = isObject ? "object" : "component";

  static void read(Handle<T>& v, const nlohmann::json& j, ReadContext& ctx) {
    std::string path, typeName;
    v.reset();
    if (!ref_detail::readRefPath(j, ctx, path, typeName)) return;
    if (!ctx.resolvesRefs()) ctx.fail("references to scene objects cannot be read here");
    ctx.defer(path, [&v, typeName](Object* target, const ReadContext& c) {
      if constexpr (isObject) {
        v = Handle<Object>(target);
      } else {
        T* found = nullptr;
        if (!typeName.empty())
          found = dynamic_cast<T*>(ref_detail::findComponentOf(target, typeName));
        else
          found = ref_detail::componentOn<T>(target);
        if (!found)
          c.fail("'" + ref_detail::objectPath(target) + "' has no component " +
                 (typeName.empty() ? std::string(typeInfoOf<T>().name) : typeName));
        v = Handle<T>(found);
      }
    });
  }
  static void write(const Handle<T>& v, JsonWriter& w) {
    if constexpr (isObject)
      ref_detail::writeObjectRef(v.get(), w);
    else
      ref_detail::writeObjectRef(v ? v->objectPtr() : nullptr, w);
  }
  static void remap(Handle<T>& v, const RefRemap& m) {
    if (!v.unchecked()) return;
    if constexpr (isObject) {
      if (void* to = m.find(v.unchecked())) v = Handle<Object>(static_cast<Object*>(to));
    } else {
      if (void* to = m.find(ref_detail::asKey(v.unchecked())))
        v = Handle<T>(static_cast<T*>(ref_detail::asComponent(to)));
    }
  }
  static T* target(const Handle<T>& v) { return v.get(); }
};

template <class T>
struct FieldCodec<Asset<T>> {
  static constexpr FieldKind kind = FieldKind::Asset;
  static constexpr const char* name = "asset";
  static void read(Asset<T>& v, const nlohmann::json& j, ReadContext& ctx) {
    v = {};
    if (j.is_null()) return;
    if (!j.is_string()) ctx.fail(std::string("expected an asset path, got ") + j.type_name());
    v.path = j.template get<std::string>();
    if (v.path.empty()) return;
    if (!ctx.assets()) ctx.fail("assets cannot be loaded here");
    try {
      v.ptr = ctx.assets()->template load<T>(v.path);
    } catch (const std::exception& e) {
      // Named from the template's side (its file and JSON path), with the asset's own reason after it.
      ctx.fail(std::string("asset '") + v.path + "': " + e.what());
    }
  }
  static void write(const Asset<T>& v, JsonWriter& w) {
    if (v.path.empty())
      w.null();
    else
      w.value(std::string_view(v.path));
  }
};

}  // namespace engine
