/*
 * Gathers the level-play component types into one registration call. LevelManager has no line of
 * its own in the list, because it is added through registerLevelComponents, which is defined
 * beside that class.
 */
#include "game/play/PlayTypes.h"

#include "game/play/ActionController.h"
#include "game/play/ActionLoopController.h"
#include "game/play/ChooseStagePopup.h"
#include "game/play/ClipController.h"
#include "game/play/GamePlayController.h"
#include "game/play/ItemChooseButton.h"
#include "game/play/KaveliCharacterController.h"
#include "game/play/LevelController.h"
#include "game/play/LevelManager.h"
#include "game/play/ProcessBarItem.h"
#include "game/play/StageControler.h"

namespace Kaveli::Quarn {

// A new level-play component needs its header included above and its own add line here.
void registerPlayComponents(engine::Registry& registry) {
  registerLevelComponents(registry);
  registry.add<GamePlayController>();
  registry.add<LevelController>();
  registry.add<StageControler>();
  registry.add<ClipController>();
  registry.add<ActionController>();
  registry.add<ActionLoopController>();
  registry.add<KaveliCharacterController>();
  registry.add<BackGroundController>();
  registry.add<ChooseStagePopup>();
  registry.add<ItemChooseButton>();
  registry.add<ProcessBarItem>();
}

}  // namespace Kaveli::Quarn
