// The persistent key-value store: the same behaviour in memory and on SQLite, durability under kill -9, and
// where the database lives by default.

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"
#include "tests/support/TempDir.h"

namespace {

using quarn_test::TempDir;

using namespace engine;
namespace fs = std::filesystem;

// A fresh folder under the system's temporary folder, removed at the end of the test.
struct StoreKind {
  const char* name;
  std::function<std::unique_ptr<KeyValueStore>(const fs::path& dir)> open;
};

const StoreKind kStores[] = {
    {"memory", [](const fs::path&) { return std::make_unique<MemoryStore>(); }},
    {"sqlite", [](const fs::path& d) { return std::make_unique<SqliteStore>((d / "save.db").string()); }},
};

TEST(Store, IntegersAndTextsByKey) {
  for (const auto& kind : kStores) {
    SCOPED_TRACE(kind.name);
    TempDir dir;
    auto s = kind.open(dir.path());
    EXPECT_FALSE(s->has("Data"));
    EXPECT_EQ(s->getInt("Coins"), std::nullopt);
    EXPECT_EQ(s->getInt("Coins", 9), 9);
    EXPECT_EQ(s->getText("Data", "none"), "none");

    s->setInt("Coins", 250);
    s->setInt("Big", int64_t{1} << 40);
    s->setText("Data", R"({"coin":250})");
    s->setText("Empty", std::string_view{});
    EXPECT_TRUE(s->has("Coins"));
    EXPECT_EQ(s->getInt("Coins"), 250);
    EXPECT_EQ(s->getInt("Big"), int64_t{1} << 40);
    EXPECT_EQ(s->getText("Data"), R"({"coin":250})");
    EXPECT_EQ(s->getText("Empty"), "") << "an empty text is a text, not an absent key";
    EXPECT_EQ(s->getText("Coins"), std::nullopt) << "an integer is not a text";
    EXPECT_EQ(s->getInt("Data"), std::nullopt);

    s->setText("Coins", "now a text");
    EXPECT_EQ(s->getInt("Coins"), std::nullopt);
    EXPECT_EQ(s->getText("Coins"), "now a text");
    s->remove("Coins");
    EXPECT_FALSE(s->has("Coins"));

    std::vector<std::string> keys;
    for (auto& entry : s->all()) keys.push_back(entry.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"Big", "Data", "Empty"}));
  }
}

