/*
 * Runs the home screen and the switches between home, level and room. Shortly after onStart the
 * canvas is fitted to the screen, and then either home appears or, on a first run, a level starts.
 * OnShowMain, OnShowGame and OnShowRoom set which interface roots are active, the coin counter's
 * mode and the music. Several button handlers ignore presses while isPlayingAnimShow marks the
 * entrance animation. Notification dots, the coin counter and the progress bars react to hub
 * events that Listen attaches, some of which the menu sends itself. ParentLevel is emptied and
 * given a new room on the way home.
 */
#include "game/ui/Menu.h"

#include <charconv>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/tween/DrawableTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdManagerFactory.h"
#include "game/ads/GetCoinPopup.h"
#include "game/ads/ShopPopup.h"
#include "game/audio/SettingPopup.h"
#include "game/audio/SoundController.h"
#include "game/core/Events.h"
#include "game/core/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/core/ObjTag.h"
#include "game/core/SectionSettings.h"
#include "game/core/TaskUtil.h"
#include "game/core/Utils.h"
#include "game/play/ChooseStagePopup.h"
#include "game/play/GamePlayController.h"
#include "game/play/LevelManager.h"
#include "game/play/ProcessBarItem.h"
#include "game/room/GiftPopup.h"
#include "game/room/RoomMainController.h"
#include "game/room/RoomPopup.h"
#include "game/ui/BaseButton.h"
#include "game/ui/CommingSoonPopup.h"
#include "game/ui/FPSDisplay.h"
#include "game/ui/FailPopup.h"
#include "game/ui/FlyViewManager.h"
#include "game/ui/IntroductionPopup.h"
#include "game/ui/LevelPopup.h"
#include "game/ui/ObjFly.h"
#include "game/ui/Popup.h"
#include "game/ui/PopupFx.h"
#include "game/ui/PremiumPopup.h"
#include "game/ui/RatingPopup.h"
#include "game/ui/TutorialController.h"
#include "game/ui/UIInfoNotice.h"
#include "game/ui/UnlockPremiumPopup.h"
#include "game/ui/WinPopup.h"
#include "game/ui/WinPremiumPopup.h"

