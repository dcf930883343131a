/*
 * Turns one seed into a repeatable stream: setSeed fills the two state words, next() advances
 * them, and the ranged draws scale a single next().
 */
#include "engine/core/Random.h"

namespace engine {

namespace {
uint64_t splitmix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
}  // namespace

void Random::setSeed(uint64_t seed) {
  seed_ = seed;
  uint64_t x = seed;
  // The two words come from different values of x through a one-to-one mix, so they are never both
  // zero, a state the generator could not leave.
  state_[0] = splitmix(x);
  state_[1] = splitmix(x);
}

// xoroshiro128+: small, fast and of good quality for gameplay.
uint32_t Random::next() {
  const uint64_t s0 = state_[0];
  uint64_t s1 = state_[1];
  const uint64_t result = s0 + s1;
  s1 ^= s0;
  state_[0] = ((s0 << 24) | (s0 >> 40)) ^ s1 ^ (s1 << 16);
  state_[1] = (s1 << 37) | (s1 >> 27);
  return static_cast<uint32_t>(result >> 32);
}

double Random::unit() {
  return next() * (1.0 / 4294967296.0);
}

float Random::range(float minInclusive, float maxInclusive) {
  const double t = next() * (1.0 / 4294967295.0);  // [0, 1], both ends reachable
  return static_cast<float>(minInclusive + (static_cast<double>(maxInclusive) - minInclusive) * t);
}

int Random::range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // range(3, 7) has a span of 4; a draw of 0x80000000 times 4, shifted down by 32, is 2, so the
  // result is 5. 64 bits hold even the full int span.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(minInclusive + static_cast<int64_t>((static_cast<uint64_t>(next()) * span) >> 32));
}

}  // namespace engine
