#pragma once
// The run's one random generator, seedable so that headless runs repeat exactly.

#include <cstdint>

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 1) { setSeed(seed); }
  void setSeed(uint64_t seed);
  uint64_t seed() const { return seed_; }

  uint32_t next();  // 32 uniformly random bits
  // Uniform in [0, 1).
  double unit();
  // Float range, both ends included.
  float range(float minInclusive, float maxInclusive);
  // Integer range, the maximum excluded; returns min when max <= min.
  int range(int minInclusive, int maxExclusive);

 private:
  uint64_t seed_ = 1;
  uint64_t state_[2]{};
};

}  // namespace engine
