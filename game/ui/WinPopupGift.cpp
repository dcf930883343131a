// The win popup's gift bar: how far this win fills it, its ending when it is full, and the choice of the
// decor gift.

#include "engine/tween/DrawableTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/SectionSettings.h"
#include "game/room/GiftPopup.h"
#include "game/ui/Menu.h"
#include "game/ui/PopupFx.h"
#include "game/ui/WinPopup.h"

namespace Kaveli::Quarn {

namespace fx = PopupFx;

// 3.5 s: the first three levels fill a third each, so that the third reaches the gift; from the fourth on,
// every second level fills the second half and reaches it (level numbers 5, 7, 9, ...).
void WinPopup::StartGiftBar() {
  auto& tw = fx::Tweens(*this);
  engine::Object* panel = goGift.get();
  fx::Show(panel, true);
  fx::SetLocalPosition(panel, {355, 0, 0});
  fx::SetScale(panel, 0);
  fx::SetAlpha(panel, 0);
  fx::ScaleTo(tw, panel, 1, 0.5f, engine::Ease::OutBack);
  fx::FadeTo(tw, panel, 1, 0.5f);

  giftCounter = 50;
  float fillFrom = 0, fillTo = 0;
  int32_t counterTo = 0, full = 0, shownAtStart = 0;
  if (level.id <= 2) {
    giftCounter = level.id * 33;
    fillFrom = static_cast<float>(level.id) / 3.0f;
    fillTo = static_cast<float>(level.id + 1) / 3.0f;
    shownAtStart = giftCounter;
    counterTo = level.id * 33 + 33;
    full = 99;
  } else {
    const int32_t f = (level.id + 1) % 2;
    fillFrom = static_cast<float>(f) * 0.5f;
    fillTo = 0.5f + static_cast<float>(f) * 0.5f;
    shownAtStart = f * 50;
    counterTo = 50 + f * 50;
    full = 100;
  }
  if (auto* bar = imageslideGift.get()) {
    bar->fillAmount = fillFrom;
    engine::fillAmount(tw, bar, fillTo, 1).setDelay(1);
  }
  if (auto* text = txtSlideGift.get()) text->text = fx::Percent(shownAtStart);

  engine::Handle<WinPopup> self(this);
  tw.intTo(
        this, [self] { return self ? self->giftCounter : 0; },
        [self](int value) {
          if (WinPopup* p = self.get()) p->giftCounter = value;
        },
        counterTo, 1)
      .setDelay(1)
      .onUpdate([self, full] {
        if (WinPopup* p = self.get()) p->OnGiftCount(full);
      })
      .onComplete([self, full] {
        if (WinPopup* p = self.get(); p && p->giftCounter != full) p->isEnibleClick = true;
      });
}

void WinPopup::OnGiftCount(int32_t full) {
  auto* text = txtSlideGift.get();
  if (text) text->text = fx::Percent(giftCounter);
  if (giftCounter != full) return;
  GiftEnding();
  if (text) text->text = fx::Percent(100);
}

// The full bar slides to the middle, grows and fades away; then the gift is chosen and offered. It runs on
// every counter step that shows the bar full; what it leads to happens once.
void WinPopup::GiftEnding() {
  SectionSettings::SetHasShowGift(level.id);
  engine::Object* panel = goGift.get();
  if (!panel) {
    OnGiftFlownOff();
    return;
  }
  auto& tw = fx::Tweens(*this);
  tw.moveLocalX(panel, 0, 1);
  fx::FadeTo(tw, panel, 0, 1).setDelay(1);
  engine::Handle<WinPopup> self(this);
  fx::ScaleTo(tw, panel, 10, 1).setDelay(1).onComplete([self] {
    if (WinPopup* p = self.get()) p->OnGiftFlownOff();
  });
}

void WinPopup::OnGiftFlownOff() {
  if (isShowgift) return;
  isShowgift = true;
  const auto gift = GenerateObjIdAndValue(level.id);
  const bool offered = gift && *gift != std::pair<int32_t, int32_t>{0, 0};
  Menu* menu = Menu::instance.get();
  GiftPopup* popup = menu ? menu->giftPopup.get() : nullptr;
  // The bar's tweens outlive a popup that was closed meanwhile (a premium story started from the unlock
  // offer): no gift is offered over what the player went on to.
  if (popup && offered && isShow) {
    if (level.id <= 2) {
      if (!SectionSettings::HasTutorialDecor() && !SectionSettings::HasTutorialDecorStep2())
        popup->OnOpenTutorialGift();
    } else {
      popup->OnOpen();
    }
  }
  isEnibleClick = true;
  fx::Show(goGift.get(), false);
}

std::optional<std::pair<int32_t, int32_t>> WinPopup::GenerateObjIdAndValue(int32_t levelId) {
  const auto* gm = GameManager::instance.get();
  if (!gm) return std::nullopt;
  std::vector<std::pair<int32_t, int32_t>> candidates;
  for (const RoomObject& slot : gm->room.roomObjects)
    for (const RoomValue& choice : slot.ListValue) {
      if (choice.isActive) continue;
      if (choice.ReturnTypeValuePrice(slot.IdObj, choice.idValue) == TypePriceRoom::Default) continue;
      if (choice.ReturnLevelUnlock(slot.IdObj, choice.idValue) != levelId + 1) continue;
      candidates.emplace_back(slot.IdObj, choice.idValue);
      break;
    }

  std::optional<std::pair<int32_t, int32_t>> chosen;
  if (!SectionSettings::HasTutorialDecor() && gm->levelDataNormal.LastWin == 2 &&
      !SectionSettings::HasTutorialDecorStep2())
    chosen = std::pair<int32_t, int32_t>{TUTORIAL_GIFT_OBJ, TUTORIAL_GIFT_VALUE};
  else if (!candidates.empty())
    chosen = candidates[static_cast<size_t>(engine().random().range(0, static_cast<int>(candidates.size())))];
  if (!chosen) return std::nullopt;

  Menu* menu = Menu::instance.get();
  if (GiftPopup* popup = menu ? menu->giftPopup.get() : nullptr) {
    popup->idObj = chosen->first;
    popup->idValue = chosen->second;
  }
  return chosen;
}

}  // namespace Kaveli::Quarn
