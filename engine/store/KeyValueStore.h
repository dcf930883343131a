#pragma once
// The persistent key-value store: integers and texts by key, kept across runs. Every write is durable at
// once; nothing is cached and nothing is saved "later".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class KeyValueStore {
 public:
  struct Entry {
    std::string key;
    bool isInt = false;
    int64_t intValue = 0;
    std::string text;
  };

  virtual ~KeyValueStore() = default;
  virtual bool has(std::string_view key) const = 0;
  virtual std::optional<int64_t> getInt(std::string_view key) const = 0;  // nullopt when absent or a text
  virtual std::optional<std::string> getText(
      std::string_view key) const = 0;  // nullopt when absent or an int
  virtual void setInt(std::string_view key, int64_t value) = 0;
  virtual void setText(std::string_view key, std::string_view value) = 0;
  virtual void remove(std::string_view key) = 0;
  virtual std::vector<Entry> all() const = 0;  // sorted by key

  int64_t getInt(std::string_view key, int64_t fallback) const { return getInt(key).value_or(fallback); }
  std::string getText(std::string_view key, std::string_view fallback) const {
    auto t = getText(key);
    return t ? *t : std::string(fallback);
  }
};

}  // namespace engine
