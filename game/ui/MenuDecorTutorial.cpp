// The menu's step into the decor tutorial, after the tutorial gift was taken.

#include "game/core/TaskUtil.h"
#include "game/room/RoomMainController.h"
#include "game/room/RoomPopup.h"
#include "game/ui/Menu.h"

namespace Kaveli::Quarn {

void Menu::OnShowChangeDecorTutorial() {
  TaskUtil::Schedule(
      *this,
      [this] {
        // The room popup carries the tutorial's second step. A scene without it goes on from the home view,
        // so the player is never left on a screen with nothing to press.
        RoomPopup* room = roomPopup.get();
        if (!room) {
          OnShowMain();
          return;
        }
        room->OnOpen();
        if (auto* controller = roomMainController.get()) controller->OnShowUIRoom();
      },
      0.5f);
}

}  // namespace Kaveli::Quarn
