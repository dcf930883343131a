/*
 * Keeps the entries in the kv table of an SQLite file, through four statements prepared at opening
 * and reused until close(). The constructor makes the folder, opens the file and lets setUp()
 * check it before the first entry is read. Single writes run inside write(), which marks an open
 * group as failed when one throws; the outermost endGroup() then commits or rolls back by that
 * mark. Outside a group each single write is a transaction of its own.
 */
#include "engine/store/SqliteStore.h"

#include <sqlite3.h>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "engine/store/SqliteRows.h"

namespace engine {

namespace {
// SQLite reads a null pointer as SQL NULL; an empty view may carry one.
int bindText(sqlite3_stmt* s, int index, std::string_view v) {
  // SQLITE_STATIC makes no copy, so the viewed bytes must stay alive until the statement has been
  // stepped and its bindings cleared.
  return sqlite3_bind_text(s, index, v.data() ? v.data() : "", static_cast<int>(v.size()), SQLITE_STATIC);
}

// The check's report ("*** in database main ***\nOn tree page 9 cell 8: ...") as one line for the log.
std::string oneLine(const std::string& report) {
  // Heading lines starting with "***" and empty lines are dropped and the rest joined with "; ".
  // If nothing is left, the report goes back as it came.
  std::string out, line;
  std::istringstream in(report);
  while (std::getline(in, line)) {
    if (line.empty() || line.rfind("***", 0) == 0) continue;
    if (!out.empty()) out += "; ";
    out += line;
  }
  return out.empty() ? report : out;
}

bool isDamage(int rc) {
  // The low byte is the primary code, so extended codes match too: 779 & 0xff is 11,
  // SQLITE_CORRUPT.
  return (rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB;
}

// Rewinds a shared statement on every way out, exceptions included. A SELECT left on its row would
// hold its read transaction open, and old bindings would point at text the caller may have freed.
struct Reset {
  sqlite3_stmt* s;
  ~Reset() {
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
  }
};
}  // namespace

SqliteStore::SqliteStore(const std::string& file) : file_(file) {
  // A bare file name has an empty parent, so no folder is made for it.
  if (const auto dir = std::filesystem::path(file).parent_path(); !dir.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) throw StoreError("cannot create the data folder '" + dir.string() + "': " + ec.message());
  }
  if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                      nullptr) != SQLITE_OK) {
    // SQLite usually returns a handle even when opening fails; it carries the message and still
    // has to be closed.
    std::string msg = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    db_ = nullptr;
    throw StoreError("cannot open the save database '" + file + "': " + msg);
  }
  // The destructor does not run for an object whose constructor throws, so the handle and
  // statements are released here.
  try {
    setUp();
  } catch (const StoreDamaged&) {
    // Closing must not checkpoint into the damaged file: it is kept as it was found.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    close();
    throw;
  } catch (...) {
    close();
    throw;
  }
}

