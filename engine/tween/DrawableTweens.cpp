/*
 * Each shortcut pairs a target and an end value with small functions that reach one property of
 * it, and hands them to the TweenSystem, which makes the tween. Single numbers go through
 * componentFloat, colours through componentColor, sizes through componentVector and typed text
 * through typeText. The functions capture nothing and get the component as a plain Component&, so
 * each casts it back to the type its shortcut was given.
 */
#include "engine/tween/DrawableTweens.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
// The cast is unchecked: T must be the type of the target passed beside the lambda, or a base of
// it. Naming an unrelated component type would still compile and then touch the wrong memory.
template <class T>
T& as(Component& c) {
  return static_cast<T&>(c);
}
}  // namespace

// Writes the alpha alone, so red, green and blue can be changed by other code while the fade runs.
Tween fade(TweenSystem& tw, SpriteRenderer* target, float alpha, float duration) {
  return tw.componentFloat(
      target, [](Component& c) { return as<SpriteRenderer>(c).color.a; },
      [](Component& c, float v) { as<SpriteRenderer>(c).color.a = v; }, alpha, duration);
}

Tween fade(TweenSystem& tw, ui::Graphic* target, float alpha, float duration) {
  return tw.componentFloat(
      target, [](Component& c) { return as<ui::Graphic>(c).color.a; },
      [](Component& c, float v) { as<ui::Graphic>(c).color.a = v; }, alpha, duration);
}

// Writes all four channels on each update, so a fade running on the same target would compete with
// it for the alpha.
Tween color(TweenSystem& tw, SpriteRenderer* target, Color to, float duration) {
  return tw.componentColor(
      target, [](Component& c) { return as<SpriteRenderer>(c).color; },
      [](Component& c, Color v) { as<SpriteRenderer>(c).color = v; }, to, duration);
}

Tween color(TweenSystem& tw, ui::Graphic* target, Color to, float duration) {
  return tw.componentColor(
      target, [](Component& c) { return as<ui::Graphic>(c).color; },
      [](Component& c, Color v) { as<ui::Graphic>(c).color = v; }, to, duration);
}

// A size has two numbers but componentVector carries three, so z is 0 at both ends and dropped
// when the size is set.
Tween size(TweenSystem& tw, ui::RectTransform* target, Vec2 to, float duration) {
  return tw.componentVector(
      target,
      [](Component& c) {
        const Vec2 s = as<ui::RectTransform>(c).size();
        return Vec3{s.x, s.y, 0};
      },
      [](Component& c, Vec3 v) {
        as<ui::RectTransform>(c).setSize({v.x, v.y});
      },
      {to.x, to.y, 0}, duration);
}

// Changes the group's own alpha; the colours of the graphics are left as they are.
Tween fade(TweenSystem& tw, ui::CanvasGroup* target, float alpha, float duration) {
  return tw.componentFloat(
      target, [](Component& c) { return as<ui::CanvasGroup>(c).alpha; },
      [](Component& c, float v) { as<ui::CanvasGroup>(c).alpha = v; }, alpha, duration);
}

Tween fillAmount(TweenSystem& tw, ui::Image* target, float amount, float duration) {
  return tw.componentFloat(
      target, [](Component& c) { return as<ui::Image>(c).fillAmount; },
      [](Component& c, float v) { as<ui::Image>(c).fillAmount = v; }, amount, duration);
}

Tween orthographicSize(TweenSystem& tw, Camera* target, float size, float duration) {
  return tw.componentFloat(
      target, [](Component& c) { return as<Camera>(c).orthographicSize; },
      [](Component& c, float v) { as<Camera>(c).orthographicSize = v; }, size, duration);
}

// One accessor is enough here: it returns a reference, through which the string can be both read
// and replaced.
Tween typeText(TweenSystem& tw, ui::Text* target, std::string_view text, float duration) {
  return tw.typeText(
      target, [](Component& c) -> std::string& { return as<ui::Text>(c).text; }, text, duration);
}

}  // namespace engine
