/*
 * Turns the fields of a TweenAnimation into one tween and keeps its handle in `tween_`. Play()
 * kills the previous tween, puts the object at `from` if asked, has make() build the tween for the
 * kind, then sets ease, delay, loops and clock on it. `from` has to be in place before make(),
 * which reads the object's current state to work out relative ends.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/DrawableTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void TweenAnimation::onStart() {
  if (playOnStart && !playOnEnable) Play();  // one that plays on enable has already played for this start
}

void TweenAnimation::onEnable() {
  if (playOnEnable) Play();
}

void TweenAnimation::onDestroy() {
  tween_.kill();
}

void TweenAnimation::Play() {
  if (!scene()) return;
  TweenSystem& tw = tweens(engine());
  // The object stays where the old tween left it. With `relative` and no `hasFrom`, a replay
  // therefore ends further on: killed at x = 1 of a move by 3, the next one ends at 4.
  tween_.kill();
  if (hasFrom) placeAtFrom();
  tween_ = make(tw);
  if (!tween_) {
    engine().log().write("TweenAnimation on '" + object().path() + "' has nothing to tween");
    return;
  }
  tween_.setEase(ease).setDelay(delay).setLoops(loops, loopType).setUnscaledTime(unscaledTime);
  if (!onComplete.empty()) {
    // Holds a handle instead of `this`, so nothing runs once the handle gives null. The hook is
    // made only if `onComplete` has entries now; the first one added later waits for the next
    // Play().
    Handle<TweenAnimation> self(this);
    tween_.onComplete([self] {
      if (TweenAnimation* a = self.get()) a->onComplete.invoke();
    });
  }
}

void TweenAnimation::Kill() {
  tween_.kill();
}

void TweenAnimation::Complete() {
  // Endless loops end with the play under way, because finishNow() caps their loop count first.
  tween_.complete();
}

// Takes effect at once, before any delay: with a delay of 0.25 the object waits at `from` for that
// quarter second.
void TweenAnimation::placeAtFrom() {
  Transform& t = object().transform();
  switch (kind) {
    case TweenAnimationKind::Move:
    case TweenAnimationKind::Curve:
      t.setPosition(from);
      return;
    case TweenAnimationKind::MoveLocal:
    case TweenAnimationKind::CurveLocal:
      t.setLocalPosition(from);
      return;
    case TweenAnimationKind::Scale:
      t.setLocalScale(from);
      return;
    case TweenAnimationKind::Rotate:
      t.setLocalEuler(from);
      return;
    case TweenAnimationKind::Fade:
      // the same target the fade drives: the interface graphic, else the sprite renderer
      if (auto* g = object().getComponent<ui::Graphic>())
        g->color.a = from.x;
      else if (auto* sr = object().getComponent<SpriteRenderer>())
        sr->color.a = from.x;
      return;
    case TweenAnimationKind::Size:
      if (auto* rt = object().getComponent<ui::RectTransform>()) rt->sizeDelta = {from.x, from.y};
      return;
    case TweenAnimationKind::Color:
      return;  // a colour tween starts from the colour the object has
  }
}

Tween TweenAnimation::make(TweenSystem& tw) {
  Object* o = &object();
  Transform& t = o->transform();
  // Hides the field `from`: this is the base that `to` is added to. From (2, 1, 0) with `to` (3,
  // -4, 0), a relative move ends at (5, -3, 0), an absolute one at (3, -4, 0).
  auto from = [&](Vec3 at) { return relative ? at : Vec3{}; };
  switch (kind) {
    case TweenAnimationKind::Move:
      return tw.move(o, from(t.position()) + to, duration);
    case TweenAnimationKind::MoveLocal:
      return tw.moveLocal(o, from(t.localPosition()) + to, duration);
    case TweenAnimationKind::Scale:
      return tw.scale(o, from(t.localScale()) + to, duration);
    case TweenAnimationKind::Rotate:
      return tw.rotateLocal(o, from(t.localEuler()) + to, duration);
    case TweenAnimationKind::Curve:
    case TweenAnimationKind::CurveLocal: {
      const bool local = kind == TweenAnimationKind::CurveLocal;
      const Vec3 base = from(local ? t.localPosition() : t.position());
      // Control points and end share one base, so a relative curve keeps its shape wherever the
      // object is.
      if (cubic) return tw.moveCurve(o, base + control1, base + control2, base + to, duration, local);
      return tw.moveCurve(o, base + control1, base + to, duration, local);
    }
    case TweenAnimationKind::Color:
      if (auto* g = o->getComponent<ui::Graphic>()) return engine::color(tw, g, color, duration);
      if (auto* s = o->getComponent<SpriteRenderer>()) return engine::color(tw, s, color, duration);
      return {};
    case TweenAnimationKind::Fade:
      if (auto* g = o->getComponent<ui::Graphic>()) return fade(tw, g, to.x, duration);
      if (auto* s = o->getComponent<SpriteRenderer>()) return fade(tw, s, to.x, duration);
      return {};
    case TweenAnimationKind::Size:
      if (auto* rt = o->getComponent<ui::RectTransform>()) {
        const Vec2 base = relative ? rt->size() : Vec2{};
        return size(tw, rt, {base.x + to.x, base.y + to.y}, duration);
      }
      return {};
  }
  return {};
}

void registerTweenComponents(Registry& registry) {
  registry.add<TweenAnimation>();
}

}  // namespace engine
