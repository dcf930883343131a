#pragma once
// Coins flying to the counter. A gain bursts into up to ten icons near the middle of the screen; they
// scatter for a second and then each flies on a curve into the counter's number, which pulses as each one
// lands, and each landing tells the hub its share of the coins (the menu's counter rolls on it). Amounts
// above ten are folded into ten icons. An optional panel slides down a little while icons are in flight.

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "game/core/Callback.h"
#include "game/core/EarnedCoinsView.h"

namespace engine::ui {
class Text;
}

namespace Kaveli::Quarn {

class ObjFly;

enum class ObjectFlyType { Coin = 0, Hint = 1 };

class FlyViewManager : public engine::Component, public EarnedCoinsView {
  QUARN_COMPONENT(FlyViewManager)
 public:
  static constexpr int MAX_ICONS = 10;
  static constexpr float ICON_DELAY = 0.03f;  // seconds between icons of one burst

  static engine::Handle<FlyViewManager> instance;

  std::string coinFlyObj;  // icon templates (each carries an ObjFly)
  std::string hintFlyObj;
  float storeTimeShow = 0;
  engine::Handle<engine::ui::Text> storeSth;  // the number the icons fly to
  engine::Handle<engine::Object> targetTrans;
  engine::Handle<engine::Object> flyObjParent;
  engine::Handle<engine::Object> storeObjParent;  // optional sliding panel
  std::vector<engine::Handle<ObjFly>> listFlyObj;
  engine::Vec3 originalStoreParentPosition;

  static void describe(engine::TypeBuilder<FlyViewManager>& t);
  void onCreate() override;
  void onDestroy() override;

  engine::Object* FlyObjParent() const { return flyObjParent.get(); }
  void FlyObjParent(engine::Object* o) { flyObjParent = engine::Handle<engine::Object>(o); }
  engine::Object* StoreObjParent() const { return storeObjParent.get(); }
  void StoreObjParent(engine::Object* o) { storeObjParent = engine::Handle<engine::Object>(o); }
  engine::ui::Text* StoreSth() const { return storeSth.get(); }
  void StoreSth(engine::ui::Text* t) { storeSth = engine::Handle<engine::ui::Text>(t); }
  void SetTargetTran(engine::Object* trans) { targetTrans = engine::Handle<engine::Object>(trans); }

  // Nothing for 0; otherwise a burst from the middle of the screen.
  void CollectInCenter(double n, ObjectFlyType type, Callback callBack);
  virtual void Collect(double n, engine::Vec3 position, ObjectFlyType type, Callback callBack);

  // The icons of a burst for `n`: their amounts in `amounts` and their indices in `indices` (up to
  // MAX_ICONS each); returns how many. Up to 10: one icon of 1 per whole unit (and one for a fraction),
  // indices from 0. Above: nine icons of floor(n / 10) and a tenth with the rest added, indices 1 to 10.
  static int SplitAmount(double n, double* amounts, int* indices);

  // The game manager's gain: the icons fly from the middle of the screen to the menu's counter.
  void ShowEarnedCoins(int32_t amount) override;

 private:
  engine::Routine IECollectMore(double n, engine::Vec3 position, ObjectFlyType type, Callback callBack);
  engine::Routine IECollectOne(double amount, engine::Vec3 position, int index, ObjectFlyType type);
  void OnIconLanded(engine::Handle<ObjFly> icon, double amount, ObjectFlyType type);
  ObjFly* GenerateFlyObj(engine::Vec3 position, ObjectFlyType type);
  void AddFlyObj(ObjFly* icon);
  void RemoveFlyObj(ObjFly* icon);
  engine::Routine SlideStoreBack();
  void ZoomIcon();
  // Landed icons, put away for the next flight of their kind (by ObjectFlyType): a burst of coins reuses
  // them instead of making and destroying objects every few frames.
  std::vector<engine::Handle<ObjFly>> idleIcons_[2];
};

}  // namespace Kaveli::Quarn
