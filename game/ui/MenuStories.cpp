// The menu's level list and premium buttons: the level select popup and the premium stories.

#include "game/core/Events.h"
#include "game/core/Signals.h"
#include "game/ui/LevelPopup.h"
#include "game/ui/Menu.h"
#include "game/ui/PremiumPopup.h"

namespace Kaveli::Quarn {

void Menu::OnLevelButtonClick() {
  if (isPlayingAnimShow) return;
  if (auto* popup = levelPopup.get()) popup->OnOpen();
}

void Menu::OnPremiumButtonClick() {
  if (isPlayingAnimShow) return;
  if (auto* popup = premiumPopup.get()) popup->OnOpen();
  IsShowNotifiPremium = false;
  Signals::Get<ShowNotifiPremiumAvalibleEvent>().Dispatch(false);
}

}  // namespace Kaveli::Quarn
