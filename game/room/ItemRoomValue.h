#pragma once
// One choice of the room popup's lower row: its picture and, over it, one of
// - the selected mark: owned and shown in the room;
// - a coin price: red while the player has fewer coins, white otherwise (it follows every coin change);
// - a video price: a rewarded video unlocks it;
// - a lock: "关卡  " and the level to win first;
// - the pointing hand: the decor tutorial's choice (-1).
// Tapping it shows an owned choice in the room, or buys it: coins (the get-coin offer opens when they do not
// reach) or a video. A decor video's reward unlocks only the choice whose tap asked for it.

#include <cstdint>

#include "engine/core/Core.h"
#include "game/ads/AAdManager.h"
#include "game/core/SavedRecords.h"
#include "game/core/SpriteRef.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace Kaveli::Quarn {

class RoomPopup;

class ItemRoomValue : public engine::Component {
  QUARN_COMPONENT(ItemRoomValue)
 public:
  static constexpr int32_t TUTORIAL_VALUE = -1;
  static constexpr const char* LOCK_PREFIX = "关卡  ";

  // ---- set in the item's template ----
  engine::Handle<engine::ui::Image> imageValue;
  engine::Handle<engine::Object> goEnable;      // the choice the room shows
  engine::Handle<engine::Object> goPriceValue;  // the coin price
  engine::Handle<engine::Object> goPriceAds;    // the video price
  engine::Handle<engine::ui::Text> txtValuePrice;
  engine::Handle<engine::Object> goUnlock;  // the lock
  engine::Handle<engine::ui::Text> txtLevelUnlock;
  engine::Handle<engine::Object> goTutorial;  // the tutorial's hand
  SpriteAsset defaultImage;                   // the picture of a free choice

  // ---- run time, given by the popup ----
  RoomValue roomValue;  // value id, payment kind and owned flag as the popup computed them
  engine::Handle<RoomPopup> roomPopup;
  int32_t currentIdObj = 0;  // the saved slot: the first of the saved room with this id
  bool isclickAds = false;   // this item asked for the video now running

  static void describe(engine::TypeBuilder<ItemRoomValue>& t);
  void onDisable() override;

  void LoadData();
  void LoadItem99();
  void OnItemRoomValueButtonClick();
  void OnWatchVideoAdsButtonClick();
  void HandleClicked();

  // The saved slot this choice belongs to, or null.
  RoomObject* CurrentObj() const;
  // The player has won enough normal levels for it.
  bool IsUnlocked() const;
  bool IsSelected() const;

  // ---- handlers ----
  void checkColorMoney();
  void OnRewardAdsToUnlockItemRoom(const Ads::AAdManager& sender, const Ads::AdPlacement& e);
  void OnRewardedShowFail(const Ads::AAdManager& sender, const Ads::EventArgs& e);

 private:
  // Select, own and save; then the popup's row and the room show it.
  void Grant();
  void Refresh();
  void ShowState();
};

}  // namespace Kaveli::Quarn
