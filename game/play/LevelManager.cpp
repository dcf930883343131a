/*
 * Builds the level list from levelDataNormal and keeps two positions in it, the current level and
 * the frontier. onStart must run BuildList first, because both update methods look their level up
 * in the finished list. Ids equal positions here, so an index from the saved record works as
 * either.
 */
#include "game/play/LevelManager.h"

#include <algorithm>
#include <string>

#include "game/core/GameConfig.h"
#include "game/core/GameManager.h"

namespace Kaveli::Quarn {

engine::Handle<LevelManager> LevelManager::instance;

// The handle is tested on every call, so a lookup that found nothing is tried again next time.
// Without a scene and a game manager the result is null.
LevelManager* LevelManager::Instance(engine::Scene* scene) {
  if (instance) return instance.get();
  if (!scene && GameManager::instance) scene = GameManager::instance->scene();
  if (scene) instance = scene->findComponent<LevelManager>(true);
  return instance.get();
}

void LevelManager::describe(engine::TypeBuilder<LevelManager>& t) {
  t.field("unlockAllLevelForTest", &LevelManager::unlockAllLevelForTest);
  t.op("UpdateCurrentLevel", &LevelManager::UpdateCurrentLevel);
  t.op("UpdateLastProcessingLevel", &LevelManager::UpdateLastProcessingLevel);
}

int32_t LevelManager::LastIndex() const {
  return GameConfigManager::Current().LevelNormalCount - 1;
}

int LevelManager::findById(int32_t id) const {
  for (size_t i = 0; i < levels.size(); ++i)
    if (levels[i].id == id) return static_cast<int>(i);
  return -1;
}

void LevelManager::onStart() {
  instance = this;
  auto* gm = GameManager::instance.get();
  if (!gm) {
    engine().log().write("ERROR: LevelManager started without a GameManager");
    return;
  }
  BuildList();
  LevelData& d = gm->levelDataNormal;
  d.Current = d.LastProcessing;  // every run begins at the frontier level
  UpdateCurrentLevel(d.Current);
  UpdateLastProcessingLevel(d.LastProcessing);
}

void LevelManager::BuildList() {
  GameManager& gm = *GameManager::instance;
  LevelData& d = gm.levelDataNormal;
  const int32_t last = LastIndex();
  const int32_t n = last + 1;
  levels.clear();
  if (unlockAllLevelForTest) {
    d.LastProcessing = last;
    d.LastWin = last;
  }
  // Example: Count 10 with LastProcessing and LastWin both 9, and 12 levels configured now.
  // LastProcessing becomes 10 and LastWin stays 9, so levels 0 to 9 are built as passed and level
  // 10 as in progress.
  if (n != d.Count) {
    // The player had won the last level of the previous set: the first new level is the frontier. Counted
    // wide, so that odd numbers in a damaged record cannot overflow.
    if (d.LastProcessing == d.LastWin && static_cast<int64_t>(d.LastWin) == static_cast<int64_t>(d.Count) - 1)
      d.LastProcessing = std::min(d.LastProcessing + 1, last);
    d.Count = n;
    gm.SaveDataLevelNormal();
  }
  // When the set has shrunk, saved indexes can lie past its end; both are cut to the last level,
  // for instance 9 to 4 in a set of five.
  const int32_t a = std::min(d.LastProcessing, last);
  const int32_t b = std::min(d.LastWin, last);
  d.LastProcessing = a;
  d.LastWin = b;
  // A count below zero would turn into a huge size_t, hence the floor of zero.
  levels.reserve(static_cast<size_t>(std::max(n, 0)));
  for (int32_t i = 0; i <= last; ++i) {
    Level level;
    level.id = i;
    if (i < a) {
      level.passed = true;
    } else if (i == a) {
      // With a and b both 4 in a set of ten, neither branch marks level 4 here;
      // UpdateLastProcessingLevel marks it in progress right after the build.
      if ((a == 0 && b == 0) || a != b)
        level.progressing = true;
      else if (b == last)
        level.passed = true;
    }
    levels.push_back(level);
  }
}

void LevelManager::UpdateCurrentLevel(int32_t index) {
  const int32_t k = std::min(index, LastIndex());
  currentLevel = findById(k);
  if (currentLevel < 0) engine().log().write("ERROR: Current Level Null " + std::to_string(k));
}

void LevelManager::UpdateLastProcessingLevel(int32_t index) {
  const int32_t k = std::min(index, LastIndex());
  Level* level = levelAt(k);
  if (!level) {
    engine().log().write("ERROR: Last Processing Level Null");
    return;
  }
  lastProcessingLevel = k;
  level->progressing = true;
}

// The pointer leads into the levels vector, so it must not be kept across a rebuild of the list.
Level* LevelManager::GetCurrentLevel() {
  Level* level = levelAt(currentLevel);
  if (!level) engine().log().write("ERROR: Current Level Null");
  return level;
}

Level* LevelManager::GetLastWinLevel() {
  auto* gm = GameManager::instance.get();
  // Without a game manager this falls back to level 0.
  const int32_t k = std::min(gm ? gm->levelDataNormal.LastWin : 0, LastIndex());
  currentLevel = findById(k);
  if (currentLevel < 0) {
    engine().log().write("ERROR: Current Level Null " + std::to_string(k));
    return nullptr;
  }
  return &levels[static_cast<size_t>(currentLevel)];
}

void registerLevelComponents(engine::Registry& registry) {
  registry.add<LevelManager>();
}

}  // namespace Kaveli::Quarn
