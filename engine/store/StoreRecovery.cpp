#include "engine/store/StoreRecovery.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/store/SqliteRows.h"
#include "engine/store/SqliteStore.h"
#include "engine/store/WholeFile.h"

namespace engine {

namespace fs = std::filesystem;

void (*onRecoveryStep)(const char* step) = nullptr;

namespace {

using Entry = KeyValueStore::Entry;

void stepDone(const char* step) {
  if (onRecoveryStep) onRecoveryStep(step);
}

struct Db {
  sqlite3* db = nullptr;
  ~Db() { sqlite3_close(db); }
};
struct Stmt {
  sqlite3_stmt* s = nullptr;
  ~Stmt() { sqlite3_finalize(s); }
};

// Reads rows in one direction until the end or the first error; false with `error` when it stopped early.
bool scan(sqlite3* db, const char* sql, const std::function<bool(const Entry&)>& take, std::string& error) {
  Stmt st;
  if (sqlite3_prepare_v2(db, sql, -1, &st.s, nullptr) != SQLITE_OK) {
    error = sqlite3_errmsg(db);
    return false;
  }
  int rc = SQLITE_ROW;
  while ((rc = sqlite3_step(st.s)) == SQLITE_ROW)
    if (!take(readStoreRow(st.s))) return true;
  if (rc == SQLITE_DONE) return true;
  error = sqlite3_errmsg(db);
  return false;
}

std::string shownKey(const std::string& key) {
  return "'" + (key.size() <= 40 ? key : key.substr(0, 40) + "…") + "'";
}

std::string timeStamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &utc);
  return buf;
}

void removeQuietly(const fs::path& p) {
  std::error_code ec;
  fs::remove(p, ec);
}

// A second name for the file (a hard link), or a copy where links are not allowed.
void keep(const fs::path& from, const fs::path& to) {
  if (::link(from.c_str(), to.c_str()) == 0) return;
  std::error_code ec;
  fs::copy_file(from, to, ec);
  if (ec) throw StoreError("cannot keep the damaged save as '" + to.string() + "': " + ec.message());
}

std::string freshOf(const std::string& file) {
  return file + ".new";
}

// Present from the moment the fresh save is complete and the damaged one kept until the fresh one is in
// place; it holds the recovery's log line.
std::string noteOf(const std::string& file) {
  return file + ".recovery";
}

