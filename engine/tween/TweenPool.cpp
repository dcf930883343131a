/*
 * Adds a chunk of slots when alloc() finds the free list empty.
 */
#include "engine/tween/TweenPool.h"

namespace engine::tweening {

TweenPool::TweenPool() = default;
TweenPool::~TweenPool() = default;

void TweenPool::grow() {
  const auto base = static_cast<uint32_t>(chunks_.size() * kChunkSize);
  chunks_.push_back(std::make_unique<Chunk>());
  // Room for every slot, so free() never has to allocate.
  free_.reserve(chunks_.size() * kChunkSize);
  for (uint32_t k = kChunkSize; k-- > 0;) free_.push_back(base + k);
}

}  // namespace engine::tweening
