/*
 * Parses the import text into a JSON object, turns each member into a store entry, checks it
 * against the store's own limits and sorts the result. It stops at the first bad member, and
 * nothing here touches a save.
 */
#include "app/SaveImport.h"

#include <algorithm>
#include <limits>

#include "engine/reflect/JsonText.h"

namespace quarn_app {

namespace {
// A key as an error line shows it: a key can be a megabyte long.
std::string shown(const std::string& key) {
  return key.size() <= 40 ? key : key.substr(0, 40) + "…";
}
}  // namespace

bool readImport(std::string_view text, std::vector<engine::KeyValueStore::Entry>& out, std::string& error) {
  // `out` is filled as members pass, so after a failure it may hold a partial list; use it only
  // when the result is true.
  out.clear();
  nlohmann::json j;
  try {
    j = engine::parseJsonText(text);
  } catch (const engine::JsonTextError& e) {
    error = std::string("expected one JSON object of keys: ") + e.what();
    return false;
  }
  if (!j.is_object()) {
    error = std::string("expected one JSON object of keys, got ") + j.type_name();
    return false;
  }
  for (auto it = j.begin(); it != j.end(); ++it) {
    engine::KeyValueStore::Entry e;
    e.key = it.key();
    const nlohmann::json& v = it.value();
    // Tested before is_number_integer, which is also true for unsigned numbers.
    // 9223372036854775808 is refused here instead of wrapping to a negative value.
    if (v.is_number_unsigned()) {
      if (v.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
        error = "key " + shown(e.key) + " holds " + v.dump() + ", past the largest 64-bit integer";
        return false;
      }
      e.isInt = true;
      e.intValue = static_cast<int64_t>(v.get<uint64_t>());
    } else if (v.is_number_integer()) {
      e.isInt = true;
      e.intValue = v.get<int64_t>();
    } else if (v.is_string()) {
      e.text = v.get<std::string>();
    } else {
      error = "key " + shown(e.key) + " holds " +
              (v.is_number() ? "a number that is not a 64-bit integer" : std::string("a ") + v.type_name()) +
              "; only integers and texts can be saved";
      return false;
    }
    try {
      // checkStorable throws on an entry the store would not take, so such an entry is caught
      // before any writing begins.
      engine::KeyValueStore::checkStorable(e);
    } catch (const engine::StoreError& s) {
      error = s.what();
      return false;
    }
    out.push_back(std::move(e));
  }
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.key < b.key; });
  return true;
}

}  // namespace quarn_app
