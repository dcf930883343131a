#pragma once
// The small moves every result popup is made of: show or hide a part, set its scale or alpha, pop it in,
// fade it, make its button react or not. A part's alpha is its canvas group's when it has one, else its
// graphic's. Every helper accepts a part the designer left unset and then does nothing, so a missing piece
// of a popup's layout never stops the rest of its presentation.

#include <string>
#include <string_view>

#include "engine/core/Core.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"

namespace engine::ui {
class Image;
}

namespace Kaveli::Quarn {
class Popup;
}

namespace Kaveli::Quarn::PopupFx {

engine::TweenSystem& Tweens(const engine::Component& owner);

void Show(engine::Object* part, bool shown);
void SetScale(engine::Object* part, float scale);
void SetAlpha(engine::Object* part, float alpha);
void SetLocalPosition(engine::Object* part, engine::Vec3 position);

// A scale tween of the part to `to` on every axis; an empty tween for no part.
engine::Tween ScaleTo(engine::TweenSystem& tw, engine::Object* part, float to, float duration,
                      engine::Ease ease = engine::Ease::Unset);
// An alpha tween of the part's canvas group (or graphic); an empty tween when it has neither.
engine::Tween FadeTo(engine::TweenSystem& tw, engine::Object* part, float alpha, float duration);

// Brings the part to its size and full alpha over `duration`, and shows it.
void Reveal(engine::TweenSystem& tw, engine::Object* part, float duration);
// Shows the part and grows it from nothing to its size in 0.5 s (out-back), from `delay` on.
engine::Tween PopIn(engine::TweenSystem& tw, engine::Object* part, float delay = 0);
// Shows the part at ten times its size and shrinks it to its size over `duration` (out-expo): a title that
// drops in.
engine::Tween DropIn(engine::TweenSystem& tw, engine::Object* part, float duration);

// The opening of a popup with a content panel: the content grows from nothing over `grow` seconds with
// `ease` and fades in over `fade` seconds from `fadeDelay` on, while the popup itself fades in over `fade`.
void GrowAndFadeIn(Popup& popup, engine::Object* content, float grow, engine::Ease ease, float fade,
                   float fadeDelay);
// Its closing: the content shrinks to 0.8 (out-expo) while the popup fades out, both over `duration`; once
// faded out, the popup hides (the base close) and `then` runs, if given. Returns the fade, to kill should the
// popup open again before it ends. A popup with no canvas group to fade hides (and `then` runs) at once, and
// the tween is empty.
engine::Tween ShrinkAndFadeOut(Popup& popup, engine::Object* content, float duration,
                               void (*then)() = nullptr);
// The menu's coin counter taps again (it opens the shop), as it does at home.
void CoinCounterInteractive();

// The button on the part reacts to presses, or shows itself disabled.
void SetInteractable(engine::Object* part, bool interactable);
// An endless breathing pulse of the part's scale: to `peak` and back, once a second each way.
engine::Tween Pulse(engine::TweenSystem& tw, engine::Object* part, float peak);

// The image shows the sprite at the sprite's own size; an empty sprite leaves the image as it was.
void SetSpriteNative(engine::ui::Image* image, const engine::Asset<engine::Sprite>& sprite);

// A popup of the scene found by its type name (a popup of a screen this build may not have), or null.
Popup* FindPopup(const engine::Component& from, std::string_view typeName);

// "<n>%".
std::string Percent(int value);

}  // namespace Kaveli::Quarn::PopupFx
