#pragma once
// What is done with a damaged save database (StoreDamaged at opening): every row that can still be read is
// carried into a fresh database, and the damaged file is kept beside it, named with the time, for support.
// A player is never locked out of the game by a broken file.

#include <string>
#include <vector>

#include "engine/store/KeyValueStore.h"

namespace engine {

// The rows of a damaged database that can still be read. Nothing is changed on disk.
struct Salvage {
  std::vector<KeyValueStore::Entry> rows;     // whole rows, sorted by key
  std::vector<KeyValueStore::Entry> damaged;  // rows that were read but are not a key and a value
  std::string unreadable;  // the part that could not be read: "" when every row was, or "every row after 'A'"
  // "nothing", or what was lost: the unreadable part and the damaged rows.
  std::string lost() const;
};
Salvage salvageRows(const std::string& file);

struct Recovery {
  std::string file;    // the database, now a fresh one
  std::string keptAs;  // the damaged file, moved aside
  std::string damage;  // what was wrong with it
  size_t carried = 0;  // rows carried over
  std::string lost;
  // The error line for the log.
  std::string line() const;
};

// Builds a fresh database at `file` from what can be read of the damaged one, which is kept as
// "FILE.damaged-YYYYMMDD-HHMMSS" (UTC; its write-ahead log beside it). A kill at any moment leaves either
// the damaged file in place (and the next start recovers again) or the fresh one. Throws StoreError when the
// fresh database cannot be written.
Recovery recoverDamagedStore(const std::string& file, const std::string& damage);

}  // namespace engine
