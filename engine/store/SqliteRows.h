#pragma once
// One row of "SELECT key, value FROM kv", shared by the store and the recovery of a damaged one: anything but
// a text key with an integer or text value is damage (Entry::damage), never data.

#include "engine/store/KeyValueStore.h"

struct sqlite3_stmt;

namespace engine {

KeyValueStore::Entry readStoreRow(sqlite3_stmt* s);

}  // namespace engine
