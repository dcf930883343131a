// Tweens of a component's colour or vector, reached through two plain functions: tints of sprites, images
// and texts, sizes of rectangles. The component is the target.

#include "engine/core/Component.h"
#include "engine/tween/TweenImpl.h"

namespace engine {

using namespace tweening;

namespace {

// The cast holds because both creators below take a Component* and pass it as the record's target.
Component& component(Rec& r) {
  return *static_cast<Component*>(r.target);
}

// The start colour is what the component has when this runs, not when the tween was made. `from`
// has room for three channels, so alpha travels in the payload.
void startColor(TweenSystem::Impl&, uint32_t, Rec& r) {
  const Color c = r.p.color.get(component(r));
  r.from = {c.r, c.g, c.b};
  r.p.color.fromAlpha = c.a;
}
void applyColor(TweenSystem::Impl&, uint32_t, Rec& r, float e) {
  r.p.color.set(component(r), {lerp(r.from.x, r.to.x, e), lerp(r.from.y, r.to.y, e),
                               lerp(r.from.z, r.to.z, e), lerp(r.p.color.fromAlpha, r.p.color.toAlpha, e)});
}
// Alpha lies outside `from` and `to`, so its step is made here: 0.2 to 0.5 goes on as 0.5 to 0.8.
// The difference has to be taken before fromAlpha is overwritten. Nothing clamps the sum.
void nextColor(TweenSystem::Impl& m, Rec& r) {
  if (r.loopType != LoopType::Incremental) return;
  nextPlayCarriesOn(m, r);
  const float d = r.p.color.toAlpha - r.p.color.fromAlpha;
  r.p.color.fromAlpha = r.p.color.toAlpha;
  r.p.color.toAlpha += d;
}

void startVector(TweenSystem::Impl&, uint32_t, Rec& r) {
  r.from = r.p.vector.get(component(r));
}
void applyVector(TweenSystem::Impl&, uint32_t, Rec& r, float e) {
  r.p.vector.set(component(r),
                 {lerp(r.from.x, r.to.x, e), lerp(r.from.y, r.to.y, e), lerp(r.from.z, r.to.z, e)});
}

}  // namespace

// Colour needs its own next-play function for the alpha; a vector lies wholly in `from` and `to`,
// so the shared one serves it directly.
constinit const TweenKind tweening::kComponentColorKind{&startColor, &applyColor, &nextColor, nullptr};
constinit const TweenKind tweening::kComponentVectorKind{&startVector, &applyVector, &nextPlayCarriesOn,
                                                         nullptr};

Tween TweenSystem::componentColor(Component* target, ComponentGetColor get, ComponentSetColor set, Color to,
                                  float duration) {
  // A missing target or accessor gives an empty Tween, and no record is created.
  if (!target || !get || !set) return {};
  const uint32_t i = impl_->create(Kind::ComponentColor, target, tokenOf(target), duration);
  Rec& r = impl_->rec(i);
  r.to = {to.r, to.g, to.b};
  // The 0 is fromAlpha, which startColor() overwrites with the component's own alpha.
  r.p.color = {get, set, 0, to.a};
  return impl_->handle(i);
}

Tween TweenSystem::componentVector(Component* target, ComponentGetVector get, ComponentSetVector set, Vec3 to,
                                   float duration) {
  if (!target || !get || !set) return {};
  const uint32_t i = impl_->create(Kind::ComponentVector, target, tokenOf(target), duration);
  Rec& r = impl_->rec(i);
  r.to = to;
  r.p.vector = {get, set};
  return impl_->handle(i);
}

}  // namespace engine
