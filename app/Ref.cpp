/*
 * Turns the text of a REF into a live object, component or field storage, and reads, compares or
 * writes what it found. A leading '/' sends resolveRef through findPath, which walks object names;
 * other text is cut into Steps, a start component is looked up, and each later Step moves a cursor
 * over object, component and value. The resulting RefTarget holds raw pointers into the scene, so
 * use it before the scene changes. scriptPathOf goes the opposite way and has to count siblings
 * just as findPath does.
 */
#include "app/Ref.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "engine/core/Core.h"
#include "engine/reflect/JsonText.h"

namespace quarn_app {

using engine::Component;
using engine::FieldKind;
using engine::Object;
using engine::TypeDesc;
using engine::TypeInfo;

namespace {

// One piece of a dotted REF: `at` counts when `index` is set, `name` otherwise.
// "Shop.items[2].price" gives the names Shop and items, the index 2, then the name price.
struct Step {
  bool index = false;
  std::string name;
  size_t at = 0;
};

// Checks only the shape of the REF; whether the names exist is found out later, in resolveRef.
bool splitRef(std::string_view ref, std::vector<Step>& steps, std::string& error) {
  size_t i = 0;
  const size_t n = ref.size();
  // True at the start and after a '.', when a name is still owed; this is what catches "A..b" and
  // a trailing dot.
  bool wantName = true;
  while (i < n) {
    if (ref[i] == '[') {
      const size_t close = ref.find(']', i);
      if (close == std::string_view::npos || steps.empty()) {
        error = "a malformed index in '" + std::string(ref) + "'";
        return false;
      }
      Step s;
      s.index = true;
      const auto digits = ref.substr(i + 1, close - i - 1);
      auto r = std::from_chars(digits.data(), digits.data() + digits.size(), s.at);
      // from_chars stops at the first character it cannot use, so the end pointer must be checked
      // too: "1x" parses as 1 but is refused. A minus sign or a number too large for size_t fails
      // through `ec`.
      if (digits.empty() || r.ec != std::errc() || r.ptr != digits.data() + digits.size()) {
        error = "a malformed index '[" + std::string(digits) + "]' in '" + std::string(ref) + "'";
        return false;
      }
      steps.push_back(s);
      i = close + 1;
      wantName = false;
      continue;
    }
    if (ref[i] == '.') {
      if (wantName) {
        error = "an empty name in '" + std::string(ref) + "'";
        return false;
      }
      wantName = true;
      ++i;
      continue;
    }
    // A name ends only at '.' or '[', so this is reached only straight after an index, as in
    // "items[0]price".
    if (!wantName) {
      error = "a '.' before '" + std::string(ref.substr(i)) + "' in '" + std::string(ref) + "'";
      return false;
    }
    size_t j = i;
    while (j < n && ref[j] != '.' && ref[j] != '[') ++j;
    steps.push_back(Step{false, std::string(ref.substr(i, j - i)), 0});
    i = j;
    wantName = false;
  }
  if (wantName) {
    error = "an empty name in '" + std::string(ref) + "'";
    return false;
  }
  return true;
}

// With `exact` only the type's own name counts; without it only its bases are searched, not the
// type itself. findStart runs the two as separate passes.
bool typeNamed(const TypeInfo& t, std::string_view name, bool exact) {
  if (exact) return t.name == name;
  for (const TypeInfo* b = t.base; b; b = b->base)
    if (b->name == name) return true;
  return false;
}

// Gathers matches parent first, then children in order. An object waiting to be destroyed is
// skipped with its whole subtree; inactive objects are kept, and findStart sorts them out.
void collect(Object& o, std::string_view name, bool exact, std::vector<Component*>& out) {
  if (o.destroyRequested()) return;
  for (auto& c : o.components())
    if (typeNamed(c->typeInfo(), name, exact)) out.push_back(c.get());
  for (auto& ch : o.children()) collect(*ch, name, exact, out);
}

bool liveNamed(const Object& o, std::string_view name) {
  return o.name() == name && !o.destroyRequested();
}

// A path of names under `root`; a step "Name[i]" is the i-th live child of that name, unless a child is
// called so itself.
Object* findPath(Object& root, std::string_view path, std::string& error) {
  Object* cur = &root;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Empty parts are skipped, so doubled and trailing slashes do no harm and "/" alone names the
    // root.
    if (part.empty()) continue;
    std::string_view name = part;
    size_t at = 0;
    const size_t open = part.rfind('[');
    // `open > 0` asks for a name before the bracket; a part such as "[1]" can only match a child
    // that is literally called that.
    const bool indexed = part.back() == ']' && open != std::string_view::npos && open > 0;
    Object* next = nullptr;
    for (auto& ch : cur->children())
      if (liveNamed(*ch, part)) {
        next = ch.get();
        break;
      }
    if (!next && indexed) {
      name = part.substr(0, open);
      const std::string_view digits = part.substr(open + 1, part.size() - open - 2);
      auto r = std::from_chars(digits.data(), digits.data() + digits.size(), at);
      if (digits.empty() || r.ec != std::errc() || r.ptr != digits.data() + digits.size()) {
        error = "a malformed index in '" + std::string(part) + "'";
        return nullptr;
      }
      // `at` goes down only on live children of that name, because && stops early. For "Item[1]"
      // the first Item takes it from 1 to 0 and the second one matches.
      for (auto& ch : cur->children())
        if (liveNamed(*ch, name) && at-- == 0) {
          next = ch.get();
          break;
        }
    }
    // `error` stays empty here, and resolveRef then supplies the "no object at" text; a malformed
    // index keeps its own message.
    if (!next) return nullptr;
    cur = next;
  }
  return cur;
}

std::string where(const Object* o) {
  if (!o) return "nowhere";
  const std::string p = o->path();
  return p.empty() ? "/" : p;
}

// The single live component of the type a REF starts from (among several, the one active); null with the
// reason in `error`. `only` tells whether it is the only one of its type.
Component* findStart(Object& root, const engine::Registry& registry, const std::string& typeName,
                     std::string& error, bool& only) {
  std::vector<Component*> found;
  collect(root, typeName, true, found);
  // Derived types are considered only when no component has exactly this type, so a subclass never
  // makes an exact match ambiguous.
  if (found.empty()) collect(root, typeName, false, found);
  if (found.empty()) {
    error = registry.find(typeName) ? "no live " + typeName + " in the scene"
                                    : "no component type '" + typeName + "'";
    return nullptr;
  }
  Component* start = found.front();
  // Set before the active filter below. A component chosen because it is the active one must not
  // be kept by RefStarts, since another may be active at the next call.
  only = found.size() == 1;
  if (found.size() > 1) {
    std::vector<Component*> active;
    for (Component* c : found)
      if (c->objectPtr()->activeInHierarchy()) active.push_back(c);
    // None active is as ambiguous as several active; the message names the first two found to help
    // tell them apart.
    if (active.size() != 1) {
      error = std::to_string(found.size()) + " live " + typeName + " components in the scene (" +
              where(found[0]->objectPtr()) + ", " + where(found[1]->objectPtr()) + ")";
      return nullptr;
    }
    start = active.front();
  }
  return start;
}

}  // namespace

