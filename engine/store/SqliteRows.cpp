/*
 * Turns the current row of a stepped statement into an Entry, judging the key first and then the
 * value by their stored types. The statement stays the caller's to step and finalize.
 */
#include "engine/store/SqliteRows.h"

#include <sqlite3.h>

namespace engine {

KeyValueStore::Entry readStoreRow(sqlite3_stmt* s) {
  KeyValueStore::Entry e;
  // Asked before the text is fetched, because fetching may convert the column and change its
  // reported type.
  const int keyType = sqlite3_column_type(s, 0);
  if (keyType == SQLITE_NULL) {
    e.damage = "a NULL key";
    return e;
  }
  const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
  if (!key) {
    e.damage = "an unreadable key";
    return e;
  }
  // Set before the type check, so a damaged row can still be named by its key.
  e.key.assign(key, static_cast<size_t>(sqlite3_column_bytes(s, 0)));
  if (keyType != SQLITE_TEXT) {
    e.damage = "a key that is not a text";
    return e;
  }
  switch (sqlite3_column_type(s, 1)) {
    case SQLITE_INTEGER:
      e.isInt = true;
      e.intValue = sqlite3_column_int64(s, 1);
      break;
    case SQLITE_TEXT:
      if (const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, 1)))
        e.text.assign(t, static_cast<size_t>(sqlite3_column_bytes(s, 1)));
      else
        e.damage = "an unreadable text";
      break;
    case SQLITE_NULL:
      e.damage = "a NULL value";
      break;
    case SQLITE_FLOAT:
      e.damage = "a fractional number";
      break;
    default:
      e.damage = "a blob of " + std::to_string(sqlite3_column_bytes(s, 1)) + " bytes";
  }
  return e;
}

}  // namespace engine
