#pragma once
// Field codecs: how each kind of field is read from JSON, written as compact JSON, and remapped on
// instantiation. Included by Reflect.h; a new field type gets a FieldCodec specialisation here or next to the
// type (vectors and colours: engine/core/MathCodecs.h; references and assets: engine/core/RefCodecs.h).

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/reflect/EnumNames.h"
#include "engine/reflect/JsonWriter.h"
#include "engine/reflect/ReadContext.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

template <class F, class Enable = void>
struct FieldCodec;  // undefined: a field of an unsupported type fails to compile

namespace codec_detail {
inline const char* jsonTypeName(const nlohmann::json& j) {
  return j.type_name();
}

template <class I>
I readInteger(const nlohmann::json& j, ReadContext& ctx) {
  if (j.is_number_integer()) {
    if (j.is_number_unsigned()) {
      auto v = j.get<uint64_t>();
      if (v > static_cast<uint64_t>(std::numeric_limits<I>::max())) ctx.fail("integer out of range");
      return static_cast<I>(v);
    }
    auto v = j.get<int64_t>();
    if (v < static_cast<int64_t>(std::numeric_limits<I>::min()) ||
        v > static_cast<int64_t>(std::numeric_limits<I>::max()))
      ctx.fail("integer out of range");
    return static_cast<I>(v);
  }
  if (j.is_number_float()) {
    const double d = j.get<double>();
    if (d == std::floor(d)) {
      // A whole number written as a float ("5e9") must still fit the field.
      const double limit = std::ldexp(1.0, std::numeric_limits<I>::digits);  // 2^31 for int32_t
      const double lowest = std::numeric_limits<I>::is_signed ? -limit : 0.0;
      if (d < lowest || d >= limit) ctx.fail("integer out of range");
      return static_cast<I>(d);
    }
  }
  ctx.fail(std::string("expected an integer, got ") + jsonTypeName(j));
}

template <class F>
F readFloating(const nlohmann::json& j, ReadContext& ctx) {
  if (!j.is_number()) ctx.fail(std::string("expected a number, got ") + jsonTypeName(j));
  const double d = j.get<double>();
  if constexpr (std::is_same_v<F, float>) {
    // 1e39 has no float: converting it is undefined, and in practice an infinity that is saved back as 0.
    // Up to half a step past the largest float, a text still names that float ("3.4028235e+38").
    constexpr double past = 0x1.ffffffp127;
    if (!(std::fabs(d) < past)) ctx.fail("number out of range");
    if (std::fabs(d) > std::numeric_limits<float>::max())
      return std::copysign(std::numeric_limits<float>::max(), static_cast<float>(d > 0 ? 1 : -1));
  }
  return static_cast<F>(d);
}

inline float readFloat(const nlohmann::json& j, ReadContext& ctx) {
  return readFloating<float>(j, ctx);
}
}  // namespace codec_detail

template <class F>
struct FieldCodec<F, std::enable_if_t<std::is_integral_v<F> && !std::is_same_v<F, bool>>> {
  static constexpr FieldKind kind = FieldKind::Int;
  static constexpr const char* name = "int";
  static void read(F& v, const nlohmann::json& j, ReadContext& ctx) {
    v = codec_detail::readInteger<F>(j, ctx);
  }
  static void write(const F& v, JsonWriter& w) { w.value(static_cast<int64_t>(v)); }
};

template <>
struct FieldCodec<bool> {
  static constexpr FieldKind kind = FieldKind::Bool;
  static constexpr const char* name = "bool";
  static void read(bool& v, const nlohmann::json& j, ReadContext& ctx) {
    if (!j.is_boolean())
      ctx.fail(std::string("expected true or false, got ") + codec_detail::jsonTypeName(j));
    v = j.get<bool>();
  }
  static void write(const bool& v, JsonWriter& w) { w.value(v); }
};

template <class F>
struct FieldCodec<F, std::enable_if_t<std::is_floating_point_v<F>>> {
  static constexpr FieldKind kind = FieldKind::Float;
  static constexpr const char* name = "float";
  static void read(F& v, const nlohmann::json& j, ReadContext& ctx) {
    v = codec_detail::readFloating<F>(j, ctx);
  }
  static void write(const F& v, JsonWriter& w) { w.value(v); }
};

template <>
struct FieldCodec<std::string> {
  static constexpr FieldKind kind = FieldKind::String;
  static constexpr const char* name = "string";
  static void read(std::string& v, const nlohmann::json& j, ReadContext& ctx) {
    if (!j.is_string()) ctx.fail(std::string("expected a string, got ") + codec_detail::jsonTypeName(j));
    v = j.get<std::string>();
  }
  static void write(const std::string& v, JsonWriter& w) { w.value(std::string_view(v)); }
};

