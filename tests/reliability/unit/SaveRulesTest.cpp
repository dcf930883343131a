// The checker of the kill and soak tests must see each kind of fault it is there for; a checker that passes
// everything would make both tests worthless.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "engine/store/RecordJson.h"
#include "engine/store/SqliteStore.h"
#include "tests/reliability/SaveRules.h"
#include "tests/reliability/SaveState.h"
#include "tests/support/TempDir.h"

namespace quarn_reliability {
namespace {

using namespace Kaveli::Quarn;
namespace fs = std::filesystem;

CoinRules shippedRules() {
  CoinRules rules;
  std::string error;
  EXPECT_TRUE(CoinRules::fromContent(fs::path(QUARN_SOURCE_DIR) / "content", rules, error)) << error;
  return rules;
}

SaveState playedState() {
  SaveState s;
  s.opened = true;
  s.user = UserData{300, 4, 95.5f};
  s.level = LevelData{5, 3, 4, 40};
  s.room = Room{{RoomObject{1, 2, {{0, true, TypePriceRoom::Default}, {2, true, TypePriceRoom::Coin}}}}};
  s.premium = Premium{{PremiumObj{1, 1, 1, {{true}, {true}, {false}}, false, false}}};
  s.ints = {{"Tutorial_Done_Key", 1}, {"GiftLevel2", 1}, {"SoundEnable", 1}};
  s.deviceId = "a";
  return s;
}

CoinsSeen seenFrom(std::vector<std::string> lines) {
  CoinsSeen seen;
  for (const auto& l : lines) seen.take(l);
  return seen;
}

TEST(SaveRules, TheShippedContentGivesTheGamesAmounts) {
  const CoinRules rules = shippedRules();
  EXPECT_EQ(rules.levelCount, 40);
  for (int64_t legal : {50, 150, 100, 300, 200, -200, -500})  // win, its bonus, premium, its bonus, a video,
    EXPECT_TRUE(rules.legal(legal)) << legal;                 // a continue, the dearest rug
  for (int64_t illegal : {0, 1, -50, 400, -1000}) EXPECT_FALSE(rules.legal(illegal)) << illegal;
}

TEST(SaveRules, PlayThatFollowsTheRulesPasses) {
  SaveState next = playedState();
  next.user->Coin = 150;
  next.user->FailCount = 5;
  next.level = LevelData{6, 6, 5, 40};
  next.room->roomObjects[0].IdValue = 0;  // another owned choice shown
  next.premium->ListPremium[0].CurrentIndex = 0;
  next.ints["SoundEnable"] = 0;  // a switch, not a flag
  next.ints["RateKey"] = 1;
  const auto seen = seenFrom({"[   0.00] coins 300", "[  12.00] picked item 1 of 2 (pass)",
                              "[  14.00] coins 300 -> 350", "[  30.00] coins 350 -> 150"});
  EXPECT_EQ(compareStates(playedState(), next, seen, shippedRules()), std::vector<std::string>{});
  // The kill came after one more change was saved and before autoplay showed it.
  next.user->Coin = 200;
  EXPECT_EQ(compareStates(playedState(), next, seen, shippedRules()), std::vector<std::string>{});
}

TEST(SaveRules, EachWayTheSavedDataCanGoWrongIsSeen) {
  struct Case {
    const char* what;
    std::function<void(SaveState&)> change;
    std::vector<std::string> account;
    const char* fault;
  };
  const std::vector<Case> cases = {
      {"progress back", [](SaveState& s) { s.level->LastWin = 3; }, {}, "progress went back"},
      {"frontier back", [](SaveState& s) { s.level->LastProcessing = 4; }, {}, "progress went back"},
      {"a bought choice lost",
       [](SaveState& s) { s.room->roomObjects[0].ListValue[1].isActive = false; },
       {},
       "was owned and is not any more"},
      {"a flag cleared", [](SaveState& s) { s.ints.erase("GiftLevel2"); }, {}, "'GiftLevel2' was set"},
      {"a record gone", [](SaveState& s) { s.premium.reset(); }, {}, "premium record was there and is gone"},
      {"a story level locked again",
       [](SaveState& s) { s.premium->ListPremium[0].ListLevel[1].isActive = false; },
       {},
       "locked again"},
      {"fail count back", [](SaveState& s) { s.user->FailCount = 3; }, {}, "fail count went back"},
      {"coins changed without a rule",
       [](SaveState& s) { s.user->Coin = 310; },
       {},
       "the save holds 310 coins"},
      {"the account skips a change",
       [](SaveState&) {},
       {"[ 1.00] coins 300", "[ 2.00] coins 350 -> 400"},
       "to a change from 350"},
      {"an illegal change shown",
       [](SaveState& s) { s.user->Coin = 340; },
       {"[ 1.00] coins 300 -> 340"},
       "by an amount the game neither pays nor charges"},
      {"the run did not start from the save",
       [](SaveState& s) { s.user->Coin = 500; },
       {"[ 0.00] coins 500"},
       "the run started with 500 coins"},
      {"a write lost at the kill",
       [](SaveState&) {},
       {"[ 1.00] coins 300 -> 350", "[ 9.00] coins 350 -> 400"},
       "the save holds 300 coins; the run last showed 400"},
      {"a new identity", [](SaveState& s) { s.deviceId = "b"; }, {}, "the install's identity changed"},
  };
  for (const Case& c : cases) {
    SaveState next = playedState();
    c.change(next);
    const auto faults = compareStates(playedState(), next, seenFrom(c.account), shippedRules());
    ASSERT_FALSE(faults.empty()) << c.what;
    bool named = false;
    for (const auto& f : faults) named |= f.find(c.fault) != std::string::npos;
    EXPECT_TRUE(named) << c.what << ": " << faults.front();
  }
}

// ---- a data folder on disk ----

class SaveFolder : public ::testing::Test {
 protected:
  quarn_test::TempDir dir{"save-state"};
  fs::path data() const { return dir.path() / "data"; }
  void SetUp() override { fs::create_directories(data()); }
  void put(const std::string& key, const std::string& text) {
    engine::SqliteStore store((data() / "save.db").string());
    store.setText(key, text);
  }
  void append(const char* log, const std::string& text) {
    std::ofstream(data() / log, std::ios::app | std::ios::binary) << text;
  }
  std::vector<std::string> faults(LogMarks& marks) {
    return readSaveState(data(), {40, dir.path() / "check"}, marks).faults;
  }
};

TEST_F(SaveFolder, RecordsAsTheGameWritesThemPass) {
  put("Data", engine::toRecordJson(UserData{150, 0, 30}));
  put("DataLevelNormal", engine::toRecordJson(LevelData{1, 1, 0, 40}));
  append("analytics.jsonl", "{\"collection\":true}\n{\"event\":\"next_stage_new\"}\n");
  LogMarks marks;
  const SaveState s = readSaveState(data(), {40, dir.path() / "check"}, marks);
  EXPECT_EQ(s.faults, std::vector<std::string>{});
  ASSERT_TRUE(s.user && s.level);
  EXPECT_EQ(s.user->Coin, 150);
}

TEST_F(SaveFolder, ABrokenRecordOrInvariantIsAFault) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"{\"Coin\":150,\"FailCount\":0", "does not parse"},                                 // cut short
      {"{\"FailCount\":0,\"Coin\":150,\"playingTime\":0}", "not in the game's own form"},  // another writer
      {"{\"Coin\":-5,\"FailCount\":0,\"playingTime\":0}", "coins are negative"},
  };
  for (const auto& [text, fault] : cases) {
    put("Data", text);
    LogMarks marks;
    const auto f = faults(marks);
    ASSERT_EQ(f.size(), 1u) << text;
    EXPECT_NE(f[0].find(fault), std::string::npos) << f[0];
  }
  put("Data", engine::toRecordJson(UserData{}));
  for (const LevelData& d : {LevelData{3, 3, 4, 40}, LevelData{40, 2, 39, 40}, LevelData{5, 2, 3, 40},
                             LevelData{2, 3, 1, 40}, LevelData{1, 1, 0, 30}}) {
    put("DataLevelNormal", engine::toRecordJson(d));
    LogMarks marks;
    EXPECT_EQ(faults(marks).size(), 1u) << engine::toRecordJson(d);
  }
}

