/*
 * Puts type descriptions to work: each record walk visits a TypeInfo's fields, the base type's
 * first, and hands the field's address to the read, write or remap function of its TypeDesc. A
 * nested record's codec calls back into the same walks, so records inside records or lists need no
 * special case here. Lookups by name and the pointer map used when copying templates complete the
 * set.
 */
#include "engine/reflect/Reflect.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace engine {

std::string readableTypeName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle returns a malloc'd buffer, hence free as the deleter.
  std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  if (status != 0 || !demangled) return type.name();
  const std::string full = demangled.get();
  // The part after the last "::" outside template arguments: "Kaveli::Quarn::Slot<Kaveli::Quarn::Item>" is
  // "Slot<Kaveli::Quarn::Item>".
  size_t start = 0;
  int depth = 0;
  for (size_t i = 0; i + 1 < full.size(); ++i) {
    if (full[i] == '<' || full[i] == '(') ++depth;
    if (full[i] == '>' || full[i] == ')') --depth;
    if (depth == 0 && full[i] == ':' && full[i + 1] == ':') start = i + 2;
  }
  return full.substr(start);
}

// The most derived type is searched first, so its field hides a base field of the same name.
const FieldInfo* TypeInfo::findField(std::string_view n) const {
  for (const TypeInfo* t = this; t; t = t->base)
    for (auto& f : t->fields)
      if (f.name == n) return &f;
  return nullptr;
}

std::string OpInfo::argumentRange() const {
  if (arg == ArgKind::Int) return "from " + std::to_string(intMin) + " to " + std::to_string(intMax);
  if (arg == ArgKind::Float) {
    char text[64];
    std::snprintf(text, sizeof text, "from %g to %g", -floatMax, floatMax);
    return text;
  }
  return {};
}

const OpInfo* TypeInfo::findOp(std::string_view n) const {
  for (auto& o : ops)
    if (o.name == n) return &o;
  return nullptr;
}

// Only the address is kept, so `info` must outlive the registry; a second type of the same name
// replaces the first.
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

// The strict check finishes before any field is written, so an unknown member of this object
// leaves the record untouched; a wrong type found later leaves the fields already read in place.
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
    // The address function takes a mutable pointer, but write receives the value as const.
    f.type->write(f.address(const_cast<void*>(self)), w);
  });
  w.endObject();
}

void remapRecordFields(void* self, const TypeInfo& info, const RefRemap& m) {
  info.forEachField([&](const FieldInfo& f) {
    if (f.type->remap) f.type->remap(f.address(self), m);
  });
}

// Null when `from` was never added. Before sort() this is a linear scan, afterwards a binary
// search.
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

// Call after the last add: the binary search in find needs the order kept. std::less gives
// unrelated pointers a total order, which a plain < does not guarantee.
void RefRemap::sort() {
  std::sort(map_.begin(), map_.end(),
            [](const Entry& a, const Entry& b) { return std::less<const void*>()(a.from, b.from); });
  sorted_ = true;
}

}  // namespace engine
