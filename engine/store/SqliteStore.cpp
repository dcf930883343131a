#include "engine/store/SqliteStore.h"

#include <sqlite3.h>
#include <cstdlib>
#include <filesystem>

namespace engine {

namespace {
// SQLite reads a null pointer as SQL NULL; an empty view may carry one.
void bindText(sqlite3_stmt* s, int index, std::string_view v) {
  sqlite3_bind_text(s, index, v.data() ? v.data() : "", static_cast<int>(v.size()), SQLITE_STATIC);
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
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(get_, 0))) : std::string();
}

void SqliteStore::setInt(std::string_view key, int64_t value) {
  Reset r{putInt_};
  bindText(putInt_, 1, key);
  sqlite3_bind_int64(putInt_, 2, value);
  check(sqlite3_step(putInt_), "write");
}

void SqliteStore::setText(std::string_view key, std::string_view value) {
  Reset r{putText_};
  bindText(putText_, 1, key);
  bindText(putText_, 2, value);
  check(sqlite3_step(putText_), "write");
}

void SqliteStore::remove(std::string_view key) {
  Reset r{del_};
  bindText(del_, 1, key);
  check(sqlite3_step(del_), "delete");
}

std::vector<KeyValueStore::Entry> SqliteStore::all() const {
  std::vector<Entry> out;
  sqlite3_stmt* s = nullptr;
  check(sqlite3_prepare_v2(db_, "SELECT key, value FROM kv ORDER BY key", -1, &s, nullptr), "prepare");
  while (sqlite3_step(s) == SQLITE_ROW) {
    Entry e;
    e.key = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    if (sqlite3_column_type(s, 1) == SQLITE_INTEGER) {
      e.isInt = true;
      e.intValue = sqlite3_column_int64(s, 1);
    } else {
      auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
      e.text.assign(t ? t : "", static_cast<size_t>(sqlite3_column_bytes(s, 1)));
    }
    out.push_back(std::move(e));
  }
  sqlite3_finalize(s);
  return out;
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
