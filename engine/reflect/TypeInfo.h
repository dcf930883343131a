#pragma once
// The reflection registry's declarations: type descriptions, the builder each type's `describe` fills in, and
// the registry of component types by name. Include engine/reflect/Reflect.h, which adds the field codecs.

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/reflect/EnumNames.h"
#include "engine/reflect/Value.h"

namespace engine {

class Component;
class Object;
class JsonWriter;
class ReadContext;
class RefRemap;

enum class FieldKind {
  Int,
  Float,
  Bool,
  String,
  Enum,
  Vec2,
  Vec3,
  Color,
  List,
  Record,
  ObjectRef,
  ComponentRef,
  Asset,
  CallbackList,
  Other
};

// How one C++ type of field is read, written, remapped and inspected.
struct TypeDesc {
  FieldKind kind = FieldKind::Other;
  std::string name;
  void (*read)(void* value, const nlohmann::json& j, ReadContext& ctx) = nullptr;
  void (*write)(const void* value, JsonWriter& w) = nullptr;
  void (*remap)(void* value, const RefRemap& map) = nullptr;  // null: the type holds no references
  // Lists.
  const TypeDesc* element = nullptr;
  size_t (*size)(const void* list) = nullptr;
  void* (*at)(void* list, size_t index) = nullptr;
  // Records.
  const struct TypeInfo* record = nullptr;
  // References: the target, or null.
  Object* (*refObject)(const void* ref) = nullptr;
  Component* (*refComponent)(const void* ref) = nullptr;
};

struct FieldInfo {
  std::string name;
  const TypeDesc* type = nullptr;
  std::function<void*(void* self)> address;  // self: the Component* of a component, the T* of a record
  bool designer = true;  // read from content; false for run-time fields shown to automation only
};

enum class ArgKind { None, Int, Float, Bool, String };

struct OpInfo {
  std::string name;
  ArgKind arg = ArgKind::None;
  std::function<void(void* self, const Value* arg)> call;
  const EnumTable* enumNames = nullptr;  // an Int argument that is a named enumeration: its names
  // The values the parameter's type holds: whole numbers for an Int argument, a magnitude for a Float one.
  int64_t intMin = 0, intMax = 0;
  double floatMax = 0;

  // Whether `v` (of a kind that suits the argument) reaches the operation unchanged; callers refuse it
  // otherwise, naming where it came from.
  bool argumentInRange(const Value& v) const {
    if (arg == ArgKind::Int) return v.kind == Value::Kind::Int && v.i >= intMin && v.i <= intMax;
    if (arg == ArgKind::Float) {
      const double x = v.kind == Value::Kind::Float ? v.f : static_cast<double>(v.i);
      return x >= -floatMax && x <= floatMax;
    }
    return true;
  }
  // "from -2147483648 to 2147483647", for error lines.
  std::string argumentRange() const;
};

struct TypeInfo {
  std::string name;
  std::type_index type = typeid(void);
  std::vector<FieldInfo> fields;
  std::vector<OpInfo> ops;
  // Components only.
  bool isComponent = false;
  std::unique_ptr<Component> (*create)() = nullptr;
  std::unique_ptr<Component> (*clone)(const Component&) = nullptr;
  const TypeInfo* base = nullptr;  // fields and operations of the base type come first

