/*
 * Draws one choice of the decor row and turns a tap into selecting, buying or asking for a video.
 * With roomValue, roomPopup and currentIdObj filled in, LoadData connects the signals and
 * ShowState picks what lies over the picture. Grant writes the result to the saved room, and
 * Refresh then has the popup's row and the room follow it. A video takes longer: isclickAds
 * remembers the request until a reward or failure arrives, since those signals reach every item
 * that listens.
 */
#include "game/room/ItemRoomValue.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdManagerFactory.h"
#include "game/ads/GetCoinPopup.h"
#include "game/analytics/GameAnalytics.h"
#include "game/core/Events.h"
#include "game/core/GameManager.h"
#include "game/core/SectionSettings.h"
#include "game/room/RoomMainController.h"
#include "game/room/RoomPopup.h"
#include "game/ui/Menu.h"

namespace Kaveli::Quarn {

using Analytics::GameAnalytics;

namespace {

Ads::AAdManager& ads() {
  return Ads::AdManagerFactory::GetAdManager();
}

void show(const engine::Handle<engine::Object>& o, bool shown) {
  if (auto* p = o.get()) p->setActive(shown);
}

bool testBuild() {
  const auto* gm = GameManager::instance.get();
  return gm && gm->IsTestApp;
}

constexpr engine::Color kPriceAffordable{1, 1, 1, 1};
constexpr engine::Color kPriceTooHigh{1, 0.36f, 0.36f, 1};  // the palette's red, readable on the tag

}  // namespace

void ItemRoomValue::describe(engine::TypeBuilder<ItemRoomValue>& t) {
  t.field("imageValue", &ItemRoomValue::imageValue)
      .field("goEnable", &ItemRoomValue::goEnable)
      .field("goPriceValue", &ItemRoomValue::goPriceValue)
      .field("goPriceAds", &ItemRoomValue::goPriceAds)
      .field("txtValuePrice", &ItemRoomValue::txtValuePrice)
      .field("goUnlock", &ItemRoomValue::goUnlock)
      .field("txtLevelUnlock", &ItemRoomValue::txtLevelUnlock)
      .field("goTutorial", &ItemRoomValue::goTutorial)
      .field("defaultImage", &ItemRoomValue::defaultImage);
  t.runtime("roomValue", &ItemRoomValue::roomValue)
      .runtime("roomPopup", &ItemRoomValue::roomPopup)
      .runtime("currentIdObj", &ItemRoomValue::currentIdObj)
      .runtime("isclickAds", &ItemRoomValue::isclickAds);
  t.op("OnItemRoomValueButtonClick", &ItemRoomValue::OnItemRoomValueButtonClick)
      .op("OnWatchVideoAdsButtonClick", &ItemRoomValue::OnWatchVideoAdsButtonClick)
      .op("HandleClicked", &ItemRoomValue::HandleClicked);
}

// Takes back what LoadData connected. All three are removed without asking which were added, so
// nothing here depends on roomValue being as it was then.
void ItemRoomValue::onDisable() {
  Signals::Get<OnCheckCoinInItemDecorEvent>().RemoveListener<&ItemRoomValue::checkColorMoney>(this);
  ads().RewardedAdsUnlockItemRoom.RemoveListener<&ItemRoomValue::OnRewardAdsToUnlockItemRoom>(this);
  ads().RewardedAdShowFailed.RemoveListener<&ItemRoomValue::OnRewardedShowFail>(this);
}

RoomObject* ItemRoomValue::CurrentObj() const {
  auto* gm = GameManager::instance.get();
  if (!gm) return nullptr;
  for (RoomObject& slot : gm->room.roomObjects)
    if (slot.IdObj == currentIdObj) return &slot;
  return nullptr;
}

// With an unlock level of 5 the choice opens at LastWin 4 (4 + 1 >= 5) and is still locked at 3. A
// choice without a catalogue entry has level 0 and is open from the start.
bool ItemRoomValue::IsUnlocked() const {
  const auto* gm = GameManager::instance.get();
  const int32_t lastWin = gm ? gm->levelDataNormal.LastWin : 0;
  return lastWin + 1 >= roomValue.ReturnLevelUnlock(currentIdObj, roomValue.idValue);
}

bool ItemRoomValue::IsSelected() const {
  const RoomObject* slot = CurrentObj();
  return slot && slot->IdValue == roomValue.idValue;
}

// Needs roomValue and currentIdObj set. Coin changes matter only while the choice is not owned;
// the payment kind that decides on the video signals is read from the catalogue, not from
// roomValue.
void ItemRoomValue::LoadData() {
  show(goTutorial, false);
  if (!roomValue.isActive)
    Signals::Get<OnCheckCoinInItemDecorEvent>().AddListener<&ItemRoomValue::checkColorMoney>(this);
  if (roomValue.ReturnTypeValuePrice(currentIdObj, roomValue.idValue) == TypePriceRoom::Ads) {
    ads().RewardedAdsUnlockItemRoom.AddListener<&ItemRoomValue::OnRewardAdsToUnlockItemRoom>(this);
    ads().RewardedAdShowFailed.AddListener<&ItemRoomValue::OnRewardedShowFail>(this);
  }
  ShowState();
}

void ItemRoomValue::ShowState() {
  if (auto* image = imageValue.get()) {
    const SpriteAsset picture = roomValue.typePriceRoom == TypePriceRoom::Default
                                    ? defaultImage
                                    : roomValue.ReturnSpriteUIObjRoom(currentIdObj, roomValue.idValue);
    image->setSprite(picture.ptr, picture.path);
  }
  const bool owned = roomValue.isActive;
  const bool selectedMark = owned && IsSelected();
  const bool unlocked = IsUnlocked();
  switch (roomValue.typePriceRoom) {
    case TypePriceRoom::Default:
      show(goEnable, selectedMark);
      show(goPriceValue, false);
      show(goPriceAds, false);
      show(goUnlock, false);
      break;
    case TypePriceRoom::Coin: {
      // A coin choice shows at most one overlay. Unlocked and not owned gives the price, owned and
      // selected the mark, owned but not selected nothing; a locked one shows just the lock, even
      // when it is owned.
      const bool priced = unlocked && !owned && roomValue.idValue != TUTORIAL_VALUE;
      show(goEnable, unlocked && selectedMark);
      show(goPriceValue, priced);
      show(goPriceAds, false);
      show(goUnlock, !unlocked);
      if (priced) {
        if (auto* text = txtValuePrice.get())
          text->setText(std::to_string(roomValue.ReturnPrice(currentIdObj, roomValue.idValue)));
        checkColorMoney();
      }
      break;
    }
    case TypePriceRoom::Ads:
      show(goEnable, unlocked && selectedMark);
      show(goPriceValue, false);
      // A locked video choice leaves the video price as the template has it.
      if (unlocked) show(goPriceAds, !owned);
      show(goUnlock, !unlocked);
      break;
    default:
      return;
  }
  if (!unlocked && roomValue.typePriceRoom != TypePriceRoom::Default)
    if (auto* text = txtLevelUnlock.get())
      text->setText(LOCK_PREFIX +
                    std::to_string(roomValue.ReturnLevelUnlock(currentIdObj, roomValue.idValue)));
}

// The tutorial form, used in place of LoadData: it connects no signals and takes the picture from
// the catalogue whatever the payment kind, with the hand as the only overlay.
void ItemRoomValue::LoadItem99() {
  if (auto* image = imageValue.get()) {
    const SpriteAsset picture = roomValue.ReturnSpriteUIObjRoom(currentIdObj, roomValue.idValue);
    image->setSprite(picture.ptr, picture.path);
  }
  show(goPriceAds, false);
  show(goUnlock, false);
  show(goPriceValue, false);
  show(goEnable, false);
  show(goTutorial, true);
}

// Uses the same comparison as the purchase, so the colour and the tap agree: at a price of 100, 99
// coins give red and 100 give white.
void ItemRoomValue::checkColorMoney() {
  auto* text = txtValuePrice.get();
  const auto* gm = GameManager::instance.get();
  if (!text || !gm) return;
  text->color = gm->userData.Coin < roomValue.ReturnPrice(currentIdObj, roomValue.idValue) ? kPriceTooHigh
                                                                                           : kPriceAffordable;
}

// Changes the saved room but not roomValue, this item's own copy, whose isActive stays false. Each
// caller therefore runs Refresh afterwards.
void ItemRoomValue::Grant() {
  GameManager* gm = GameManager::instance.get();
  if (!gm) return;
  gm->room.SetIdValueForObj(currentIdObj, roomValue.idValue);
  gm->room.SetActiveValue(currentIdObj, roomValue.idValue);
  gm->SaveRoom();
}

void ItemRoomValue::Refresh() {
  // The id is read before the reload and nothing of this item is used after it, so the order holds
  // even if the popup replaces its items while loading the row.
  const int32_t idObj = currentIdObj;
  if (RoomPopup* popup = roomPopup.get()) popup->LoadItemValue(idObj);
  Menu* menu = Menu::instance.get();
  if (RoomMainController* room = menu ? menu->roomMainController.get() : nullptr) room->LoadDecor(idObj);
}

// The order of the tests matters: the tutorial's choice comes first, then step 2 blocks taps on
// the others, then an owned choice is selected before the lock is looked at, and only then does
// payment count.
void ItemRoomValue::OnItemRoomValueButtonClick() {
  GameManager* gm = GameManager::instance.get();
  if (!gm) return;
  const bool step2 = RoomPopup::IsTutorialStep2Running();
  if (roomValue.idValue == TUTORIAL_VALUE && step2) {
    // The step is finished before the lock and the test build are checked, so the tutorial ends
    // and the slot buttons work again even when nothing is granted.
    SectionSettings::HasTutorialDecor(true);
    Signals::Get<OnActionDecorTutorialStep2>().Dispatch();
    Menu* menu = Menu::instance.get();
    if (RoomPopup* popup = menu ? menu->roomPopup.get() : nullptr) popup->SetSlotButtonsInteractable(true);
    // A test build does not hand out the tutorial's choice.
    if (IsUnlocked() && !gm->IsTestApp) {
      Grant();
      Refresh();
    }
    return;
  }
  if (step2) return;

  if (roomValue.isActive) {
    if (IsSelected()) return;
    gm->room.SetIdValueForObj(currentIdObj, roomValue.idValue);
    Refresh();
    gm->SaveRoom();
    return;
  }
  if (!IsUnlocked()) return;
  switch (roomValue.typePriceRoom) {
    case TypePriceRoom::Ads:
      OnWatchVideoAdsButtonClick();
      return;
    case TypePriceRoom::Coin: {
      if (gm->IsTestApp) {
        Grant();
        Refresh();
        return;
      }
      const int32_t price = roomValue.ReturnPrice(currentIdObj, roomValue.idValue);
      if (gm->userData.Coin < price) {
        Menu* menu = Menu::instance.get();
        if (GetCoinPopup* offer = menu ? menu->getCoinPopup.get() : nullptr) offer->OnOpen();
        return;
      }
      // The coins paid and the choice owned are kept together: a kill between the two saves would take the
      // coins and not give the choice.
      SectionSettings::WriteTogether("the decor purchase", [&] {
        // The change is signed: a price of 300 is passed as -300. Grant saves the room itself, so
        // it must stay inside this block.
        gm->HandleUserCoinChanged(CoinChangeType::Spending, -price);
        Grant();
      });
      GameAnalytics::LogEventSpend(GameAnalytics::DECORATION);
      Refresh();
      return;
    }
    default:
      return;
  }
}

void ItemRoomValue::OnWatchVideoAdsButtonClick() {
  if (testBuild()) {
    // Kept for the two reports below, which come after Refresh has reloaded the row. A test build
    // reports the unlock like a real reward, though no video was shown.
    const int32_t idObj = currentIdObj;
    Grant();
    Refresh();
    GameAnalytics::LogWatchAdsUnlockItemRoom(idObj, GameAnalytics::VIEW_ADS_TO_DECOR_HOME);
    GameAnalytics::SendRewaredToDecorToAttribution(idObj);
    return;
  }
  HandleClicked();
}

// Only the choice tapped last waits for the reward: one tapped before (when no video was ready, or whose
// video was closed early) must not be unlocked by a later video asked for by another choice.
void ItemRoomValue::HandleClicked() {
  if (RoomPopup* popup = roomPopup.get())
    for (auto& h : popup->ListitemRoomValues)
      if (ItemRoomValue* other = h.get(); other && other != this) other->isclickAds = false;
  ads().ShowAdsToUnlockItemRoom();
  isclickAds = true;
}

// Every listening item gets this reward, and the flag singles out the one that asked. It is
// cleared before granting, so one request gives one unlock.
void ItemRoomValue::OnRewardAdsToUnlockItemRoom(const Ads::AAdManager&, const Ads::AdPlacement&) {
  if (!isclickAds) return;
  isclickAds = false;
  const int32_t idObj = currentIdObj;
  Grant();
  Refresh();
  GameAnalytics::LogWatchAdsUnlockItemRoom(idObj, GameAnalytics::VIEW_ADS_TO_DECOR_HOME);
  GameAnalytics::SendRewaredToDecorToAttribution(idObj);
}

// Without this, a later reward asked for elsewhere would still unlock this choice.
void ItemRoomValue::OnRewardedShowFail(const Ads::AAdManager&, const Ads::EventArgs&) {
  isclickAds = false;
}

}  // namespace Kaveli::Quarn
