#pragma once
// Routines: C++20 coroutines owned by a component.
//
//   engine::Routine FadeOut(...) {
//     co_await engine::nextFrame();
//     co_await engine::seconds(0.5f);        // game time
//     co_await engine::realSeconds(1.0f);    // unscaled time
//     co_await engine::until([&] { return ready; });
//     co_await OtherRoutine();               // runs the inner routine to its end first
//   }
//
// A routine is started with Component::startRoutine; its first step runs at once, up to its first wait.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/RoutineFrames.h"

namespace engine {

using RoutineId = uint64_t;

struct RoutineWait {
  enum class Kind { None, Frame, GameSeconds, RealSeconds, Until, Nested };
  Kind kind = Kind::None;
  double amount = 0;     // seconds to wait, as asked
  double resumeAt = -1;  // set by the scheduler when the wait begins
  uint64_t armedFrame = 0;
  std::function<bool()> predicate;
  std::coroutine_handle<> nested;
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::exception_ptr error;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    static void* operator new(std::size_t size) { return routine_frames::allocate(size); }
    static void operator delete(void* frame, std::size_t size) noexcept {
      routine_frames::release(frame, size);
    }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }

  Handle release() { return std::exchange(h_, {}); }
  bool valid() const { return static_cast<bool>(h_); }

  // `co_await inner()` inside another routine: the scheduler steps the inner one until it ends.
  struct NestedAwaiter {
    Handle inner;
    bool await_ready() const noexcept { return !inner || inner.done(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> outer) noexcept {
      outer.promise().wait = RoutineWait{RoutineWait::Kind::Nested, 0, -1, 0, {}, inner};
    }
    void await_resume() {}
  };
  // The outer routine takes ownership of the inner frame; the scheduler destroys it when it ends.
  NestedAwaiter operator co_await() && { return NestedAwaiter{release()}; }

 private:
  Handle h_;
};

struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept {
    h.promise().wait = std::move(wait);
  }
  void await_resume() const noexcept {}
};

inline WaitAwaiter nextFrame() {
  return {RoutineWait{RoutineWait::Kind::Frame}};
}
inline WaitAwaiter seconds(double s) {
  return {RoutineWait{RoutineWait::Kind::GameSeconds, s}};
}
inline WaitAwaiter realSeconds(double s) {
  return {RoutineWait{RoutineWait::Kind::RealSeconds, s}};
}
inline WaitAwaiter until(std::function<bool()> pred) {
  return {RoutineWait{RoutineWait::Kind::Until, 0, -1, 0, std::move(pred)}};
}

}  // namespace engine
