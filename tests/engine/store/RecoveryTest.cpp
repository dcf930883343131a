// Damaged save databases and the data folder's lock: a broken file is found at opening, kept aside as it was,
// and every row that can still be read goes into a fresh store; one program at a time holds a data folder.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/store/FolderLock.h"
#include "engine/store/SqliteStore.h"
#include "engine/store/StoreRecovery.h"
#include "tests/support/TempDir.h"

namespace {

using namespace engine;
using quarn_test::TempDir;
namespace fs = std::filesystem;

std::string bytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void overwrite(const fs::path& file, size_t offset, const std::string& bytes) {
  std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
  f.seekp(static_cast<std::streamoff>(offset));
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// 200 keys of 300 bytes: about twenty pages under two levels of the table's tree.
void fill(const std::string& file) {
  SqliteStore s(file);
  std::vector<KeyValueStore::Entry> rows;
  for (int i = 0; i < 200; ++i) {
    char key[16];
    std::snprintf(key, sizeof key, "Key%03d", i);
    rows.push_back({key, false, 0, std::string(300, 'v'), {}});
  }
  s.replaceAll(rows);
}

struct Damage {
  const char* name;
  std::function<void(const fs::path&)> apply;
  size_t minCarried, maxCarried;
  const char* lost;  // part of the lost text
};

TEST(StoreRecovery, ADamagedFileIsKeptAsItWasAndEveryReadableRowIsCarriedOver) {
  const Damage cases[] = {
      {"garbage header", [](const fs::path& f) { overwrite(f, 0, std::string(100, '\x5a')); }, 0, 0,
       "every row (file is not a database)"},
      {"broken page inside the tree",
       [](const fs::path& f) { overwrite(f, 8 * 4096 + 100, std::string(1000, '\xde')); }, 150, 199,
       "the rows after 'Key"},
  };
  for (const Damage& d : cases) {
    SCOPED_TRACE(d.name);
    TempDir dir;
    const std::string file = dir / "save.db";
    fill(file);
    d.apply(file);
    const std::string damagedBytes = bytesOf(file);

    std::string damage;
    try {
      SqliteStore s(file);
      FAIL() << "opened a damaged file";
    } catch (const StoreDamaged& e) {
      damage = e.damage();
    }
    EXPECT_EQ(bytesOf(file), damagedBytes) << "finding the damage changed nothing";

    const Recovery r = recoverDamagedStore(file, damage);
    EXPECT_GE(r.carried, d.minCarried);
    EXPECT_LE(r.carried, d.maxCarried);
    EXPECT_NE(r.lost.find(d.lost), std::string::npos) << r.lost;
    EXPECT_EQ(fs::path(r.keptAs).parent_path(), dir.path());
    EXPECT_EQ(fs::path(r.keptAs).filename().string().rfind("save.db.damaged-20", 0), 0u) << r.keptAs;
    EXPECT_EQ(bytesOf(r.keptAs), damagedBytes) << "kept as it was found";
    EXPECT_NE(r.line().find("kept as '" + fs::path(r.keptAs).filename().string() + "'"), std::string::npos);
    EXPECT_NE(r.line().find(std::to_string(r.carried) + " rows carried"), std::string::npos) << r.line();

    SqliteStore fresh(file);
    const auto rows = fresh.all();
    EXPECT_EQ(rows.size(), r.carried);
    for (const auto& e : rows) EXPECT_EQ(e.text, std::string(300, 'v')) << e.key;
    fresh.setInt("Coin", 5);  // and it takes writes
  }
}

TEST(StoreRecovery, TheDamagedFilesLogIsKeptBesideIt) {
  TempDir dir;
  const std::string file = dir / "save.db";
  fill(file);
  {
    // A log left by a run that was killed: its last rows are only there.
    SqliteStore s(file);
    s.setText("Latest", "in the log");
    std::error_code ec;
    fs::copy_file(file + "-wal", dir / "wal.copy", ec);
    ASSERT_FALSE(ec);
  }
  fs::copy_file(dir / "wal.copy", file + "-wal");
  overwrite(file, 0, std::string(100, '\x5a'));
  const Recovery r = recoverDamagedStore(file, "file is not a database");
  EXPECT_TRUE(fs::exists(r.keptAs + "-wal"));
  EXPECT_FALSE(fs::exists(file + "-wal")) << "the old log is not read into the fresh save";
  SqliteStore fresh(file);
  EXPECT_TRUE(fresh.all().empty());
}

// A save whose last write is only in its write-ahead log (the run that made it was killed), with a broken
// page in the middle of the file: "Latest" can be read only with the log.
void damagedWithLog(const TempDir& dir) {
  const std::string file = dir / "save.db";
  fill(file);
  {
    SqliteStore s(file);
    s.setText("Latest", "only in the log");
    for (const char* suffix : {"", "-wal"})
      fs::copy_file(file + suffix, dir / ("copy" + std::string(suffix)));
  }
  for (const char* suffix : {"", "-wal"})
    fs::copy_file(dir / ("copy" + std::string(suffix)), file + suffix, fs::copy_options::overwrite_existing);
  overwrite(file, 8 * 4096 + 100, std::string(1000, '\xde'));
}

std::string damageOf(const std::string& file) {
  try {
    SqliteStore s(file);
  } catch (const StoreDamaged& e) {
    return e.damage();
  }
  return {};
}

int killAtStep = 0;
int stepsSeen = 0;
int stepPipe = -1;

void killAtTheStep(const char* step) {
  if (++stepsSeen < killAtStep) return;
  if (write(stepPipe, step, std::strlen(step)) < 0) _exit(3);
  raise(SIGKILL);
}

// A recovery killed after each of its steps in turn: the next start carries every row that could be read
// of the damaged save, the log's included, and keeps the damaged file with its log.
TEST(StoreRecovery, AKillAtAnyStepLosesNoReadableRow) {
  for (killAtStep = 1;; ++killAtStep) {
    TempDir dir("recovery-kill");
    const std::string file = dir / "save.db";
    damagedWithLog(dir);
    const std::string damage = damageOf(file);
    ASSERT_FALSE(damage.empty());
    const Salvage readable = salvageRows(file);
    ASSERT_TRUE(std::any_of(readable.rows.begin(), readable.rows.end(),
                            [](const auto& e) { return e.key == "Latest"; }));

    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      stepPipe = fds[1];
      onRecoveryStep = killAtTheStep;
      try {
        recoverDamagedStore(file, damage);
      } catch (...) {
        _exit(1);
      }
      _exit(0);
    }
    close(fds[1]);
    char step[64] = {};
    const ssize_t n = read(fds[0], step, sizeof step - 1);
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    ASSERT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << status;
    SCOPED_TRACE(killed ? "killed after: " + std::string(step, n > 0 ? size_t(n) : 0) : "not killed");

    std::string line;
    auto store = openSaveStore(file, line);  // the next start
    const auto rows = store->all();
    ASSERT_EQ(rows.size(), readable.rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(rows[i].key, readable.rows[i].key);
      EXPECT_EQ(rows[i].text, readable.rows[i].text) << rows[i].key;
    }
    if (killed) {
      EXPECT_NE(line.find(std::to_string(readable.rows.size()) +
                          " rows carried into a fresh save; lost: " + readable.lost()),
                std::string::npos)
          << line;
    }
    bool keptWithLog = false;
    for (const auto& e : fs::directory_iterator(dir.path())) {
      const std::string name = e.path().filename().string();
      if (name.rfind("save.db.damaged-", 0) == 0 && name.ends_with("-wal"))
        keptWithLog = keptWithLog || bytesOf(e.path()) == bytesOf(dir / "copy-wal");
    }
    EXPECT_TRUE(keptWithLog) << "the damaged file's log is kept";
    EXPECT_FALSE(fs::exists(file + ".new") || fs::exists(file + ".recovery")) << "nothing left underway";
    if (!killed) break;
  }
}

TEST(FolderLock, OneHolderAtATimeAndAKillLetsGo) {
  TempDir dir;
  std::string error;
  {
    auto first = FolderLock::take(dir.path(), error);
    ASSERT_TRUE(first) << error;
    EXPECT_FALSE(FolderLock::take(dir.path(), error));
    EXPECT_NE(error.find("is in use by another quarn (process " + std::to_string(getpid()) + ")"),
              std::string::npos)
        << error;
  }
  EXPECT_TRUE(FolderLock::take(dir.path(), error)) << "let go when its holder ends";

  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::string e;
    auto held = FolderLock::take(dir.path(), e);
    const char c = held ? '1' : '0';
    if (write(ready[1], &c, 1) != 1) _exit(1);
    pause();
    _exit(0);
  }
  char c = 0;
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  ASSERT_EQ(c, '1');
  EXPECT_FALSE(FolderLock::take(dir.path(), error));
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  EXPECT_TRUE(FolderLock::take(dir.path(), error)) << error;
  close(ready[0]);
  close(ready[1]);
}

