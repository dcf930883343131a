#include "game/audio/SettingPopup.h"

#include "engine/ui/Canvas.h"
#include "game/audio/SoundController.h"
#include "game/core/SectionSettings.h"
#include "game/ui/Menu.h"
#include "game/ui/PopupFx.h"

namespace Kaveli::Quarn {

namespace fx = PopupFx;

void SettingPopup::describe(engine::TypeBuilder<SettingPopup>& t) {
  t.base<Popup>();
  t.field("soundEnableObj", &SettingPopup::soundEnableObj)
      .field("musicEnableObj", &SettingPopup::musicEnableObj)
      .field("content", &SettingPopup::content);
  t.runtime("isShow", &SettingPopup::isShow);
  t.op("OnSoundButtonClick", &SettingPopup::OnSoundButtonClick)
      .op("OnMusicButtonClick", &SettingPopup::OnMusicButtonClick);
}

void SettingPopup::SetCoinOrder(int order) {
  Menu* menu = Menu::instance.get();
  engine::Object* coin = menu ? menu->Coin.get() : nullptr;
  if (auto* canvas = coin ? coin->getComponent<engine::ui::Canvas>() : nullptr) canvas->sortingOrder = order;
}

void SettingPopup::OnOpen() {
  // Opened again while it is still fading out: the end of that fade must not hide this opening.
  closing.kill();
  Popup::OnOpen();
  if (Menu* menu = Menu::instance.get()) menu->FadeInPanel(0.5f);
  isShow = true;
  auto& tw = fx::Tweens(*this);
  engine::Object* panel = content.get();
  fx::SetScale(panel, 0.8f);
  fx::ScaleTo(tw, panel, 1, 0.25f);
  fx::SetAlpha(panel, 0);
  fx::FadeTo(tw, panel, 1, 0.25f);
  SetCoinOrder(COIN_ORDER_OPEN);
  fx::Show(soundEnableObj.get(), SectionSettings::SoundEnable());
  fx::Show(musicEnableObj.get(), SectionSettings::MusicEnable());
}

// The base close hides the popup at once; the shrink and fade still run to their end, which puts the coin
// counter back and leaves the popup hidden even when it was closed halfway through opening.
void SettingPopup::OnClose() {
  auto& tw = fx::Tweens(*this);
  engine::Object* panel = content.get();
  if (panel) tw.scale(panel, engine::Vec3{0.8f, 0.8f, 0}, 0.25f);
  if (Menu* menu = Menu::instance.get()) menu->FadeOutPanel();
  engine::Handle<SettingPopup> self(this);
  auto closed = [self] {
    SettingPopup* p = self.get();
    if (!p) return;
    p->isShow = false;
    SetCoinOrder(COIN_ORDER_CLOSED);
    p->object().setActive(false);
  };
  closing = fx::FadeTo(tw, panel, 0, 0.25f);
  if (closing)
    closing.onComplete(closed);
  else
    closed();
  Popup::OnClose();
}

void SettingPopup::OnSoundButtonClick() {
  const bool on = !SectionSettings::SoundEnable();
  SectionSettings::SoundEnable(on);
  fx::Show(soundEnableObj.get(), on);
  if (SoundController* sound = SoundController::instance) {
    sound->_TurnSound(on);
    sound->PlayRandomSfx(sound->Button, 1.3f);
  }
}

void SettingPopup::OnMusicButtonClick() {
  const bool on = !SectionSettings::MusicEnable();
  SectionSettings::MusicEnable(on);
  fx::Show(musicEnableObj.get(), on);
  if (SoundController* sound = SoundController::instance) sound->_TurnMusicBackGround(on);
}

}  // namespace Kaveli::Quarn
