/*
 * Runs the level manager inside a small scene backed by a store in memory and checks the level
 * list and indices it derives from a saved record. Each test builds a scene object, which writes
 * the configured level count to disk, fills the store, creates the managers and runs one frame so
 * that the level manager starts. After that there are three views to compare: the flags of the
 * listed levels, the record the game manager holds in memory, and the record written back to the
 * store. The managers are reached through static instances and the store through a static binding,
 * so one scene must be gone before the next is made.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/RecordJson.h"
#include "game/core/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/core/SectionSettings.h"
#include "game/play/LevelManager.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

using namespace Kaveli::Quarn;

// A scene of the configuration manager, the game manager and the level manager over a store in memory, with
// `levelCount` normal levels configured and, when given, a saved level record.
class LevelScene {
 public:
  LevelScene(int levelCount, std::optional<LevelData> savedRecord, bool unlockAll = false)
      : engine_(engine::EngineOptions{1, true, content_.path().string()}) {
    // The count file has to be on disk before the configuration manager is created, or the scene
    // would not run with the requested number of levels.
    std::filesystem::create_directories(content_.path() / "0GameConfig");
    std::ofstream(content_.path() / "0GameConfig/GameConfig.json")
        << "{\"LevelNormalCount\": " << levelCount << "}";
    engine_.log().setEcho(false);
    // Bound and filled before any manager exists, so that the start-up in the first frame already
    // sees the saved record.
    SectionSettings::Bind(&store_);
    if (savedRecord) store_.setText("DataLevelNormal", engine::toRecordJson(*savedRecord));
    auto& scene = engine_.scene();
    scene.createObject("Config")->addComponent<GameConfigManager>();
    scene.createObject("GameManager")->addComponent<GameManager>();
    auto levels = std::make_unique<engine::Object>("LevelManager");
    // The component is added while its object is still outside the scene, so the test switch can
    // be set by reflection before the manager starts and builds its list.
    auto* lm = levels->addComponent<LevelManager>();
    *static_cast<bool*>(lm->typeInfo().findField("unlockAllLevelForTest")->address(lm)) = unlockAll;
    scene.add(std::move(levels));
    engine_.frame();  // the level manager starts
  }
  // The binding is static and would otherwise keep pointing at a store that dies with this scene.
  ~LevelScene() { SectionSettings::Bind(nullptr); }

  LevelManager& levels() { return *LevelManager::instance; }
  LevelData& data() { return GameManager::instance->levelDataNormal; }
  // Reads the record back from the store, not from memory; the two may differ, because clamping
  // happens after the write.
  LevelData saved() {
    LevelData d;
    EXPECT_TRUE(engine::fromRecordJson(store_.getText("DataLevelNormal").value_or(""), d));
    return d;
  }
  // The level manager's own error lines (the game manager here has no catalogues and says so).
  std::vector<std::string> log() {
    std::vector<std::string> out;
    for (auto& l : engine_.log().lines())
      if (l.rfind("ERROR: Current Level", 0) == 0 || l.rfind("ERROR: Last Processing", 0) == 0)
        out.push_back(l);
    return out;
  }
  // One letter per level: P passed, G in progress, B both, . neither.
  std::string flags() {
    std::string s;
    for (auto& l : levels().Levels())
      s += l.passed ? (l.progressing ? 'B' : 'P') : (l.progressing ? 'G' : '.');
    return s;
  }

 private:
  // The order of these members matters: the engine is constructed from the directory's path, so
  // the directory must come first, and the engine is destroyed before the store and the directory
  // it uses.
  quarn_test::TempDir content_;
  engine::MemoryStore store_;
  engine::Engine engine_;
};

std::string repeat(char c, int n) {
  return std::string(static_cast<size_t>(n), c);
}

// Each row gives a saved record and what start-up makes of it. With {5, 2, 4, 40}, levels 0 to 4
// are passed, level 5 is in progress, and Current moves from 2 up to 5. With {39, 39, 39, 40} and
// 50 levels, the win of level 39 opens level 40. With 30 levels a frontier of 35 is clamped to 29,
// and that last level is both passed and in progress.
TEST(LevelManager, ListAndFrontierFromTheSavedProgress) {
  struct Case {
    const char* name;
    int levels;
    std::optional<LevelData> saved;  // LastProcessing, Current, LastWin, Count
    bool unlockAll;
    std::string flags;
    int current;
    LevelData memory;
  } cases[] = {
      {"new player", 40, std::nullopt, false, "G" + repeat('.', 39), 0, {0, 0, 0, 40}},
      {"replaying an old level when the game closed",
       40,
       LevelData{5, 2, 4, 40},
       false,
       repeat('P', 5) + "G" + repeat('.', 34),
       5,
       {5, 5, 4, 40}},
      {"last level of the old set won, levels added",
       50,
       LevelData{39, 39, 39, 40},
       false,
       repeat('P', 40) + "G" + repeat('.', 9),
       40,
       {40, 40, 39, 50}},
      {"levels removed past the frontier",
       30,
       LevelData{35, 35, 34, 40},
       false,
       repeat('P', 29) + "B",
       29,
       {29, 29, 29, 30}},
      {"every level won", 40, LevelData{39, 39, 39, 40}, false, repeat('P', 39) + "B", 39, {39, 39, 39, 40}},
      {"the test switch unlocks everything",
       40,
       std::nullopt,
       true,
       repeat('P', 39) + "B",
       39,
       {39, 39, 39, 40}},
      {"frontier on a won level (out of step)",
       10,
       LevelData{4, 4, 4, 10},
       false,
       repeat('P', 4) + "G" + repeat('.', 5),
       4,
       {4, 4, 4, 10}},
      {"extreme numbers in the saved record",
       10,
       LevelData{std::numeric_limits<int32_t>::max(), 0, std::numeric_limits<int32_t>::max(),
                 std::numeric_limits<int32_t>::min()},
       false,
       repeat('P', 9) + "B",
       9,
       {9, 9, 9, 10}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LevelScene s(c.levels, c.saved, c.unlockAll);
    EXPECT_EQ(s.flags(), c.flags);
    // Stops the test here on null, since the next line dereferences the result.
    ASSERT_NE(s.levels().GetCurrentLevel(), nullptr);
    EXPECT_EQ(s.levels().GetCurrentLevel()->id, c.current);
    EXPECT_EQ(s.levels().GetLastProcessingLevel()->id, c.memory.LastProcessing);
    EXPECT_EQ(s.data(), c.memory);
    EXPECT_TRUE(s.log().empty()) << s.log().front();
  }
}

// The write happens between two steps of start-up: the new count and a newly opened frontier are
// already in it, the clamp to the list is not. For {35, 12, 34, 40} with 30 levels the store keeps
// 35, 12 and 34 beside the count 30, while the same frontier in memory ends at 29.
TEST(LevelManager, ChangedLevelCountIsWrittenWithTheIndicesBeforeClamping) {
  {
    LevelScene s(30, LevelData{35, 12, 34, 40});
    EXPECT_EQ(s.saved(), (LevelData{35, 12, 34, 30}));
  }
  {
    // Level 39 was already won, so the frontier steps to 40 before the write; Current is stored as
    // it was, 3.
    LevelScene grown(50, LevelData{39, 3, 39, 40});
    EXPECT_EQ(grown.saved(), (LevelData{40, 3, 39, 50}));
  }
  {
    LevelScene same(40, LevelData{7, 3, 6, 40});
    EXPECT_EQ(same.saved(), (LevelData{7, 3, 6, 40}));  // nothing to write when the count is unchanged
  }
}

TEST(LevelManager, LookupsClampToTheLastLevel) {
  LevelScene s(40, LevelData{9, 9, 8, 40});
  // Index 100 of 40 levels falls back to the last one, 39, without an error line.
  s.levels().UpdateCurrentLevel(100);
  EXPECT_EQ(s.levels().GetCurrentLevel()->id, 39);

  // Changed directly in the shared record, to show that the lookup reads it at the time of the
  // call.
  s.data().LastWin = 7;
  Level* won = s.levels().GetLastWinLevel();
  ASSERT_NE(won, nullptr);
  EXPECT_EQ(won->id, 7);
  EXPECT_EQ(s.levels().GetCurrentLevel(), won);  // also the current level now

  s.levels().UpdateLastProcessingLevel(60);
  EXPECT_EQ(s.levels().GetLastProcessingLevel()->id, 39);
  EXPECT_TRUE(s.levels().Levels()[39].progressing);

  // Level 9 was the frontier of the saved record and so in progress; winning it sets one flag and
  // clears the other.
  s.levels().Levels()[9].Win();
  EXPECT_TRUE(s.levels().Levels()[9].passed);
  EXPECT_FALSE(s.levels().Levels()[9].progressing);
  EXPECT_TRUE(s.log().empty());
  EXPECT_EQ(LevelManager::Instance(), &s.levels());
}

// With no levels, start-up itself logs the first two lines. The two lookups then return null and
// add two more, which is why the order of the calls below fixes the positions 2 and 3.
TEST(LevelManager, MissingLevelsAreReportedByTheThreeErrorLines) {
  LevelScene s(0, std::nullopt);
  EXPECT_TRUE(s.levels().Levels().empty());
  EXPECT_EQ(s.log(),
            (std::vector<std::string>{"ERROR: Current Level Null -1", "ERROR: Last Processing Level Null"}));
  EXPECT_EQ(s.levels().GetCurrentLevel(), nullptr);
  EXPECT_EQ(s.levels().GetLastWinLevel(), nullptr);
  EXPECT_EQ(s.log().at(2), "ERROR: Current Level Null");
  EXPECT_EQ(s.log().at(3), "ERROR: Current Level Null -1");
}

}  // namespace
