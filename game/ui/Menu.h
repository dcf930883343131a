#pragma once
// The menu: the one interface controller of the game. It switches between the home view (the room behind
// the home buttons), the gameplay view (the level with its progress bar) and the room view, runs the home
// view's entrance animation, keeps the coin counter rolling to the balance, shows the notification dots,
// owns the full-screen fade panel used between screens, and starts play from the play button. It holds
// every popup in a field; popups open one another through it.
//
// Each popup's author adds the popup's field below (declaration and describe line) and nests the popup's
// template into the main scene. A home button whose popup is not built yet stays hidden.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/tween/Tween.h"
#include "game/core/Events.h"
#include "game/core/InterfaceScale.h"
#include "game/ui/CoinCounter.h"

namespace engine::ui {
class CanvasScaler;
class Image;
class Text;
}  // namespace engine::ui

namespace Kaveli::Quarn {

class Popup;
class CommingSoonPopup;
class TutorialController;
class IntroductionPopup;
class FailPopup;
class WinPopup;
class RatingPopup;
class GiftPopup;
class UnlockPremiumPopup;
class LevelPopup;
class PremiumPopup;
class WinPremiumPopup;
class RoomMainController;
class RoomPopup;
class SettingPopup;
class ShopPopup;
class GetCoinPopup;
class ChooseStagePopup;
class ProcessBarItem;
class UIInfoNotice;
class BannerLoadedEvent;

class Menu : public engine::Component, public InterfaceScale {
  QUARN_COMPONENT(Menu)
 public:
  static engine::Handle<Menu> instance;

  engine::Handle<engine::ui::CanvasScaler> canvasScaler;  // which side it matches; pixels per unit
  engine::Handle<engine::Object> UIMenu;                  // the home view's buttons (with a canvas)
  // The home buttons, each with a canvas group.
  engine::Handle<engine::Object> ButtonSettingGO, ButtonStartGO, ButtonLstLevelGO, ButtonCoinGO, ButtonRoom,
      ButtonPremiumGO;
  engine::Handle<engine::Object> GoNotifiRoom, GoNotifiPremium;  // dots on the room and premium buttons
  engine::Handle<engine::Object> reloadLevelBtn;                 // stage-building mode only
  engine::Handle<engine::Object> LogoGO;                         // with a canvas group
  engine::Handle<engine::ui::Text> TextPremiumButton;
  engine::Handle<engine::Object> UIGamePlay;   // the gameplay view's layer
  engine::Handle<engine::Object> ParentLevel;  // what is shown behind the interface: the home room
  std::string LevelMain;                       // template of the home room
  engine::Handle<engine::Object> Coin;         // the coin counter
  engine::Handle<engine::ui::Text> CoinText;   // its number
  engine::Handle<engine::Object> soundDisableObj, musicDisableObj;  // "off" marks
  engine::Handle<engine::Object> contentSetting;                    // the settings drop-down
  bool isEnibleClickSettingButton = true;

  // ---- the popups, opened through the menu ----
  engine::Handle<ChooseStagePopup> selectStagePopup;
  engine::Handle<FailPopup> failPopup;
  engine::Handle<WinPopup> winPopup;
  engine::Handle<RatingPopup> ratingPopup;
  engine::Handle<GiftPopup> giftPopup;
  engine::Handle<UnlockPremiumPopup> unlockPremiumPopup;
  engine::Handle<LevelPopup> levelPopup;
  engine::Handle<PremiumPopup> premiumPopup;
  engine::Handle<WinPremiumPopup> winPremiumPopup;
  engine::Handle<CommingSoonPopup> commingSoonPopup;
  engine::Handle<TutorialController> tutorialController;
  engine::Handle<IntroductionPopup> introductionPopup;
  engine::Handle<ShopPopup> shopPopup;
  engine::Handle<RoomPopup> roomPopup;
  engine::Handle<SettingPopup> settingPopup;
  engine::Handle<GetCoinPopup> getCoinPopup;

