/*
 * Drives one item button of the stage choice popup. On start it clears its overlays and takes its
 * picture from chooseItem; a press claims the popup's shared isClick flag and starts the item's
 * clip. The marks are switched on separately, through OnChooseFail and OnChooseSuccess.
 */
#include "game/play/ItemChooseButton.h"

#include "game/play/ChooseStagePopup.h"

namespace Kaveli::Quarn {

namespace {
void show(const engine::Handle<engine::Object>& o, bool on) {
  if (engine::Object* obj = o.get()) obj->setActive(on);
}
}  // namespace

void ItemChooseButton::describe(engine::TypeBuilder<ItemChooseButton>& t) {
  t.runtime("ID", &ItemChooseButton::ID)
      .runtime("chooseItem", &ItemChooseButton::chooseItem)
      .runtime("currentPopup", &ItemChooseButton::currentPopup)
      .field("imageCurent", &ItemChooseButton::imageCurent)
      .field("maskBlur", &ItemChooseButton::maskBlur)
      .field("FailCollect", &ItemChooseButton::FailCollect)
      .field("SuccessCollect", &ItemChooseButton::SuccessCollect);
  t.op("OnButtonClick", &ItemChooseButton::OnButtonClick)
      .op("OnChooseFail", &ItemChooseButton::OnChooseFail)
      .op("OnChooseSuccess", &ItemChooseButton::OnChooseSuccess);
}

// chooseItem must be filled in before this runs, because the picture is read from it only here.
// The sprite is set before setNativeSize so that the size follows the new picture.
void ItemChooseButton::onStart() {
  show(maskBlur, false);
  show(FailCollect, false);
  show(SuccessCollect, false);
  if (engine::ui::Image* image = imageCurent.get()) {
    image->sprite = chooseItem.spriteItem;
    image->setNativeSize();
  }
}

void ItemChooseButton::OnButtonClick() {
  ChooseStagePopup* popup = currentPopup.get();
  if (!popup || popup->isClick) return;
  // The flag belongs to the popup, so the first press also blocks its other buttons. It is set
  // before the clip's callbacks run, which keeps a press arriving during them from starting a
  // second clip.
  popup->isClick = true;
  show(maskBlur, true);
  if (ClipController* clip = chooseItem.clipControl.get(); clip && !clip->eventStartCall.empty())
    clip->eventStartCall.invoke();
}

void ItemChooseButton::OnChooseFail() {
  show(FailCollect, true);
}

void ItemChooseButton::OnChooseSuccess() {
  show(SuccessCollect, true);
}

}  // namespace Kaveli::Quarn
