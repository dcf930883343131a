/*
 * Fills two rows from the slots saved in GameManager: one item per slot, and the choices of one
 * slot found by its id. OnOpen picks the tutorial or the normal layout, builds both rows, tells
 * the menu, then slides and fades the panel in. A row is rebuilt from nothing: its handle list is
 * emptied, its old children are destroyed, new items are made from the template. OnClose fades the
 * popup and leaves the hiding to the base class when the fade ends.
 */
#include "game/room/RoomPopup.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "game/core/Events.h"
#include "game/core/GameManager.h"
#include "game/core/SectionSettings.h"
#include "game/room/ItemRoomObject.h"
#include "game/room/ItemRoomValue.h"
#include "game/room/RoomMainController.h"
#include "game/ui/Menu.h"
#include "game/ui/PopupFx.h"

namespace Kaveli::Quarn {

namespace fx = PopupFx;

namespace {

// The result points into the saved room itself, so use it at once: adding or removing slots there
// could leave it dangling. It is null without a game manager or when no slot has the id; the first
// match wins.
const RoomObject* findSlot(int32_t idObj) {
  const auto* gm = GameManager::instance.get();
  if (!gm) return nullptr;
  for (const RoomObject& slot : gm->room.roomObjects)
    if (slot.IdObj == idObj) return &slot;
  return nullptr;
}

// Worked out afresh at each call, from the tutorial flags and the furthest win. With LastWin at 3
// the popup opens in its normal layout even while step two is still running.
bool tutorialLayout() {
  const auto* gm = GameManager::instance.get();
  return RoomPopup::IsTutorialStep2Running() && gm &&
         gm->levelDataNormal.LastWin == RoomPopup::TUTORIAL_LAST_WIN;
}

}  // namespace

void RoomPopup::describe(engine::TypeBuilder<RoomPopup>& t) {
  t.base<Popup>();
  t.field("ContentGO", &RoomPopup::ContentGO)
      .field("GoContentObj", &RoomPopup::GoContentObj)
      .field("goContentValue", &RoomPopup::goContentValue)
      .field("itemValue", &RoomPopup::itemValue)
      .field("itemObj", &RoomPopup::itemObj)
      .field("IDDefauldObj", &RoomPopup::IDDefauldObj);
  // Refilled by the two row builders, so these are registered apart from the fields set in the
  // scene.
  t.runtime("ListitemRoomObjects", &RoomPopup::ListitemRoomObjects)
      .runtime("ListitemRoomValues", &RoomPopup::ListitemRoomValues);
  t.op("OnButtonClose", &RoomPopup::OnButtonClose)
      .op("LoadItemObj", &RoomPopup::LoadItemObj)
      .op("LoadItemValue", &RoomPopup::LoadItemValue);
}

bool RoomPopup::IsTutorialStep2Running() {
  return !SectionSettings::HasTutorialDecor() && SectionSettings::HasTutorialDecorStep2();
}

// Undoes the AddListener of OnOpen, so a disabled popup no longer answers the tutorial signal.
void RoomPopup::onDisable() {
  Signals::Get<OnActionDecorTutorialStep2>().RemoveListener<&RoomPopup::OnShowTutorial>(this);
}

void RoomPopup::OnOpen() {
  Popup::OnOpen();
  // Once per opening: opened again while shown, the tutorial must still start the room's action only once.
  Signals::Get<OnActionDecorTutorialStep2>().RemoveListener<&RoomPopup::OnShowTutorial>(this);
  Signals::Get<OnActionDecorTutorialStep2>().AddListener<&RoomPopup::OnShowTutorial>(this);

  if (tutorialLayout()) {
    // The choices are asked for by slot id (3) but the mark is set by position (2, the third
    // item), so both constants must change together if the saved slots are reordered.
    LoadItemValue(TUTORIAL_OBJ);
    BuildSlotItems(TUTORIAL_SLOT_INDEX, false);
  } else {
    LoadItemObj();
    // LoadItemObj marks item 0 whatever its id, so the first saved slot has to be the one
    // IDDefauldObj names for the two rows to agree.
    LoadItemValue(IDDefauldObj);
  }

  if (Menu* menu = Menu::instance.get()) menu->OnShowRoom();
  if (auto* canvas = object().getComponent<engine::ui::Canvas>()) canvas->sortingOrder = SORTING_ORDER;

  auto& tw = fx::Tweens(*this);
  if (engine::Object* panel = ContentGO.get()) {
    fx::SetScale(panel, 1);
    fx::SetAlpha(panel, 0);
    engine::Handle<RoomPopup> self(this);
    // Two steps: while still transparent the panel goes to -1618 in 0.01 s, and only then rises to
    // -590 in 0.35 s as it fades in. Starting the rise in the callback makes it begin from the low
    // position. The handle covers a popup destroyed in between.
    tw.moveLocalY(panel, -1618, 0.01f).onComplete([self] {
      RoomPopup* popup = self.get();
      engine::Object* p = popup ? popup->ContentGO.get() : nullptr;
      if (!p) return;
      auto& t = fx::Tweens(*popup);
      t.moveLocalY(p, -590, 0.35f);
      fx::FadeTo(t, p, 1, 0.35f);
    });
  }
  fx::FadeTo(tw, &object(), 1, 0.35f);
}

void RoomPopup::ClearChildren(engine::Object* parent) {
  if (!parent) return;
  // Hidden at once, so that neither the layout nor a tap meets them before they are gone.
  for (size_t i = parent->childCount(); i-- > 0;) {
    // Counting down keeps the indices still to visit valid even if a destroyed child leaves the
    // list at once.
    engine::Object* child = parent->child(i);
    child->setActive(false);
    child->destroy();
  }
}

void RoomPopup::LoadItemObj() {
  BuildSlotItems(0, true);
}

void RoomPopup::BuildSlotItems(size_t markedIndex, bool interactable) {
  // Emptied before the old items are destroyed and before the game manager is checked, so without
  // one both the list and the row end up empty.
  ListitemRoomObjects.clear();
  ClearChildren(GoContentObj.get());
  const auto* gm = GameManager::instance.get();
  if (!gm) return;
  engine::Handle<RoomPopup> self(this);
  for (const RoomObject& slot : gm->room.roomObjects) {
    engine::Object* o = scene()->instantiate(std::string_view(itemObj), GoContentObj.get());
    auto* item = o ? o->getComponent<ItemRoomObject>() : nullptr;
    // A broken template costs only its own item: it is logged, the half-made object is destroyed
    // and the loop goes on.
    if (!item) {
      engine().log().write("ERROR: slot item template '" + itemObj + "' has no ItemRoomObject");
      if (o) o->destroy();
      continue;
    }
    item->roomPopup = self;
    item->roomObject.IdObj = slot.IdObj;
    item->roomObject.IdValue = slot.IdValue;
    item->roomObject.ListValue = slot.ListValue;
    item->LoadImage();
    // Items start unmarked; the single mark is set after the loop.
    item->CheckObj(false);
    fx::SetInteractable(o, interactable);
    ListitemRoomObjects.emplace_back(item);
  }
  // The index counts items built, not saved slots, so a skipped item shifts it. Past the end
  // nothing is marked: with two items, index 2 marks none.
  if (markedIndex < ListitemRoomObjects.size())
    if (ItemRoomObject* marked = ListitemRoomObjects[markedIndex].get()) marked->CheckObj(true);
}

void RoomPopup::SetSlotButtonsInteractable(bool interactable) {
  for (auto& h : ListitemRoomObjects)
    if (ItemRoomObject* item = h.get()) fx::SetInteractable(&item->object(), interactable);
}

// Creates the item, gives it its data and lists it, but does not load its look: the caller must
// still call LoadData or LoadItem99. Null means the template was unusable and nothing was added.
ItemRoomValue* RoomPopup::NewValueItem(const RoomObject& slot, const RoomValue& value) {
  engine::Object* o = scene()->instantiate(std::string_view(itemValue), goContentValue.get());
  auto* item = o ? o->getComponent<ItemRoomValue>() : nullptr;
  if (!item) {
    engine().log().write("ERROR: choice item template '" + itemValue + "' has no ItemRoomValue");
    if (o) o->destroy();
    return nullptr;
  }
  item->roomPopup = this;
  item->roomValue = value;
  item->currentIdObj = slot.IdObj;
  ListitemRoomValues.emplace_back(item);
  return item;
}

// The old choices go first, so an unknown id leaves the row empty rather than showing another
// slot's choices.
void RoomPopup::LoadItemValue(int32_t idObj) {
  ListitemRoomValues.clear();
  ClearChildren(goContentValue.get());
  const RoomObject* slot = findSlot(idObj);
  if (!slot) return;

  // A slot without a free choice can still be left empty: its first item takes the decor away.
  if (!RoomObject{}.CheckHaveDefaultValue(idObj)) {
    // Value 0 is made up here and is not in the saved list. It is active and of the Default price
    // type, like a free choice.
    RoomValue empty;
    empty.idValue = 0;
    empty.isActive = true;
    empty.typePriceRoom = TypePriceRoom::Default;
    if (ItemRoomValue* item = NewValueItem(*slot, empty)) item->LoadData();
  }

  // Pointers are sorted so that the saved list keeps its own order: ids 3, 1, 2 are shown as 1, 2,
  // 3, and equal ids stay in saved order.
  std::vector<const RoomValue*> choices;
  choices.reserve(slot->ListValue.size());
  for (const RoomValue& v : slot->ListValue) choices.push_back(&v);
  std::stable_sort(choices.begin(), choices.end(),
                   [](const RoomValue* a, const RoomValue* b) { return a->idValue < b->idValue; });
  const bool tutorial = tutorialLayout();
  for (const RoomValue* v : choices) {
    RoomValue shown;
    shown.idValue = v->idValue;
    shown.typePriceRoom = v->typePriceRoom;
    // A Default choice is shown as active even if its saved flag is false. Only the copy changes,
    // not the save.
    shown.isActive = v->typePriceRoom == TypePriceRoom::Default || v->isActive;
    ItemRoomValue* item = NewValueItem(*slot, shown);
    if (!item) continue;
    if (tutorial && v->idValue == ItemRoomValue::TUTORIAL_VALUE)
      item->LoadItem99();
    else
      item->LoadData();
  }
}

// Reaches the room through the menu at the moment of the signal, since the menu may have built a
// new one; without a menu or a room nothing happens.
void RoomPopup::OnShowTutorial() {
  Menu* menu = Menu::instance.get();
  if (RoomMainController* room = menu ? menu->roomMainController.get() : nullptr)
    room->OnActionTutorialDecor();
}

// Ignored while the tutorial layout holds. Otherwise the menu and the room are switched back at
// once, while the popup is still fading out.
void RoomPopup::OnButtonClose() {
  if (tutorialLayout()) return;
  OnClose();
  Menu* menu = Menu::instance.get();
  if (!menu) return;
  menu->OnShowMain();
  if (RoomMainController* room = menu->roomMainController.get()) room->OnHideUIRoom();
}

// The callback names Popup::OnClose explicitly: a plain OnClose would come back here and start
// another fade. When no fade could be made, the base close runs at once, so the popup cannot stay
// open for want of a callback.
void RoomPopup::OnClose() {
  engine::Handle<RoomPopup> self(this);
  if (engine::Tween fade = fx::FadeTo(fx::Tweens(*this), &object(), 0, 0.25f))
    fade.onComplete([self] {
      if (RoomPopup* p = self.get()) p->Popup::OnClose();
    });
  else
    Popup::OnClose();
}

}  // namespace Kaveli::Quarn
