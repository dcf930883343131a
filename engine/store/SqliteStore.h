#pragma once
// The store on SQLite: one table of (key, integer or text). Every write is its own transaction in WAL mode
// with synchronous=FULL, so a write that returned survives the process being killed at any moment.

#include <stdexcept>
#include <string>

#include "engine/store/KeyValueStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The table of every save; also made by the recovery of a damaged one.
inline constexpr const char* kStoreSchema =
    "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;";

// The database file is damaged (not a database, broken pages): what SQLite said is in `damage()`.
class StoreDamaged : public StoreError {
 public:
  StoreDamaged(const std::string& file, std::string damage)
      : StoreError("the save database '" + file + "' is damaged: " + damage), damage_(std::move(damage)) {}
  const std::string& damage() const { return damage_; }

 private:
  std::string damage_;
};

class SqliteStore final : public KeyValueStore {
 public:
  // Opens (creating it and its folder if needed) the database file and reads every page once; throws
  // StoreDamaged when the file is damaged (leaving it exactly as it was), StoreError when it cannot be opened
  // for another reason.
  explicit SqliteStore(const std::string& file);
  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  bool has(std::string_view key) const override;
  std::optional<int64_t> getInt(std::string_view key) const override;
  std::optional<std::string> getText(std::string_view key) const override;
  void setInt(std::string_view key, int64_t value) override;
  void setText(std::string_view key, std::string_view value) override;
  void remove(std::string_view key) override;
  std::vector<Entry> all() const override;
  void replaceAll(const std::vector<Entry>& entries) override;
  void beginGroup() override;
  void endGroup() override;

  const std::string& file() const { return file_; }
  // The data folder: $QUARN_DATA_DIR when set (one run's own folder, for tests and automation), else
  // $XDG_DATA_HOME/quarn, else ~/.local/share/quarn.
  static std::string defaultDataDir();
  // The default database file: defaultDataDir() + "/save.db".
  static std::string defaultFile();

 private:
  void setUp();
  void close();
  void check(int rc, const char* what) const;
  void exec(const char* sql, const char* what);
  // Runs one write; inside a group, a failure spoils the whole group.
  template <class F>
  void write(F&& f);
  std::string file_;
  int groupDepth_ = 0;
  bool groupFailed_ = false;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* get_ = nullptr;
  sqlite3_stmt* putInt_ = nullptr;
  sqlite3_stmt* putText_ = nullptr;
  sqlite3_stmt* del_ = nullptr;
};

}  // namespace engine
