#pragma once
// One slot of the room popup's upper row: the slot's icon and the mark of the slot whose choices are shown.
// Tapping it lists that slot's choices in the lower row.

#include "engine/core/Core.h"
#include "game/core/SavedRecords.h"

namespace engine::ui {
class Image;
}

namespace Kaveli::Quarn {

class RoomPopup;

class ItemRoomObject : public engine::Component {
  QUARN_COMPONENT(ItemRoomObject)
 public:
  // ---- set in the item's template ----
  engine::Handle<engine::ui::Image> imageUI;  // the slot's icon
  engine::Handle<engine::Object> ImageCheck;  // the mark of the selected slot

  // ---- run time, given by the popup ----
  RoomObject roomObject;  // the saved slot's ids and choices at build time
  engine::Handle<RoomPopup> roomPopup;

  static void describe(engine::TypeBuilder<ItemRoomObject>& t);

  void LoadImage();
  void OnItemRoomObjButtonClick();
  void CheckObj(bool value);
};

}  // namespace Kaveli::Quarn
