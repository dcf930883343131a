/*
 * Starts a level and gives its stages a common place to meet. GameOn either invokes
 * eventStartCallStage directly or dispatches ShowIntroductionEvent; in the second case play waits
 * for OnStartStageThenShowIntro, which runs StartThenItroduction. The stages add themselves to
 * lstStageController when they are created, and FindStage searches that list by id.
 */
#include "game/play/LevelController.h"

#include "game/core/Events.h"
#include "game/core/GameManager.h"
#include "game/core/SectionSettings.h"
#include "game/core/TaskUtil.h"
#include "game/play/StageControler.h"
#include "game/ui/Menu.h"

namespace Kaveli::Quarn {

void LevelController::describe(engine::TypeBuilder<LevelController>& t) {
  t.field("cameraLevel", &LevelController::cameraLevel)
      .runtime("sizeCamera", &LevelController::sizeCamera)
      .runtime("lstStageController", &LevelController::lstStageController)
      .field("countStageShowInLevel", &LevelController::countStageShowInLevel)
      .field("currentStage", &LevelController::currentStage)
      .field("isHaveIntroduction", &LevelController::isHaveIntroduction)
      .field("idIntro", &LevelController::idIntro)
      .field("eventStartCallStage", &LevelController::eventStartCallStage);
  t.op("GameOn", &LevelController::GameOn).op("StartThenItroduction", &LevelController::StartThenItroduction);
}

void LevelController::onEnable() {
  Signals::Get<OnStartStageThenShowIntro>().AddListener<&LevelController::StartThenItroduction>(this);
}

void LevelController::onDestroy() {
  Signals::Get<OnStartStageThenShowIntro>().RemoveListener<&LevelController::StartThenItroduction>(this);
}

void LevelController::onStart() {
  // The camera takes the main camera's size once the game manager has sized it for this screen.
  TaskUtil::Schedule(
      *this,
      [self = engine::Handle<LevelController>(this)] {
        // The task runs 0.01 s later, when the level may already have been removed, so it goes
        // through a handle and gives up if that is empty.
        LevelController* l = self.get();
        if (!l || !GameManager::instance) return;
        if (engine::Camera* c = l->cameraLevel.get()) {
          c->orthographicSize = GameManager::instance->GetMainCameraOrthoSize();
          l->sizeCamera = c->orthographicSize;
        }
      },
      0.01f);
}

void LevelController::GameOn() {
  const bool restartedAfterFail = GameManager::instance && GameManager::instance->isFailRestartLevel;
  // A restart after a fail skips the introduction, even on a level that has one.
  if (!isHaveIntroduction || restartedAfterFail) {
    if (!eventStartCallStage.empty()) {
      // The tutorial flag is set only when there is a start callback to run, and before that
      // callback, so the first stage already sees it set.
      if (!SectionSettings::HasTutorial()) SectionSettings::HasTutorial(true);
      eventStartCallStage.invoke();
    }
    if (Menu* m = Menu::instance.get()) m->ShowBannerAd();
    return;
  }
  Signals::Get<ShowIntroductionEvent>().Dispatch(idIntro);
}

void LevelController::StartThenItroduction() {
  if (!eventStartCallStage.empty()) eventStartCallStage.invoke();
}

// Ids need not match list positions, since the list is in creation order. If two stages share an
// id, the first one created is returned.
StageControler* LevelController::FindStage(int32_t stageId) const {
  for (auto& s : lstStageController)
    if (StageControler* stage = s.get(); stage && stage->id == stageId) return stage;
  return nullptr;
}

}  // namespace Kaveli::Quarn
