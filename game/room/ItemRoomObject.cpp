/*
 * Hands a tapped slot to the room popup and moves the selection mark: the popup lists the choices
 * for the slot's id, then the marks of the whole upper row are cleared and this one is set.
 */
#include "game/room/ItemRoomObject.h"

#include "engine/ui/Image.h"
#include "game/room/RoomPopup.h"

namespace Kaveli::Quarn {

void ItemRoomObject::describe(engine::TypeBuilder<ItemRoomObject>& t) {
  t.field("imageUI", &ItemRoomObject::imageUI).field("ImageCheck", &ItemRoomObject::ImageCheck);
  t.runtime("roomObject", &ItemRoomObject::roomObject).runtime("roomPopup", &ItemRoomObject::roomPopup);
  t.op("LoadImage", &ItemRoomObject::LoadImage)
      .op("OnItemRoomObjButtonClick", &ItemRoomObject::OnItemRoomObjButtonClick)
      .op("CheckObj", &ItemRoomObject::CheckObj);
}

void ItemRoomObject::LoadImage() {
  if (auto* image = imageUI.get()) {
    const SpriteAsset icon = roomObject.ReturnSpriteObjRoom(roomObject.IdObj);
    image->setSprite(icon.ptr, icon.path);
  }
}

void ItemRoomObject::OnItemRoomObjButtonClick() {
  RoomPopup* popup = roomPopup.get();
  if (!popup) return;
  popup->LoadItemValue(roomObject.IdObj);
  // The loop clears this item's mark too, so the mark has to be set after it and not before.
  for (auto& h : popup->ListitemRoomObjects)
    if (ItemRoomObject* item = h.get()) item->CheckObj(false);
  CheckObj(true);
}

void ItemRoomObject::CheckObj(bool value) {
  if (auto* mark = ImageCheck.get()) mark->setActive(value);
}

}  // namespace Kaveli::Quarn
