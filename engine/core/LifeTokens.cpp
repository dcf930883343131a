// Where life tokens live (Handle.h): a free list per thread, grown a block at a time and never given back. A
// sanitizer build takes each token from the heap, so that it still sees every token's life.

#include <new>

#include "engine/core/Handle.h"

#if defined(__SANITIZE_ADDRESS__)
#define QUARN_POOL_LIFE_TOKENS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUARN_POOL_LIFE_TOKENS 0
#endif
#endif
#ifndef QUARN_POOL_LIFE_TOKENS
#define QUARN_POOL_LIFE_TOKENS 1
#endif

namespace engine {

namespace {
union Slot {
  Slot* next;
  alignas(LifeToken) unsigned char token[sizeof(LifeToken)];
};
constexpr int kBlock = 512;
thread_local Slot* tFree = nullptr;
}  // namespace

void* LifeToken::operator new(std::size_t size) {
  if (!QUARN_POOL_LIFE_TOKENS || size != sizeof(LifeToken)) return ::operator new(size);
  if (!tFree) {
    auto* block = static_cast<Slot*>(::operator new(sizeof(Slot) * kBlock));
    for (int i = 0; i < kBlock; ++i) block[i].next = i + 1 < kBlock ? &block[i + 1] : nullptr;
    tFree = block;
  }
  Slot* s = tFree;
  tFree = s->next;
  return s;
}

void LifeToken::operator delete(void* p) noexcept {
  if (!QUARN_POOL_LIFE_TOKENS) {
    ::operator delete(p);
    return;
  }
  auto* s = static_cast<Slot*>(p);
  s->next = tFree;
  tFree = s;
}

}  // namespace engine