namespace Kaveli::Quarn {

// Empty before onCreate and after onDestroy, so users have to check what get() returns.
engine::Handle<Menu> Menu::instance;

namespace {

Ads::AAdManager& ads() {
  return Ads::AdManagerFactory::GetAdManager();
}

// Does nothing for a handle that is unset or whose object is gone, so the views can be switched
// with optional objects left out.
void show(const engine::Handle<engine::Object>& o, bool shown) {
  if (auto* p = o.get()) p->setActive(shown);
}

// The handler is a template argument, so one line in Listen names it for both adding and removing,
// and the two cannot drift apart.
template <class Event, auto Handler>
void Follow(Menu* menu, bool on) {
  auto& event = Signals::Get<Event>();
  if (on)
    event.template AddListener<Handler>(menu);
  else
    event.template RemoveListener<Handler>(menu);
}

}  // namespace

// The names are plain strings: renaming a member does not rename its entry here, and a new member
// is not listed until it gets a line of its own.
void Menu::describe(engine::TypeBuilder<Menu>& t) {
  t.field("canvasScaler", &Menu::canvasScaler);
  t.field("UIMenu", &Menu::UIMenu);
  t.field("ButtonSettingGO", &Menu::ButtonSettingGO);
  t.field("ButtonStartGO", &Menu::ButtonStartGO);
  t.field("ButtonLstLevelGO", &Menu::ButtonLstLevelGO);
  t.field("ButtonCoinGO", &Menu::ButtonCoinGO);
  t.field("ButtonRoom", &Menu::ButtonRoom);
  t.field("ButtonPremiumGO", &Menu::ButtonPremiumGO);
  t.field("GoNotifiRoom", &Menu::GoNotifiRoom);
  t.field("GoNotifiPremium", &Menu::GoNotifiPremium);
  t.field("reloadLevelBtn", &Menu::reloadLevelBtn);
  t.field("LogoGO", &Menu::LogoGO);
  t.field("TextPremiumButton", &Menu::TextPremiumButton);
  t.field("UIGamePlay", &Menu::UIGamePlay);
  t.field("ParentLevel", &Menu::ParentLevel);
  t.field("LevelMain", &Menu::LevelMain);
  t.field("Coin", &Menu::Coin);
  t.field("CoinText", &Menu::CoinText);
  t.field("soundDisableObj", &Menu::soundDisableObj);
  t.field("musicDisableObj", &Menu::musicDisableObj);
  t.field("contentSetting", &Menu::contentSetting);
  t.field("isEnibleClickSettingButton", &Menu::isEnibleClickSettingButton);
  // ---- the popups ----
  t.field("selectStagePopup", &Menu::selectStagePopup);
  t.field("failPopup", &Menu::failPopup);
  t.field("winPopup", &Menu::winPopup);
  t.field("ratingPopup", &Menu::ratingPopup);
  t.field("giftPopup", &Menu::giftPopup);
  t.field("unlockPremiumPopup", &Menu::unlockPremiumPopup);
  t.field("levelPopup", &Menu::levelPopup);
  t.field("premiumPopup", &Menu::premiumPopup);
  t.field("winPremiumPopup", &Menu::winPremiumPopup);
  t.field("commingSoonPopup", &Menu::commingSoonPopup);
  t.field("tutorialController", &Menu::tutorialController);
  t.field("introductionPopup", &Menu::introductionPopup);
  t.field("shopPopup", &Menu::shopPopup);
  t.field("roomPopup", &Menu::roomPopup);
  t.field("settingPopup", &Menu::settingPopup);
  t.field("getCoinPopup", &Menu::getCoinPopup);
  t.field("goProcessBarContent", &Menu::goProcessBarContent);
  t.field("tranParentProcessBar", &Menu::tranParentProcessBar);
  t.runtime("lstProcessBarItem", &Menu::lstProcessBarItem);
  t.field("goLastLevel", &Menu::goLastLevel);
  t.field("goCurrentLevel", &Menu::goCurrentLevel);
  t.field("LastLevelText", &Menu::LastLevelText);
  t.field("CurrentLevelText", &Menu::CurrentLevelText);
  // ----
  t.runtime("roomMainController", &Menu::roomMainController);
  t.field("panel", &Menu::panel);
  t.field("infoNotice", &Menu::infoNotice);
  t.runtime("isPlayingAnimShow", &Menu::isPlayingAnimShow);
  t.runtime("hasAdjustedChooseStagePosY", &Menu::hasAdjustedChooseStagePosY);
  t.runtime("IsShowNotifiPremium", &Menu::IsShowNotifiPremium);

  t.op("OnPlayButtonClick", &Menu::OnPlayButtonClick);
  t.op("OnSoundButtonClick", &Menu::OnSoundButtonClick);
  t.op("ReloadLevel", &Menu::ReloadLevel);
  t.op("OnMusicButtonClick", &Menu::OnMusicButtonClick);
  t.op("OnLevelButtonClick", &Menu::OnLevelButtonClick);
  t.op("OnPremiumButtonClick", &Menu::OnPremiumButtonClick);
  t.op("OnOpenShopPopupClick", &Menu::OnOpenShopPopupClick);
  t.op("OnSettingButtonClick", &Menu::OnSettingButtonClick);
  t.op("OnRoomPopupButtonClick", &Menu::OnRoomPopupButtonClick);
  t.op("OnShowMain", &Menu::OnShowMain);
  t.op("OnShowGame", &Menu::OnShowGame);
  t.op("OnShowRoom", &Menu::OnShowRoom);
  t.op("HideAllUI", &Menu::HideAllUI);
  t.op("ReturnHome", &Menu::ReturnHome);
  t.op("RestartCurrentLevel", &Menu::RestartCurrentLevel);
  t.op("OnShowTutDecor", &Menu::OnShowTutDecor);
  t.op("FadeInPanel", &Menu::FadeInPanel);
  t.op("FadeInPanelOnSuccess", &Menu::FadeInPanelOnSuccess);
  t.op("FadeOutPanel", &Menu::FadeOutPanel);
  t.op("ShowBannerAd", &Menu::ShowBannerAd);
  t.op("DisplayNotice", &Menu::DisplayNotice);
  t.op("OnUpdateShowCoin", &Menu::OnUpdateShowCoin);
  t.op("OnShowIntroduction", &Menu::OnShowIntroduction);
  t.op("OnShowChangeDecorTutorial", &Menu::OnShowChangeDecorTutorial);
}

// ---- life ----

void Menu::onCreate() {
  instance = this;
  InterfaceScale::Register(this, this);
  engine().clock().setTargetFrameRate(60);
}

void Menu::onEnable() {
  // The event is remembered so that onDisable leaves the same one. This listener follows enabling
  // and disabling, while those in Listen last from onStart to onDestroy.
  bannerLoadedEvent = &Signals::Get<BannerLoadedEvent>();
  bannerLoadedEvent->AddListener<&Menu::OnBannerLoaded>(this);
}

void Menu::onDisable() {
  if (bannerLoadedEvent) bannerLoadedEvent->RemoveListener<&Menu::OnBannerLoaded>(this);
}

void Menu::onStart() {
  // The delayed call holds a handle, not this, so it does nothing if the menu is gone by then.
  engine::Handle<Menu> self(this);
  TaskUtil::Schedule(
      *this,
      [self] {
        if (auto* m = self.get()) {
          // The fit comes first because LoadFirstMenu can put a view or a level on screen at once.
          m->FitScreen();
          m->LoadFirstMenu();
        }
      },
      0.01f);

  // Has to come before checkNotificationPremium below, whose dispatch reaches the menu's own dot
  // through one of these listeners.
  Listen(true);

  // Folds the settings content to nothing within 0.05 seconds and then switches it off. The object
  // stays active until the tween completes.
  if (auto* content = contentSetting.get()) {
    engine::Handle<engine::Object> target(content);
    engine::tweens(engine())
        .scaleAxis(content, 0, 0, 0.05f)
        .setEase(engine::Ease::OutBack)
        .onComplete([target] {
          if (auto* o = target.get()) o->setActive(false);
        });
  }

  checkNotificationPremium();

  // The counter starts at the balance: the first run goes straight into a level, and the counter's first roll
  // would otherwise climb from nothing when it first shows.
  if (auto* text = CoinText.get())
    if (const auto* gm = GameManager::instance.get()) text->setText(std::to_string(gm->userData.Coin));

  const auto* config = GameConfigManager::Instance();
  // Without a config instance the button is hidden, as it is in every running mode but
  // StageBuilding.
  show(reloadLevelBtn, config && config->GameConfig().runningMode == RunningMode::StageBuilding);

  // This check may leave onStart early, so steps that do not need the notice belong above it.
  if (!infoNotice) {
    engine().log().write("Should assign Info Notice game object!");
    return;
  }
  infoNotice->Init();
  infoNotice->object().setActive(false);
}

void Menu::onDestroy() {
  Listen(false);
  // The pulse has no end of its own, so it must be killed here along with a coin roll that may
  // still be running.
  KillButtonPulse();
  coinRoll.kill();
  // Cleared only if it still points here: a newer menu may have registered itself before this one
  // goes, and its entry must stay.
  if (instance.get() == this) instance = nullptr;
}

// FitScreen needs a value for the camera size even when no scaler is set, hence the fallback of
// 100.
float Menu::ReferencePixelsPerUnit() const {
  if (auto* s = canvasScaler.get()) return s->referencePixelsPerUnit;
  return 100.0f;
}

// Narrow screens (9:16 and taller) match the reference width and show the logo; wider ones match the height
// and leave the logo out.
// The game's events the menu follows from its first frame until it goes, each with its handler.
void Menu::Listen(bool on) {
  Follow<UserCoinChangedEvent, &Menu::OnUpdateShowCoin>(this, on);
  Follow<ShowNotifiRoomAvalibleBuyEvent, &Menu::OnShowNotifiRoomBuy>(this, on);
  Follow<ShowNotifiPremiumAvalibleEvent, &Menu::OnShowNotifiPremium>(this, on);
  Follow<ShowIntroductionEvent, &Menu::OnShowIntroduction>(this, on);
  Follow<OnActionShowDecorTutorialEvent, &Menu::OnShowChangeDecorTutorial>(this, on);
  Follow<ShowProcessBarEvent, &Menu::OnShowProcessBar>(this, on);
  Follow<ShowProgressBarPremium, &Menu::OnShowProcessBarPremium>(this, on);
  Follow<ChangeProcessBarEvent, &Menu::OnChangeProcessBar>(this, on);
}

void Menu::FitScreen() {
  const float aspect = Utils::GetCurrentScreenAspect(engine());
  const bool narrow = aspect <= Utils::ASPECT_RATIO_FULL_HD;
  if (auto* s = canvasScaler.get()) s->matchWidthOrHeight = narrow ? 0.0f : 1.0f;
  show(LogoGO, narrow);
  // The camera gets its size from the same aspect as the canvas; without a main camera only the
  // interface is fitted.
  if (auto* camera = engine::Camera::main(*scene()))
    camera->orthographicSize = Utils::CalculateOrthographicSize(aspect, ReferencePixelsPerUnit());
}

void Menu::LoadFirstMenu() {
  const auto* gm = GameManager::instance.get();
  // Either sign of earlier play leads home: a player with LastWin 3 but no tutorial flag is not
  // sent back to the first level.
  if (SectionSettings::HasTutorial() || (gm && gm->levelDataNormal.LastWin != 0)) {
    OnShowMain();
    OnUpdateShowCoin(0);
    AddMainRoomToHomeView();
    return;
  }
  // First run: straight into the first level.
  SectionSettings::HasTutorial(true);
  // OnPlayButtonClick returns at once while this flag is set, so it is cleared before the call.
  isPlayingAnimShow = false;
  OnPlayButtonClick();
}

// ---- home buttons ----

// Plays the current normal level; past the last built level, the last won one again.
void Menu::OnPlayButtonClick() {
  if (isPlayingAnimShow) return;
  auto* gm = GameManager::instance.get();
  if (!gm) return;
  // Current counts from 0 and templates from 1, so Current 0 looks for number 1.
  const std::string path = ObjTag::PATHNORMAL + std::to_string(gm->levelDataNormal.Current + 1);
  const bool exists = engine().resources().exists(path);
  // The state is set before the view changes and the level starts, since other code, such as
  // OnBannerLoaded, decides by it.
  gm->currentState = GameState::GamePlay;
  OnShowGame();
  auto* play = GamePlayController::instance.get();
  if (!play) return;
  if (exists) {
    play->StartCurrentLevel();
  } else if (auto* levels = LevelManager::Instance(scene())) {
    play->SelectLevel(levels->GetLastWinLevel());
  }
}

void Menu::ReloadLevel() {
  auto* play = GamePlayController::instance.get();
  const auto* gm = GameManager::instance.get();
  // In the UI state no level is being played, so there is nothing to reload.
  if (!play || !gm || gm->currentState == GameState::UI) return;
  // Templates are dropped before the restart, so the level is not built from those held so far.
  engine().resources().forgetTemplates();
  if (gm->currentState == GameState::GamePlayPremium)
    play->StartCurrentLevelPremium();
  else
    play->StartCurrentLevel();
}

void Menu::OnSoundButtonClick() {
  // The stored setting is the source for the toggle, and the icon marks the off state, hence the
  // inverted value passed to show.
  const bool on = !SectionSettings::SoundEnable();
  SectionSettings::SoundEnable(on);
  show(soundDisableObj, !on);
  if (auto* sound = SoundController::instance) {
    // Switched before the click sound, so that the click is played under the new setting.
    sound->_TurnSound(on);
    sound->PlayRandomSfx(sound->Button, 1.3f);
  }
}

void Menu::OnMusicButtonClick() {
  const bool on = !SectionSettings::MusicEnable();
  SectionSettings::MusicEnable(on);
  show(musicDisableObj, !on);
  if (auto* sound = SoundController::instance) sound->_TurnMusicBackGround(on);
}

void Menu::OnOpenShopPopupClick() {
  if (isPlayingAnimShow) return;
  if (auto* popup = shopPopup.get()) popup->OnOpen();
}

void Menu::OnSettingButtonClick() {
  if (isPlayingAnimShow || !isEnibleClickSettingButton) return;
  if (auto* popup = settingPopup.get()) popup->OnOpen();
}

void Menu::OnRoomPopupButtonClick() {
  if (isPlayingAnimShow) return;
  if (auto* popup = roomPopup.get()) popup->OnOpen();
  if (auto* room = roomMainController.get()) room->OnShowUIRoom();
}

// ---- views ----

void Menu::PlayMusic(float volume) {
  auto* sound = SoundController::instance;
  // front() on an empty list is undefined, so with no music listed whatever plays is left alone.
  if (sound && !sound->Listbg.empty()) sound->PlayMusicBg(sound->Listbg.front(), volume);
}

// Called wherever the home view is left and again before a new pulse starts; calling it with no
// pulse running is expected.
void Menu::KillButtonPulse() {
  tweenerButtonStart.kill();
  tweenerButtonStart = {};
}

void Menu::OnShowMain() {
  PlayMusic(1.3f);
  show(UIGamePlay, false);
  SetCoinMode(CoinMode::Interactive);
  // The entrance tweens start after their delays and take their start values then, so they animate from
  // what ResetMainMenu sets right after.
  ShowAnimMenu();
  ResetMainMenu();
}

void Menu::OnShowGame() {
  show(UIMenu, false);
  show(UIGamePlay, true);
  show(ParentLevel, true);
  SetCoinMode(CoinMode::Hidden);
  PlayMusic(1.0f);
  KillButtonPulse();
  if (auto* popup = selectStagePopup.get()) popup->OnClose();
}

void Menu::OnShowRoom() {
  show(UIMenu, false);
  show(UIGamePlay, false);
  // The room itself hangs under ParentLevel, where AddMainRoomToHomeView puts it, so that object
  // has to be active here too.
  show(ParentLevel, true);
  SetCoinMode(CoinMode::DisplayOnly);
  PlayMusic(1.0f);
  KillButtonPulse();
}

// ParentLevel and the music are left as they are, so a level or room stays in view without the
// interface.
void Menu::HideAllUI() {
  show(UIMenu, false);
  show(UIGamePlay, false);
  SetCoinMode(CoinMode::Hidden);
  KillButtonPulse();
}

void Menu::ShowAnimMenu() {
  const auto* gm = GameManager::instance.get();
  // Without the tutorial flag and at Current 0 the game view replaces home. The flag is cleared
  // first because OnPlayButtonClick refuses to run while it is set.
  if (!SectionSettings::HasTutorial() && gm && gm->levelDataNormal.Current == 0) {
    isPlayingAnimShow = false;
    OnPlayButtonClick();
    return;
  }
  isPlayingAnimShow = true;
  if (auto* ui = UIMenu.get()) {
    ui->setActive(true);
    if (auto* canvas = ui->getComponent<engine::ui::Canvas>()) canvas->sortingOrder = 1;
  }

  // Sets the premium button's look and whether it is active before the entrance below animates it.
  ShowPremiumButton();

  auto& tw = engine::tweens(engine());
  engine::Handle<Menu> self(this);
  struct Entrance {
    engine::Object* object;
    float scaleDelay;
    engine::Ease ease;
    float alphaDelay;
  };
  // Both tweens last 0.5 seconds after their delays: the settings button is full size at 0.75
  // seconds, the start button at 1.25, and the premium, room and level list buttons at 1.5.
  const Entrance entrance[] = {
      {ButtonSettingGO.get(), 0.25f, engine::Ease::OutBack, 0.25f},
      {ButtonCoinGO.get(), 0.5f, engine::Ease::OutBack, 0.5f},
      {ButtonRoom.get(), 1.0f, engine::Ease::OutBack, 0.75f},
      {ButtonLstLevelGO.get(), 1.0f, engine::Ease::OutBack, 0.75f},
      {ButtonStartGO.get(), 0.75f, engine::Ease::OutBack, 0.75f},
      {ButtonPremiumGO.get(), 1.0f, engine::Ease::OutBack, 0.75f},
      {LogoGO.get(), 0.25f, engine::Ease::InQuint, 0.5f},
  };
  for (const Entrance& e : entrance) {
    if (!e.object) continue;
    engine::Tween scale = tw.scale(e.object, 1.0f, 0.5f).setDelay(e.scaleDelay).setEase(e.ease);
    // The end of this one tween unlocks the home buttons, 0.75 seconds after the start and before
    // the later buttons have finished growing. The entrance therefore relies on ButtonSettingGO
    // being set.
    if (e.object == ButtonSettingGO.get())
      scale.onComplete([self] {
        if (auto* m = self.get()) m->isPlayingAnimShow = false;
      });
    else if (e.object == ButtonStartGO.get())
      scale.onComplete([self] {
        auto* m = self.get();
        // Half a second or more has passed since the tween was made, so both the menu and the
        // button are looked up again.
        if (!m || !m->ButtonStartGO) return;
        // Home can be shown twice in a row; without this kill, two endless pulses would drive the
        // same button.
        m->KillButtonPulse();
        m->tweenerButtonStart = engine::tweens(m->engine())
                                    .scale(m->ButtonStartGO.get(), 1.05f, 1.0f)
                                    .setEase(engine::Ease::InOutBack)
                                    .setLoops(-1, engine::LoopType::Yoyo);
      });
    // An object without a canvas group is only scaled.
    if (auto* group = e.object->getComponent<engine::ui::CanvasGroup>())
      engine::fade(tw, group, 1.0f, 0.5f).setDelay(e.alphaDelay);
  }
}

// The premium button shows the last story the player has reached; before the first one, a locked button that
// names the level that opens it. It stays hidden while there is no premium popup to open.
void Menu::ShowPremiumButton() {
  const auto* gm = GameManager::instance.get();
  auto* button = ButtonPremiumGO.get();
  if (!gm || !button) return;
  // Applied whether a story is reached or not: the button needs both the game manager's switch and
  // a popup to open.
  const bool shown = gm->IsShowPremium && premiumPopup;
  auto* image = button->getComponent<engine::ui::Image>();
  auto* click = button->getComponent<engine::ui::Button>();
  auto* label = TextPremiumButton.get();
  const auto& stories = gm->premium.ListPremium;
  bool unlocked = false;
  for (const PremiumObj& story : stories) {
    // A story that unlocks at level 10 passes from LastWin 9 on. The loop does not stop at a
    // match, so each later reached story overwrites the button and the last one stays.
    if (gm->levelDataNormal.LastWin < story.GetLevelUnlock() - 1) continue;
    unlocked = true;
    button->setActive(shown);
    if (label) {
      label->setText(story.GetNamePremium());
      label->color = {1, 1, 1, 1};
    }
    if (image) {
      const SpriteAsset sprite = story.GetSpriteUIHome();
      image->setSprite(sprite.ptr, sprite.path);
    }
    if (click) click->interactable = true;
  }
  if (unlocked) return;
  button->setActive(shown);
  // front() below needs at least one story.
  if (stories.empty()) return;
  const PremiumObj& first = stories.front();
  if (label) {
    label->setText("关卡  " + std::to_string(first.GetLevelUnlock()));
    // Channels run from 0 to 1, so the hex bytes are divided by 255: 0xCA is 202, which gives
    // about 0.79.
    label->color = {0xCA / 255.0f, 0x8F / 255.0f, 0x18 / 255.0f, 1};
  }
  if (image) {
    const SpriteAsset sprite = first.GetSpriteUIHome();
    image->setSprite(sprite.ptr, sprite.path);
  }
  // The locked button names the level to reach but takes no press; the loop above turns this back
  // on once a story is reached.
  if (click) click->interactable = false;
}

void Menu::ResetMainMenu() {
  // These must be the same objects as in ShowAnimMenu's entrance table: one reset here but not
  // animated there would stay at scale 0 and, with a canvas group, invisible. The logo starts at
  // five times its size and shrinks to 1, while the others grow from 0.
  for (auto* o : {ButtonSettingGO.get(), ButtonStartGO.get(), ButtonLstLevelGO.get(), ButtonCoinGO.get(),
                  ButtonRoom.get(), ButtonPremiumGO.get(), LogoGO.get()}) {
    if (!o) continue;
    if (auto* group = o->getComponent<engine::ui::CanvasGroup>()) group->alpha = 0;
    o->transform().setLocalScale(o == LogoGO.get() ? engine::Vec3{5, 5, 5} : engine::Vec3{0, 0, 0});
  }
  // Works out the room dot afresh whenever home is shown, since coins and wins may have changed;
  // the menu hears its own event in OnShowNotifiRoomBuy.
  Signals::Get<ShowNotifiRoomAvalibleBuyEvent>().Dispatch(CheckNotifiRoom());
}

void Menu::ReturnHome(bool isShowUi) {
  // With false, the state and the view stay as they are, and just the coins, the room and the
  // banner are brought up to date.
  if (isShowUi) {
    // Set before OnShowMain, which can go straight into a level and set GamePlay; set afterwards,
    // it would overwrite that.
    if (auto* gm = GameManager::instance.get()) gm->currentState = GameState::UI;
    OnShowMain();
  }
  OnUpdateShowCoin(0);
  AddMainRoomToHomeView();
  ads().HideBannerAd();
}

void Menu::OnShowTutDecor() {
  // Does the same as ReturnHome except for OnShowMain, so the choice of view is left to the
  // caller.
  if (auto* gm = GameManager::instance.get()) gm->currentState = GameState::UI;
  OnUpdateShowCoin(0);
  AddMainRoomToHomeView();
  ads().HideBannerAd();
}

void Menu::AddMainRoomToHomeView() {
  auto* parent = ParentLevel.get();
  if (!parent) return;
  // Clears whatever hangs here, a level as well as an older room, so that the new room is the only
  // one. Counting down keeps the indexes valid during removal.
  for (size_t i = parent->childCount(); i-- > 0;) parent->child(i)->destroy();
  engine::Object* room = scene()->instantiate(std::string_view(LevelMain), parent);
  // Null when the template fails or carries no controller, which is why OnRoomPopupButtonClick
  // checks it.
  roomMainController = room ? room->getComponent<RoomMainController>() : nullptr;
}

// ---- the fade panel ----

void Menu::FadeInPanel(float value) {
  auto* image = panel.get();
  if (!image) return;
  image->object().setActive(true);
  // Nothing is passed to run at the end, so the panel stays active until FadeOutPanel switches it
  // off.
  startRoutine(TaskUtil::FadeIn(*image, value, 0.25f, {}), "Menu.FadeInPanel");
}

void Menu::FadeInPanelOnSuccess(float value) {
  FadeInPanel(value);
}

void Menu::FadeOutPanel() {
  auto* image = panel.get();
  if (!image) return;
  // The panel is switched off when the fade has ended, not at the call, and through a handle in
  // case it is destroyed in between.
  engine::Handle<engine::ui::Image> target(image);
  startRoutine(TaskUtil::FadeOut(*image, 0.25f,
                                 [target] {
                                   if (auto* i = target.get()) i->object().setActive(false);
                                 }),
               "Menu.FadeOutPanel");
}

// ---- banner ----

void Menu::OnBannerLoaded() {
  const auto* gm = GameManager::instance.get();
  // A banner may finish loading at any time; it is shown here just during normal levels, not at
  // home or in a premium level.
  if (!gm || gm->currentState != GameState::GamePlay) return;
  if (auto* intro = introductionPopup.get(); intro && intro->IsOpening()) return;
  // ShowBannerAd makes the same check. The shared flag allows one lift per menu, whichever of the
  // two gets there first.
  if (!hasAdjustedChooseStagePosY) {
    hasAdjustedChooseStagePosY = true;
    SetUIChooseStagePosY();
  }
  ShowBannerAd();
}

void Menu::ShowBannerAd() {
  const auto* gm = GameManager::instance.get();
  // IsTestApp keeps banners away altogether, and with it the lift of the stage popup.
  if ((gm && gm->IsTestApp) || !ads().IsBannerAvailable()) return;
  if (!hasAdjustedChooseStagePosY) {
    hasAdjustedChooseStagePosY = true;
    SetUIChooseStagePosY();
  }
  ads().DisplayBannerAd();
}

// Lifts the stage choice popup above the banner's area, when that area is tall enough to matter.
void Menu::SetUIChooseStagePosY() {
  const engine::Rect banner = ads().GetBannerLayout();
  // The width is a divisor below, and an empty layout gives nothing to make room for.
  if (banner.w <= 0) return;
  const float screenWidth = static_cast<float>(engine::screenOf(engine()).width());
  // The banner's height is scaled as if it filled the screen's width: 320 by 50 on a screen 1080
  // wide gives 50 * 3.375 = 168.75, plus the gap. At or below the limit the popup keeps its
  // designed position.
  const float h = Utils::GetBannerOptionsGapY(engine()) + banner.h * (screenWidth / banner.w);
  if (h <= Utils::CHOOSE_STAGE_OPTION_POS_Y) return;
  if (auto* popup = selectStagePopup.get())
    if (auto* rt = popup->object().getComponent<engine::ui::RectTransform>()) rt->anchoredPosition = {0, h};
}

void Menu::OnShowIntroduction(int32_t chapter) {
  if (auto* popup = introductionPopup.get()) popup->OnOpen(chapter);
}

void Menu::DisplayNotice(const std::string& noticeText) {
  if (auto* notice = infoNotice.get()) notice->ShowNotice(noticeText);
}

// ---- coins and dots ----

void Menu::OnUpdateShowCoin(int32_t) {
  // The event's number is ignored and the balance is read from the game manager, which is why
  // callers can pass 0 just to refresh.
  auto* text = CoinText.get();
  const auto* gm = GameManager::instance.get();
  if (!text || !gm) return;
  engine::Handle<engine::ui::Text> target(text);
  // Two rolls at once would both write this text, so the older one stops first.
  coinRoll.kill();
  // The roll starts from the number on screen, read back from the text: one stopped at 87 goes on
  // from 87. Text that does not begin with a number leaves shown at 0.
  coinRoll = engine::tweens(engine()).intTo(
      text,
      [target] {
        int shown = 0;
        if (auto* t = target.get()) std::from_chars(t->text.data(), t->text.data() + t->text.size(), shown);
        return shown;
      },
      [target](int v) {
        if (auto* t = target.get()) t->setText(std::to_string(v));
      },
      gm->userData.Coin, 0.5f);
}

bool Menu::CheckNotifiRoom() const {
  const auto* gm = GameManager::instance.get();
  if (!gm) return false;
  // True at the first room item that is not active yet, whose level is reached, and which the
  // balance covers; a price of 100 with exactly 100 coins counts.
  for (const RoomObject& slot : gm->room.roomObjects)
    for (const RoomValue& v : slot.ListValue) {
      if (v.isActive) continue;
      // No 1 is subtracted here, unlike the premium check: an item unlocking at 5 needs LastWin 5,
      // not 4.
      if (gm->levelDataNormal.LastWin < v.ReturnLevelUnlock(slot.IdObj, v.idValue)) continue;
      // Prices of another kind are not in coins, so comparing them with the balance would mean
      // nothing.
      if (v.ReturnTypeValuePrice(slot.IdObj, v.idValue) != TypePriceRoom::Coin) continue;
      if (v.ReturnPrice(slot.IdObj, v.idValue) <= gm->userData.Coin) return true;
    }
  return false;
}

void Menu::OnShowNotifiRoomBuy(bool value) {
  show(GoNotifiRoom, value);
}

void Menu::checkNotificationPremium() {
  // One unfinished story is enough to set it. The result is sent even when false, so that the dot
  // is also switched off.
  IsShowNotifiPremium = false;
  if (const auto* gm = GameManager::instance.get())
    for (const PremiumObj& story : gm->premium.ListPremium)
      if (!story.isComplete) IsShowNotifiPremium = true;
  Signals::Get<ShowNotifiPremiumAvalibleEvent>().Dispatch(IsShowNotifiPremium);
}

void Menu::OnShowNotifiPremium(bool value) {
  const auto* gm = GameManager::instance.get();
  // The last win has to be past 4 as well: at LastWin 4 the dot stays hidden even when the event
  // says true, and at 5 it shows.
  show(GoNotifiPremium, value && gm && gm->levelDataNormal.LastWin > 4);
}

// Each component type is named by hand as a template argument, so a new one needs a line of its
// own to be registered here.
void registerMenuComponents(engine::Registry& registry) {
  registry.add<Menu>();
  registry.add<Popup>();
  registry.add<BaseButton>();
  registry.add<UIInfoNotice>();
  registry.add<FPSDisplay>();
  registry.add<ObjFly>();
  registry.add<FlyViewManager>();
  registry.add<CommingSoonPopup>();
  registry.add<TutorialController>();
  registry.add<IntroductionPopup>();
}

}  // namespace Kaveli::Quarn
