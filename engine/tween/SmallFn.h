#pragma once
// A move-only callable with inline storage, for tween callbacks and value setters: a lambda capturing up to
// `Size` bytes (a `this`, a few numbers, a handle or two) is stored in place, so starting a tween with a
// callback does not touch the heap. Bigger callables still work; they are boxed on the heap, which costs one
// allocation.
//
// Trivially copyable callables (the common case: captures of pointers and numbers) move by a plain copy and
// need no destructor call.

#include <cstddef>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

template <class Sig, std::size_t Size = 48>
class SmallFn;

template <class R, class... Args, std::size_t Size>
class SmallFn<R(Args...), Size> {
 public:
  SmallFn() noexcept = default;
  SmallFn(std::nullptr_t) noexcept {}

  template <class F, class D = std::decay_t<F>>
  requires(!std::is_same_v<D, SmallFn> && std::is_invocable_r_v<R, D&, Args...>) SmallFn(F&& f) {
    emplace<D>(std::forward<F>(f));
  }

  SmallFn(SmallFn&& o) noexcept { takeFrom(o); }
  SmallFn& operator=(SmallFn&& o) noexcept {
    if (this != &o) {
      reset();
      takeFrom(o);
    }
    return *this;
  }
  SmallFn(const SmallFn&) = delete;
  SmallFn& operator=(const SmallFn&) = delete;
  ~SmallFn() { reset(); }

  explicit operator bool() const noexcept { return invoke_ != nullptr; }
  R operator()(Args... args) const {
    return invoke_(const_cast<unsigned char*>(buf_), std::forward<Args>(args)...);
  }

  void reset() noexcept {
    if (manage_) manage_(Op::Destroy, buf_, nullptr);
    invoke_ = nullptr;
    manage_ = nullptr;
  }

  // Whether a callable of type F is kept in place (no allocation).
  template <class F>
  static constexpr bool fitsInline =
      sizeof(F) <= Size && alignof(F) <= alignof(std::max_align_t) && std::is_nothrow_move_constructible_v<F>;

 private:
  enum class Op { Move, Destroy };

  template <class D, class F>
  void emplace(F&& f) {
    if constexpr (fitsInline<D>) {
      ::new (static_cast<void*>(buf_)) D(std::forward<F>(f));
      invoke_ = [](void* p, Args... a) -> R { return (*static_cast<D*>(p))(std::forward<Args>(a)...); };
      if constexpr (!(std::is_trivially_copyable_v<D> && std::is_trivially_destructible_v<D>)) {
        manage_ = [](Op op, void* self, void* other) {
          if (op == Op::Move) {
            ::new (self) D(std::move(*static_cast<D*>(other)));
            static_cast<D*>(other)->~D();
          } else {
            static_cast<D*>(self)->~D();
          }
        };
      }
    } else {
      D* boxed = new D(std::forward<F>(f));
      std::memcpy(buf_, &boxed, sizeof boxed);
      invoke_ = [](void* p, Args... a) -> R {
        D* d;
        std::memcpy(&d, p, sizeof d);
        return (*d)(std::forward<Args>(a)...);
      };
      manage_ = [](Op op, void* self, void* other) {
        if (op == Op::Move) {
          std::memcpy(self, other, sizeof(D*));
        } else {
          D* d;
          std::memcpy(&d, self, sizeof d);
          delete d;
        }
      };
    }
  }

  void takeFrom(SmallFn& o) noexcept {
    invoke_ = o.invoke_;
    manage_ = o.manage_;
    if (manage_)
      manage_(Op::Move, buf_, o.buf_);
    else if (invoke_)
      std::memcpy(buf_, o.buf_, Size);
    o.invoke_ = nullptr;
    o.manage_ = nullptr;
  }

  // The call pointer first, so that a call reads one cache line when the captures are small.
  R (*invoke_)(void*, Args...) = nullptr;
  void (*manage_)(Op, void* self, void* other) = nullptr;
  alignas(std::max_align_t) unsigned char buf_[Size];
};

}  // namespace engine