std::string readWhole(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void syncFolder(const fs::path& dir) {
  const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// A fresh database holding exactly `rows`, written in one transaction and closed, in rollback-journal mode so
// that it is one file (the store turns on its write-ahead log when it opens it).
void writeFresh(const std::string& file, const std::vector<Entry>& rows) {
  for (const char* suffix : {"", "-journal", "-wal", "-shm"}) removeQuietly(file + suffix);
  Db d;
  auto fail = [&](const char* what) -> void {
    throw StoreError(std::string("cannot write a fresh save database: ") + what + ": " +
                     (d.db ? sqlite3_errmsg(d.db) : "out of memory"));
  };
  if (sqlite3_open_v2(file.c_str(), &d.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
    fail("open");
  const std::string setup =
      std::string("PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL;") + kStoreSchema + "BEGIN IMMEDIATE;";
  if (sqlite3_exec(d.db, setup.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) fail("set up");
  Stmt put;
  if (sqlite3_prepare_v2(d.db, "INSERT OR REPLACE INTO kv(key, value) VALUES(?1, ?2)", -1, &put.s, nullptr) !=
      SQLITE_OK)
    fail("prepare");
  for (const Entry& e : rows) {
    sqlite3_bind_text(put.s, 1, e.key.data(), static_cast<int>(e.key.size()), SQLITE_STATIC);
    if (e.isInt)
      sqlite3_bind_int64(put.s, 2, e.intValue);
    else
      sqlite3_bind_text(put.s, 2, e.text.data(), static_cast<int>(e.text.size()), SQLITE_STATIC);
    if (sqlite3_step(put.s) != SQLITE_DONE) fail("write");
    sqlite3_reset(put.s);
  }
  if (sqlite3_exec(d.db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) fail("commit");
}

}  // namespace

std::string Salvage::lost() const {
  std::string out = unreadable;
  for (const Entry& e : damaged) {
    if (!out.empty()) out += ", ";
    out += (e.damage.find("key") != std::string::npos ? "a row" : "key " + shownKey(e.key)) + " (" +
           e.damage + ")";
  }
  return out.empty() ? "nothing" : out;
}

Salvage salvageRows(const std::string& file) {
  Salvage out;
  Db d;
  if (sqlite3_open_v2(file.c_str(), &d.db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    out.unreadable = "every row (" + std::string(d.db ? sqlite3_errmsg(d.db) : "out of memory") + ")";
    return out;
  }
  // Reading only: nothing is written into the damaged file, not even a checkpoint of its log.
  sqlite3_db_config(d.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_exec(d.db, "PRAGMA query_only=1", nullptr, nullptr, nullptr);
  sqlite3_busy_timeout(d.db, 2000);

  // From the first key on, then from the last key back: what lies between the two breaks is lost.
  std::vector<Entry> forward, backward;
  std::string error;
  const auto takeForward = [&](const Entry& e) {
    forward.push_back(e);
    return true;
  };
  if (!scan(d.db, "SELECT key, value FROM kv ORDER BY key", takeForward, error)) {
    const bool any = !forward.empty();
    const std::string after = any ? forward.back().key : std::string();
    const auto takeBackward = [&](const Entry& e) {
      if (any && e.key <= after) return false;
      backward.push_back(e);
      return true;
    };
    std::string ignored;
    scan(d.db, "SELECT key, value FROM kv ORDER BY key DESC", takeBackward, ignored);
    if (any && !backward.empty())
      out.unreadable = "the rows after " + shownKey(after) + " and before " + shownKey(backward.back().key);
    else if (any)
      out.unreadable = "every row after " + shownKey(after);
    else if (!backward.empty())
      out.unreadable = "every row before " + shownKey(backward.back().key);
    else
      out.unreadable = "every row";
    out.unreadable += " (" + error + ")";
  }
  for (auto it = backward.rbegin(); it != backward.rend(); ++it) forward.push_back(std::move(*it));
  for (Entry& e : forward) (e.damage.empty() ? out.rows : out.damaged).push_back(std::move(e));
  return out;
}

std::string Recovery::line() const {
  return "ERROR: The save database was damaged (" + damage + "); kept as '" +
         fs::path(keptAs).filename().string() + "', " + std::to_string(carried) +
         " rows carried into a fresh save; lost: " + lost;
}

Recovery recoverDamagedStore(const std::string& file, const std::string& damage) {
  Recovery r;
  r.file = file;
  r.damage = damage;
  const Salvage salvage = salvageRows(file);
  r.carried = salvage.rows.size();
  r.lost = salvage.lost();

  // Until the note below is written, the damaged file and its log are where they were: a kill before it
  // makes the next start recover from them again.
  writeFresh(freshOf(file), salvage.rows);
  stepDone("fresh save written");

  std::string kept = file + ".damaged-" + timeStamp();
  for (int n = 2; fs::exists(kept) || fs::exists(kept + "-wal"); ++n)
    kept = file + ".damaged-" + timeStamp() + "-" + std::to_string(n);
  keep(file, kept);
  stepDone("damaged file kept");
  if (fs::exists(file + "-wal")) keep(file + "-wal", kept + "-wal");
  stepDone("its log kept");
  r.keptAs = kept;

  // The fresh save is complete and the damaged one kept: from here on, putting the fresh save in place is
  // finished by whichever start comes first, this one or the next after a kill.
  if (std::string error; !writeFileWhole(noteOf(file), r.line(), error)) throw StoreError(error);
  syncFolder(fs::path(file).parent_path());
  stepDone("recovery noted");
  finishRecovery(file);
  return r;
}

std::string pendingRecovery(const std::string& file) {
  return fs::exists(noteOf(file)) && fs::exists(freshOf(file)) ? freshOf(file) : std::string();
}

std::string finishRecovery(const std::string& file) {
  const std::string note = noteOf(file);
  if (!fs::exists(note)) return {};
  const std::string line = readWhole(note);
  const fs::path dir = fs::path(file).parent_path();
  if (fs::exists(freshOf(file))) {
    // The damaged save's log (kept beside its copy) must not be read into the fresh save.
    removeQuietly(file + "-wal");
    stepDone("old log removed");
    removeQuietly(file + "-shm");
    stepDone("old index removed");
    std::error_code ec;
    fs::rename(freshOf(file), file, ec);
    if (ec) throw StoreError("cannot put the fresh save database in place: " + ec.message());
    syncFolder(dir);
    stepDone("fresh save in place");
  }
  std::error_code ec;
  fs::remove(note, ec);
  if (ec) throw StoreError("cannot remove '" + note + "': " + ec.message());
  syncFolder(dir);
  return line;
}

std::unique_ptr<SqliteStore> openSaveStore(const std::string& file, std::string& line) {
  line = finishRecovery(file);
  try {
    return std::make_unique<SqliteStore>(file);
  } catch (const StoreDamaged& damaged) {
    // A broken file must not lock the player out: what can be read goes into a fresh save.
    line = recoverDamagedStore(file, damaged.damage()).line();
    return std::make_unique<SqliteStore>(file);
  }
}

}  // namespace engine
