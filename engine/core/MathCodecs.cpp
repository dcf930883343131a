/*
 * Converts vectors and colours between JSON and their structs. A read checks the JSON's shape,
 * then fetches the components one at a time by array position or by key, with a default for those
 * left out; a colour may also be a hex string, which is tried first. Writing uses the keyed object
 * form, which the readers accept too.
 */
#include "engine/core/MathCodecs.h"

#include <string>

#include <nlohmann/json.hpp>

namespace engine {

namespace {
float member(const nlohmann::json& j, const char* key, size_t index, float fallback, ReadContext& ctx) {
  if (j.is_array()) {
    if (index >= j.size()) return fallback;
    ReadContext::Scope s(ctx, index);
    return codec_detail::readFloat(j[index], ctx);
  }
  auto it = j.find(key);
  if (it == j.end()) return fallback;
  ReadContext::Scope s(ctx, key);
  return codec_detail::readFloat(*it, ctx);
}

// Needed before member(): find on a number or null just reports the key as missing, so such JSON
// would pass as a value made of defaults.
void requireShape(const nlohmann::json& j, ReadContext& ctx, const char* what) {
  if (!j.is_array() && !j.is_object()) ctx.fail(std::string("expected ") + what + ", got " + j.type_name());
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

void FieldCodec<Vec2>::read(Vec2& v, const nlohmann::json& j, ReadContext& ctx) {
  requireShape(j, ctx, "a vector [x, y]");
  // A short array is filled up with zeros and the rest of a longer one is ignored: [3] reads as
  // (3, 0), and [3, 4, 5] as (3, 4).
  v = {member(j, "x", 0, 0, ctx), member(j, "y", 1, 0, ctx)};
}
void FieldCodec<Vec2>::write(const Vec2& v, JsonWriter& w) {
  w.beginObject();
  w.key("x"), w.value(v.x), w.key("y"), w.value(v.y);
  w.endObject();
}
void FieldCodec<Vec3>::read(Vec3& v, const nlohmann::json& j, ReadContext& ctx) {
  requireShape(j, ctx, "a vector [x, y, z]");
  v = {member(j, "x", 0, 0, ctx), member(j, "y", 1, 0, ctx), member(j, "z", 2, 0, ctx)};
}
void FieldCodec<Vec3>::write(const Vec3& v, JsonWriter& w) {
  w.beginObject();
  w.key("x"), w.value(v.x), w.key("y"), w.value(v.y), w.key("z"), w.value(v.z);
  w.endObject();
}
void FieldCodec<Color>::read(Color& v, const nlohmann::json& j, ReadContext& ctx) {
  if (j.is_string()) {
    const std::string s = j.get<std::string>();
    if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
      float c[4] = {1, 1, 1, 1};
      bool ok = true;
      // i steps over the digit pairs and k over the channels; the length check keeps s[i + 1] in
      // range. "#ff8000" gives 1, 128/255 and 0, with alpha left at 1.
      for (size_t i = 1, k = 0; i < s.size(); i += 2, ++k) {
        const int hi = hexDigit(s[i]), lo = hexDigit(s[i + 1]);
        if (hi < 0 || lo < 0)
          ok = false;
        else
          c[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
      }
      if (ok) {
        v = {c[0], c[1], c[2], c[3]};
        return;
      }
    }
    ctx.fail("expected a colour \"#rrggbb\" or \"#rrggbbaa\", got \"" + s + "\"");
  }
  requireShape(j, ctx, "a colour [r, g, b, a]");
  // Channels left out are 1: [0.5] reads as (0.5, 1, 1, 1).
  v = {member(j, "r", 0, 1, ctx), member(j, "g", 1, 1, ctx), member(j, "b", 2, 1, ctx),
       member(j, "a", 3, 1, ctx)};
}
void FieldCodec<Color>::write(const Color& v, JsonWriter& w) {
  w.beginObject();
  w.key("r"), w.value(v.r), w.key("g"), w.value(v.g), w.key("b"), w.value(v.b), w.key("a"), w.value(v.a);
  w.endObject();
}

}  // namespace engine
