#pragma once
// The game's parameterless callback: a hub handler without argument (a receiver's operation or a free
// function), or any other callable. A callback whose component receiver is gone does nothing when called.
// Move-only, with room in place for a lambda holding a few handles and numbers, so that handing one to a
// flying coin or a delayed action does not allocate.

#include <type_traits>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/SmallFn.h"
#include "game/core/Signals.h"

namespace Kaveli::Quarn {

class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}
  Callback(const Handler<>& handler) : fn_([handler] { handler(); }) {}
  // A receiver's operation: Callback::Of<&Menu::OnFaded>(this).
  template <auto Op, class C>
  static Callback Of(C* receiver) {
    return Callback(Handler<>::Of<Op>(receiver));
  }
  // Any callable. A lambda that uses a component should hold it by engine::Handle, not by pointer.
  template <class F>
  requires(std::is_invocable_r_v<void, F&> && !std::is_same_v<std::decay_t<F>, Callback> &&
           !std::is_same_v<std::decay_t<F>, Handler<>> && !std::is_same_v<std::decay_t<F>, std::nullptr_t>)
      Callback(F&& f)
      : fn_(std::forward<F>(f)) {}

  explicit operator bool() const { return static_cast<bool>(fn_); }
  void operator()() const {
    if (fn_) fn_();
  }

 private:
  engine::SmallFn<void(), 48> fn_;
};

}  // namespace Kaveli::Quarn
