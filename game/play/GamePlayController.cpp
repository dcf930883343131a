/*
 * Loads levels under transParentLevel and follows each one to its win or loss. The start, select
 * and next methods lead to LoadLevelAt, which clears the old level, creates the new one and sets
 * statusGame to Playing, or restores the state and opens the coming-soon popup. WinEvent and
 * LoseEvent arrive as signals: statusGame keeps a repeated one from counting twice, and
 * GameManager's currentState decides between normal and premium progress. OnLoadStageCurrent puts
 * a level back into play at its current stage.
 */
#include "game/play/GamePlayController.h"

#include <exception>
#include <set>

#include "game/check/LevelCheck.h"
#include "game/core/Events.h"
#include "game/core/GameManager.h"
#include "game/core/ObjTag.h"
#include "game/play/LevelController.h"
#include "game/play/LevelManager.h"
#include "game/play/StageControler.h"
#include "game/ui/CommingSoonPopup.h"
#include "game/ui/FailPopup.h"
#include "game/ui/Menu.h"
#include "game/ui/Popup.h"
#include "game/ui/WinPopup.h"
#include "game/ui/WinPremiumPopup.h"

namespace Kaveli::Quarn {

namespace {
// The chapter introductions a level may open with.
std::set<int32_t> IntroIds() {
  std::set<int32_t> ids;
  // Without a GameManager the set stays empty, and the level check runs with no known
  // introductions.
  if (const GameManager* gm = GameManager::instance.get())
    for (const IntroductionConfig& intro : gm->ListIntroConfig) ids.insert(intro.Id);
  return ids;
}
}  // namespace

engine::Handle<GamePlayController> GamePlayController::instance;

void GamePlayController::describe(engine::TypeBuilder<GamePlayController>& t) {
  t.runtime("statusGame", &GamePlayController::statusGame)
      .field("transParentLevel", &GamePlayController::transParentLevel)
      .runtime("currentLevel", &GamePlayController::currentLevel);
  t.op("StartCurrentLevel", &GamePlayController::StartCurrentLevel)
      .op("StartCurrentLevelPremium", &GamePlayController::StartCurrentLevelPremium)
      .op("SelectLevelPremium", &GamePlayController::SelectLevelPremium)
      .op("OnNextLevel", &GamePlayController::OnNextLevel)
      .op("OnLoadStageCurrent", &GamePlayController::OnLoadStageCurrent);
}

void GamePlayController::onStart() {
  if (!instance) instance = this;
  Signals::Get<WinEvent>().AddListener<&GamePlayController::OnWin>(this);
  Signals::Get<LoseEvent>().AddListener<&GamePlayController::OnLose>(this);
  Signals::Get<StartCurrentStageEvent>().AddListener<&GamePlayController::OnLoadStageCurrent>(this);
}

void GamePlayController::onDestroy() {
  Signals::Get<WinEvent>().RemoveListener<&GamePlayController::OnWin>(this);
  Signals::Get<LoseEvent>().RemoveListener<&GamePlayController::OnLose>(this);
  Signals::Get<StartCurrentStageEvent>().RemoveListener<&GamePlayController::OnLoadStageCurrent>(this);
  // Only the controller that holds the slot empties it, so destroying a second one leaves the
  // first reachable.
  if (instance.get() == this) instance.reset();
}

void GamePlayController::StartCurrentLevel() {
  LevelManager* lm = LevelManager::Instance(scene());
  GameManager* gm = GameManager::instance.get();
  if (!lm || !gm) return;
  // LevelManager must be brought to the saved position before GetCurrentLevel reads it. Unlike
  // SelectLevel and OnNextLevel, this method leaves currentState alone, and OnWin and OnLose go by
  // whatever it holds.
  lm->UpdateCurrentLevel(gm->levelDataNormal.Current);
  LoadLevel(lm->GetCurrentLevel());
}

void GamePlayController::StartCurrentLevelPremium() {
  LoadLevelPremium(CurrentPremiumLevelId());
}

void GamePlayController::SelectLevel(Level* level) {
  stopAllRoutines();
  GameManager* gm = GameManager::instance.get();
  LevelManager* lm = LevelManager::Instance(scene());
  if (!gm || !lm) return;
  // OnWin and OnLose choose their branch by this state, so it is set before the level can start
  // and end.
  gm->currentState = GameState::GamePlay;
  if (Menu* m = Menu::instance.get()) m->OnShowGame();
  // Current moves only to an id found in the manager's list. With an unknown id it stays put,
  // although the given level is still loaded.
  if (level)
    for (const Level& l : lm->Levels())
      if (l.id == level->id) gm->levelDataNormal.Current = l.id;  // written with the next win
  lm->UpdateCurrentLevel(gm->levelDataNormal.Current);
  LoadLevel(level);
}

void GamePlayController::SelectLevelPremium(int32_t id) {
  stopAllRoutines();
  if (GameManager* gm = GameManager::instance.get()) gm->currentState = GameState::GamePlayPremium;
  if (Menu* m = Menu::instance.get()) m->OnShowGame();
  LoadLevelPremium(id);
}

void GamePlayController::OnNextLevel() {
  LevelManager* lm = LevelManager::Instance(scene());
  GameManager* gm = GameManager::instance.get();
  if (!lm || !gm) return;
  lm->UpdateCurrentLevel(gm->levelDataNormal.Current);
  gm->currentState = GameState::GamePlay;
  LoadLevel(lm->GetCurrentLevel());
  if (Menu* m = Menu::instance.get()) m->OnShowGame();
}

bool GamePlayController::LoadLevel(Level* level) {
  // A null level still clears the screen before the popup opens, and statusGame keeps its value.
  if (!level) {
    RemoveLevel();
    OpenCommingSoon();
    return false;
  }
  // Normal ids count from 0 and template names from 1, so id 0 loads the path ending in 1. Premium
  // ids go into the path unchanged.
  return LoadLevelAt(ObjTag::PATHNORMAL + std::to_string(level->id + 1), false);
}

bool GamePlayController::LoadLevelPremium(int32_t id) {
  return LoadLevelAt(ObjTag::PATHPREMIUM + std::to_string(id), true);
}

bool GamePlayController::LoadLevelAt(const std::string& path, bool premium) {
  RemoveLevel();
  // A template that is missing or malformed counts as missing (the content error, with its file and JSON
  // path, is in the log); so does one whose root is no level, or a level that fails to start. Either way the
  // coming-soon popup shows instead, and the status and the saved progress stay as they were.
  // A level the content checker would report is not played either: it could leave the player waiting for
  // ever (a clip that never ends, a stage that never comes).
  engine::Object* level = LevelTemplateCanBePlayed(engine(), path, IntroIds())
                              ? scene()->instantiate(path, transParentLevel.get())
                              : nullptr;
  LevelController* controller = level ? level->getComponent<LevelController>() : nullptr;
  if (level && !controller)
    engine().log().write("ERROR: the level template '" + path + "' has no LevelController on its root");
  // These are kept for a failed start. The old level has already been told to go, so the restored
  // handle may no longer resolve, and code that uses currentLevel has to check it.
  const engine::Handle<LevelController> previousLevel = currentLevel;
  const GameStatus previousStatus = statusGame;
  bool started = false;
  if (controller) {
    try {
      // The level, the progress bar and the status are set before GameOn, so anything GameOn
      // triggers already sees a level in play. That is why an exception needs the undoing below.
      currentLevel = controller;
      if (premium)
        Signals::Get<ShowProgressBarPremium>().Dispatch(controller->countStageShowInLevel);
      else
        Signals::Get<ShowProcessBarEvent>().Dispatch(controller->countStageShowInLevel);
      statusGame = GameStatus::Playing;
      controller->GameOn();
      started = true;
    } catch (const std::exception& e) {
      engine().log().write("ERROR: the level '" + path + "' failed to start: " + e.what());
    }
  }
  if (started) return true;
  // Three failures meet here: no playable template, no LevelController on the root, or an
  // exception during the start. A level that was created is removed again.
  if (level) level->destroy();
  currentLevel = previousLevel;
  statusGame = previousStatus;
  OpenCommingSoon();
  return false;
}

void GamePlayController::OpenCommingSoon() {
  Menu* m = Menu::instance.get();
  if (Popup* popup = m ? m->commingSoonPopup.get() : nullptr) popup->OnOpen();
}

// A destroyed child can stay in the list for a while, so children already marked for destruction
// do not count. Right after RemoveLevel the answer is therefore false.
bool GamePlayController::HasLevelOnScreen() const {
  const engine::Object* parent = transParentLevel.get();
  if (!parent) return false;
  for (size_t i = 0; i < parent->childCount(); ++i)
    if (!parent->child(i)->destroyRequested()) return true;
  return false;
}

void GamePlayController::RemoveLevel() {
  engine::Object* parent = transParentLevel.get();
  if (!parent) return;
  // Every child goes, whatever it is, so nothing that must survive a level change may be placed
  // under transParentLevel.
  for (size_t i = parent->childCount(); i-- > 0;) parent->child(i)->destroy();
}

int32_t GamePlayController::CurrentPremiumLevelId() const {
  // CurrentIndex is a position in the story, which GetLevelId turns into the id used in the
  // template path. Without a story the id is 0.
  return currentPremium ? currentPremium->GetLevelId(currentPremium->CurrentIndex) : 0;
}

void GamePlayController::OnWin() {
  GameManager* gm = GameManager::instance.get();
  if (!gm) return;
  if (gm->currentState == GameState::GamePlay) {
    // Here only an earlier win blocks the event, while the premium branch accepts a win only in
    // the Playing state.
    if (statusGame == GameStatus::Win) return;
    statusGame = GameStatus::Win;
    LevelManager* lm = LevelManager::Instance(scene());
    // The win is credited to the level data LevelManager holds as current; currentLevel is the
    // level's object in the scene and is not used for progress.
    Level* level = lm ? lm->GetCurrentLevel() : nullptr;
    Menu* m = Menu::instance.get();
    if (WinPopup* win = m ? m->winPopup.get() : nullptr) {
      win->SetLevel(level);
      win->OnOpen();
    }
    if (level) {
      level->Win();
      NextLevelData(level->id);
    }
    Signals::Get<StopAnimationEvent>().Dispatch();
  } else if (gm->currentState == GameState::GamePlayPremium) {
    if (statusGame != GameStatus::Playing) return;
    statusGame = GameStatus::Win;
    // The premium win popup gets the story as it stands before this win (the level just won is the copy's
    // CurrentIndex); the saved story moves on only after it has opened.
    Menu* m = Menu::instance.get();
    if (WinPremiumPopup* win = m ? m->winPremiumPopup.get() : nullptr) {
      // Without a current story the popup receives a default PremiumObj. isComplete, which
      // NextLevelPremiumData may set, is not among the copied fields.
      PremiumObj copy;
      if (currentPremium) {
        copy.id = currentPremium->id;
        copy.LastWinIndex = currentPremium->LastWinIndex;
        copy.CurrentIndex = currentPremium->CurrentIndex;
        copy.ListLevel = currentPremium->ListLevel;
      }
      win->currentPremium = std::move(copy);
      win->OnOpen();
    }
    if (currentPremium) NextLevelPremiumData(currentPremium->CurrentIndex);
    Signals::Get<StopAnimationEvent>().Dispatch();
  }
}

void GamePlayController::OnLose() {
  GameManager* gm = GameManager::instance.get();
  if (!gm) return;
  // A repeated loss is ignored in both modes, so the fail count rises once per loss. Premium also
  // ignores a loss that comes after a win.
  const bool normal = gm->currentState == GameState::GamePlay && statusGame != GameStatus::Lose;
  const bool premium = gm->currentState == GameState::GamePlayPremium && statusGame == GameStatus::Playing;
  if (!normal && !premium) return;
  statusGame = GameStatus::Lose;
  gm->HandleUserFailCountChange();
  Menu* m = Menu::instance.get();
  if (FailPopup* fail = m ? m->failPopup.get() : nullptr) {
    LevelController* level = currentLevel.get();
    // Stages count from 0: losing in the first one opens the plain fail popup, losing in any later
    // one opens the version that offers to continue.
    if (level && level->currentStage > 0)
      fail->OnOpenContinue();
    else
      fail->OnOpen();
  }
  Signals::Get<StopAnimationEvent>().Dispatch();
}

void GamePlayController::OnLoadStageCurrent() {
  LevelController* level = currentLevel.get();
  StageControler* stage = level ? level->FindStage(level->currentStage) : nullptr;
  if (!stage) return;
  stage->OnStartStage();
  Signals::Get<ChangeProcessBarEvent>().Dispatch(ProcessBarItemType::Normal);
  // Going back to Playing is what allows the next loss, or a premium win, to be accepted. If the
  // stage is not found, nothing changes.
  statusGame = GameStatus::Playing;
}

void GamePlayController::NextLevelData(int32_t id) {
  GameManager* gm = GameManager::instance.get();
  LevelManager* lm = LevelManager::Instance(scene());
  if (!gm || !lm) return;
  LevelData& d = gm->levelDataNormal;
  // Ids are taken to be list positions counted from 0, so the highest valid Current is the list
  // size minus one.
  const int32_t last = static_cast<int32_t>(lm->Levels().size()) - 1;
  // LastWin only rises: replaying an earlier level does not lower it.
  if (id >= d.LastWin) d.LastWin = id;
  // With ten levels, winning at Current 4 and LastProcessing 4 moves both to 5. Winning a replay
  // at Current 2 with LastProcessing 4 moves only Current, to 3. At 9 and 9 neither branch applies
  // and both stay.
  if (d.Current == d.LastProcessing && d.Current < last) {
    ++d.Current;
    ++d.LastProcessing;
    lm->UpdateLastProcessingLevel(d.LastProcessing);
  } else if (d.Current < d.LastProcessing) {
    d.Current = std::min(d.Current + 1, last);
  }
  gm->SaveDataLevelNormal();
}

void GamePlayController::NextLevelPremiumData(int32_t curIndex) {
  GameManager* gm = GameManager::instance.get();
  if (!gm || !currentPremium) return;
  PremiumObj* story = nullptr;
  // The entry is looked up by id in GameManager's list, because progress is kept there and
  // currentPremium may be a different object.
  for (PremiumObj& p : gm->premium.ListPremium)
    if (p.id == currentPremium->id) {
      story = &p;
      break;
    }
  if (!story) return;
  const int32_t n = static_cast<int32_t>(story->ListLevel.size());
  if (curIndex >= story->LastWinIndex) story->LastWinIndex = curIndex;
  // With five levels, winning index 2 while the story stands at 2 moves it to 3. Winning index 1
  // while it stands at 3 leaves the story alone and brings currentPremium up to 3. Winning index 4
  // at 4 falls to the last branch, which keeps the index at 4 and marks the story complete.
  if (curIndex == story->CurrentIndex && story->CurrentIndex < n - 1) {
    ++story->CurrentIndex;
  } else if (curIndex < story->CurrentIndex && currentPremium->CurrentIndex < n - 1) {
    currentPremium->CurrentIndex = story->CurrentIndex;
  } else {
    story->CurrentIndex = std::min(currentPremium->CurrentIndex + 1, n - 1);
    story->isComplete = true;
  }
  gm->SavePremium();
}

}  // namespace Kaveli::Quarn
