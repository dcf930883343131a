// The data folder against bad luck and a second program: a damaged save never locks the player out, the
// save tool reports the same damage, and one game at a time runs on a folder.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include <sqlite3.h>
#include <nlohmann/json.hpp>

#include "QuarnProcess.h"

extern char** environ;

namespace {

using namespace quarn_test;
namespace fs = std::filesystem;

Outcome save(const TempDir& dir, std::vector<std::string> args) {
  args.insert(args.begin(), "save");
  args.push_back("--data-dir");
  args.push_back(dir / "data");
  return quarn(args);
}

Outcome play(const TempDir& dir, const std::string& script = "frames 2\n") {
  return quarn({"--headless", "--content", fixtureContent(), "--data-dir", dir / "data", "--script",
                write(dir / "play.qs", script)});
}

// A save of 200 keys, about twenty pages, with one of them overwritten.
void damagedSave(const TempDir& dir, size_t offset) {
  nlohmann::json keys = nlohmann::json::object();
  for (int i = 0; i < 200; ++i) keys["Key" + std::to_string(1000 + i)] = std::string(300, 'v');
  ASSERT_EQ(save(dir, {"import", write(dir / "keys.json", keys.dump())}).status, 0);
  std::fstream f(dir / "data/save.db", std::ios::in | std::ios::out | std::ios::binary);
  f.seekp(static_cast<std::streamoff>(offset));
  f << std::string(1000, '\xde');
}

std::vector<fs::path> keptFiles(const TempDir& dir) {
  std::vector<fs::path> out;
  for (auto& e : fs::directory_iterator(dir.path() / "data"))
    if (const std::string name = e.path().filename().string();
        name.rfind("save.db.damaged-", 0) == 0 && !name.ends_with("-wal"))
      out.push_back(e.path());
  return out;
}

TEST(DataFolder, ADamagedSaveIsKeptAsideAndTheGameStarts) {
  for (size_t offset : {size_t{0}, size_t{8 * 4096 + 100}}) {
    SCOPED_TRACE(offset);
    TempDir dir("damaged-start");
    damagedSave(dir, offset);
    const Outcome r = play(dir);
    EXPECT_EQ(r.status, 0) << r.output;
    const std::string log = read(dir / "data/error.log");
    EXPECT_NE(log.find("ERROR: The save database was damaged ("), std::string::npos) << log;
    EXPECT_NE(log.find(offset ? "rows carried into a fresh save; lost: the rows after 'Key1"
                              : "0 rows carried into a fresh save; lost: every row"),
              std::string::npos)
        << log;
    EXPECT_EQ(keptFiles(dir).size(), 1u);
    const Outcome list = save(dir, {"list"});
    EXPECT_EQ(list.status, 0) << list.output;
    if (offset) {
      EXPECT_NE(list.output.find("Key1000 = vvv"), std::string::npos);
    }
    EXPECT_EQ(play(dir).status, 0);
    EXPECT_EQ(keptFiles(dir).size(), 1u) << "the fresh save is sound";
  }
}

TEST(DataFolder, TheSaveToolReportsTheDamageAndChangesNothing) {
  TempDir dir("damaged-tool");
  damagedSave(dir, 8 * 4096 + 100);
  const std::string before = read(dir / "data/save.db");

  const Outcome list = save(dir, {"list"});
  EXPECT_EQ(list.status, 1);
  EXPECT_NE(list.output.find("is damaged"), std::string::npos) << list.output;
  EXPECT_NE(list.output.find("rows can still be read; lost: the rows after 'Key1"), std::string::npos)
      << list.output;
  EXPECT_NE(list.output.find("Key1000 = vvv"), std::string::npos);

  const Outcome exported = save(dir, {"export", dir / "backup.json"});
  EXPECT_EQ(exported.status, 1);
  const auto backup = nlohmann::json::parse(read(dir / "backup.json"));
  EXPECT_GT(backup.size(), 100u) << "what can be read is kept";
  EXPECT_LT(backup.size(), 200u);

  const Outcome set = save(dir, {"set", "Coin", "5"});
  EXPECT_EQ(set.status, 1);
  EXPECT_NE(set.output.find("nothing was changed"), std::string::npos) << set.output;
  EXPECT_EQ(read(dir / "data/save.db"), before);
  EXPECT_TRUE(keptFiles(dir).empty()) << "only the game moves the file aside";

  // Nothing at all can be read: no backup is written rather than an empty one.
  TempDir garbage("damaged-garbage");
  damagedSave(garbage, 0);
  EXPECT_EQ(save(garbage, {"export", garbage / "backup.json"}).status, 1);
  EXPECT_FALSE(fs::exists(garbage / "backup.json"));
}

// What a kill leaves when it cuts the game's recovery of a damaged save short, once the fresh save is whole
// (Coin 100) and noted: the old save (Coin 1) still in place, without the log it was read with.
void recoveryCutShort(const TempDir& dir) {
  ASSERT_EQ(save(dir, {"set", "Coin", "100"}).status, 0);
  const fs::path data = dir.path() / "data";
  fs::copy_file(data / "save.db", data / "save.db.new");
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((data / "save.db.new").c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
  ASSERT_EQ(save(dir, {"set", "Coin", "1"}).status, 0);
  write(data / "save.db.recovery",
        "ERROR: The save database was damaged (test); kept as 'save.db.damaged-20261224-101500', 1 rows "
        "carried into a fresh save; lost: nothing");
}

TEST(DataFolder, ARecoveryCutShortIsFinishedBeforeTheSaveIsUsed) {
  TempDir game("cut-short-game");
  recoveryCutShort(game);
  EXPECT_EQ(play(game).status, 0);
  EXPECT_NE(read(game / "data/error.log").find("kept as 'save.db.damaged-20261224-101500', 1 rows carried"),
            std::string::npos);
  EXPECT_EQ(save(game, {"get", "Coin"}).output, "100\n");

  TempDir tool("cut-short-tool");
  recoveryCutShort(tool);
  const Outcome shown = save(tool, {"get", "Coin"});
  EXPECT_EQ(shown.status, 1);
  EXPECT_NE(shown.output.find("100\n"), std::string::npos) << "the fresh save's rows: " << shown.output;
  EXPECT_NE(shown.output.find("was cut short"), std::string::npos) << shown.output;
  // A write first puts the fresh save in place: the game's next start would otherwise put it over the write.
  ASSERT_EQ(save(tool, {"set", "Gems", "5"}).status, 0);
  EXPECT_EQ(save(tool, {"get", "Coin"}).output, "100\n");
  EXPECT_EQ(play(tool).status, 0);
  EXPECT_EQ(save(tool, {"get", "Gems"}).output, "5\n");
  EXPECT_FALSE(fs::exists(tool / "data/save.db.new") || fs::exists(tool / "data/save.db.recovery"));
}

// A game running on the folder, until killed.
struct RunningGame {
  pid_t pid = -1;
  explicit RunningGame(const TempDir& dir) {
    const std::string script = write(dir / "long.qs", "frames 100000000\n");
    const std::string data = dir / "data", content = fixtureContent();
    std::vector<const char*> argv{QUARN_BINARY, "--headless", "--content",    content.c_str(), "--data-dir",
                                  data.c_str(), "--script",   script.c_str(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn(&pid, QUARN_BINARY, &actions, nullptr, const_cast<char* const*>(argv.data()), environ);
    posix_spawn_file_actions_destroy(&actions);
    // Running once its process id is in the lock file.
    const std::string lock = dir / "data/quarn.lock";
    for (int i = 0; i < 500 && read(lock).find(std::to_string(pid)) == std::string::npos; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ~RunningGame() { stop(); }
  void stop() {
    if (pid <= 0) return;
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    pid = -1;
  }
};

TEST(DataFolder, OneGameAtATimeAndTheSaveToolOnlyReadsBesideIt) {
  TempDir dir("locked");
  RunningGame game(dir);
  ASSERT_GT(game.pid, 0);

  const Outcome second = play(dir);
  EXPECT_EQ(second.status, 2);
  EXPECT_NE(second.output.find("is in use by another quarn (process " + std::to_string(game.pid) + ")"),
            std::string::npos)
      << second.output;

  EXPECT_EQ(save(dir, {"list"}).status, 0) << "reading beside the game";
  const Outcome set = save(dir, {"set", "Coin", "5"});
  EXPECT_EQ(set.status, 1);
  EXPECT_NE(set.output.find("close it before changing its saved data"), std::string::npos) << set.output;
  EXPECT_EQ(save(dir, {"get", "Coin"}).status, 1);

  game.stop();  // even a kill lets go of the folder
  EXPECT_EQ(save(dir, {"set", "Coin", "5"}).status, 0);
  EXPECT_EQ(play(dir).status, 0);
}

}  // namespace
