#pragma once
// Tween shortcuts for the things that are drawn: the alpha of sprite renderers, interface graphics (images,
// texts, interface skeletons) and canvas groups, an image's fill amount, a camera's orthographic size, and
// text typed into an interface text. The component is each tween's target. A world skeleton's alpha fades
// with engine/anim/SkeletonTweens.h.
//
//   fade(tw, popup->getComponent<ui::CanvasGroup>(), 1, 0.25f);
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
}  // namespace ui

Tween fade(TweenSystem& tweens, SpriteRenderer* target, float alpha, float duration);
Tween fade(TweenSystem& tweens, ui::Graphic* target, float alpha, float duration);
Tween fade(TweenSystem& tweens, ui::CanvasGroup* target, float alpha, float duration);
Tween fillAmount(TweenSystem& tweens, ui::Image* target, float amount, float duration);
Tween orthographicSize(TweenSystem& tweens, Camera* target, float size, float duration);
// Types `text` into the text from nothing, one shown character at a time; markup tags are never shown
// half-made.
Tween typeText(TweenSystem& tweens, ui::Text* target, std::string_view text, float duration);

}  // namespace engine
