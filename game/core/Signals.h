#pragma once
// The event hub. Every event is its own class with one shared instance for the whole run, asked for with
// Signals::Get<E>(); whoever causes the event dispatches it on that instance, and whoever wants to hear about
// it subscribes a handler there.
//
//   Signals::Get<WinEvent>().AddListener(this, &GamePlayController::OnWin);     // in onStart
//   Signals::Get<WinEvent>().RemoveListener(this, &GamePlayController::OnWin);  // in onDestroy
//   Signals::Get<UserCoinChangedEvent>().Dispatch(-200);
//
// A handler is a (receiver, member operation) pair, or a free function. Handlers compare by both parts, so an
// equal pair built later removes the earlier subscription. A component receiver is held by a checked handle:
// once the component is gone its entries are skipped (and dropped the next time the list is rebuilt), never
// called.
//
// Dispatch calls the list that was stored when it began. Adding or removing builds a new list and swaps it
// in; a running dispatch keeps its own. The list is a counted immutable block, so a dispatch allocates
// nothing and costs one indirect call per handler. A failure thrown by a handler ends that dispatch and
// reaches the dispatcher.
//
// Main thread only; nothing here takes a lock.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Kaveli::Quarn {

// Marker of every hub event; the hub keeps its instances under this type.
class IKaveliEvent {
 public:
  virtual ~IKaveliEvent() = default;
};

namespace hub_detail {

// The receiver's life token when it is a component (checked at each call), null for any other receiver.
template <class C>
engine::LifeToken* lifeOf(C* receiver) {
  if constexpr (std::is_base_of_v<engine::Component, C>) {
    return receiver ? static_cast<engine::Component*>(receiver)->lifetime().token() : nullptr;
  } else {
    return nullptr;
  }
}

}  // namespace hub_detail

// A subscribable handler taking Args (none, or one value).
template <class... Args>
class Handler {
 public:
  Handler() = default;

  // A member operation of a receiver.
  template <class C>
  Handler(C* receiver, void (C::*operation)(Args...)) : receiver_(receiver) {
    using Op = void (C::*)(Args...);
    static_assert(sizeof(Op) <= sizeof(op_), "member operation too large for a hub handler");
    std::memcpy(op_, &operation, sizeof(Op));
    call_ = &callMember<C>;
    setLife(hub_detail::lifeOf(receiver));
  }
  // A free function.
  Handler(void (*function)(Args...)) {
    std::memcpy(op_, &function, sizeof function);
    call_ = &callFree;
  }

  Handler(const Handler& o) : call_(o.call_), receiver_(o.receiver_) {
    std::memcpy(op_, o.op_, sizeof op_);
    setLife(o.life_);
  }
  Handler& operator=(const Handler& o) {
    if (this != &o) {
      engine::Lifetime::retain(o.life_);
      engine::Lifetime::release(life_);
      call_ = o.call_;
      receiver_ = o.receiver_;
      life_ = o.life_;
      std::memcpy(op_, o.op_, sizeof op_);
    }
    return *this;
  }
  ~Handler() { engine::Lifetime::release(life_); }

  // Equal when receiver (the same living thing) and operation are equal.
  bool operator==(const Handler& o) const {
    return call_ == o.call_ && receiver_ == o.receiver_ && life_ == o.life_ &&
           std::memcmp(op_, o.op_, sizeof op_) == 0;
  }

  bool empty() const { return call_ == nullptr; }
  // False once a component receiver has been destroyed.
  bool alive() const { return call_ && (!life_ || life_->alive); }
  // Calls the handler unless its receiver is gone.
  void operator()(Args... args) const {
    if (alive()) call_(*this, args...);
  }

 private:
  template <class... A>
  friend class AKaveliEvent;

  using Call = void (*)(const Handler&, Args...);

  template <class C>
  static void callMember(const Handler& h, Args... args) {
    void (C::*op)(Args...);
    std::memcpy(&op, h.op_, sizeof op);
    (static_cast<C*>(h.receiver_)->*op)(args...);
  }
  static void callFree(const Handler& h, Args... args) {
    void (*fn)(Args...);
    std::memcpy(&fn, h.op_, sizeof fn);
    fn(args...);
  }
  void setLife(engine::LifeToken* t) {
    life_ = t;
    engine::Lifetime::retain(t);
  }

  Call call_ = nullptr;
  void* receiver_ = nullptr;
  engine::LifeToken* life_ = nullptr;
  unsigned char op_[2 * sizeof(void*)] = {};  // the member operation or function, copied bytewise
};

