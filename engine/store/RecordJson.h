#pragma once
// Saved records as JSON text, through the records' own descriptions: one member per field in field order, no
// white space, enumerations as integers, lists as arrays, floats as the shortest text that reads back the
// same.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/reflect/JsonText.h"
#include "engine/reflect/Reflect.h"

namespace engine {

template <class T>
std::string toRecordJson(const T& record) {
  JsonWriter w;
  typeDescOf<T>().write(&record, w);
  return w.take();
}

// The same into `out`, whose room is reused: a record saved again and again (the playing time, every 30 s)
// allocates nothing once `out` has grown to its size.
template <class T>
void toRecordJson(const T& record, std::string& out) {
  JsonWriter w;
  w.out().swap(out);
  w.out().clear();
  typeDescOf<T>().write(&record, w);
  w.out().swap(out);
}

// Reads `text` into `record`. On failure returns false, leaves `record` as it was and sets `error`. A text
// that is not one JSON value and nothing else, that is not UTF-8, or whose values do not fit their fields
// (1e39 for a float, 5e9 for a 32-bit integer) is a failure: damaged, never read as something else.
template <class T>
bool fromRecordJson(std::string_view text, T& record, std::string* error = nullptr) {
  T parsed{};
  try {
    const auto j = parseJsonText(text);
    ReadContext ctx("record");
    typeDescOf<T>().read(&parsed, j, ctx);
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return false;
  }
  record = std::move(parsed);
  return true;
}

}  // namespace engine