// Runs SQL on a database file as another program would, outside the store.
void sql(const std::string& file, const char* statements) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* err = nullptr;
  EXPECT_EQ(sqlite3_exec(db, statements, nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
  sqlite3_free(err);
  sqlite3_close(db);
}

TEST(Store, ReplaceAllIsAllOrNothing) {
  for (const auto& kind : kStores) {
    SCOPED_TRACE(kind.name);
    TempDir dir;
    auto s = kind.open(dir.path());
    s->setInt("Old", 1);
    s->setText("Kept", "k");
    s->replaceAll({{"Kept", false, 0, "new", {}}, {"Coin", true, 5, {}, {}}});
    std::vector<std::string> rows;
    for (auto& e : s->all()) rows.push_back(e.key + "=" + (e.isInt ? std::to_string(e.intValue) : e.text));
    EXPECT_EQ(rows, (std::vector<std::string>{"Coin=5", "Kept=new"}));

    const std::vector<KeyValueStore::Entry> refused[] = {
        {{"Fine", true, 1, {}, {}},
         {"Big", false, 0, std::string(KeyValueStore::kMaxTextBytes + 1, 'x'), {}}},
        {{"Fine", true, 1, {}, {}}, {"Row", false, 0, {}, "a NULL value"}},
    };
    for (const auto& entries : refused) {
      EXPECT_THROW(s->replaceAll(entries), StoreError);
      EXPECT_EQ(s->all().size(), 2u) << "nothing changed";
      EXPECT_FALSE(s->has("Fine"));
    }
    EXPECT_THROW(s->setText("Big", std::string(KeyValueStore::kMaxTextBytes + 1, 'x')), StoreError);
    EXPECT_FALSE(s->has("Big"));
  }
}

// Another program (or a damaged disk) can leave rows that are not a text key with an integer or text value;
// they are listed as damage, never read as data.
TEST(SqliteStore, RowsThatAreNotAKeyAndAValueAreDamage) {
  TempDir dir;
  const std::string file = dir / "save.db";
  sql(file,
      "CREATE TABLE kv (key PRIMARY KEY, value);"
      "INSERT INTO kv VALUES (NULL, 1), ('Coin', 5), ('Data', '{}'), ('Gone', NULL), ('Half', 1.5),"
      "  ('Blob', x'00ff'), (7, 'number key');");
  SqliteStore s(file);
  std::vector<std::string> rows;
  for (auto& e : s.all()) rows.push_back(e.key + ": " + (e.damage.empty() ? "ok" : e.damage));
  EXPECT_EQ(rows, (std::vector<std::string>{": a NULL key", "7: a key that is not a text",
                                            "Blob: a blob of 2 bytes", "Coin: ok", "Data: ok",
                                            "Gone: a NULL value", "Half: a fractional number"}));
  EXPECT_TRUE(s.has("Gone"));
  EXPECT_EQ(s.getText("Gone"), std::nullopt);
  EXPECT_EQ(s.getInt("Half"), std::nullopt);
}

TEST(SqliteStore, KeepsEveryValueAcrossReopening) {
  TempDir dir;
  const std::string file = (dir.path() / "nested" / "folder" / "save.db").string();
  {
    SqliteStore s(file);  // creates the folders
    s.setInt("SoundEnable", 0);
    s.setText("DataLevelNormal", R"({"Current":3})");
  }
  SqliteStore again(file);
  EXPECT_EQ(again.getInt("SoundEnable"), 0);
  EXPECT_EQ(again.getText("DataLevelNormal"), R"({"Current":3})");
}

// A child process opens the store file and runs `writes(i)` for i = 1, 2, ..., reporting each i through a
// pipe once its writes returned; the parent kills it with SIGKILL after 40 reports, mid-stream. Returns the
// last i the child reported before it died.
int32_t killWhileWriting(const std::string& file, const std::function<void(SqliteStore&, int32_t)>& writes) {
  int fds[2];
  if (pipe(fds) != 0) {
    ADD_FAILURE() << "pipe";
    return 0;
  }
  const pid_t child = fork();
  if (child < 0) {
    ADD_FAILURE() << "fork";
    return 0;
  }
  if (child == 0) {
    close(fds[0]);
    SqliteStore s(file);
    for (int32_t i = 1;; ++i) {
      writes(s, i);
      if (write(fds[1], &i, sizeof i) != sizeof i) _exit(1);
    }
  }
  close(fds[1]);
  int32_t reported = 0, n = 0;
  while (reported < 40 && read(fds[0], &n, sizeof n) == sizeof n) reported = n;
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  while (read(fds[0], &n, sizeof n) == sizeof n) reported = n;  // what it managed to say before it died
  close(fds[0]);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  EXPECT_GE(reported, 40);
  return reported;
}

// A record and then a counter, written over and over until a kill: every reported write must be there, and
// the record must be whole.
TEST(SqliteStore, AWriteThatReturnedSurvivesKillNine) {
  TempDir dir;
  const std::string file = (dir.path() / "save.db").string();
  const int32_t reported = killWhileWriting(file, [](SqliteStore& s, int32_t i) {
    s.setText("Data", nlohmann::json{{"n", i}, {"pad", std::string(2000, 'x')}}.dump());
    s.setInt("Counter", i);
  });

  SqliteStore s(file);
  const int64_t counter = s.getInt("Counter").value_or(-1);
  EXPECT_GE(counter, reported);
  const auto data = nlohmann::json::parse(s.getText("Data").value_or("null"), nullptr, false);
  ASSERT_TRUE(data.is_object()) << "the record is whole";
  const int64_t recordN = data["n"].get<int64_t>();
  EXPECT_TRUE(recordN == counter || recordN == counter + 1) << recordN << " vs " << counter;
}

// A group's writes reach the file together: a kill at any moment leaves all of a group or none of it.
TEST(SqliteStore, AGroupSurvivesKillNineWholeOrNotAtAll) {
  TempDir dir;
  const std::string file = (dir.path() / "save.db").string();
  const int32_t reported = killWhileWriting(file, [](SqliteStore& s, int32_t i) {
    s.beginGroup();
    s.setText("Data", nlohmann::json{{"n", i}, {"pad", std::string(2000, 'x')}}.dump());
    s.beginGroup();  // nested: only the outermost end keeps
    s.setInt("Counter", i);
    s.endGroup();
    s.setInt("Again", i);
    s.endGroup();
  });

  SqliteStore s(file);
  const int64_t counter = s.getInt("Counter").value_or(-1);
  EXPECT_GE(counter, reported);
  EXPECT_EQ(s.getInt("Again").value_or(-1), counter);
  const auto data = nlohmann::json::parse(s.getText("Data").value_or("null"), nullptr, false);
  ASSERT_TRUE(data.is_object());
  EXPECT_EQ(data["n"].get<int64_t>(), counter);
}

TEST(SqliteStore, AGroupWithAFailedWriteKeepsNothingOfIt) {
  TempDir dir;
  SqliteStore s((dir.path() / "save.db").string());
  s.setInt("Coins", 300);
  s.beginGroup();
  s.setInt("Coins", 200);
  EXPECT_THROW(s.setText("Room", std::string(KeyValueStore::kMaxTextBytes + 1, 'x')), StoreError);
  EXPECT_THROW(s.endGroup(), StoreError);
  EXPECT_EQ(s.getInt("Coins"), 300);
  EXPECT_FALSE(s.has("Room"));
  // The store goes on: the next write and the next group are kept.
  s.setInt("Coins", 250);
  s.beginGroup();
  s.setText("Room", "{}");
  s.endGroup();
  SqliteStore again((dir.path() / "save.db").string());
  EXPECT_EQ(again.getInt("Coins"), 250);
  EXPECT_EQ(again.getText("Room"), "{}");
}

TEST(SqliteStore, DefaultLocationFollowsTheEnvironment) {
  struct Case {
    const char* own;
    const char* xdg;
    const char* home;
    std::string dir;
  };
  const Case cases[] = {
      {"/run/one", "/xdg", "/home/p", "/run/one"},
      {nullptr, "/xdg", "/home/p", "/xdg/quarn"},
      {nullptr, "", "/home/p", "/home/p/.local/share/quarn"},
      {nullptr, nullptr, "/home/p", "/home/p/.local/share/quarn"},
  };
  const char* names[] = {"QUARN_DATA_DIR", "XDG_DATA_HOME", "HOME"};
  std::optional<std::string> saved[3];
  for (int i = 0; i < 3; ++i)
    if (const char* v = std::getenv(names[i])) saved[i] = v;
  for (const auto& c : cases) {
    const char* values[] = {c.own, c.xdg, c.home};
    for (int i = 0; i < 3; ++i) values[i] ? setenv(names[i], values[i], 1) : unsetenv(names[i]);
    EXPECT_EQ(SqliteStore::defaultDataDir(), c.dir);
    EXPECT_EQ(SqliteStore::defaultFile(), c.dir + "/save.db");
  }
  for (int i = 0; i < 3; ++i) saved[i] ? setenv(names[i], saved[i]->c_str(), 1) : unsetenv(names[i]);
}

TEST(SqliteStore, AnUnusableFileIsAStoreError) {
  TempDir dir;
  fs::create_directories(dir.path() / "taken");
  EXPECT_THROW(SqliteStore((dir.path() / "taken").string()), StoreError)
      << "a folder where the file should be";
}

}  // namespace
