#pragma once
// Field codecs for the engine's small value types: vectors and colours.

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"
#include "engine/reflect/Reflect.h"

namespace engine {

// Vectors and colours: [x, y(, z)] or {"x":…, "y":…}; colours also "#rrggbb" / "#rrggbbaa".
template <>
struct FieldCodec<Vec2> {
  static constexpr FieldKind kind = FieldKind::Vec2;
  static constexpr const char* name = "vec2";
  static void read(Vec2& v, const nlohmann::json& j, ReadContext& ctx);
  static void write(const Vec2& v, JsonWriter& w);
};
template <>
struct FieldCodec<Vec3> {
  static constexpr FieldKind kind = FieldKind::Vec3;
  static constexpr const char* name = "vec3";
  static void read(Vec3& v, const nlohmann::json& j, ReadContext& ctx);
  static void write(const Vec3& v, JsonWriter& w);
};
template <>
struct FieldCodec<Color> {
  static constexpr FieldKind kind = FieldKind::Color;
  static constexpr const char* name = "color";
  static void read(Color& v, const nlohmann::json& j, ReadContext& ctx);
  static void write(const Color& v, JsonWriter& w);
};

}  // namespace engine
