/*
 * Builds the choice buttons when the popup opens and leads each result signal back to its button.
 * OnInitListItemButton replaces the old buttons and gives every new one its item, its index and a
 * link to this popup. While enabled, the popup listens for success and failure; both end in Mark,
 * which finds the button by ID and schedules the close.
 */
#include "game/play/ChooseStagePopup.h"

#include "engine/tween/Tween.h"
#include "game/core/Events.h"
#include "game/core/TaskUtil.h"
#include "game/play/ItemChooseButton.h"

namespace Kaveli::Quarn {

void ChooseStagePopup::describe(engine::TypeBuilder<ChooseStagePopup>& t) {
  t.base<Popup>();
  t.field("itemButton", &ChooseStagePopup::itemButton)
      .runtime("lstItemChoose", &ChooseStagePopup::lstItemChoose)
      .runtime("isShow", &ChooseStagePopup::isShow)
      .runtime("isClick", &ChooseStagePopup::isClick);
  t.op("OnClose", &ChooseStagePopup::OnClose)
      .op("OnChooseSuccessItem", &ChooseStagePopup::OnChooseSuccessItem)
      .op("OnChooseFailItem", &ChooseStagePopup::OnChooseFailItem);
}

void ChooseStagePopup::onEnable() {
  Signals::Get<ChooseSuccessItem>().AddListener<&ChooseStagePopup::OnChooseSuccessItem>(this);
  Signals::Get<ChooseFailItem>().AddListener<&ChooseStagePopup::OnChooseFailItem>(this);
}

void ChooseStagePopup::onDisable() {
  Signals::Get<ChooseSuccessItem>().RemoveListener<&ChooseStagePopup::OnChooseSuccessItem>(this);
  Signals::Get<ChooseFailItem>().RemoveListener<&ChooseStagePopup::OnChooseFailItem>(this);
}

void ChooseStagePopup::OnInitListItemButton(const std::vector<ChooseItem>& items) {
  Popup::OnOpen();
  engine::Object& self = object();
  // Starting from zero makes the popup grow to full size in half a second, with OutBack carrying
  // it slightly past 1 before it settles.
  self.transform().setLocalScale({0, 0, 0});
  engine::tweens(engine()).scale(&self, 1.0f, 0.5f).setEase(engine::Ease::OutBack);
  isShow = true;
  isClick = false;
  // Going from last to first keeps the remaining indices valid even if destroy takes a child out
  // at once.
  for (size_t i = self.childCount(); i-- > 0;) self.child(i)->destroy();
  lstItemChoose.clear();
  for (size_t i = 0; i < items.size(); ++i) {
    engine::Object* copy = scene()->instantiate(itemButton, &self);
    auto* button = copy ? copy->getComponent<ItemChooseButton>() : nullptr;
    if (!button) continue;
    button->chooseItem = items[i];
    // The ID is the item's index, not the button's place in lstItemChoose: if item 1 yields no
    // button, item 2 still has ID 2 and matches its clip's id.
    button->ID = static_cast<int32_t>(i);
    button->currentPopup = this;
    lstItemChoose.emplace_back(button);
  }
}

void ChooseStagePopup::OnClose() {
  Popup::OnClose();
  isShow = false;
}

void ChooseStagePopup::OnChooseSuccessItem(int32_t clipId) {
  Mark(clipId, true);
}

void ChooseStagePopup::OnChooseFailItem(int32_t clipId) {
  Mark(clipId, false);
}

void ChooseStagePopup::Mark(int32_t clipId, bool success) {
  for (auto& h : lstItemChoose)
    if (ItemChooseButton* b = h.get(); b && b->ID == clipId) {
      if (success)
        b->OnChooseSuccess();
      else
        b->OnChooseFail();
      break;
    }
  // The wait is the popup's own: hidden before it ends, the popup is not closed again.
  TaskUtil::Schedule(
      *this,
      [self = engine::Handle<ChooseStagePopup>(this)] {
        if (ChooseStagePopup* p = self.get()) p->OnClose();
      },
      1.0f);
}

}  // namespace Kaveli::Quarn
