/*
 * Helpers that either set a part's look at once or start tweens on it; they keep no state of their
 * own. The larger moves are built from the small ones: PopIn, DropIn and GrowAndFadeIn set a start
 * value, then let ScaleTo or FadeTo run to the end value. Closing works the other way round, with
 * the popup's object staying active until its fade completes and only then being hidden.
 */
#include "game/ui/PopupFx.h"

#include "engine/tween/DrawableTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "game/ui/Menu.h"
#include "game/ui/Popup.h"

namespace Kaveli::Quarn::PopupFx {

engine::TweenSystem& Tweens(const engine::Component& owner) {
  return engine::tweens(owner.engine());
}

void Show(engine::Object* part, bool shown) {
  if (part) part->setActive(shown);
}

void SetScale(engine::Object* part, float scale) {
  if (part) part->transform().setLocalScale({scale, scale, scale});
}

void SetAlpha(engine::Object* part, float alpha) {
  if (!part) return;
  if (auto* group = part->getComponent<engine::ui::CanvasGroup>())
    group->alpha = alpha;
  else if (auto* graphic = part->getComponent<engine::ui::Graphic>())
    graphic->color.a = alpha;
}

void SetLocalPosition(engine::Object* part, engine::Vec3 position) {
  if (part) part->transform().setLocalPosition(position);
}

engine::Tween ScaleTo(engine::TweenSystem& tw, engine::Object* part, float to, float duration,
                      engine::Ease ease) {
  if (!part) return {};
  return tw.scale(part, to, duration).setEase(ease);
}

engine::Tween FadeTo(engine::TweenSystem& tw, engine::Object* part, float alpha, float duration) {
  if (!part) return {};
  if (auto* group = part->getComponent<engine::ui::CanvasGroup>())
    return engine::fade(tw, group, alpha, duration);
  if (auto* graphic = part->getComponent<engine::ui::Graphic>())
    return engine::fade(tw, graphic, alpha, duration);
  return {};
}

// No start value is set here: both tweens run from the part's present scale and alpha, so the
// caller must put these in place first.
void Reveal(engine::TweenSystem& tw, engine::Object* part, float duration) {
  ScaleTo(tw, part, 1, duration);
  FadeTo(tw, part, 1, duration);
  Show(part, true);
}

engine::Tween PopIn(engine::TweenSystem& tw, engine::Object* part, float delay) {
  Show(part, true);
  // Set at once although the tween may wait, so the part is active but has no size during the
  // delay.
  SetScale(part, 0);
  // With no part, setDelay is called on an empty tween, so Tween has to accept that.
  return ScaleTo(tw, part, 1, 0.5f, engine::Ease::OutBack).setDelay(delay);
}

engine::Tween DropIn(engine::TweenSystem& tw, engine::Object* part, float duration) {
  Show(part, true);
  SetScale(part, 10);
  return ScaleTo(tw, part, 1, duration, engine::Ease::OutExpo);
}

void GrowAndFadeIn(Popup& popup, engine::Object* content, float grow, engine::Ease ease, float fade,
                   float fadeDelay) {
  auto& tw = Tweens(popup);
  SetScale(content, 0);
  SetAlpha(content, 0);
  ScaleTo(tw, content, 1, grow, ease);
  FadeTo(tw, content, 1, fade).setDelay(fadeDelay);
  // Unlike the content, the popup keeps its present alpha as the start and does not wait for
  // fadeDelay.
  FadeTo(tw, &popup.object(), 1, fade);
}

engine::Tween ShrinkAndFadeOut(Popup& popup, engine::Object* content, float duration, void (*then)()) {
  auto& tw = Tweens(popup);
  ScaleTo(tw, content, 0.8f, duration, engine::Ease::OutExpo);
  // The fade may outlive the popup, so the callback holds a handle; if the popup is gone by then,
  // `then` is not run either.
  engine::Handle<Popup> self(&popup);
  auto finish = [self, then] {
    Popup* p = self.get();
    if (!p) return;
    // The qualified call skips the virtual override, which may be the very method that started
    // this closing and would start it again instead of hiding the popup.
    p->Popup::OnClose();
    if (then) then();
  };
  if (engine::Tween fade = FadeTo(tw, &popup.object(), 0, duration)) return fade.onComplete(finish);
  // Without a canvas group there is nothing to fade: close at once.
  finish();
  return {};
}

void CoinCounterInteractive() {
  if (Menu* menu = Menu::instance.get()) menu->SetCoinMode(CoinMode::Interactive);
}

void SetInteractable(engine::Object* part, bool interactable) {
  if (!part) return;
  if (auto* button = part->getComponent<engine::ui::Button>()) button->interactable = interactable;
}

engine::Tween Pulse(engine::TweenSystem& tw, engine::Object* part, float peak) {
  if (!part) return {};
  // The swing returns to the scale the part had at the start, not to 1. It has no end of its own,
  // so the caller keeps the tween to kill it.
  return tw.scale(part, peak, 1).setLoops(-1, engine::LoopType::Yoyo).setEase(engine::Ease::InOutQuad);
}

void SetSpriteNative(engine::ui::Image* image, const engine::Asset<engine::Sprite>& sprite) {
  if (!image || !sprite.ptr) return;
  image->setSprite(sprite.ptr, sprite.path);
  // Comes after setSprite, since the size is taken from the sprite now set.
  image->setNativeSize();
}

Popup* FindPopup(const engine::Component& from, std::string_view typeName) {
  engine::Scene* scene = from.scene();
  // The cast also gives null when the component found is not a Popup.
  return scene ? dynamic_cast<Popup*>(scene->findComponentByTypeName(typeName, true)) : nullptr;
}

std::string Percent(int value) {
  return std::to_string(value) + "%";
}

}  // namespace Kaveli::Quarn::PopupFx
