/*
 * Parses a reference's JSON into a path and type name for the codec templates, and does the steps
 * of theirs that need Object's full definition.
 */
#include "engine/core/RefCodecs.h"

#include "engine/core/Object.h"

namespace engine::ref_detail {

bool readRefPath(const nlohmann::json& j, ReadContext& ctx, std::string& path, std::string& typeName) {
  if (j.is_null()) return false;
  if (j.is_string()) {
    path = j.get<std::string>();
    return true;
  }
  if (j.is_object()) {
    auto p = j.find("path");
    if (p == j.end() || !p->is_string()) ctx.fail("a reference needs a \"path\"");
    path = p->get<std::string>();
    if (auto c = j.find("component"); c != j.end()) {
      if (!c->is_string()) ctx.fail("\"component\" must be a type name");
      typeName = c->get<std::string>();
    }
    return true;
  }
  ctx.fail(std::string("expected a reference path, got ") + j.type_name());
}

Component* findComponentOf(Object* target, const std::string& typeName) {
  return target->getComponentByTypeName(typeName);
}

std::string objectPath(const Object* o) {
  return o ? o->path() : std::string();
}

void writeObjectRef(const Object* o, JsonWriter& w) {
  // A null pointer becomes JSON null, not "", since "" is the path of a root.
  if (!o)
    w.null();
  else
    w.value(std::string_view(o->path()));
}

// Converts to the Component address, the one cloneTree records; a pointer to a derived type may
// hold a different address.
const void* asKey(const Component* c) {
  return c;
}
Component* asComponent(void* mapped) {
  return static_cast<Component*>(mapped);
}

}  // namespace engine::ref_detail