TEST_F(SaveFolder, OnlyTheLastReportLineMayBeTorn) {
  LogMarks marks;
  append("analytics.jsonl", "{\"collection\":true}\n{\"event\":\"comp");  // killed mid-line
  EXPECT_EQ(faults(marks), std::vector<std::string>{});
  EXPECT_EQ(marks.tornLines, 1);
  // The next run ends the torn line before it appends its own.
  append("analytics.jsonl", "\n{\"event\":\"next_stage_new\"}\n");
  EXPECT_EQ(faults(marks), std::vector<std::string>{});
  // A torn line that a run wrote on after is a fault.
  append("attribution.jsonl", "{\"event\":\"af_rew{\"event\":\"af_rewarded_total\"}\n");
  const auto f = faults(marks);
  ASSERT_EQ(f.size(), 1u);
  EXPECT_NE(f[0].find("attribution.jsonl has a torn or broken line at byte 0"), std::string::npos) << f[0];
}

// The soak reads the logs beside the running game, which may be half way through writing a line (a reader
// can see part of a write that crosses a page): that line is read once it is whole, never taken as torn.
TEST_F(SaveFolder, BesideARunningGameAHalfWrittenLineIsReadOnceWhole) {
  LogMarks marks;
  auto live = [&] { return readSaveState(data(), {40, {}, /*live=*/true}, marks); };
  append("analytics.jsonl", "{\"collection\":true}\n{\"user_property\":\"PlayTime\",\"va");
  append("error.log", "Rewarded video is not loaded.\nERR");
  SaveState s = live();
  EXPECT_EQ(s.faults, std::vector<std::string>{});
  EXPECT_EQ(s.errorLines, std::vector<std::string>{"Rewarded video is not loaded."});
  EXPECT_EQ(marks.tornLines, 0);

  append("analytics.jsonl", "lue\":\"3962\"}\n");
  append("error.log", "OR: Saving 'Data' failed\n");
  s = live();
  EXPECT_EQ(s.faults, std::vector<std::string>{});
  EXPECT_EQ(s.errorLines, std::vector<std::string>{"ERROR: Saving 'Data' failed"});
}

