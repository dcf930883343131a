/*
 * Runs the home room: it keeps one decor sprite per slot in step with the saved room, moves the
 * camera for the room's interface and plays the character's idle actions. Setup waits a moment
 * after the start, then begins the repeated actions and loads the decor. Both decor loads go the
 * same way: find the owned choice a slot shows, find or create its RoomDecorGo in listDecorGO,
 * fill in its fields and let it draw itself.
 */
#include "game/room/RoomMainController.h"

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundController.h"
#include "game/core/GameManager.h"
#include "game/core/TaskUtil.h"
#include "game/room/RoomDecorGo.h"

namespace Kaveli::Quarn {

void RoomMainController::describe(engine::TypeBuilder<RoomMainController>& t) {
  t.field("cameraGO", &RoomMainController::cameraGO);
  t.field("ParentItem", &RoomMainController::ParentItem);
  t.field("itemDecor", &RoomMainController::itemDecor);
  t.field("listDecorGO", &RoomMainController::listDecorGO);
  t.field("characterGO", &RoomMainController::characterGO);
  t.field("textMeshDayLeft", &RoomMainController::textMeshDayLeft);
  t.field("eventFadeCharacter", &RoomMainController::eventFadeCharacter);
  t.field("lstEvent", &RoomMainController::lstEvent);
  t.runtime("currentaction", &RoomMainController::currentaction);
  t.op("LoadDecorFirst", &RoomMainController::LoadDecorFirst);
  t.op("LoadDecor", &RoomMainController::LoadDecor);
  t.op("ClearDecor", &RoomMainController::ClearDecor);
  t.op("OnShowUIRoom", &RoomMainController::OnShowUIRoom);
  t.op("OnHideUIRoom", &RoomMainController::OnHideUIRoom);
  t.op("OnActionTutorialDecor", &RoomMainController::OnActionTutorialDecor);
  t.op("CallAction", &RoomMainController::CallAction);
}

// Counts down from 10 to 1 and starts again: 0 gives 10, 7 gives 3, 9 gives 1 and 10 gives 10.
int32_t RoomMainController::DaysLeft(int32_t current) {
  return 10 - current % 10;
}

void RoomMainController::onStart() {
  // The scheduled call gets a handle and not this, since the controller may be destroyed before
  // the delay is over.
  engine::Handle<RoomMainController> self(this);
  TaskUtil::Schedule(
      *this,
      [self] {
        if (auto* r = self.get()) r->SetUp();
      },
      0.01f);
}

void RoomMainController::SetUp() {
  const auto* gm = GameManager::instance.get();
  if (auto* camera = cameraGO ? cameraGO->getComponent<engine::Camera>() : nullptr)
    if (gm) camera->orthographicSize = gm->GetMainCameraOrthoSize();
  if (auto* text = textMeshDayLeft.get())
    text->setText(std::to_string(DaysLeft(gm ? gm->levelDataNormal.Current : 0)));
  // The repeat fires first after a whole interval, so this call gives the character something to
  // do at once.
  CallAction();
  invokeRepeating("CallAction", ACTION_INTERVAL, ACTION_INTERVAL);
  if (auto* cam = cameraGO.get()) storedTweener = engine::tweens(engine()).moveY(cam, 0, 0.01f);
  LoadDecorFirst();
}

// The camera and the character are objects of their own, so their tweens are ended here by hand.
void RoomMainController::onDestroy() {
  storedTweener.kill();
  cancelInvoke();
  if (auto* c = characterGO.get()) engine::tweens(engine()).kill(c);
}

// Collects the allowed indices into lstEvent and draws one. Index 5 is there from the start, so
// the list is never empty. The loop ends at a filled slot 6, so slot 3 counts only if it stands
// before that one. With slot 3 filled, then slot 6, and LastWin 4, the list is 5, 0, 2, 3, 4, 1.
int32_t RoomMainController::ReturnIdAction() const {
  std::vector<int32_t>& candidates =
      candidates_;  // kept between calls: an idle action every 10 s allocates nothing
  candidates.assign(1, 5);
  const auto* gm = GameManager::instance.get();
  if (gm) {
    for (const RoomObject& slot : gm->room.roomObjects) {
      if (slot.IdObj == 6 && slot.IdValue != 0) {
        candidates.insert(candidates.end(), {2, 3, 4});
        break;
      }
      if (slot.IdObj == 3 && slot.IdValue != 0) candidates.push_back(0);
    }
    if (gm->levelDataNormal.LastWin > 3) candidates.push_back(1);
  }
  return candidates[static_cast<size_t>(engine().random().range(0, static_cast<int>(candidates.size())))];
}

void RoomMainController::CallAction() {
  const int32_t id = ReturnIdAction();
  if (id >= 0 && id < static_cast<int32_t>(lstEvent.size()))
    lstEvent[static_cast<size_t>(id)].invoke();
  else
    engine().log().write("ERROR: RoomMainController has no idle action " + std::to_string(id) + " on '" +
                         object().path() + "'");
  // The fade plays only when the action changes; drawing the same one again runs its event without
  // it.
  if (id != currentaction) {
    eventFadeCharacter.invoke();
    currentaction = id;
  }
}

void RoomMainController::OnActionTutorialDecor() {
  engine::Handle<RoomMainController> self(this);
  TaskUtil::Schedule(
      *this,
      [self] {
        auto* r = self.get();
        if (!r) return;
        // The repeat is stopped first, otherwise the next idle action would replace the
        // tutorial's, which is entry 0 of lstEvent.
        r->cancelInvoke("CallAction");
        r->eventFadeCharacter.invoke();
        if (!r->lstEvent.empty()) r->lstEvent.front().invoke();
      },
      1.0f);
}

void RoomMainController::OnShowUIRoom() {
  // The target is a height and not a distance, so OnHideUIRoom gets back with 0.
  if (auto* cam = cameraGO.get()) storedTweener = engine::tweens(engine()).moveY(cam, -4, 0.5f);
}

void RoomMainController::OnHideUIRoom() {
  if (auto* cam = cameraGO.get()) storedTweener = engine::tweens(engine()).moveY(cam, 0, 0.25f);
}

// Adds the new decor to listDecorGO, so it must not be called while that list is being walked. A
// template without RoomDecorGo is destroyed again, or an empty object would stay in the room.
RoomDecorGo* RoomMainController::NewDecor(int32_t id) {
  engine::Object* o = scene()->instantiate(std::string_view(itemDecor), ParentItem.get());
  if (!o) return nullptr;
  auto* decor = o->getComponent<RoomDecorGo>();
  if (!decor) {
    engine().log().write("ERROR: decor template '" + itemDecor + "' has no RoomDecorGo");
    o->destroy();
    return nullptr;
  }
  decor->ID = id;
  listDecorGO.emplace_back(decor);
  return decor;
}

namespace {
// The choice the slot shows, if the player owns it.
const RoomValue* shownOwnedChoice(const RoomObject& slot) {
  // Null also covers a slot whose selected value is in the list but not owned.
  for (const RoomValue& v : slot.ListValue)
    if (v.isActive && v.idValue == slot.IdValue) return &v;
  return nullptr;
}

// Only fills the fields; nothing changes on screen until Load or LoadImageNew runs.
void applyChoice(RoomDecorGo& decor, const RoomObject& slot, const RoomValue& v) {
  decor.localPotision = v.ReturnPotision(slot.IdObj, v.idValue);
  decor.newValue = v.ReturnSpriteObjRoom(slot.IdObj, v.idValue);
  decor.orderLayer = v.ReturnOrrderLayout(slot.IdObj, v.idValue);
}
}  // namespace

void RoomMainController::LoadDecorFirst() {
  if (auto* parent = ParentItem.get())
    for (auto& child : parent->children()) child->destroy();
  // What was just destroyed is no longer shown; a second load makes new decor objects for it.
  std::erase_if(listDecorGO,
                [](const engine::Handle<RoomDecorGo>& h) { return !h || h->object().destroyRequested(); });
  const auto* gm = GameManager::instance.get();
  if (!gm) return;
  for (const RoomObject& slot : gm->room.roomObjects) {
    const RoomValue* v = shownOwnedChoice(slot);
    if (!v) continue;
    // Decor that is not a child of ParentItem survives the clearing above and is reused here.
    // Every entry with the slot's id is updated, while LoadDecor takes just the first.
    bool found = false;
    for (auto& h : listDecorGO)
      if (auto* d = h.get(); d && d->ID == slot.IdObj) {
        applyChoice(*d, slot, *v);
        d->Load();
        found = true;
      }
    if (found) continue;
    if (auto* d = NewDecor(slot.IdObj)) {
      applyChoice(*d, slot, *v);
      d->Load();
    }
  }
}

void RoomMainController::LoadDecor(int32_t idObj) {
  const auto* gm = GameManager::instance.get();
  if (!gm) return;
  const RoomObject* slot = nullptr;
  for (const RoomObject& s : gm->room.roomObjects)
    if (s.IdObj == idObj) {
      slot = &s;
      break;
    }
  if (!slot) return;
  const RoomValue* v = shownOwnedChoice(*slot);
  if (!v) {
    // ClearDecor plays the sound itself when it removes something, so this path returns before the
    // call at the end.
    ClearDecor(idObj);
    return;
  }
  RoomDecorGo* decor = nullptr;
  for (auto& h : listDecorGO)
    if (auto* d = h.get(); d && d->ID == idObj) {
      decor = d;
      break;
    }
  if (!decor) decor = NewDecor(idObj);
  if (decor) {
    applyChoice(*decor, *slot, *v);
    decor->LoadImageNew();
  }
  PlayDecorSound();
}

void RoomMainController::ClearDecor(int32_t idobj) {
  for (auto it = listDecorGO.begin(); it != listDecorGO.end(); ++it) {
    auto* d = it->get();
    if (!d || d->ID != idobj) continue;
    d->object().destroy();
    // Erasing invalidates the iterator, so the loop must be left right after it. When no decor has
    // this id, nothing is removed and no sound plays.
    listDecorGO.erase(it);
    PlayDecorSound();
    return;
  }
}

void RoomMainController::PlayDecorSound() {
  if (auto* sound = SoundController::instance) sound->PlayRandomSfx(sound->DecorTransform, 1);
}

}  // namespace Kaveli::Quarn
