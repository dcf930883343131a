#pragma once
// The level manager: turns the saved normal-level progress into the list of levels the menu, the level select
// popup and the gameplay controller use, reconciles that progress with the configured level count at start,
// and keeps the current level (the one that plays next) and the frontier level.

#include <cstdint>
#include <vector>

#include "engine/core/Core.h"
#include "game/play/Level.h"

namespace Kaveli::Quarn {

class LevelManager : public engine::Component {
  QUARN_COMPONENT(LevelManager)
 public:
  static engine::Handle<LevelManager> instance;

  // `instance`, or else the level manager found in `scene` (the game manager's scene when none is given).
  static LevelManager* Instance(engine::Scene* scene = nullptr);

  static void describe(engine::TypeBuilder<LevelManager>& t);
  void onStart() override;

  std::vector<Level>& Levels() { return levels; }
  // The current level becomes the first level whose id is min(index, last); none: an error line.
  void UpdateCurrentLevel(int32_t index);
  // The level at position min(index, last) becomes the frontier and is marked in progress; none: an error
  // line.
  void UpdateLastProcessingLevel(int32_t index);
  // The current level, or null (with an error line).
  Level* GetCurrentLevel();
  // The last won level, which also becomes the current level; null (with an error line) when there is none.
  Level* GetLastWinLevel();
  Level* GetLastProcessingLevel() { return levelAt(lastProcessingLevel); }

 private:
  void BuildList();
  int32_t LastIndex() const;
  Level* levelAt(int index) {
    return index >= 0 && index < static_cast<int>(levels.size()) ? &levels[index] : nullptr;
  }
  int findById(int32_t id) const;

  bool unlockAllLevelForTest = false;  // treat every level as won
  std::vector<Level> levels;
  int currentLevel = -1;  // position in `levels`, -1 for none
  int lastProcessingLevel = -1;
};

void registerLevelComponents(engine::Registry& registry);

}  // namespace Kaveli::Quarn
