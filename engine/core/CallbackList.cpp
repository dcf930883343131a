/*
 * Builds, runs and serializes ordered lists of calls to named component operations. Copies of a
 * list share one vector until an edit goes through the mutable accessor, which first gives the
 * list its own copy; the const accessor leaves the sharing alone. Reading has two stages: entries
 * are parsed at once, but targets and operations are bound by deferred callbacks holding pointers
 * into the vector, so its entries must stay in place until those have run. The operation found is
 * cached in the entry, and invoking searches by name only when that cache is null.
 */
#include "engine/core/CallbackList.h"

#include <algorithm>
#include <utility>

#include <cstdint>
#include <cstdio>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {

namespace {
// Searches from the component's own type up through its bases, so an operation of a derived type
// hides a base operation of the same name.
const OpInfo* findOperation(const Component& c, std::string_view name) {
  for (const TypeInfo* t = &c.typeInfo(); t; t = t->base)
    if (const OpInfo* op = t->findOp(name)) return op;
  return nullptr;
}

// The wording completes the binding errors raised in read, as in "takes a number" or "needs an
// "arg": a string".
const char* argKindName(ArgKind k) {
  switch (k) {
    case ArgKind::Int:
      return "an integer";
    case ArgKind::Float:
      return "a number";
    case ArgKind::Bool:
      return "true or false";
    case ArgKind::String:
      return "a string";
    default:
      return "no argument";
  }
}

// An integer constant serves a float operation; nothing else converts.
bool argumentFits(ArgKind want, const Value& v) {
  switch (want) {
    case ArgKind::Int:
      return v.kind == Value::Kind::Int;
    case ArgKind::Float:
      return v.kind == Value::Kind::Int || v.kind == Value::Kind::Float;
    case ArgKind::Bool:
      return v.kind == Value::Kind::Bool;
    case ArgKind::String:
      return v.kind == Value::Kind::String;
    default:
      return false;
  }
}

// An argument as the designer wrote it, for error lines.
std::string shownArgument(const Value& v) {
  if (v.kind == Value::Kind::Int) return std::to_string(v.i);
  // %g keeps six significant digits, so 0.1234567 is shown as 0.123457, and its longest result
  // fits well within 32 characters.
  char text[32];
  std::snprintf(text, sizeof text, "%g", v.f);
  return text;
}

void writeArgument(const Value& v, JsonWriter& w) {
  switch (v.kind) {
    case Value::Kind::Int:
      w.value(v.i);
      break;
    case Value::Kind::Float:
      w.value(v.f);
      break;
    case Value::Kind::Bool:
      w.value(v.b);
      break;
    case Value::Kind::String:
      w.value(std::string_view(v.s));
      break;
    default:
      w.null();
  }
}
}  // namespace

// Changes to entries must come through here. A use count above 1 means that a copy of the list, or
// an invoke in progress, still holds the vector, so the edit gets a clone and the other holder
// sees no change.
std::vector<CallbackEntry>& CallbackList::entries() {
  if (!entries_)
    entries_ = std::make_shared<std::vector<CallbackEntry>>();
  else if (entries_.use_count() > 1)
    entries_ = std::make_shared<std::vector<CallbackEntry>>(*entries_);
  return *entries_;
}

// Unlike the mutable overload this never creates a list: an unset one is answered with a shared
// static empty vector.
const std::vector<CallbackEntry>& CallbackList::entries() const {
  static const std::vector<CallbackEntry> none;
  return entries_ ? *entries_ : none;
}

void CallbackList::add(Component* target, std::string operation) {
  CallbackEntry e;
  e.target = target;
  e.operation = std::move(operation);
  // Searched through e.operation, since the parameter has been moved from by now. A null result is
  // kept rather than refused, and invoke then repeats the lookup.
  e.op = target ? findOperation(*target, e.operation) : nullptr;
  entries().push_back(std::move(e));
}

