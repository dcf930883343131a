#pragma once
// The gameplay controller loads and unloads level scenes under its level parent and decides what a win or a
// loss means: it opens the result popups and moves the saved progress (normal levels in the game manager's
// levelDataNormal, premium stories in the story's PremiumObj).

#include <cstdint>
#include <span>
#include <string>

#include "engine/core/Core.h"
#include "engine/reflect/EnumNames.h"
#include "game/core/SavedRecords.h"
#include "game/play/Level.h"

namespace Kaveli::Quarn {

class LevelController;

enum class GameStatus : int32_t { Playing = 0, Win = 1, Lose = 2 };
inline constexpr engine::EnumName<GameStatus> kGameStatusNames[] = {
    {"Playing", GameStatus::Playing}, {"Win", GameStatus::Win}, {"Lose", GameStatus::Lose}};
constexpr std::span<const engine::EnumName<GameStatus>> enumNames(GameStatus) {
  return kGameStatusNames;
}

class GamePlayController : public engine::Component {
  QUARN_COMPONENT(GamePlayController)
 public:
  static engine::Handle<GamePlayController> instance;

  GameStatus statusGame = GameStatus::Playing;
  // The premium story being played, an entry of the game manager's premium record; set by the premium screens
  // before they start a premium level.
  PremiumObj* currentPremium = nullptr;
  engine::Handle<LevelController> currentLevel;  // the level on screen

  static void describe(engine::TypeBuilder<GamePlayController>& t);
  void onStart() override;
  void onDestroy() override;

  void StartCurrentLevel();
  void StartCurrentLevelPremium();
  void SelectLevel(Level* level);
  void SelectLevelPremium(int32_t id);
  void OnNextLevel();
  // The fail popup continues the current stage.
  void OnLoadStageCurrent();

  // The premium level id at the current story's current index (0 without a story).
  int32_t CurrentPremiumLevelId() const;
  engine::Object* LevelParent() const { return transParentLevel.get(); }
  // A level scene is under the level parent and not on its way out.
  bool HasLevelOnScreen() const;

 private:
  // True when the level is on screen; otherwise the coming-soon popup is open instead.
  bool LoadLevel(Level* level);
  bool LoadLevelPremium(int32_t id);
  bool LoadLevelAt(const std::string& path, bool premium);
  void RemoveLevel();
  void NextLevelData(int32_t id);
  void NextLevelPremiumData(int32_t curIndex);
  void OnWin();
  void OnLose();
  void OpenCommingSoon();

  engine::Handle<engine::Object> transParentLevel;  // holds at most the one level on screen
};

}  // namespace Kaveli::Quarn
