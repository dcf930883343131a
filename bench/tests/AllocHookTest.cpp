#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "bench/AllocHook.h"

namespace {

struct alignas(64) Wide {
  char bytes[64];
};

// The compiler may drop a new whose result is never looked at; passing it through here keeps it.
void* volatile sink = nullptr;
template <class T>
T* keep(T* p) {
  sink = p;
  return p;
}

TEST(AllocHook, CountsEveryFormOfNew) {
  bench::AllocationCounter counter;
  delete keep(new int(1));
  delete[] keep(new char[10]);
  delete keep(new Wide);  // over-aligned
  ::operator delete(keep(::operator new(8, std::nothrow)));
  EXPECT_EQ(counter.count(), 4u);
}

TEST(AllocHook, SeesContainerAndCaptureAllocations) {
  std::vector<int> v;
  v.reserve(16);
  bench::AllocationCounter counter;
  for (int i = 0; i < 16; ++i) v.push_back(i);  // within capacity
  std::string small = "short";                  // fits in place
  EXPECT_EQ(counter.count(), 0u);
  std::string big(100, 'x');
  char pad[64] = {};
  std::function<int()> f = [pad] { return pad[0]; };  // too big to keep in place
  EXPECT_EQ(counter.count(), 2u);
  EXPECT_EQ(f(), 0);
}

}  // namespace
