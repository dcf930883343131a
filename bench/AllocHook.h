#pragma once
// Counts heap allocations in a benchmark program. AllocHook.cpp replaces the global operator new and delete
// of the program it is linked into (benchmark programs only, never the game), so every allocation made
// through new, including those of the standard containers, std::function and coroutine frames, is counted.

#include <cstdint>

namespace bench {

// Allocations made through operator new since the program started.
uint64_t allocationCount();

// While on, every allocation writes its call stack to standard error (addresses as "binary(+offset)", for
// addr2line): for finding what allocates in a frame that should not.
void traceAllocations(bool on);

// Allocations made since construction.
class AllocationCounter {
 public:
  AllocationCounter() : start_(allocationCount()) {}
  uint64_t count() const { return allocationCount() - start_; }
  void restart() { start_ = allocationCount(); }

 private:
  uint64_t start_;
};

}  // namespace bench
