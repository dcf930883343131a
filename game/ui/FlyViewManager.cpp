/*
 * Turns a gain into a burst of icons and carries each one through its flight. ShowEarnedCoins and
 * CollectInCenter lead to Collect, whose routine splits the amount and starts one IECollectOne per
 * icon. A landing goes to OnIconLanded, which reports the icon's share and keeps the icon for
 * reuse. listFlyObj holds the icons in flight: it decides when the optional panel slides and when
 * a burst's callback runs.
 */
#include "game/ui/FlyViewManager.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/core/Events.h"
#include "game/ui/Menu.h"
#include "game/ui/ObjFly.h"

namespace Kaveli::Quarn {

engine::Handle<FlyViewManager> FlyViewManager::instance;

void FlyViewManager::describe(engine::TypeBuilder<FlyViewManager>& t) {
  t.field("coinFlyObj", &FlyViewManager::coinFlyObj);
  t.field("hintFlyObj", &FlyViewManager::hintFlyObj);
  t.field("storeTimeShow", &FlyViewManager::storeTimeShow);
  t.field("storeSth", &FlyViewManager::storeSth);
  t.field("storeObjParent", &FlyViewManager::storeObjParent);
  t.runtime("targetTrans", &FlyViewManager::targetTrans);
  t.runtime("flyObjParent", &FlyViewManager::flyObjParent);
  t.runtime("listFlyObj", &FlyViewManager::listFlyObj);
}

void FlyViewManager::onCreate() {
  instance = this;
  EarnedCoinsView::Register(this, this);
}

void FlyViewManager::onDestroy() {
  EarnedCoinsView::Unregister(this);
  // Cleared only if it still points here, so a manager created later keeps its place.
  if (instance.get() == this) instance = nullptr;
}

// The coins fly into the number they pulse on, and fly under the menu's interface root.
void FlyViewManager::ShowEarnedCoins(int32_t amount) {
  SetTargetTran(StoreSth() ? &StoreSth()->object() : nullptr);
  if (auto* menu = Menu::instance.get()) FlyObjParent(&menu->object());
  CollectInCenter(amount, ObjectFlyType::Coin, {});
}

// The icons start half a unit right of and above the main camera, on the plane z = 0: a camera at
// (2, 3) gives the world point (2.5, 3.5, 0). Without a main camera they start at the zero
// position.
void FlyViewManager::CollectInCenter(double n, ObjectFlyType type, Callback callBack) {
  if (n == 0) return;
  engine::Vec3 center{};
  if (auto* camera = engine::Camera::main(*scene())) {
    const engine::Vec3 p = camera->object().transform().position();
    center = camera->worldToScreen({p.x + 0.5f, p.y + 0.5f, 0});
  }
  Collect(n, center, type, std::move(callBack));
}

void FlyViewManager::Collect(double n, engine::Vec3 position, ObjectFlyType type, Callback callBack) {
  startRoutine(IECollectMore(n, position, type, std::move(callBack)), "FlyViewManager.IECollectMore");
}

int FlyViewManager::SplitAmount(double n, double* amounts, int* indices) {
  int count = 0;
  // 2.5 gives three icons of 1, as i runs through 0, 1 and 2. A negative amount gives none.
  if (n <= MAX_ICONS) {
    for (int i = 0; i < n && count < MAX_ICONS; ++i, ++count) {
      amounts[count] = 1;
      indices[count] = i;
    }
    return count;
  }
  // For 23 the floor is 2 and the remainder 3: nine icons carry 2 and the last one 5, which adds
  // up to 23.
  const double g1 = std::floor(n / MAX_ICONS);
  const double gl = n - MAX_ICONS * g1;
  for (int i = 1; i < MAX_ICONS; ++i, ++count) {
    amounts[count] = g1;
    indices[count] = i;
  }
  amounts[count] = g1 + gl;
  indices[count] = MAX_ICONS;
  return count + 1;
}

engine::Routine FlyViewManager::IECollectMore(double n, engine::Vec3 position, ObjectFlyType type,
                                              Callback callBack) {
  double amounts[MAX_ICONS];
  int indices[MAX_ICONS];
  const int count = SplitAmount(n, amounts, indices);
  for (int i = 0; i < count; ++i) {
    startRoutine(IECollectOne(amounts[i], position, indices[i], type), "FlyViewManager.IECollectOne");
    // No wait after the tenth icon of a large amount.
    if (n <= MAX_ICONS || i + 1 < count) co_await engine::seconds(ICON_DELAY);
  }
  // Every icon in flight counts, those of other bursts too; an icon destroyed on the way is no longer in
  // flight.
  co_await engine::until([this] {
    // Handles of destroyed icons are dropped here because such icons never reach RemoveFlyObj;
    // left in, they would hold the callback back forever.
    std::erase_if(listFlyObj, [](const engine::Handle<ObjFly>& h) { return !h; });
    return listFlyObj.empty();
  });
  callBack();
}

engine::Routine FlyViewManager::IECollectOne(double amount, engine::Vec3 position, int index,
                                             ObjectFlyType type) {
  ObjFly* icon = GenerateFlyObj(position, type);
  if (!icon) co_return;
  engine::Handle<ObjFly> handle(icon);
  auto& random = engine().random();
  const float r1 = random.range(-7.5f, 7.5f);
  const float r2 = random.range(-7.5f, 7.5f);
  // Each axis is scattered on its own by up to 187.5 (25 * 7.5) either way.
  icon->FlySlowDownTo(position + engine::Vec3{25 * r1, 25 * r2, 0}, 1);
  co_await engine::seconds(1);
  // The icon may have been destroyed during the second of waiting.
  if (!handle) co_return;
  engine::Handle<FlyViewManager> self(this);
  // The target is read only now, so one set during the scatter second still counts. The callback
  // holds handles, as the manager or the icon may be gone by the landing.
  handle->FlyTo(
      targetTrans.get(), 0.5f,
      [self, handle, amount, type] {
        if (auto* m = self.get()) m->OnIconLanded(handle, amount, type);
      },
      index);
}

void FlyViewManager::OnIconLanded(engine::Handle<ObjFly> icon, double amount, ObjectFlyType type) {
  // Comes before the icon is looked up, so the share is reported even if the icon is gone. The
  // cast drops any fraction, and hint icons report nothing.
  if (type == ObjectFlyType::Coin)
    Signals::Get<UserCoinChangedEvent>().Dispatch(static_cast<int32_t>(amount));
  ZoomIcon();
  if (auto* i = icon.get()) {
    // Taken out of the flight list before it is put away, so an idle icon is not counted as
    // flying.
    RemoveFlyObj(i);
    i->object().setActive(false);
    idleIcons_[type == ObjectFlyType::Coin ? 0 : 1].push_back(icon);
  }
}

ObjFly* FlyViewManager::GenerateFlyObj(engine::Vec3 position, ObjectFlyType type) {
  const std::string& path = type == ObjectFlyType::Coin ? coinFlyObj : hintFlyObj;
  auto& idle = idleIcons_[type == ObjectFlyType::Coin ? 0 : 1];
  ObjFly* icon = nullptr;
  // Takes idle icons from the back and throws away empty handles until a live one turns up; a new
  // icon is made only when none is left.
  while (!icon && !idle.empty()) {
    icon = idle.back().get();  // empty when the icon went with a screen
    idle.pop_back();
  }
  engine::Object* o = nullptr;
  if (icon) {
    o = &icon->object();
    o->setActive(true);
  } else {
    o = scene()->instantiate(std::string_view(path), &object());
    if (!o) return nullptr;
    icon = o->getComponent<ObjFly>();
    if (!icon) {
      engine().log().write("ERROR: fly icon '" + path + "' has no ObjFly");
      o->destroy();
      return nullptr;
    }
  }
  if (auto* parent = flyObjParent.get()) o->setParent(parent, true);
  auto& t = o->transform();
  t.setPosition(position);
  const engine::Vec3 local = t.localPosition();
  // Flattens the depth in the parent's space, which is why it follows setParent and setPosition.
  t.setLocalPosition({local.x, local.y, 0});
  t.setLocalScale({1, 1, 1});
  AddFlyObj(icon);
  return icon;
}

void FlyViewManager::AddFlyObj(ObjFly* icon) {
  listFlyObj.emplace_back(icon);
  auto* store = storeObjParent.get();
  // Only the icon that makes the list one long moves the panel. Its position is noted before the
  // move, for SlideStoreBack: from y = 100 it goes to 94.
  if (!store || listFlyObj.size() != 1) return;
  originalStoreParentPosition = store->transform().position();
  const engine::Vec3 p = originalStoreParentPosition;
  engine::tweens(engine()).move(store, {p.x, p.y - 6, p.z}, 0.25f);
}

void FlyViewManager::RemoveFlyObj(ObjFly* icon) {
  std::erase_if(listFlyObj, [icon](const engine::Handle<ObjFly>& h) { return h.sameTarget(icon); });
  if (storeObjParent && listFlyObj.empty()) startRoutine(SlideStoreBack(), "FlyViewManager.SlideStoreBack");
}

engine::Routine FlyViewManager::SlideStoreBack() {
  co_await engine::seconds(0.5);
  // Looked up again after the wait, since the panel may have gone in that half second.
  if (auto* store = storeObjParent.get())
    engine::tweens(engine()).move(store, originalStoreParentPosition, 0.25f);
}

void FlyViewManager::ZoomIcon() {
  auto* text = storeSth.get();
  if (!text) return;
  auto& tw = engine::tweens(engine());
  // Grows to 1.2 and shrinks back to 1, half a second in all.
  tw.sequence().append(tw.scale(&text->object(), 1.2f, 0.25f)).append(tw.scale(&text->object(), 1.0f, 0.25f));
}

}  // namespace Kaveli::Quarn
