#pragma once
// What is done with a damaged save database (StoreDamaged at opening): every row that can still be read is
// carried into a fresh database, and the damaged file is kept beside it, named with the time, for support.
// A player is never locked out of the game by a broken file.

#include <memory>
#include <string>
#include <vector>

#include "engine/store/KeyValueStore.h"
#include "engine/store/SqliteStore.h"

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
// "FILE.damaged-YYYYMMDD-HHMMSS" (UTC; its write-ahead log beside it). The fresh one is written beside as
// "FILE.new"; once it is complete and the damaged one kept, a note "FILE.recovery" holding the log line
// says so, and then the fresh one is put in place. A kill before the note leaves the damaged file and its
// log in place (the next start recovers again); after it, finishRecovery() at the next start puts the
// fresh one in place. Throws StoreError when the fresh database cannot be written.
Recovery recoverDamagedStore(const std::string& file, const std::string& damage);

// Finishes a recovery that a kill cut short after its note: the fresh save goes in place of the damaged
// one. Returns the recovery's log line, "" when none was underway. Call before opening `file`, holding
// the data folder's lock.
std::string finishRecovery(const std::string& file);

// The fresh save of a recovery cut short, which finishRecovery() would put in place; "" when there is none.
std::string pendingRecovery(const std::string& file);

// Opens the save the way the game does: a recovery cut short is finished, and a damaged file is
// recovered. `line` gets the recovery's log line, or "".
std::unique_ptr<SqliteStore> openSaveStore(const std::string& file, std::string& line);

// Tests only: called with a step's name after each step of a recovery, so that a test can end the process
// there. Null in the game.
extern void (*onRecoveryStep)(const char* step);

}  // namespace engine
