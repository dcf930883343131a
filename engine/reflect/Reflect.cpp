#include "engine/reflect/Reflect.h"

#include <algorithm>

#include "engine/core/Component.h"

namespace engine {

const FieldInfo* TypeInfo::findField(std::string_view n) const {
  for (const TypeInfo* t = this; t; t = t->base)
    for (auto& f : t->fields)
      if (f.name == n) return &f;
  return nullptr;
}

const OpInfo* TypeInfo::findOp(std::string_view n) const {
  for (auto& o : ops)
    if (o.name == n) return &o;
  return nullptr;
}

void Registry::addInfo(const TypeInfo& info) {
  byName_[info.name] = &info;
}

const TypeInfo* Registry::find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second;
}

std::vector<std::string> Registry::names() const {
  std::vector<std::string> out;
  for (auto& [k, v] : byName_) out.push_back(k);
  std::sort(out.begin(), out.end());
  return out;
}

void readRecordFields(void* self, const TypeInfo& info, const nlohmann::json& j, ReadContext& ctx,
                      bool designerOnly) {
  if (!j.is_object()) ctx.fail(std::string("expected an object of ") + info.name + ", got " + j.type_name());
  // Unknown members are errors: a misspelt field in content must not be silently ignored.
  for (auto it = j.begin(); ctx.strict() && it != j.end(); ++it) {
    const FieldInfo* f = info.findField(it.key());
    if (!f || (designerOnly && !f->designer)) {
      ReadContext::Scope s(ctx, it.key());
      ctx.fail("unknown field '" + it.key() + "' of " + info.name);
    }
  }
  info.forEachField([&](const FieldInfo& f) {
    if (designerOnly && !f.designer) return;
    auto it = j.find(f.name);
    if (it == j.end()) return;
    ReadContext::Scope s(ctx, f.name);
    f.type->read(f.address(self), *it, ctx);
  });
}

void writeRecordFields(const void* self, const TypeInfo& info, JsonWriter& w) {
  w.beginObject();
  info.forEachField([&](const FieldInfo& f) {
    w.key(f.name);
    f.type->write(f.address(const_cast<void*>(self)), w);
  });
  w.endObject();
}

void remapRecordFields(void* self, const TypeInfo& info, const RefRemap& m) {
  info.forEachField([&](const FieldInfo& f) {
    if (f.type->remap) f.type->remap(f.address(self), m);
  });
}

void* RefRemap::find(const void* from) const {
  if (sorted_) {
    auto it = std::lower_bound(map_.begin(), map_.end(), from, [](const Entry& e, const void* p) {
      return std::less<const void*>()(e.from, p);
    });
    return it != map_.end() && it->from == from ? it->to : nullptr;
  }
  for (auto& e : map_)
    if (e.from == from) return e.to;
  return nullptr;
}

void RefRemap::sort() {
  std::sort(map_.begin(), map_.end(),
            [](const Entry& a, const Entry& b) { return std::less<const void*>()(a.from, b.from); });
  sorted_ = true;
}

// ---- vectors and colours ----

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
  v = {member(j, "r", 0, 1, ctx), member(j, "g", 1, 1, ctx), member(j, "b", 2, 1, ctx),
       member(j, "a", 3, 1, ctx)};
}
void FieldCodec<Color>::write(const Color& v, JsonWriter& w) {
  w.beginObject();
  w.key("r"), w.value(v.r), w.key("g"), w.value(v.g), w.key("b"), w.value(v.b), w.key("a"), w.value(v.a);
  w.endObject();
}

}  // namespace engine