  // ---- the progress bar of the gameplay view ----
  std::string goProcessBarContent;                      // template of one mark (carries a ProcessBarItem)
  engine::Handle<engine::Object> tranParentProcessBar;  // where the marks are made
  std::vector<engine::Handle<ProcessBarItem>> lstProcessBarItem;  // the marks shown (run time)
  engine::Handle<engine::Object> goLastLevel, goCurrentLevel;     // the left and right labels
  engine::Handle<engine::ui::Text> LastLevelText, CurrentLevelText;

  engine::Handle<RoomMainController> roomMainController;  // the home room now shown
  engine::Handle<engine::ui::Image> panel;                // the fade panel, full screen
  engine::Handle<UIInfoNotice> infoNotice;                // must be set
  bool isPlayingAnimShow = false;           // the entrance animation runs; home buttons are blocked
  bool hasAdjustedChooseStagePosY = false;  // the choice popup was raised above the banner
  BannerLoadedEvent* bannerLoadedEvent = nullptr;
  bool IsShowNotifiPremium = true;   // some premium story is not complete
  engine::Tween tweenerButtonStart;  // the play button's pulse

  static void describe(engine::TypeBuilder<Menu>& t);
  void onCreate() override;
  void onEnable() override;
  void onDisable() override;
  void onStart() override;
  void onDestroy() override;

  // The scaler's reference pixels per world unit (100 when the menu has no scaler). The menu registers itself
  // as the interface scale, which the game manager reads at its creation.
  float ReferencePixelsPerUnit() const override;

  // ---- home buttons (ignored during the entrance animation, except sound and music) ----
  // The buttons of popups still to come (level list, premium) stay hidden in the scene; their handlers come
  // with their popups.
  void OnPlayButtonClick();
  void OnSoundButtonClick();
  // Stage-building mode: the level on screen again, read afresh from its template file.
  void ReloadLevel();
  void OnMusicButtonClick();
  void OnLevelButtonClick();    // the level select popup
  void OnPremiumButtonClick();  // the premium stories; their notification dot goes off
  void OnOpenShopPopupClick();  // the coin counter
  void OnSettingButtonClick();
  void OnRoomPopupButtonClick();

  // ---- views ----
  void OnShowMain();
  void OnShowGame();
  void OnShowRoom();
  void HideAllUI();
  void SetCoinMode(CoinMode mode) { Quarn::SetCoinMode(Coin.get(), mode); }

  void ReturnHome(bool isShowUi);
  void OnShowTutDecor();
  // The level on screen starts again from its beginning behind the fade panel (the fail popup's restart).
  void RestartCurrentLevel();
  // A new home room from LevelMain under ParentLevel, in place of whatever was there.
  void AddMainRoomToHomeView();

  // ---- the fade panel ----
  void FadeInPanel(float value);
  void FadeInPanelOnSuccess(float value);
  void FadeOutPanel();

  void ShowBannerAd();
  void DisplayNotice(const std::string& noticeText);

  // ---- hub handlers ----
  void OnUpdateShowCoin(int32_t change);
  void OnShowNotifiRoomBuy(bool value);
  void OnShowNotifiPremium(bool value);
  void OnBannerLoaded();
  void OnShowIntroduction(int32_t chapter);
  // The gift popup's tutorial gift was taken: 0.5 s later the room popup opens for the decor tutorial.
  void OnShowChangeDecorTutorial();
  void OnShowProcessBar(int32_t count);
  void OnShowProcessBarPremium(int32_t count);
  void OnChangeProcessBar(ProcessBarItemType type);

  // A decor choice can be had now: not owned, unlocked, priced in coins and affordable.
  bool CheckNotifiRoom() const;
  void checkNotificationPremium();

 private:
  void Listen(bool on);
  void BuildProcessBar(int32_t count);
  void FitScreen();
  void LoadFirstMenu();
  void ShowAnimMenu();
  void ShowPremiumButton();
  void ResetMainMenu();
  void PlayMusic(float volume);
  void KillButtonPulse();
  void SetUIChooseStagePosY();

  engine::Tween coinRoll;
};

void registerMenuComponents(engine::Registry& registry);

}  // namespace Kaveli::Quarn