void CallbackList::add(Component* target, std::string operation, Value argument) {
  add(target, std::move(operation));
  // The call above left entries_ set, unshared and with the new entry last, so it can be written
  // directly.
  entries_->back().hasArgument = true;
  entries_->back().argument = std::move(argument);
}

void CallbackList::invoke() const {
  // The entries as they are now, held: a call may edit the list it was invoked from (the edit copies them).
  const std::shared_ptr<const std::vector<CallbackEntry>> calls = entries_;
  if (!calls) return;
  for (const CallbackEntry& e : *calls) {
    // Asked anew for each entry, because an earlier call in the same run may have destroyed this
    // target or taken it out of its scene.
    Component* c = e.target.get();
    if (!c || !c->scene()) continue;  // gone, or a prototype's (templates never run)
    const OpInfo* op = e.op ? e.op : findOperation(*c, e.operation);
    if (!op) {
      c->engine().log().write("Callback to unknown operation " + c->typeName() + "." + e.operation);
      continue;
    }
    const Value* arg = e.hasArgument ? &e.argument : nullptr;
    c->engine().guard(c, e.operation, [&] { op->call(c, arg); });
  }
}

void FieldCodec<CallbackList>::read(CallbackList& v, const nlohmann::json& j, ReadContext& ctx) {
  // Bindings of an earlier read of this list (bound once the whole template is read) point into its entries.
  if (ctx.resolvesRefs() && v.entries().capacity() > 0)
    ctx.keepUntilBound(std::make_shared<std::vector<CallbackEntry>>(std::move(v.entries())));
  v.clear();
  if (j.is_null()) return;
  if (!j.is_array()) ctx.fail(std::string("expected a list of calls, got ") + j.type_name());
  auto& entries = v.entries();
  entries.reserve(j.size());  // bindings below keep pointers into the list
  for (size_t i = 0; i < j.size(); ++i) {
    ReadContext::Scope s(ctx, i);
    const auto& item = j[i];
    if (!item.is_object()) ctx.fail("expected a call {\"target\", \"component\", \"op\"}");
    auto op = item.find("op");
    if (op == item.end() || !op->is_string()) ctx.fail("a call needs an \"op\"");
    auto comp = item.find("component");
    if (comp == item.end() || !comp->is_string()) ctx.fail("a call needs the target's \"component\" type");
    // The reserve above has room for one entry per item, so this never reallocates and the
    // addresses held by earlier deferred callbacks stay valid.
    entries.emplace_back();
    CallbackEntry& e = entries.back();
    e.operation = op->get<std::string>();
    if (auto a = item.find("arg"); a != item.end()) {
      e.hasArgument = true;
      // The order of these tests matters. An unsigned JSON number also counts as an integer, so
      // 9223372036854775808 must be refused before the int64_t branch, where it would wrap to a
      // negative value; 9223372036854775807 still passes. Integers are taken before general
      // numbers, so 2 is stored as an integer and 2.0 as a float.
      if (a->is_boolean())
        e.argument = Value::ofBool(a->get<bool>());
      else if (a->is_number_unsigned() && a->get<uint64_t>() > static_cast<uint64_t>(INT64_MAX))
        ctx.fail("\"arg\" " + a->dump() + " is out of range");
      else if (a->is_number_integer())
        e.argument = Value::ofInt(a->get<int64_t>());
      else if (a->is_number())
        e.argument = Value::ofFloat(a->get<double>());
      else if (a->is_string())
        e.argument = Value::ofString(a->get<std::string>());
      else
        ctx.fail("an \"arg\" is an integer, a number, a bool or a string");
    }
    std::string target = "";
    if (auto t = item.find("target"); t != item.end()) {
      if (!t->is_string()) ctx.fail("\"target\" must be a path");
      target = t->get<std::string>();
    }
    // Checked inside the loop, so null or an empty array is accepted even where references cannot
    // be resolved; only a list with an actual call is refused.
    if (!ctx.resolvesRefs()) ctx.fail("callback lists cannot be read here");
    const std::string typeName = comp->get<std::string>();
    CallbackEntry* slot = &e;
    ctx.defer(target, [slot, typeName](Object* o, const ReadContext& c) {
      Component* found = o->getComponentByTypeName(typeName);
      if (!found) c.fail("'" + o->path() + "' has no component " + typeName);
      const OpInfo* op = findOperation(*found, slot->operation);
      if (!op) c.fail("unknown operation '" + slot->operation + "' of " + typeName);
      const std::string what = "operation '" + slot->operation + "' of " + typeName;
      if (op->arg == ArgKind::None && slot->hasArgument) c.fail(what + " takes no argument");
      if (op->arg != ArgKind::None && !slot->hasArgument)
        c.fail(what + " needs an \"arg\": " + argKindName(op->arg));
      // The name is replaced by its number before the kind and range checks, so both spellings
      // pass through the same checks and the operation receives the number. If the table maps
      // "Fast" to 2, the argument "Fast" becomes the integer 2.
      if (op->enumNames && slot->argument.kind == Value::Kind::String) {
        // A named enumeration takes its value's name as well as its number.
        const std::optional<int64_t> value = enumValueOf(*op->enumNames, slot->argument.s);
        if (!value)
          c.fail(what + ": unknown name '" + slot->argument.s + "' (one of " + enumNameList(*op->enumNames) +
                 ")");
        slot->argument = Value::ofInt(*value);
      }
      if (slot->hasArgument && op->arg != ArgKind::None && !argumentFits(op->arg, slot->argument))
        c.fail(what + " takes " + argKindName(op->arg));
      if (slot->hasArgument && !op->argumentInRange(slot->argument))
        c.fail(what + " takes " + argKindName(op->arg) + " " + op->argumentRange() + ", got " +
               shownArgument(slot->argument));
      // Written only after the checks above have passed, so a call that fails to bind never gets a
      // target or a cached operation.
      slot->target = found;
      slot->op = op;
    });
  }
}

