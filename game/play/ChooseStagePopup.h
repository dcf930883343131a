#pragma once
// The stage choice popup: opens when a stage's intro clip ends, offers one button per item, lets the player
// pick exactly one, and closes itself a second after the picked item's clip has marked its button right or
// wrong. The main menu holds it in `selectStagePopup`.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "game/play/ChooseItem.h"
#include "game/ui/Popup.h"

namespace Kaveli::Quarn {

class ItemChooseButton;

class ChooseStagePopup : public Popup {
  QUARN_COMPONENT(ChooseStagePopup)
 public:
  std::string itemButton;  // the button template's resource path; its root carries an ItemChooseButton
  std::vector<engine::Handle<ItemChooseButton>> lstItemChoose;  // the buttons shown, in item order
  bool isShow = false;
  bool isClick = false;  // a button has been pressed since the popup opened

  static void describe(engine::TypeBuilder<ChooseStagePopup>& t);
  void onEnable() override;
  void onDisable() override;

  // Opens the popup with one button per item.
  void OnInitListItemButton(const std::vector<ChooseItem>& items);
  void OnClose() override;

  void OnChooseSuccessItem(int32_t clipId);
  void OnChooseFailItem(int32_t clipId);

 private:
  void Mark(int32_t clipId, bool success);
};

}  // namespace Kaveli::Quarn