// The lock file is emptied and written by whoever takes it: a link in its place is refused, not followed, and
// what the file says of its holder is told only as a process number.
TEST(FolderLock, ALinkOrOtherThingInPlaceOfTheLockFileIsRefusedUntouched) {
  TempDir dir;
  const fs::path precious = dir.path() / "precious.txt";
  std::ofstream(precious) << "the player's notes";
  fs::create_symlink(precious, dir.path() / FolderLock::kFileName);
  std::string error;
  EXPECT_FALSE(FolderLock::take(dir.path(), error));
  EXPECT_NE(error.find("it is a link"), std::string::npos) << error;
  std::ifstream in(precious);
  std::string kept;
  std::getline(in, kept);
  EXPECT_EQ(kept, "the player's notes");

  fs::remove(dir.path() / FolderLock::kFileName);
  fs::create_directory(dir.path() / FolderLock::kFileName);
  EXPECT_FALSE(FolderLock::take(dir.path(), error));
  fs::remove(dir.path() / FolderLock::kFileName);

  auto held = FolderLock::take(dir.path(), error);
  ASSERT_TRUE(held) << error;
  { std::ofstream(dir.path() / FolderLock::kFileName, std::ios::trunc) << "12\x1b[2Jrm -rf"; }
  EXPECT_FALSE(FolderLock::take(dir.path(), error));
  EXPECT_NE(error.find("(process 12)"), std::string::npos) << error;
  EXPECT_EQ(error.find("rm"), std::string::npos) << error;
}

}  // namespace
