#pragma once
// One stage of a level: an intro clip, then a choice of items whose clips pass or fail the stage.

#include <cstdint>
#include <vector>

#include "engine/core/Core.h"
#include "game/play/ChooseItem.h"

namespace Kaveli::Quarn {

class LevelController;

class StageControler : public engine::Component {
  QUARN_COMPONENT(StageControler)
 public:
  int32_t id = 0;       // 0 for the first stage; matched against currentStage and the progress-bar marks
  float timeDelay = 0;  // declared for designers, not read
  std::vector<ChooseItem> lstChooseItem;  // the offered items, in button order
  engine::CallbackList eventStartClip;    // how the stage begins: the intro clip's OnPlayClip
  engine::Handle<LevelController> levelController;

  static void describe(engine::TypeBuilder<StageControler>& t);
  void onCreate() override;

  void OnStartStage();
  // The intro clip ended: the stage choice popup offers the items.
  void OnShowItemButtonEndIntro();
};

}  // namespace Kaveli::Quarn
