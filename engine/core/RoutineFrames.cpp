#include "engine/core/RoutineFrames.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define QUARN_POOL_ROUTINE_FRAMES 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUARN_POOL_ROUTINE_FRAMES 0
#endif
#endif
#ifndef QUARN_POOL_ROUTINE_FRAMES
#define QUARN_POOL_ROUTINE_FRAMES 1
#endif

namespace engine::routine_frames {

namespace {
constexpr std::size_t kGrain = 64;
constexpr std::size_t kClasses = 32;  // up to 2 KiB

struct FreeFrame {
  FreeFrame* next;
};

// Per thread: routines run on the main thread, but a frame is always freed where it was made.
thread_local FreeFrame* tFree[kClasses] = {};

std::size_t classOf(std::size_t size) {
  return (size + kGrain - 1) / kGrain - 1;
}
}  // namespace

void* allocate(std::size_t size) {
  const std::size_t c = classOf(size);
  if (!QUARN_POOL_ROUTINE_FRAMES || c >= kClasses) return ::operator new(size);
  if (FreeFrame* f = tFree[c]) {
    tFree[c] = f->next;
    return f;
  }
  return ::operator new((c + 1) * kGrain);
}

void release(void* frame, std::size_t size) noexcept {
  const std::size_t c = classOf(size);
  if (!QUARN_POOL_ROUTINE_FRAMES || c >= kClasses) {
    ::operator delete(frame);
    return;
  }
  auto* f = static_cast<FreeFrame*>(frame);
  f->next = tFree[c];
  tFree[c] = f;
}

}  // namespace engine::routine_frames
