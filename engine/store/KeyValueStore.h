#pragma once
// The persistent key-value store: integers and texts by key, kept across runs. Every write is durable at
// once; nothing is cached and nothing is saved "later". A write that cannot be made (a full disk, a read-only
// file, a text over the limit) throws StoreError and changes nothing.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class KeyValueStore {
 public:
  // The longest key or text the store takes, in bytes. The saved records are a few kilobytes; a text far
  // past this is a fault, refused before anything is written.
  static constexpr size_t kMaxTextBytes = size_t{1} << 20;

  struct Entry {
    std::string key;
    bool isInt = false;
    int64_t intValue = 0;
    std::string text;
    // Empty for a row that was read whole. Otherwise what is wrong with it ("a NULL value"): the row is
    // damage, not data, and its value means nothing.
    std::string damage;
  };

  virtual ~KeyValueStore() = default;
  virtual bool has(std::string_view key) const = 0;
  virtual std::optional<int64_t> getInt(std::string_view key) const = 0;  // nullopt when absent or a text
  virtual std::optional<std::string> getText(
      std::string_view key) const = 0;  // nullopt when absent or an int
  virtual void setInt(std::string_view key, int64_t value) = 0;
  virtual void setText(std::string_view key, std::string_view value) = 0;
  virtual void remove(std::string_view key) = 0;
  // Every row, sorted by key, damaged ones included (see Entry::damage). Throws StoreError when the rows
  // cannot be read to the end: a partial list is never passed off as the whole.
  virtual std::vector<Entry> all() const = 0;
  // Makes the store hold exactly `entries`, all or nothing. Throws StoreError, changing nothing, when one of
  // them cannot be stored (a damaged entry, a key or text over kMaxTextBytes) or the write fails.
  virtual void replaceAll(const std::vector<Entry>& entries) = 0;

  // Writes between beginGroup() and its endGroup() are kept together: all of them or, should the process be
  // killed before endGroup() returns, none. Groups nest; the outermost end keeps them. endGroup() throws
  // StoreError, having kept nothing of the group, when one of its writes or the keeping failed. A store
  // without durability (in memory) writes at once and needs no group.
  virtual void beginGroup() {}
  virtual void endGroup() {}

  int64_t getInt(std::string_view key, int64_t fallback) const { return getInt(key).value_or(fallback); }
  std::string getText(std::string_view key, std::string_view fallback) const {
    auto t = getText(key);
    return t ? *t : std::string(fallback);
  }

  // Throws StoreError when the entry could not be stored as it is.
  static void checkStorable(const Entry& e);
  static void checkStorable(std::string_view key, std::string_view text);
};

}  // namespace engine
