#pragma once
// Tween shortcuts for the things that are drawn: the alpha and the colour of sprite renderers and interface
// graphics (images, texts, interface skeletons), the alpha of canvas groups, an image's fill amount, the size
// of a rectangle, a camera's orthographic size, and text typed into an interface text. The component is each
// tween's target. A world skeleton fades and takes a colour with engine/anim/SkeletonTweens.h.
//
//   fade(tw, popup->getComponent<ui::CanvasGroup>(), 1, 0.25f);
//   color(tw, button->getComponent<ui::Image>(), {1, 0.8f, 0.3f, 1}, 0.2f).setLoops(-1, LoopType::Yoyo);
//   size(tw, panel->getComponent<ui::RectTransform>(), {900, 1200}, 0.3f).setEase(Ease::OutBack);
//   typeText(tw, info, "<b>Once</b> upon a time", 1).setDelay(1.5f);

#include <string_view>

#include "engine/tween/Tween.h"

namespace engine {

class SpriteRenderer;
class Camera;
namespace ui {
class Graphic;
class Image;
class Text;
class CanvasGroup;
class RectTransform;
}  // namespace ui

Tween fade(TweenSystem& tweens, SpriteRenderer* target, float alpha, float duration);
Tween fade(TweenSystem& tweens, ui::Graphic* target, float alpha, float duration);
Tween fade(TweenSystem& tweens, ui::CanvasGroup* target, float alpha, float duration);
// Every channel of the colour, alpha included.
Tween color(TweenSystem& tweens, SpriteRenderer* target, Color to, float duration);
Tween color(TweenSystem& tweens, ui::Graphic* target, Color to, float duration);
// The rectangle's size (with its anchors as they are), in reference units.
Tween size(TweenSystem& tweens, ui::RectTransform* target, Vec2 to, float duration);
Tween fillAmount(TweenSystem& tweens, ui::Image* target, float amount, float duration);
Tween orthographicSize(TweenSystem& tweens, Camera* target, float size, float duration);
// Types `text` into the text from nothing, one shown character at a time; markup tags are never shown
// half-made.
Tween typeText(TweenSystem& tweens, ui::Text* target, std::string_view text, float duration);

}  // namespace engine