  const FieldInfo* findField(std::string_view n) const;
  const OpInfo* findOp(std::string_view n) const;
  // Every field, the base type's first.
  template <class F>
  void forEachField(F&& f) const {
    if (base) base->forEachField(f);
    for (auto& fi : fields) f(fi);
  }
  bool isA(const TypeInfo& other) const {
    for (auto* t = this; t; t = t->base)
      if (t == &other) return true;
    return false;
  }
};

template <class T>
class TypeBuilder;

template <class T>
concept Described = requires(TypeBuilder<T>& b) {
  T::describe(b);
};

// The type's description, built once on first use.
template <class T>
const TypeInfo& typeInfoOf();

// The field codec of a C++ type (specialised in FieldCodecs.h).
template <class F>
const TypeDesc& typeDescOf();

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  template <class C, class F>
  TypeBuilder& field(std::string name, F C::*member) {
    static_assert(std::is_base_of_v<C, T>);
    info_.fields.push_back(FieldInfo{std::move(name), &typeDescOf<F>(),
                                     [member](void* self) -> void* { return &(cast(self)->*member); }, true});
    return *this;
  }
  // A run-time field: visible to automation and dumps, never read from content.
  template <class C, class F>
  TypeBuilder& runtime(std::string name, F C::*member) {
    field(std::move(name), member);
    info_.fields.back().designer = false;
    return *this;
  }
  template <class C>
  TypeBuilder& op(std::string name, void (C::*fn)()) {
    info_.ops.push_back(
        OpInfo{std::move(name), ArgKind::None, [fn](void* self, const Value*) { (cast(self)->*fn)(); }});
    return *this;
  }
  template <class C, class A>
  TypeBuilder& op(std::string name, void (C::*fn)(A)) {
    using Arg = std::remove_cvref_t<A>;
    info_.ops.push_back(OpInfo{std::move(name), argKindOf<Arg>(), [fn](void* self, const Value* v) {
                                 static const Value none;
                                 const Value& a = v ? *v : none;
                                 (cast(self)->*fn)(convertArg<Arg>(a));
                               }});
    OpInfo& op = info_.ops.back();
    if constexpr (NamedEnum<Arg>) op.enumNames = &enumTableOf<Arg>();
    if constexpr (argKindOf<Arg>() == ArgKind::Int) {
      using L = std::numeric_limits<IntegerOf<Arg>>;
      op.intMin = Value::saturate<int64_t>(L::min());
      op.intMax = Value::saturate<int64_t>(L::max());
    } else if constexpr (argKindOf<Arg>() == ArgKind::Float) {
      op.floatMax = static_cast<double>(std::numeric_limits<Arg>::max());
    }
    return *this;
  }
  template <class C>
  TypeBuilder& op(std::string name, void (C::*fn)() const) {
    info_.ops.push_back(
        OpInfo{std::move(name), ArgKind::None, [fn](void* self, const Value*) { (cast(self)->*fn)(); }});
    return *this;
  }
  // Declares the registered base type whose fields and operations this type inherits.
  template <class B>
  TypeBuilder& base();

 private:
  // "self" is a Component* for component types and a T* for plain records.
  static T* cast(void* self) {
    if constexpr (std::is_base_of_v<Component, T>)
      return static_cast<T*>(static_cast<Component*>(self));
    else
      return static_cast<T*>(self);
  }
  template <class A>
  static constexpr ArgKind argKindOf() {
    if constexpr (std::is_same_v<A, bool>)
      return ArgKind::Bool;
    else if constexpr (std::is_integral_v<A> || std::is_enum_v<A>)
      return ArgKind::Int;
    else if constexpr (std::is_floating_point_v<A>)
      return ArgKind::Float;
    else
      return ArgKind::String;
  }
  // The integer type behind an Int argument (an enumeration's underlying type).
  template <class A>
  using IntegerOf =
      typename std::conditional_t<std::is_enum_v<A>, std::underlying_type<A>, std::type_identity<A>>::type;
  // Arguments in range arrive unchanged; anything else is held to the parameter's range.
  template <class A>
  static A convertArg(const Value& v) {
    if constexpr (std::is_same_v<A, bool>) {
      return v.asBool();
    } else if constexpr (std::is_enum_v<A> || std::is_integral_v<A>) {
      const int64_t whole = v.kind == Value::Kind::Float ? Value::saturate<int64_t>(v.f) : v.i;
      return static_cast<A>(Value::saturate<IntegerOf<A>>(whole));
    } else if constexpr (std::is_floating_point_v<A>) {
      return Value::saturate<A>(
          v.kind == Value::Kind::Int || v.kind == Value::Kind::Bool ? static_cast<double>(v.i) : v.f);
    } else {
      return A(v.asString());
    }
  }
  TypeInfo& info_;
};

// The name a type goes by in error lines when it declares none (a plain record): its class name as written,
// without namespaces ("RoomObject", not the compiler's "N6Kaveli5Quarn10RoomObjectE").
std::string readableTypeName(const std::type_info& type);

// Component types by name, for the content loader.
class Registry {
 public:
  template <class T>
  void add() {
    addInfo(typeInfoOf<T>());
  }
  void addInfo(const TypeInfo& info);
  const TypeInfo* find(std::string_view name) const;
  std::vector<std::string> names() const;

 private:
  std::unordered_map<std::string, const TypeInfo*> byName_;
};

}  // namespace engine