// A kept component that has gone, left its scene or is about to be destroyed gives null, which
// makes resolveRef search the scene again.
Component* RefStarts::find(std::string_view typeName) const {
  auto it = kept_.find(typeName);
  if (it == kept_.end()) return nullptr;
  Component* c = it->second.get();
  return c && c->scene() && !c->objectPtr()->destroyRequested() ? c : nullptr;
}

void RefStarts::keep(std::string_view typeName, Component* component) {
  // insert_or_assign, because an entry whose component died is still in the map and has to be
  // replaced.
  kept_.insert_or_assign(std::string(typeName), engine::Handle<Component>(component));
}

RefResult resolveRef(Object& root, const engine::Registry& registry, std::string_view ref,
                     RefStarts* starts) {
  RefResult r;
  if (ref.empty()) {
    r.error = "an empty REF";
    return r;
  }
  if (ref.front() == '/') {
    Object* o = findPath(root, ref.substr(1), r.error);
    // findPath skips doomed children but does not check the root it starts from, so the result is
    // checked here.
    if (!o || o->destroyRequested()) {
      if (r.error.empty()) r.error = "no object at " + std::string(ref);
      return r;
    }
    r.ok = true;
    r.target.object = o;
    return r;
  }
  std::vector<Step> steps;
  if (!splitRef(ref, steps, r.error)) return r;
  if (steps.front().index) {
    r.error = "a REF that starts with an index";
    return r;
  }

  // The component the REF starts from.
  const std::string& typeName = steps.front().name;
  Component* start = starts ? starts->find(typeName) : nullptr;
  if (!start) {
    bool only = false;
    start = findStart(root, registry, typeName, r.error, only);
    if (!start) return r;
    // Kept only when it was the sole match, so later calls cannot hold on to one of several
    // candidates.
    if (starts && only) starts->keep(typeName, start);
  }

  // The cursor. `val` and `type` are set and cleared together; while `val` is null the cursor
  // stands on `comp`, or on `obj` when `comp` is null too.
  Object* obj = start->objectPtr();
  Component* comp = start;
  void* val = nullptr;
  const TypeDesc* type = nullptr;
  std::string sofar = typeName;

  for (size_t k = 1; k < steps.size(); ++k) {
    const Step& s = steps[k];
    // A reference along the way is followed to what it names.
    if (val && (type->kind == FieldKind::ObjectRef || type->kind == FieldKind::ComponentRef)) {
      // References are followed only when another step comes after them. One at the end of the REF
      // stays a value, so it can still be printed or assigned.
      if (type->kind == FieldKind::ObjectRef) {
        obj = type->refObject(val);
        comp = nullptr;
      } else {
        comp = type->refComponent(val);
        obj = comp ? comp->objectPtr() : nullptr;
      }
      // An empty reference is an error only in the middle of a REF; at the end it resolves, with
      // no object.
      if (!obj) {
        r.error = "an empty reference at " + sofar;
        return r;
      }
      val = nullptr;
      type = nullptr;
    }
    if (s.index) {
      if (!val || type->kind != FieldKind::List) {
        r.error = "no list at " + sofar;
        return r;
      }
      const size_t size = type->size(val);
      if (s.at >= size) {
        r.error = "index " + std::to_string(s.at) + " past the end of " + sofar + " (" +
                  std::to_string(size) + " elements)";
        return r;
      }
      val = type->at(val, s.at);
      // The element's type replaces the list's, so a further [i] works on a list of lists and a
      // name on a list of records.
      type = type->element;
      sofar += "[" + std::to_string(s.at) + "]";
      continue;
    }
    if (val) {
      if (type->kind != FieldKind::Record) {
        r.error = "no member '" + s.name + "' in " + sofar + " (a " + type->name + ")";
        return r;
      }
      const engine::FieldInfo* f = type->record->findField(s.name);
      if (!f) {
        r.error = "no field '" + s.name + "' in " + type->record->name + " at " + sofar;
        return r;
      }
      // A record lies inside its owner's storage, so the member's address is worked out from the
      // current value and no reference is followed.
      val = f->address(val);
      type = f->type;
    } else if (comp) {
      const engine::FieldInfo* f = comp->typeInfo().findField(s.name);
      if (!f) {
        r.error = "no field '" + s.name + "' in " + comp->typeName() + " at " + sofar;
        return r;
      }
      val = f->address(static_cast<void*>(comp));
      type = f->type;
    } else {
      // Reached only after an object reference: an object has no fields of its own here, so the
      // next name picks one of its components by type.
      comp = obj->getComponentByTypeName(s.name);
      if (!comp) {
        r.error = "no component " + s.name + " on " + where(obj);
        return r;
      }
    }
    // `sofar` holds just the steps already resolved, so an error points at the place where the REF
    // stopped working.
    sofar += "." + s.name;
  }

  // A final reference fills both sides of the target: `val` stays for valueJson and assignValue,
  // while `obj` and `comp` name what it points to and may be null.
  if (val && type->kind == FieldKind::ObjectRef) {
    obj = type->refObject(val);
    comp = nullptr;
  } else if (val && type->kind == FieldKind::ComponentRef) {
    comp = type->refComponent(val);
    obj = comp ? comp->objectPtr() : nullptr;
  } else if (val) {
    // Without this, shownText on a number field would fall back to the text of the object that
    // owns the field.
    obj = nullptr;  // a plain value names no object
    comp = nullptr;
  }
  r.ok = true;
  r.target = RefTarget{obj, comp, val, type};
  return r;
}

