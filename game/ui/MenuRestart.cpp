// The menu's restart of the level on screen: the fade panel covers the screen, and 0.15 s later the normal
// or premium level being played is loaded again from its start.

#include "game/core/GameManager.h"
#include "game/core/TaskUtil.h"
#include "game/play/GamePlayController.h"
#include "game/ui/Menu.h"

namespace Kaveli::Quarn {

void Menu::RestartCurrentLevel() {
  FadeInPanel(1);
  TaskUtil::Schedule(
      *this,
      [this] {
        OnShowGame();
        if (auto* play = GamePlayController::instance.get()) {
          const auto* gm = GameManager::instance.get();
          if (gm && gm->currentState == GameState::GamePlayPremium)
            play->StartCurrentLevelPremium();
          else
            play->StartCurrentLevel();
        }
        FadeOutPanel();
      },
      0.15f);
}

}  // namespace Kaveli::Quarn