void FieldCodec<CallbackList>::write(const CallbackList& v, JsonWriter& w) {
  w.beginArray();
  for (auto& e : v.entries()) {
    w.beginObject();
    w.key("target");
    Component* c = e.target.get();
    ref_detail::writeObjectRef(c ? c->objectPtr() : nullptr, w);
    // A call whose target is gone has no type to name, so the key is left out, while its operation
    // and argument are still written.
    if (c) {
      w.key("component");
      w.value(std::string_view(c->typeName()));
    }
    w.key("op");
    w.value(std::string_view(e.operation));
    if (e.hasArgument) {
      w.key("arg");
      writeArgument(e.argument, w);
    }
    w.endObject();
  }
  w.endArray();
}

void FieldCodec<CallbackList>::remap(CallbackList& v, const RefRemap& m) {
  // A copied tree's lists share their entries with the original's: a list is made its own only when one of
  // its calls points into the tree copied (an empty list, or one calling outside it, stays shared).
  const std::vector<CallbackEntry>& shared = std::as_const(v).entries();
  // The search uses the const view, since going through the mutable accessor would clone a shared
  // list just to look at it.
  const bool moves = std::any_of(shared.begin(), shared.end(), [&](const CallbackEntry& e) {
    return m.find(ref_detail::asKey(e.target.unchecked())) != nullptr;
  });
  if (!moves) return;
  // The mutable accessor detaches the list before the first target changes, so the original keeps
  // its own targets. Of three calls with only the second aimed into the copied tree, all three
  // entries are cloned and one is retargeted.
  for (auto& e : v.entries())
    if (void* to = m.find(ref_detail::asKey(e.target.unchecked())))
      e.target = Handle<Component>(ref_detail::asComponent(to));
}

}  // namespace engine
