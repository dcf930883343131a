/*
 * Connects a stage to its level and starts it. onCreate finds the LevelController on the direct
 * parent and joins its list, so a stage placed deeper in the tree would stay unattached.
 * OnStartStage begins the clip and reports progress, and OnShowItemButtonEndIntro later hands the
 * items to the choice popup.
 */
#include "game/play/StageControler.h"

#include "game/analytics/GameAnalytics.h"
#include "game/core/GameManager.h"
#include "game/play/ChooseStagePopup.h"
#include "game/play/GamePlayController.h"
#include "game/play/LevelController.h"
#include "game/ui/Menu.h"

namespace Kaveli::Quarn {

using Analytics::GameAnalytics;

void StageControler::describe(engine::TypeBuilder<StageControler>& t) {
  t.field("id", &StageControler::id)
      .field("timeDelay", &StageControler::timeDelay)
      .field("lstChooseItem", &StageControler::lstChooseItem)
      .field("eventStartClip", &StageControler::eventStartClip)
      .runtime("levelController", &StageControler::levelController);
  t.op("OnStartStage", &StageControler::OnStartStage)
      .op("OnShowItemButtonEndIntro", &StageControler::OnShowItemButtonEndIntro);
}

void StageControler::onCreate() {
  if (engine::Object* parent = object().parent()) levelController = parent->getComponent<LevelController>();
  if (LevelController* level = levelController.get()) level->lstStageController.emplace_back(this);
  // Each clip gets its item's index as id, so the order of lstChooseItem decides the ids.
  for (size_t i = 0; i < lstChooseItem.size(); ++i)
    if (ClipController* clip = lstChooseItem[i].clipControl.get()) clip->id = static_cast<int32_t>(i);
}

void StageControler::OnStartStage() {
  // A stage without a start callback is not started at all: currentStage keeps its value and
  // nothing is logged.
  if (eventStartClip.empty()) return;
  eventStartClip.invoke();
  if (LevelController* level = levelController.get()) level->currentStage = id;
  GameManager* gm = GameManager::instance.get();
  if (!gm) return;
  const LevelData& d = gm->levelDataNormal;
  if (gm->currentState == GameState::GamePlay) {
    // Analytics counts from one: Current 3 and stage id 0 are logged as level 4, stage 1.
    GameAnalytics::LogNextStage(true, d.Current + 1, id + 1);
  } else {
    GamePlayController* play = GamePlayController::instance.get();
    GameAnalytics::LogNextStage(false, play ? play->CurrentPremiumLevelId() : 0, id + 1);
  }
  // Replays of won levels are left out. With LastWin 4, Current 5 passes the test and Current 3
  // does not.
  if (d.LastWin < d.Current) GameAnalytics::SetUpLastStage(d.Current + 1, id + 1);
}

void StageControler::OnShowItemButtonEndIntro() {
  Menu* m = Menu::instance.get();
  if (ChooseStagePopup* popup = m ? m->selectStagePopup.get() : nullptr)
    popup->OnInitListItemButton(lstChooseItem);
}

}  // namespace Kaveli::Quarn
