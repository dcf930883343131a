#pragma once
// The room popup, where the player decorates the room: an upper row with one item per saved slot and a lower
// row with the choices of the selected slot. It slides up from the bottom while the room's camera moves down,
// so the room stays in view above it.
//
// It also carries the decor tutorial's second step: the first opening after the tutorial gift lists the lamp
// slot with the tutorial choice under a pointing hand; the slot row does not react and the popup cannot be
// closed until the player taps that choice.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "game/core/SavedRecords.h"
#include "game/ui/Popup.h"

namespace Kaveli::Quarn {

class ItemRoomObject;
class ItemRoomValue;

class RoomPopup : public Popup {
  QUARN_COMPONENT(RoomPopup)
 public:
  static constexpr int SORTING_ORDER = 6;
  static constexpr int32_t TUTORIAL_OBJ = 3;       // the slot the tutorial shows
  static constexpr int32_t TUTORIAL_LAST_WIN = 2;  // the tutorial layout: the third level is the furthest won
  static constexpr size_t TUTORIAL_SLOT_INDEX = 2;  // its item in the slot row

  // ---- set in the scene ----
  engine::Handle<engine::Object> ContentGO;       // the sliding panel, with a canvas group
  engine::Handle<engine::Object> GoContentObj;    // where the slot items go
  engine::Handle<engine::Object> goContentValue;  // where the choice items go
  std::string itemValue;                          // template of a choice item (an ItemRoomValue)
  std::string itemObj;                            // template of a slot item (an ItemRoomObject, a button)
  int32_t IDDefauldObj = 1;                       // the slot shown at opening

  // ---- run time ----
  std::vector<engine::Handle<ItemRoomObject>> ListitemRoomObjects;
  std::vector<engine::Handle<ItemRoomValue>> ListitemRoomValues;

  static void describe(engine::TypeBuilder<RoomPopup>& t);
  void onDisable() override;

  void OnOpen() override;
  void OnClose() override;
  void OnButtonClose();
  void LoadItemObj();
  void LoadItemValue(int32_t idObj);

  // The decor tutorial's second step: the tutorial gift was taken and its choice not yet placed.
  static bool IsTutorialStep2Running();
  // Every slot item reacts to taps again (the tutorial is over).
  void SetSlotButtonsInteractable(bool interactable);

 private:
  void OnShowTutorial();
  void BuildSlotItems(size_t markedIndex, bool interactable);
  ItemRoomValue* NewValueItem(const RoomObject& slot, const RoomValue& value);
  static void ClearChildren(engine::Object* parent);
};

}  // namespace Kaveli::Quarn
