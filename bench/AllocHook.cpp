/*
 * Replaces the program's global operator new and delete. The new forms go through allocate or
 * allocateAligned, which add one to a shared counter, print the call stack while tracing is on,
 * and take the memory from the C heap. Memory from malloc and aligned_alloc alike goes back
 * through std::free, so the delete forms all do the same. The counter only goes up; a stretch of
 * work is measured as the difference of two readings.
 */
#include "bench/AllocHook.h"

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <new>

// The benchmarks run on one thread, but Google Benchmark may start helpers; a relaxed atomic keeps the count
// exact at the price of one locked add per allocation, the same for our code and for every peer.
namespace {
std::atomic<uint64_t> gAllocations{0};
bool gTrace = false;
thread_local bool tInTrace = false;  // backtrace may allocate itself

void trace() {
  if (!gTrace || tInTrace) return;
  tInTrace = true;
  void* frames[24];
  const int n = backtrace(frames, 24);
  // Writes straight to the descriptor; backtrace_symbols would return its strings in malloc'ed
  // memory.
  backtrace_symbols_fd(frames, n, 2);
  static const char kEnd[] = "--\n";
  (void)!write(2, kEnd, sizeof kEnd - 1);
  tInTrace = false;
}

void* allocate(std::size_t size) {
  // Counted before malloc is tried, so a failed attempt counts too.
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  trace();
  // malloc(0) may return null, which would be taken for exhausted memory, while operator new must
  // return a non-null pointer even for size 0.
  if (size == 0) size = 1;
  if (void* p = std::malloc(size)) return p;
  throw std::bad_alloc();
}

void* allocateAligned(std::size_t size, std::align_val_t align) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  trace();
  const auto a = static_cast<std::size_t>(align);
  // Rounds up to a multiple of the alignment, as aligned_alloc traditionally requires: size 100
  // with alignment 64 gives 163 / 64 * 64 = 128. Size 0 stays 0 and becomes one full alignment
  // below.
  size = (size + a - 1) / a * a;
  if (size == 0) size = a;
  if (void* p = std::aligned_alloc(a, size)) return p;
  throw std::bad_alloc();
}
}  // namespace

namespace bench {
uint64_t allocationCount() {
  return gAllocations.load(std::memory_order_relaxed);
}
void traceAllocations(bool on) {
  gTrace = on;
}
}  // namespace bench

void* operator new(std::size_t size) {
  return allocate(size);
}
void* operator new[](std::size_t size) {
  return allocate(size);
}
// This form reports failure by null, and an exception leaving a noexcept function would terminate
// the program.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new(std::size_t size, std::align_val_t align) {
  return allocateAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align) {
  return allocateAligned(size, align);
}

void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
