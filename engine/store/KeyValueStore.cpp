/*
 * Holds the checks that refuse an entry by throwing StoreError, run by the stores before they
 * write it.
 */
#include "engine/store/KeyValueStore.h"

namespace engine {

namespace {
std::string shownKey(std::string_view key) {
  // Counted in bytes: a key of 41 bytes shows its first 40 and the ellipsis.
  constexpr size_t shown = 40;
  return "'" + std::string(key.substr(0, shown)) + (key.size() > shown ? "…'" : "'");
}
}  // namespace

void KeyValueStore::checkStorable(std::string_view key, std::string_view text) {
  if (key.size() > kMaxTextBytes)
    throw StoreError("a key of " + std::to_string(key.size()) + " bytes is over the store's limit of " +
                     std::to_string(kMaxTextBytes));
  if (text.size() > kMaxTextBytes)
    throw StoreError("the text of key " + shownKey(key) + " has " + std::to_string(text.size()) +
                     " bytes, over the store's limit of " + std::to_string(kMaxTextBytes));
}

void KeyValueStore::checkStorable(const Entry& e) {
  if (!e.damage.empty()) throw StoreError("key " + shownKey(e.key) + " is damaged (" + e.damage + ")");
  // An integer entry is measured with an empty text, so its unused text field cannot get it
  // refused.
  checkStorable(e.key, e.isInt ? std::string_view() : std::string_view(e.text));
}

}  // namespace engine
