#pragma once
// The reflection registry. Each component type and each plain record lists, once, in a static `describe`:
//
//   static void describe(engine::TypeBuilder<LevelData>& t) {
//     t.field("LastProcessing", &LevelData::LastProcessing);
//     t.op("SaveData", &GameManager::SaveData);            // components: operations callable by name
//   }
//
// The same description serves the content loader (designer fields from JSON), the saved-record codec (exact
// compact JSON), template instantiation (remapping references to the copy), scene callback lists, timed
// self-calls and the automation runner (reading fields by name, calling operations by name).

#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/reflect/FieldCodecs.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

template <class T>
template <class B>
TypeBuilder<T>& TypeBuilder<T>::base() {
  static_assert(std::is_base_of_v<B, T>);
  info_.base = &typeInfoOf<B>();
  return *this;
}

template <class T>
const TypeInfo& typeInfoOf() {
  static const TypeInfo info = [] {
    TypeInfo t;
    if constexpr (requires { T::kTypeName; })
      t.name = std::string(T::kTypeName);
    else
      t.name = readableTypeName(typeid(T));
    t.type = typeid(T);
    if constexpr (std::is_base_of_v<Component, T>) {
      t.isComponent = true;
      if constexpr (!std::is_abstract_v<T>) {
        if constexpr (std::is_default_constructible_v<T>)
          t.create = [] { return std::unique_ptr<Component>(new T()); };
        if constexpr (std::is_copy_constructible_v<T>)
          t.clone = [](const Component& c) {
            return std::unique_ptr<Component>(new T(static_cast<const T&>(c)));
          };
      }
    }
    if constexpr (Described<T>) {
      TypeBuilder<T> b(t);
      T::describe(b);
    }
    return t;
  }();
  return info;
}

}  // namespace engine
