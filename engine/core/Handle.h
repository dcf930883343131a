#pragma once
// Checked handles: anything that holds a scene object or component across frames (a tween's target, a
// routine's owner, a timed call, a hub receiver, a callback target) holds a Handle, never a raw pointer. When
// the target is destroyed the handle reads as empty, so the deferred action becomes a no-op instead of a
// use-after-free.
//
// The game runs on one thread, so the shared token is counted without atomics.

#include <cstddef>
#include <cstdint>
#include <utility>

namespace engine {

// Shared between a live thing and every handle to it; outlives the thing while handles remain. Every object
// and component has one, so a level of 200 objects makes 400 at once: they come from a free list of their own
// (LifeTokens.cpp) instead of the heap.
struct LifeToken {
  uint32_t refs = 1;  // the owner's reference plus one per handle
  bool alive = true;
  static void* operator new(std::size_t size);
  static void operator delete(void* p) noexcept;
};

// Embedded in every object and component; ends the token's life when its owner goes.
class Lifetime {
 public:
  Lifetime() : token_(new LifeToken) {}
  Lifetime(const Lifetime&) : Lifetime() {}  // a copy is a new thing with its own life
  Lifetime& operator=(const Lifetime&) { return *this; }
  ~Lifetime() {
    token_->alive = false;
    release(token_);
  }
  LifeToken* token() const { return token_; }
  bool alive() const { return token_->alive; }
  // Marks the owner dead ahead of its destructor (destruction at the end of the frame).
  void end() { token_->alive = false; }

  static void retain(LifeToken* t) {
    if (t) ++t->refs;
  }
  static void release(LifeToken* t) {
    if (t && --t->refs == 0) delete t;
  }

 private:
  LifeToken* token_;
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : ptr_(target), token_(target ? target->lifetime().token() : nullptr) {
    Lifetime::retain(token_);
  }
  template <class U>
  requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other) : Handle(other.get()) {}
  Handle(const Handle& o) : ptr_(o.ptr_), token_(o.token_) { Lifetime::retain(token_); }
  Handle(Handle&& o) noexcept
      : ptr_(std::exchange(o.ptr_, nullptr)), token_(std::exchange(o.token_, nullptr)) {}
  Handle& operator=(Handle o) noexcept {
    std::swap(ptr_, o.ptr_);
    std::swap(token_, o.token_);
    return *this;
  }
  ~Handle() { Lifetime::release(token_); }

  T* get() const { return token_ && token_->alive ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  // Identity, not liveness: two handles to the same (possibly dead) target are equal.
  bool operator==(const Handle& o) const { return ptr_ == o.ptr_ && token_ == o.token_; }
  bool sameTarget(const void* p) const { return ptr_ == p; }
  // The pointer as it was set, whether or not the target still lives; for remapping and identity only.
  T* unchecked() const { return ptr_; }
  void reset() { *this = Handle(); }

 private:
  T* ptr_ = nullptr;
  LifeToken* token_ = nullptr;
};

}  // namespace engine
