/*
 * Keeps entries in a map by key, with the same size and damage checks as a durable store. Reads
 * hand out copies, so a caller never holds a reference into the map.
 */
#include "engine/store/MemoryStore.h"

namespace engine {

std::optional<int64_t> MemoryStore::getInt(std::string_view key) const {
  auto it = entries_.find(key);
  if (it == entries_.end() || !it->second.isInt) return std::nullopt;
  return it->second.intValue;
}

std::optional<std::string> MemoryStore::getText(std::string_view key) const {
  auto it = entries_.find(key);
  if (it == entries_.end() || it->second.isInt) return std::nullopt;
  return it->second.text;
}

void MemoryStore::setInt(std::string_view key, int64_t value) {
  checkStorable(key, {});
  entries_[std::string(key)] = Entry{std::string(key), true, value, {}};
}

void MemoryStore::setText(std::string_view key, std::string_view value) {
  checkStorable(key, value);
  if (auto it = entries_.find(key); it != entries_.end()) {  // in place: the text keeps its room
    it->second.isInt = false;
    it->second.intValue = 0;
    std::string& text = it->second.text;
    // A text of 200 bytes that outgrows its room asks for 264, so small growth after it needs no
    // new allocation.
    if (text.capacity() < value.size()) text.reserve(value.size() + 64);
    text.assign(value);
    it->second.damage.clear();
    return;
  }
  Entry e{std::string(key), false, 0, {}};
  e.text.reserve(value.size() + 64);  // room for a record that grows a little, as the playing time does
  e.text.assign(value);
  entries_[std::string(key)] = std::move(e);
}

std::vector<KeyValueStore::Entry> MemoryStore::all() const {
  std::vector<Entry> out;
  for (auto& [k, e] : entries_) out.push_back(e);
  return out;
}

void MemoryStore::replaceAll(const std::vector<Entry>& entries) {
  // All entries are checked before the map is cleared, so a refused one leaves the old content
  // whole.
  for (const Entry& e : entries) checkStorable(e);
  entries_.clear();
  // When a key comes twice, the later entry wins.
  for (const Entry& e : entries) entries_[e.key] = e;
}

}  // namespace engine
