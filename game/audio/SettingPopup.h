#pragma once
// The settings popup: the player switches sound effects and music on or off. Each switch is saved at once and
// told to the sound controller; the menu's own sound and music toggles change the same saved switches, so the
// popup reads them afresh at every opening.

#include "engine/core/Core.h"
#include "engine/tween/Tween.h"
#include "game/ui/Popup.h"

namespace Kaveli::Quarn {

class SettingPopup : public Popup {
  QUARN_COMPONENT(SettingPopup)
 public:
  // ---- set in the scene ----
  engine::Handle<engine::Object> soundEnableObj;  // the sound toggle's "on" marker
  engine::Handle<engine::Object> musicEnableObj;  // the music toggle's "on" marker
  engine::Handle<engine::Object> content;         // the panel (with a canvas group), popped in and out

  // ---- run time ----
  bool isShow = false;  // from the start of opening until the closing fade has ended

  // The coin counter's canvas order while the popup is open (under the dimming) and after.
  static constexpr int COIN_ORDER_OPEN = 2;
  static constexpr int COIN_ORDER_CLOSED = 5;

  static void describe(engine::TypeBuilder<SettingPopup>& t);

  void OnOpen() override;
  void OnClose() override;
  void OnSoundButtonClick();
  void OnMusicButtonClick();

 private:
  static void SetCoinOrder(int order);
  engine::Tween closing;  // the closing fade, whose end hides the popup
};

}  // namespace Kaveli::Quarn