std::string scriptPathOf(const Object& object) {
  const Object* parent = object.parent();
  // The root adds no step, so paths start with "/" and the first child's name; for the root itself
  // the result is empty.
  if (!parent) return "";
  std::string step = object.name();
  size_t index = 0, alike = 0;
  for (auto& ch : parent->children()) {
    // The index is taken before the object counts itself. For the second of three live "Item"
    // children, index is 1 and alike ends at 3, giving "Item[1]".
    if (ch.get() == &object) index = alike;
    if (liveNamed(*ch, object.name())) ++alike;
  }
  if (alike > 1) step += "[" + std::to_string(index) + "]";
  return scriptPathOf(*parent) + "/" + step;
}

nlohmann::json valueJson(const RefTarget& t) {
  if (t.value) {
    engine::JsonWriter w;
    t.type->write(t.value, w);
    // With exceptions turned off, text that does not parse gives a discarded JSON value instead of
    // a throw.
    return nlohmann::json::parse(w.out(), nullptr, false);
  }
  if (t.object) return t.object->path();
  return nullptr;
}

bool valueMatches(const nlohmann::json& actual, const nlohmann::json& expected) {
  if (actual.is_number() && expected.is_number()) {
    // Integers are compared as integers, since a double cannot tell neighbouring values apart
    // above 2^53.
    if (actual.is_number_integer() && expected.is_number_integer())
      return actual.get<int64_t>() == expected.get<int64_t>();
    const double a = actual.get<double>(), e = expected.get<double>();
    // The tolerance grows with the larger number but never drops below 1e-5. 1000 matches
    // 1000.005, as 0.005 is under about 0.01; 0 does not match 0.00002.
    const double scale = std::max({1.0, std::fabs(a), std::fabs(e)});
    return std::fabs(a - e) <= 1e-5 * scale;
  }
  if (actual.is_object() && expected.is_array()) {
    if (actual.size() != expected.size()) return false;
    // A vector or colour given as a list reads in its own member order (x y z w, r g b a), not in the
    // alphabetical order the object keeps its members in.
    for (const char* order : {"xyzw", "rgba"}) {
      // The member count picks a prefix: two members try "xy", then "rg". Since the sizes are
      // equal, having all the prefix's keys means having no others.
      const std::string_view keys(order, actual.size() <= 4 ? actual.size() : 0);
      bool all = !keys.empty();
      for (char k : keys) all = all && actual.contains(std::string(1, k));
      if (!all) continue;
      for (size_t i = 0; i < keys.size(); ++i)
        if (!valueMatches(actual.at(std::string(1, keys[i])), expected[i])) return false;
      return true;
    }
    // Other objects are paired with the list in the order the JSON object iterates its keys.
    size_t i = 0;
    for (auto it = actual.begin(); it != actual.end(); ++it, ++i)
      if (!valueMatches(*it, expected[i])) return false;
    return true;
  }
  if (actual.is_array() && expected.is_array()) {
    if (actual.size() != expected.size()) return false;
    for (size_t i = 0; i < actual.size(); ++i)
      if (!valueMatches(actual[i], expected[i])) return false;
    return true;
  }
  if (actual.is_object() && expected.is_object()) {
    // Equal sizes, and each expected key found in `actual`, together mean that neither side has an
    // extra key.
    if (actual.size() != expected.size()) return false;
    for (auto it = expected.begin(); it != expected.end(); ++it) {
      auto a = actual.find(it.key());
      if (a == actual.end() || !valueMatches(*a, *it)) return false;
    }
    return true;
  }
  return actual == expected;
}