// Enumerations are stored as their integer; content may also name the value when the enumeration has
// names (EnumNames.h).
template <class F>
struct FieldCodec<F, std::enable_if_t<std::is_enum_v<F>>> {
  static constexpr FieldKind kind = FieldKind::Enum;
  static constexpr const char* name = "enum";
  using U = std::underlying_type_t<F>;
  static void read(F& v, const nlohmann::json& j, ReadContext& ctx) {
    if constexpr (NamedEnum<F>) {
      const EnumTable& names = enumTableOf<F>();
      if (j.is_string()) {
        const std::string& n = j.get_ref<const std::string&>();
        const std::optional<int64_t> value = enumValueOf(names, n);
        if (!value) ctx.fail("unknown name '" + n + "' (one of " + enumNameList(names) + ")");
        v = static_cast<F>(*value);
        return;
      }
      if (!j.is_number())
        ctx.fail(std::string("expected a name or an integer, got ") + codec_detail::jsonTypeName(j));
    }
    v = static_cast<F>(codec_detail::readInteger<U>(j, ctx));
  }
  static void write(const F& v, JsonWriter& w) { w.value(static_cast<int64_t>(v)); }
};

// Lists: a JSON array, in order.
template <class E>
struct FieldCodec<std::vector<E>> {
  static constexpr FieldKind kind = FieldKind::List;
  static constexpr const char* name = "list";
  static void read(std::vector<E>& v, const nlohmann::json& j, ReadContext& ctx) {
    if (!j.is_array()) ctx.fail(std::string("expected a list, got ") + codec_detail::jsonTypeName(j));
    // References read into the old elements are bound only once the whole template is read.
    if (ctx.resolvesRefs() && v.capacity() > 0)
      ctx.keepUntilBound(std::make_shared<std::vector<E>>(std::move(v)));
    v.clear();
    v.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      ReadContext::Scope s(ctx, i);
      v.emplace_back();
      FieldCodec<E>::read(v.back(), j[i], ctx);
    }
  }
  static void write(const std::vector<E>& v, JsonWriter& w) {
    w.beginArray();
    for (auto& e : v) FieldCodec<E>::write(e, w);
    w.endArray();
  }
  static void remap(std::vector<E>& v, const RefRemap& m) requires requires(E& e) {
    FieldCodec<E>::remap(e, m);
  }
  {
    for (auto& e : v) FieldCodec<E>::remap(e, m);
  }
};

// Reads the members of a described record from a JSON object, in field order. Absent members keep their value
// (a newer build reading an older text); members of the wrong type are an error.
void readRecordFields(void* self, const TypeInfo& info, const nlohmann::json& j, ReadContext& ctx,
                      bool designerOnly);
void writeRecordFields(const void* self, const TypeInfo& info, JsonWriter& w);
void remapRecordFields(void* self, const TypeInfo& info, const RefRemap& m);
bool typeHoldsRefs(const TypeInfo& info);

// Plain records: a JSON object with one member per field.
template <class R>
struct FieldCodec<R, std::enable_if_t<Described<R> && !std::is_base_of_v<Component, R>>> {
  static constexpr FieldKind kind = FieldKind::Record;
  static constexpr const char* name = "record";
  static void read(R& v, const nlohmann::json& j, ReadContext& ctx) {
    readRecordFields(&v, typeInfoOf<R>(), j, ctx, false);
  }
  static void write(const R& v, JsonWriter& w) { writeRecordFields(&v, typeInfoOf<R>(), w); }
  static void remap(R& v, const RefRemap& m) { remapRecordFields(&v, typeInfoOf<R>(), m); }
};

namespace codec_detail {
template <class C>
concept HasRemap = requires(typename C::Value& v, const RefRemap& m) {
  C::remap(v, m);
};

template <class F>
struct IsVector : std::false_type {};
template <class E>
struct IsVector<std::vector<E>> : std::true_type {
  using Element = E;
};
}  // namespace codec_detail

template <class F>
const TypeDesc& typeDescOf() {
  static const TypeDesc desc = [] {
    using C = FieldCodec<F>;
    TypeDesc d;
    d.kind = C::kind;
    d.name = C::name;
    d.read = [](void* v, const nlohmann::json& j, ReadContext& ctx) { C::read(*static_cast<F*>(v), j, ctx); };
    d.write = [](const void* v, JsonWriter& w) { C::write(*static_cast<const F*>(v), w); };
    if constexpr (requires(F & v, const RefRemap& m) { C::remap(v, m); }) {
      d.remap = [](void* v, const RefRemap& m) { C::remap(*static_cast<F*>(v), m); };
    }
    if constexpr (codec_detail::IsVector<F>::value) {
      using E = typename codec_detail::IsVector<F>::Element;
      d.element = &typeDescOf<E>();
      d.size = [](const void* v) { return static_cast<const F*>(v)->size(); };
      d.at = [](void* v, size_t i) -> void* { return &(*static_cast<F*>(v))[i]; };
    }
    if constexpr (C::kind == FieldKind::Record) d.record = &typeInfoOf<F>();
    if constexpr (requires(const F& v) { C::target(v); }) {
      if constexpr (C::kind == FieldKind::ObjectRef)
        d.refObject = [](const void* v) -> Object* { return C::target(*static_cast<const F*>(v)); };
      else
        d.refComponent = [](const void* v) -> Component* { return C::target(*static_cast<const F*>(v)); };
    }
    return d;
  }();
  return desc;
}

}  // namespace engine
