/*
 * Keeps its rows in an ordered map, so all() returns them sorted without a sort. It leaves
 * beginGroup() and endGroup() as the base class's empty ones.
 */
#pragma once
// A store that lives in memory only, for unit tests.

#include <map>

#include "engine/store/KeyValueStore.h"

namespace engine {

class MemoryStore final : public KeyValueStore {
 public:
  bool has(std::string_view key) const override { return entries_.count(std::string(key)) > 0; }
  std::optional<int64_t> getInt(std::string_view key) const override;
  std::optional<std::string> getText(std::string_view key) const override;
  void setInt(std::string_view key, int64_t value) override;
  void setText(std::string_view key, std::string_view value) override;
  void remove(std::string_view key) override { entries_.erase(std::string(key)); }
  std::vector<Entry> all() const override;
  void replaceAll(const std::vector<Entry>& entries) override;

 private:
  // The transparent comparator lets find() take a string_view without building a string first.
  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace engine
