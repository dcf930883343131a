#pragma once
// The win popup: what closes a won normal level. A timed presentation (seconds after OnOpen):
//   0    the popup scales in, the title drops in, the stage-success sound
//   1    fireworks
//   2    title away, result panel fades in with the level-success sound, coin counter pops in, gift decision
//   2.5  the day calendar turns to the days left in this block of ten (not on a tenth level)
//   3    the level's coins; the rating and premium-unlock offers
//   3.5  the gift bar pops in (when this win can fill it)
//   4.5  Home, Next, Restart pop in; premium button; the gift bar fills
//   5    tenth levels: the portrait changes to the next one
//   7.5  with a gift: the bar flies off, the gift popup opens
// The buttons act only once the gift bar has ended (or at once when there is none). While open, the coin
// multiplier pays the level's video bonus for a rewarded video.
//
// The same component also shows the short stage-success display between two stages (OnOpenSuccess) and
// flies a just-won decor item to the Home button (ItemRoomFly).

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Core.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "game/ads/AAdManager.h"
#include "game/play/Level.h"
#include "game/ui/CoinMultiplier.h"
#include "game/ui/Popup.h"

namespace engine {
class SkeletonGraphic;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace Kaveli::Quarn {

class WinPopup : public Popup {
  QUARN_COMPONENT(WinPopup)
 public:
  // The calendar's animations are this prefix followed by the days left, 10 down to 2.
  static constexpr const char* CALENDAR_ANIM_PREFIX = "calendar/calendar_day";
  // The decor tutorial's gift: the tutorial choice of slot 3.
  static constexpr int32_t TUTORIAL_GIFT_OBJ = 3;
  static constexpr int32_t TUTORIAL_GIFT_VALUE = -1;

  // ---- set in the interface editor ----
  engine::Handle<engine::Object> GameOverText;    // the title that drops in
  engine::Handle<engine::Object> ParentContinue;  // the result panel (with a canvas group)
  engine::Handle<engine::Object> homeObj, nextLevelObj;
  engine::Handle<engine::ui::Image> AvatarImage;  // the portrait of a tenth level
  engine::Handle<engine::Object> titleSuccess;
  engine::Handle<engine::SkeletonGraphic> calander;  // the day calendar
  engine::Handle<engine::Object> gobtnHome, gobtnNext, gobtnRestart;
  engine::Handle<engine::Object> gobtnX2Coin;   // the coin multiplier
  engine::Handle<engine::Object> gobtnPremium;  // opens the premium stories (button with an image)
  engine::Handle<engine::ui::Text> txtNamePremium;
  engine::Handle<engine::Object> bannerCoin;       // shows the level's coins; hidden once the multiplier paid
  engine::Handle<engine::ui::Text> txtNextDrovak;  // caption of the portrait change
  engine::Handle<engine::ui::Text> txtNumberWatchVideoX;  // "X4"
  std::vector<engine::Asset<engine::Sprite>> ListAvatar;  // entry k: the portrait after k blocks of ten
  engine::Handle<engine::Object> fireWork;
  engine::Handle<engine::Object> goGift;             // the gift bar's panel (with a canvas group)
  engine::Handle<engine::ui::Image> imageslideGift;  // the gift bar (fill amount)
  engine::Handle<engine::ui::Text> txtSlideGift;     // the gift percentage
  engine::Handle<engine::ui::Image> imageItemFly;    // the decor item flying to Home

  // ---- run time ----
  Level level;                 // the won level, set before OnOpen
  bool isShow = false;         // from OnOpen to Close
  bool isEnibleClick = false;  // Home, Next, Restart and Premium act only while true
  bool isClickX2Ads = false;   // the multiplier paid in this opening
  bool isShowgift = false;     // the gift ending has run in this opening
  engine::Tween tweener;       // the multiplier button's pulse

  static void describe(engine::TypeBuilder<WinPopup>& t);
  void onEnable() override;
  void onDisable() override;

  // Keeps a copy of the won level (no level: level 0).
  void SetLevel(const Level* curr) { level = curr ? *curr : Level{}; }
  void OnOpen() override;
  void OnOpenSuccess(int32_t id);
  void OnClose() override;
  void Close();

  void OnHomeButtonClick();
  void OnNextLevelButtonClick();
  void OnRestartLevelButtonClick();
  void OnPremiumButtonClick();
  void OnX2CoinButtonClick();
  void HandleClicked();
  void ItemRoomFly(const engine::Asset<engine::Sprite>& sprite);

  // Ad manager events.
  void OnRewardAdsToX2Coin(const Ads::AAdManager& sender, const Ads::AdPlacement& e);
  void OnRewardedAdsReady(const Ads::AAdManager& sender, const Ads::EventArgs& e);
  void OnRewardedShowFail(const Ads::AAdManager& sender, const Ads::EventArgs& e);

  void PlayAnimCalendar(const std::string& normalAnim, float timedelay);
  void ShowUIBase();
  // Chooses the decor gift of the won level `levelId` and writes it into the menu's gift popup. Nothing when
  // no gift can be had (the gift popup then keeps whatever it held).
  std::optional<std::pair<int32_t, int32_t>> GenerateObjIdAndValue(int32_t levelId);

 private:
  void ShowCalendarOrPortrait();
  void SwapPortrait();
  void ShowContinuePanel();
  void OfferRatingAndPremium();
  void StartGiftBar();
  void OnGiftCount(int32_t target);
  void GiftEnding();
  void OnGiftFlownOff();
  void SetUpPremiumButton();
  CoinMultiplier Multiplier();
  bool AllowsClicks() const { return isEnibleClick; }

  float blocks = 0;         // (level.id + 1) div 10, the portrait index of a tenth level
  int32_t giftCounter = 0;  // the gift bar's percentage as it counts
};

}  // namespace Kaveli::Quarn