// A killed game leaves its last writes in the write-ahead log. The checker must read them, and leave the
// log for the next run to open: closing the last connection to the save itself would fold the log into the
// file, and the next run would never start from what the kill left.
TEST_F(SaveFolder, WritesInTheLogAKillLeftAreReadAndTheLogLeftInPlace) {
  put("Data", engine::toRecordJson(UserData{100, 0, 0}));
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto* store = new engine::SqliteStore((data() / "save.db").string());
    store->setText("Data", engine::toRecordJson(UserData{250, 1, 12}));
    _exit(0);  // as a kill would: the connection is never closed
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  auto bytes = [&](const char* name) {
    std::ifstream in(data() / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string db = bytes("save.db"), wal = bytes("save.db-wal");
  ASSERT_FALSE(wal.empty());

  LogMarks marks;
  const SaveState s = readSaveState(data(), {40, dir.path() / "check"}, marks);
  EXPECT_EQ(s.faults, std::vector<std::string>{});
  ASSERT_TRUE(s.user);
  EXPECT_EQ(s.user->Coin, 250);
  EXPECT_TRUE(bytes("save.db") == db) << "the save file was changed";
  EXPECT_TRUE(bytes("save.db-wal") == wal) << "the write-ahead log was changed or folded in";
}

TEST_F(SaveFolder, ADamagedSaveIsAFaultAndIsLeftAsItWas) {
  std::ofstream(data() / "save.db", std::ios::binary) << std::string(8192, 'x');
  LogMarks marks;
  const SaveState s = readSaveState(data(), {40, dir.path() / "check"}, marks);
  EXPECT_FALSE(s.opened);
  ASSERT_FALSE(s.faults.empty());
  EXPECT_NE(s.faults[0].find("does not open"), std::string::npos) << s.faults[0];
  EXPECT_EQ(fs::file_size(data() / "save.db"), 8192u);
}

}  // namespace
}  // namespace quarn_reliability