nlohmann::json wordValue(const std::string& text, bool quoted) {
  // A quoted "12" stays a text, while a bare 12 becomes a number.
  if (quoted) return text;
  try {
    return engine::parseJsonText(text);
  } catch (const engine::JsonTextError&) {
    return text;  // not JSON (or nested past reason): the bare text
  }
}

bool assignValue(const RefTarget& t, const nlohmann::json& value, std::string& error) {
  if (!t.value) {
    error = "a component or object, not a field";
    return false;
  }
  try {
    engine::ReadContext ctx("--set");
    // The field's codec reports a value that does not fit by throwing; callers here get false and
    // the message instead.
    t.type->read(t.value, value, ctx);
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
  return true;
}

namespace {
bool textOfComponent(Component& c, std::string& out) {
  const engine::FieldInfo* f = c.typeInfo().findField("text");
  // A "text" field of another kind counts as no text, which is what makes the cast to std::string
  // below valid.
  if (!f || f->type->kind != FieldKind::String) return false;
  out = *static_cast<const std::string*>(f->address(static_cast<void*>(&c)));
  return true;
}
bool textOfObject(const Object& o, std::string& out) {
  for (auto& c : o.components())
    if (textOfComponent(*c, out)) return true;
  for (auto& ch : o.children())
    if (!ch->destroyRequested() && textOfObject(*ch, out)) return true;
  return false;
}
}  // namespace

// Tries a string value first, then the named component, then the whole object. A component without
// text therefore falls back to its siblings and to descendants not marked for destruction.
bool shownText(const RefTarget& t, std::string& out) {
  if (t.value && t.type->kind == FieldKind::String) {
    out = *static_cast<const std::string*>(t.value);
    return true;
  }
  if (t.component && textOfComponent(*t.component, out)) return true;
  return t.object && textOfObject(*t.object, out);
}

}  // namespace quarn_app