// The order matters: the check comes before the journal mode and schema are applied, so a damaged
// file is reported before anything is set up in it. The statements come last because preparing
// them needs the kv table to exist.
void SqliteStore::setUp() {
  sqlite3_busy_timeout(db_, 2000);
  // Every page is read once at opening: a damaged file is found now, before the game reads half a save.
  sqlite3_stmt* q = nullptr;
  int rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check(1)", -1, &q, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_step(q);
  // Copied into a string because the column's text dies with the finalize below.
  std::string verdict = rc == SQLITE_ROW && sqlite3_column_text(q, 0)
                            ? reinterpret_cast<const char*>(sqlite3_column_text(q, 0))
                            : sqlite3_errmsg(db_);
  sqlite3_finalize(q);
  // Damage can show in two ways: as an error code from prepare or step, or as a row that says
  // something other than "ok".
  if (isDamage(rc) || (rc == SQLITE_ROW && verdict != "ok")) throw StoreDamaged(file_, oneLine(verdict));
  if (rc != SQLITE_ROW) throw StoreError("cannot read the save database '" + file_ + "': " + verdict);

  const std::string setup = std::string("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;") + kStoreSchema;
  char* err = nullptr;
  rc = sqlite3_exec(db_, setup.c_str(), nullptr, nullptr, &err);
  if (rc != SQLITE_OK) {
    const std::string msg = err ? err : sqlite3_errmsg(db_);
    sqlite3_free(err);
    if (isDamage(sqlite3_extended_errcode(db_))) throw StoreDamaged(file_, msg);
    throw StoreError("cannot prepare the save database '" + file_ + "': " + msg);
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

// Statements go first, since sqlite3_close refuses a connection that still has some. Finalizing or
// closing null does nothing, so this also works after a setUp() that stopped halfway.
void SqliteStore::close() {
  for (sqlite3_stmt** s : {&get_, &putInt_, &putText_, &del_}) {
    sqlite3_finalize(*s);
    *s = nullptr;
  }
  sqlite3_close(db_);
  db_ = nullptr;
}

SqliteStore::~SqliteStore() {
  close();
}

// DONE and ROW are the normal results of a step, so they pass along with OK. Call it right after
// the failing call: the message is the connection's latest.
void SqliteStore::check(int rc, const char* what) const {
  if (rc == SQLITE_OK || rc == SQLITE_DONE || rc == SQLITE_ROW) return;
  const std::string msg = sqlite3_errmsg(db_);
  if (isDamage(rc)) throw StoreDamaged(file_, msg);
  throw StoreError(std::string("save database ") + what + " failed: " + msg);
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
  // A value of another type, such as a fraction, reads as absent here; all() is the call that
  // reports it as damage.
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
  // The column is known to be a text, so a null pointer is a failed read and must not pass for an
  // absent key.
  if (!text) throw StoreError("save database read failed: " + std::string(sqlite3_errmsg(db_)));
  return std::string(text, static_cast<size_t>(sqlite3_column_bytes(get_, 0)));
}

template <class F>
void SqliteStore::write(F&& f) {
  // A caller may swallow the exception and go on, so the failure is also remembered for
  // endGroup(). The size checks run inside f too, so a refused text fails the group like a failed
  // write.
  try {
    f();
  } catch (...) {
    if (groupDepth_ > 0) groupFailed_ = true;
    throw;
  }
}

void SqliteStore::setInt(std::string_view key, int64_t value) {
  write([&] {
    checkStorable(key, {});
    Reset r{putInt_};
    check(bindText(putInt_, 1, key), "write");
    check(sqlite3_bind_int64(putInt_, 2, value), "write");
    check(sqlite3_step(putInt_), "write");
  });
}

void SqliteStore::setText(std::string_view key, std::string_view value) {
  write([&] {
    checkStorable(key, value);
    Reset r{putText_};
    check(bindText(putText_, 1, key), "write");
    check(bindText(putText_, 2, value), "write");
    check(sqlite3_step(putText_), "write");
  });
}

void SqliteStore::remove(std::string_view key) {
  write([&] {
    Reset r{del_};
    check(bindText(del_, 1, key), "delete");
    check(sqlite3_step(del_), "delete");
  });
}

// A group is one transaction: its writes reach the file only with the COMMIT, in one go.
void SqliteStore::beginGroup() {
  if (groupDepth_ == 0) {
    // IMMEDIATE takes the write lock now, so a busy database shows here and not at the group's
    // first write. If it throws, the depth stays 0 and no group is open.
    exec("BEGIN IMMEDIATE", "write");
    groupFailed_ = false;
  }
  ++groupDepth_;
}

void SqliteStore::endGroup() {
  // With two nested groups the depth goes 2, 1, 0: the inner end returns at 1 and the outer goes
  // on at 0. An end without a begin does nothing.
  if (groupDepth_ == 0 || --groupDepth_ > 0) return;
  if (groupFailed_) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw StoreError("save database write failed: a write of the group failed, none of the group was kept");
  }
  try {
    exec("COMMIT", "write");
  } catch (...) {
    // A failed COMMIT can leave the transaction open, and the next BEGIN would then fail.
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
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
  while ((rc = sqlite3_step(s)) == SQLITE_ROW) out.push_back(readStoreRow(s));
  // Only DONE means the rows were read to the end; after an error the throw discards the partial
  // list.
  if (rc != SQLITE_DONE) check(rc, "read");
  return out;
}

void SqliteStore::replaceAll(const std::vector<Entry>& entries) {
  // SQLite has no nested BEGIN, so the call is refused before it touches the group's transaction.
  if (groupDepth_ > 0)
    throw StoreError("save database write failed: a replacement of the whole save within a group");
  // Checked before the transaction opens, so a refused entry costs no delete and no rollback.
  for (const Entry& e : entries) checkStorable(e);
  exec("BEGIN IMMEDIATE", "write");
  try {
    exec("DELETE FROM kv", "write");
    for (const Entry& e : entries) {
      sqlite3_stmt* put = e.isInt ? putInt_ : putText_;
      // Lives for one round of the loop, so the statement is rewound before the next entry binds
      // to it. A key that comes twice ends with the later value, through the upsert.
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
  // Copied before the free, since SQLite allocated the message and err is dead afterwards.
  const std::string msg = err ? err : "";
  sqlite3_free(err);
  if (rc != SQLITE_OK) throw StoreError(std::string("save database ") + what + " failed: " + msg);
}

std::string SqliteStore::defaultFile() {
  return defaultDataDir() + "/save.db";
}

// The first variable that is set and not empty wins. QUARN_DATA_DIR is used as it stands, while
// the others get a subfolder: HOME=/home/a gives /home/a/.local/share/quarn. With none set, the
// folder is relative to the working directory.
std::string SqliteStore::defaultDataDir() {
  if (const char* own = std::getenv("QUARN_DATA_DIR"); own && *own) return own;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/quarn";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/quarn";
  return ".quarn";
}

}  // namespace engine
