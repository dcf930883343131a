#pragma once
// The records of the tween system, kept in chunks that never move and reused through a free list, so that
// starting a tween allocates nothing once the pool is warm. A slot's generation goes up each time it is
// freed, which is what makes a stale handle (slot, generation) harmless.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween/TweenRecord.h"

namespace engine::tweening {

class TweenPool {
 public:
  static constexpr uint32_t kChunkBits = 8;
  static constexpr uint32_t kChunkSize = 1u << kChunkBits;

  TweenPool();
  ~TweenPool();
  TweenPool(const TweenPool&) = delete;
  TweenPool& operator=(const TweenPool&) = delete;

  Rec& rec(uint32_t i) { return chunks_[i >> kChunkBits]->rec[i & (kChunkSize - 1)]; }
  Cold& cold(uint32_t i) { return chunks_[i >> kChunkBits]->cold[i & (kChunkSize - 1)]; }
  // The record in use at `slot` with generation `gen`, or null.
  Rec* find(uint32_t slot, uint32_t gen) {
    if ((slot >> kChunkBits) >= chunks_.size()) return nullptr;
    Rec& r = rec(slot);
    return (r.flags & kUsed) && r.gen == gen ? &r : nullptr;
  }

  // A fresh record marked in use, lowest free slot first.
  uint32_t alloc() {
    if (free_.empty()) grow();
    const uint32_t i = free_.back();
    free_.pop_back();
    Rec& r = rec(i);
    const uint32_t gen = r.gen;
    r = Rec{};
    r.gen = gen;
    r.flags = kUsed;
    return i;
  }
  // Back to the free list: the record's cold part is cleared and its generation moves on. What the record
  // holds (its target's token, an in-place setter) is the caller's to let go first.
  void free(uint32_t i) {
    Cold& c = cold(i);
    c.complete.reset();
    c.update.reset();
    c.fget.reset();
    c.iget.reset();
    c.text.clear();
    Rec& r = rec(i);
    r.token = nullptr;
    r.target = nullptr;
    r.flags = 0;
    ++r.gen;
    free_.push_back(i);
  }

  size_t size() const { return chunks_.size() * kChunkSize; }
  template <class F>
  void forEachUsed(F&& f) {
    for (size_t c = 0; c < chunks_.size(); ++c)
      for (uint32_t k = 0; k < kChunkSize; ++k)
        if (chunks_[c]->rec[k].flags & kUsed) f(static_cast<uint32_t>(c * kChunkSize + k));
  }

 private:
  // One more chunk of free records.
  void grow();

  struct Chunk {
    Rec rec[kChunkSize];
    Cold cold[kChunkSize];
  };
  std::vector<std::unique_ptr<Chunk>> chunks_;
  std::vector<uint32_t> free_;  // slots to reuse, lowest on top
};

}  // namespace engine::tweening
