#include "engine/store/SqliteStore.h"

#include <sqlite3.h>
#include <cstdlib>
#include <filesystem>

namespace engine {

namespace {
// SQLite reads a null pointer as SQL NULL; an empty view may carry one.
int bindText(sqlite3_stmt* s, int index, std::string_view v) {
  return sqlite3_bind_text(s, index, v.data() ? v.data() : "", static_cast<int>(v.size()), SQLITE_STATIC);
}

// One row of "SELECT key, value": anything but a text key and an integer or text value is damage.
KeyValueStore::Entry readRow(sqlite3_stmt* s) {
  KeyValueStore::Entry e;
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

struct Reset {
  sqlite3_stmt* s;
  ~Reset() {
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
  }
};
}  // namespace

SqliteStore::SqliteStore(const std::string& file) : file_(file) {
  if (const auto dir = std::filesystem::path(file).parent_path(); !dir.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) throw StoreError("cannot create the data folder '" + dir.string() + "': " + ec.message());
  }
  if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                      nullptr) != SQLITE_OK) {
    std::string msg = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    db_ = nullptr;
    throw StoreError("cannot open the save database '" + file + "': " + msg);
  }
  sqlite3_busy_timeout(db_, 2000);
  const char* setup =
      "PRAGMA journal_mode=WAL;"
      "PRAGMA synchronous=FULL;"
      "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;";
  char* err = nullptr;
  if (sqlite3_exec(db_, setup, nullptr, nullptr, &err) != SQLITE_OK) {
    std::string msg = err ? err : "unknown error";
    sqlite3_free(err);
    sqlite3_close(db_);
    db_ = nullptr;
    throw StoreError("cannot prepare the save database '" + file + "': " + msg);
  }
  check(sqlite3_prepare_v3(db_, "SELECT value FROM kv WHERE key=?1", -1, SQLITE_PREPARE_PERSISTENT, &get_,
                           nullptr),
        "prepare");
  check(sqlite3_prepare_v3(
            db_, "INSERT INTO kv(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value=?2", -1,
            SQLITE_PREPARE_PERSISTENT, &putInt_, nullptr),
        "prepare");
  check(sqlite3_prepare_v3(
            db_, "INSERT INTO kv(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value=?2", -1,
            SQLITE_PREPARE_PERSISTENT, &putText_, nullptr),
        "prepare");
  check(sqlite3_prepare_v3(db_, "DELETE FROM kv WHERE key=?1", -1, SQLITE_PREPARE_PERSISTENT, &del_, nullptr),
        "prepare");
}

SqliteStore::~SqliteStore() {
  for (sqlite3_stmt* s : {get_, putInt_, putText_, del_}) sqlite3_finalize(s);
  sqlite3_close(db_);
}

void SqliteStore::check(int rc, const char* what) const {
  if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
    throw StoreError(std::string("save database ") + what + " failed: " + sqlite3_errmsg(db_));
}

bool SqliteStore::has(std::string_view key) const {
  Reset r{get_};
  bindText(get_, 1, key);
  const int rc = sqlite3_step(get_);
  check(rc, "read");
  return rc == SQLITE_ROW;
}

std::optional<int64_t> SqliteStore::getInt(std::string_view key) const {
  Reset r{get_};
  bindText(get_, 1, key);
  const int rc = sqlite3_step(get_);
  check(rc, "read");
  if (rc != SQLITE_ROW || sqlite3_column_type(get_, 0) != SQLITE_INTEGER) return std::nullopt;
  return sqlite3_column_int64(get_, 0);
}

std::optional<std::string> SqliteStore::getText(std::string_view key) const {
  Reset r{get_};
  bindText(get_, 1, key);
  const int rc = sqlite3_step(get_);
  check(rc, "read");
  if (rc != SQLITE_ROW || sqlite3_column_type(get_, 0) != SQLITE_TEXT) return std::nullopt;
  auto* text = reinterpret_cast<const char*>(sqlite3_column_text(get_, 0));
  if (!text) throw StoreError("save database read failed: " + std::string(sqlite3_errmsg(db_)));
  return std::string(text, static_cast<size_t>(sqlite3_column_bytes(get_, 0)));
}

void SqliteStore::setInt(std::string_view key, int64_t value) {
  checkStorable(key, {});
  Reset r{putInt_};
  check(bindText(putInt_, 1, key), "write");
  check(sqlite3_bind_int64(putInt_, 2, value), "write");
  check(sqlite3_step(putInt_), "write");
}

void SqliteStore::setText(std::string_view key, std::string_view value) {
  checkStorable(key, value);
  Reset r{putText_};
  check(bindText(putText_, 1, key), "write");
  check(bindText(putText_, 2, value), "write");
  check(sqlite3_step(putText_), "write");
}

void SqliteStore::remove(std::string_view key) {
  Reset r{del_};
  check(bindText(del_, 1, key), "delete");
  check(sqlite3_step(del_), "delete");
}

std::vector<KeyValueStore::Entry> SqliteStore::all() const {
  std::vector<Entry> out;
  sqlite3_stmt* s = nullptr;
  check(sqlite3_prepare_v2(db_, "SELECT key, value FROM kv ORDER BY key", -1, &s, nullptr), "prepare");
  struct Finalize {
    sqlite3_stmt* s;
    ~Finalize() { sqlite3_finalize(s); }
  } finalize{s};
  int rc = SQLITE_ROW;
  while ((rc = sqlite3_step(s)) == SQLITE_ROW) out.push_back(readRow(s));
  if (rc != SQLITE_DONE) throw StoreError("save database read failed: " + std::string(sqlite3_errmsg(db_)));
  return out;
}

void SqliteStore::replaceAll(const std::vector<Entry>& entries) {
  for (const Entry& e : entries) checkStorable(e);
  exec("BEGIN IMMEDIATE", "write");
  try {
    exec("DELETE FROM kv", "write");
    for (const Entry& e : entries) {
      sqlite3_stmt* put = e.isInt ? putInt_ : putText_;
      Reset r{put};
      check(bindText(put, 1, e.key), "write");
      check(e.isInt ? sqlite3_bind_int64(put, 2, e.intValue) : bindText(put, 2, e.text), "write");
      check(sqlite3_step(put), "write");
    }
    exec("COMMIT", "write");
  } catch (...) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void SqliteStore::exec(const char* sql, const char* what) {
  char* err = nullptr;
  const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &err);
  const std::string msg = err ? err : "";
  sqlite3_free(err);
  if (rc != SQLITE_OK) throw StoreError(std::string("save database ") + what + " failed: " + msg);
}

std::string SqliteStore::defaultFile() {
  return defaultDataDir() + "/save.db";
}

std::string SqliteStore::defaultDataDir() {
  if (const char* own = std::getenv("QUARN_DATA_DIR"); own && *own) return own;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/quarn";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/quarn";
  return ".quarn";
}

}  // namespace engine