// The base of every hub event: AKaveliEvent<> for the parameterless ones, AKaveliEvent<T> for those carrying
// one value. A concrete event adds nothing; it fixes the payload type and gives the event its identity.
template <class... T>
class AKaveliEvent : public IKaveliEvent {
  static_assert(sizeof...(T) <= 1, "a hub event carries at most one value");

 public:
  using HandlerType = Handler<T...>;

  AKaveliEvent() = default;
  AKaveliEvent(const AKaveliEvent&) = delete;
  AKaveliEvent& operator=(const AKaveliEvent&) = delete;
  ~AKaveliEvent() override { release(callback); }

  // Appends the handler; the same handler added twice runs twice.
  void AddListener(const HandlerType& handler) {
    if (handler.empty()) return;
    List* next = build(callback, handler, kNone);
    swapIn(next);
  }
  template <class C>
  void AddListener(C* receiver, void (C::*operation)(T...)) {
    AddListener(HandlerType(receiver, operation));
  }
  void AddListener(void (*function)(T...)) { AddListener(HandlerType(function)); }

  // Removes the last entry equal to the handler; nothing when there is none.
  void RemoveListener(const HandlerType& handler) {
    if (!callback) return;
    size_t found = kNone;
    for (size_t i = callback->size; i-- > 0;)
      if (callback->at(i) == handler) {
        found = i;
        break;
      }
    if (found == kNone) return;
    swapIn(build(callback, HandlerType(), found));
  }
  template <class C>
  void RemoveListener(C* receiver, void (C::*operation)(T...)) {
    RemoveListener(HandlerType(receiver, operation));
  }
  void RemoveListener(void (*function)(T...)) { RemoveListener(HandlerType(function)); }

  // The number of subscriptions a dispatch would call, duplicates counted.
  int32_t ListenerCount() const {
    if (!callback) return 0;
    int32_t n = 0;
    for (size_t i = 0; i < callback->size; ++i) n += callback->at(i).alive() ? 1 : 0;
    return n;
  }

  void CleanHandlers() { swapIn(nullptr); }

  // Calls every handler of the list stored now, in order of subscription.
  void Dispatch(T... value) {
    List* list = callback;
    if (!list) return;
    ++list->refs;
    struct Hold {
      List* l;
      ~Hold() { release(l); }
    } hold{list};
    const HandlerType* h = list->begin();
    const HandlerType* end = h + list->size;
    for (; h != end; ++h)
      if (!h->life_ || h->life_->alive) h->call_(*h, value...);
  }

 private:
  static constexpr size_t kNone = static_cast<size_t>(-1);

  // An immutable, counted list of handlers: one block, entries placed after the header.
  struct List {
    uint32_t refs;
    uint32_t size;
    HandlerType* begin() { return reinterpret_cast<HandlerType*>(this + 1); }
    const HandlerType& at(size_t i) { return begin()[i]; }
  };
  static_assert(sizeof(List) % alignof(HandlerType) == 0);

  static void release(List* l) {
    if (!l || --l->refs != 0) return;
    for (uint32_t i = 0; i < l->size; ++i) l->begin()[i].~HandlerType();
    ::operator delete(l, std::align_val_t(alignof(HandlerType)));
  }

  // A copy of `from` without its dead entries and without the entry at `skip`, with `add` appended when set.
  static List* build(List* from, const HandlerType& add, size_t skip) {
    size_t count = add.empty() ? 0 : 1;
    const size_t n = from ? from->size : 0;
    for (size_t i = 0; i < n; ++i)
      if (i != skip && from->at(i).alive()) ++count;
    if (count == 0) return nullptr;
    void* mem =
        ::operator new(sizeof(List) + count * sizeof(HandlerType), std::align_val_t(alignof(HandlerType)));
    List* l = new (mem) List{1, 0};
    for (size_t i = 0; i < n; ++i)
      if (i != skip && from->at(i).alive()) new (l->begin() + l->size++) HandlerType(from->at(i));
    if (!add.empty()) new (l->begin() + l->size++) HandlerType(add);
    return l;
  }

  void swapIn(List* next) {
    List* old = callback;
    callback = next;
    release(old);
  }

  List* callback = nullptr;  // the subscribed handlers; null when there are none
};

// The static holder of the hub: one instance per event class, created on first use, never removed.
class Signals {
 public:
  Signals() = delete;

  template <class E>
  static E& Get() {
    static_assert(std::is_base_of_v<IKaveliEvent, E>);
    static E& instance =
        static_cast<E&>(find(typeid(E), [] { return std::unique_ptr<IKaveliEvent>(new E()); }));
    return instance;
  }

 private:
  static IKaveliEvent& find(std::type_index type, std::unique_ptr<IKaveliEvent> (*create)());
};

}  // namespace Kaveli::Quarn
