#pragma once
// REFs: how scripts, --set and the transcript name things in the scene.
//
// clang-format off
//   Type                  the scene's single live component of that type (or, where an object is wanted,
//                         its object)
//   Type.field            the object, component or value that a registered field holds
//   Type.field[i]         an element of a list field; [i] may follow any list along the way
//   Type.a.b.c            deeper members: fields of records, of referenced components, and, after an object,
//                         the object's component of the named type
//   /Canvas/Menu/Play     an object by the path of names from the scene root
//   /Canvas/Items/Item[1] where siblings share a name, [i] after it picks the i-th of them (from 0)
// clang-format on
//
// Resolution never changes the scene. Every failure comes back as the text that follows "got" in a failure
// line.

#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Handle.h"

namespace engine {
class Object;
class Component;
class Registry;
struct TypeDesc;
}  // namespace engine

namespace quarn_app {

struct RefTarget {
  engine::Object* object = nullptr;        // the object named, or the object of the component named
  engine::Component* component = nullptr;  // the component named, if any
  void* value = nullptr;                   // the field's storage when the REF ends in a field or element
  const engine::TypeDesc* type = nullptr;  // its codec
  bool isValue() const { return value != nullptr; }
};

struct RefResult {
  bool ok = false;
  RefTarget target;
  std::string error;  // "no live GameManager in the scene", "no field 'Coinz' in UserData", ...
};

// The components REFs started from, kept for the next REFs of a caller that resolves many of them every frame
// (autoplay looks at the same few single components each frame): a kept one is used while it lives in the
// scene, and the scene is searched only for a type not kept yet.
class RefStarts {
 public:
  engine::Component* find(std::string_view typeName) const;
  void keep(std::string_view typeName, engine::Component* component);

 private:
  std::map<std::string, engine::Handle<engine::Component>, std::less<>> kept_;
};

// Resolves `ref` among the objects under `root` (the scene's root, or a template's root for --set), starting,
// when `starts` is given, from the component it keeps for the REF's type.
RefResult resolveRef(engine::Object& root, const engine::Registry& registry, std::string_view ref,
                     RefStarts* starts = nullptr);

// The path that names `object` in a REF: its path of names, with the index of each step whose name its
// siblings share (recordings click by these, so a click on the second of two like buttons replays on it).
std::string scriptPathOf(const engine::Object& object);

// The JSON form of a field's value: numbers, booleans, texts, lists as arrays, records and vectors as
// objects, references as the path of the object they name (null when empty).
nlohmann::json valueJson(const RefTarget& t);

// Does `actual` show `expected`? Numbers compare within a float's precision; a list of numbers matches a
// vector or colour given as an object; anything else compares exactly.
bool valueMatches(const nlohmann::json& actual, const nlohmann::json& expected);

// A script word read as a value: a quoted word is a text; otherwise JSON when it parses (numbers, true,
// false, null, [..], {..}), else the bare text.
nlohmann::json wordValue(const std::string& text, bool quoted);

// Writes a field from a value (--set). False, with `error`, when the value does not fit the field.
bool assignValue(const RefTarget& t, const nlohmann::json& value, std::string& error);

// The text an object shows: the "text" field of its first component that has one, searching the object first
// and then its descendants in hierarchy order; false when none has.
bool shownText(const RefTarget& t, std::string& out);

}  // namespace quarn_app
