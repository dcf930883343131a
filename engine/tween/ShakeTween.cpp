// Shaking an object's local position around where it was when the shake began: swings from one side to the
// other, each turned by a random amount, the last one home.

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/tween/TweenImpl.h"

namespace engine {

using namespace tweening;

namespace {

Transform& transformOf(Rec& r) {
  return static_cast<Object*>(r.target)->transform();
}

Vec3 lerp3(Vec3 a, Vec3 b, float t) {
  return {lerp(a.x, b.x, t), lerp(a.y, b.y, t), lerp(a.z, b.z, t)};
}

// A uniform number in [0, 1) from a shake's seed and a swing index (the seed itself comes from
// engine.random()).
float hashUnit(uint32_t seed, uint32_t index) {
  uint64_t z = (static_cast<uint64_t>(seed) << 32 | index) + 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  return static_cast<float>(z >> 40) * (1.0f / 16777216.0f);
}

// Offset of swing `k` of a shake; the last swing comes home.
Vec3 swingOffset(const ShakeParams& s, int k) {
  if (k < 0 || k >= s.swings - 1) return {};
  constexpr float kDegToRad = 3.14159265358979f / 180.0f;
  const float size = s.fadeOut ? 1.0f - static_cast<float>(k) / static_cast<float>(s.swings - 1) : 1.0f;
  const float angle = hashUnit(s.seed, 0) * 360.0f + 180.0f * static_cast<float>(k) +
                      (hashUnit(s.seed, 2 * k + 1) * 2 - 1) * s.randomness;
  const float rad = angle * kDegToRad;
  return {std::cos(rad) * s.strength.x * size, std::sin(rad) * s.strength.y * size,
          (hashUnit(s.seed, 2 * k + 2) * 2 - 1) * s.strength.z * size};
}

void startShake(TweenSystem::Impl& m, uint32_t, Rec& r) {
  r.from = transformOf(r).localPosition();
  r.p.shake.seed = m.engine().random().next();
}

void applyShake(TweenSystem::Impl&, uint32_t, Rec& r, float e) {
  const ShakeParams& s = r.p.shake;
  const float x = std::clamp(e, 0.0f, 1.0f) * static_cast<float>(s.swings);
  const int k = std::min(static_cast<int>(x), s.swings - 1);
  Vec3 v = r.from + lerp3(swingOffset(s, k - 1), swingOffset(s, k), x - static_cast<float>(k));
  if (s.snapping) v = {std::round(v.x), std::round(v.y), std::round(v.z)};
  transformOf(r).setLocalPosition(v);
}

// Every play shakes anew around the same place, whatever the loop kind.
void nextShake(TweenSystem::Impl& m, Rec& r) {
  r.p.shake.seed = m.engine().random().next();
}

}  // namespace

constinit const TweenKind tweening::kShakeKind{&startShake, &applyShake, &nextShake, nullptr};

Tween TweenSystem::shakePosition(Object* target, float duration, Vec3 strength, int vibrato, float randomness,
                                 bool snapping, bool fadeOut) {
  if (!target) return {};
  const uint32_t i = impl_->create(Kind::Shake, target, tokenOf(target), duration);
  Rec& r = impl_->rec(i);
  ShakeParams s{};
  s.strength = strength;
  s.randomness = std::clamp(randomness, 0.0f, 180.0f);
  s.swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * r.duration));
  s.snapping = snapping;
  s.fadeOut = fadeOut;
  r.p.shake = s;
  r.ease = Ease::Linear;  // a shake keeps an even pace unless told otherwise
  return impl_->handle(i);
}

}  // namespace engine
