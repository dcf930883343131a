#pragma once
// The event hub. Every event is its own class with one shared instance for the whole run, asked for with
// Signals::Get<E>(); whoever causes the event dispatches it on that instance, and whoever wants to hear about
// it subscribes a handler there.
//
//   Signals::Get<WinEvent>().AddListener<&GamePlayController::OnWin>(this);     // in onStart
//   Signals::Get<WinEvent>().RemoveListener<&GamePlayController::OnWin>(this);  // in onDestroy
//   Signals::Get<UserCoinChangedEvent>().AddListener<&OnCoins>();               // a free function
//   Signals::Get<UserCoinChangedEvent>().Dispatch(-200);
//
// A handler is a (receiver, member operation) pair, or a free function. The operation is a template
// argument, so each handler is one direct call through a small thunk made for that operation. Handlers
// compare by receiver and operation, so an equal pair built later removes the earlier subscription. A
// component receiver is held by its life token: once the component is gone its entries are skipped (and
// dropped when the list next grows or is copied), never called.
//
// Dispatch calls the list that was stored when it began, even when a handler subscribes or unsubscribes
// meanwhile: a handler removed during a dispatch still runs in it if it came later, one added runs from the
// next dispatch on. While no dispatch walks the list, adding and removing edit it in place (it keeps spare
// room, so popups opening and closing allocate nothing). While one does, an addition still fills spare room
// past the end the dispatch saw; any other edit works on a copy, and the walked list is kept until the
// outermost dispatch of the event ends. Dispatch itself allocates nothing.
// A failure thrown by a handler ends that dispatch and reaches the dispatcher.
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

// The token of receivers that are not components, and of free functions: it never ends, so a dispatch checks
// every entry the same way.
inline engine::LifeToken g_everAlive{};

// The receiver's life token when it is a component (checked at each call), the never-ending one otherwise.
template <class C>
engine::LifeToken* lifeOf(C* receiver) {
  if constexpr (std::is_base_of_v<engine::Component, C>) {
    if (receiver) return static_cast<engine::Component*>(receiver)->lifetime().token();
  }
  return &g_everAlive;
}

// Counting references to the never-ending token would only ever move its count; it is left alone, and is
// therefore never handed to a delete.
inline void retain(engine::LifeToken* t) {
  if (t != &g_everAlive) engine::Lifetime::retain(t);
}
inline void release(engine::LifeToken* t) {
  if (t != &g_everAlive) engine::Lifetime::release(t);
}

// The class a member operation belongs to.
template <class M>
struct OwnerOf;
template <class M, class C>
struct OwnerOf<M C::*> {
  using type = C;
};

// One subscription as the lists store it: plain data, copied bytewise. A stored slot holds one reference to
// its life token; whoever stores or drops the slot retains or releases it.
template <class... Args>
struct Slot {
  using Thunk = void (*)(void* receiver, Args... args);

  Thunk call = nullptr;
  void* receiver = nullptr;
  engine::LifeToken* life = nullptr;

  bool operator==(const Slot&) const = default;
  bool alive() const { return call && life->alive; }
};

template <auto Op, class Owner, class... Args>
void callMember(void* receiver, Args... args) {
  (static_cast<Owner*>(receiver)->*Op)(args...);
}

template <auto Fn, class... Args>
void callFree(void*, Args... args) {
  Fn(args...);
}

}  // namespace hub_detail

// A subscribable handler taking Args: a receiver's member operation or a free function, both fixed at
// compile time.
//
//   auto h = Handler<int32_t>::Of<&Menu::OnUpdateShowCoin>(this);
//   auto f = Handler<int32_t>::Of<&OnCoins>();
template <class... Args>
class Handler {
  using Slot = hub_detail::Slot<Args...>;

 public:
  Handler() = default;

  // The member operation Op of a receiver (of Op's class or one derived from it).
  template <auto Op, class C>
  static Handler Of(C* receiver) {
    return Handler(retained(bind<Op>(receiver)));
  }
  // The free function Fn.
  template <auto Fn>
  static Handler Of() {
    return Handler(retained(bind<Fn>()));
  }

  Handler(const Handler& o) : slot_(o.slot_) { hub_detail::retain(slot_.life); }
  Handler(Handler&& o) noexcept : slot_(std::exchange(o.slot_, Slot{})) {}
  Handler& operator=(Handler o) noexcept {
    std::swap(slot_, o.slot_);
    return *this;
  }
  ~Handler() { hub_detail::release(slot_.life); }

  // Equal when receiver (the same living thing) and operation are equal.
  bool operator==(const Handler& o) const { return slot_ == o.slot_; }

  bool empty() const { return slot_.call == nullptr; }
  // False once a component receiver has been destroyed.
  bool alive() const { return slot_.alive(); }
  // Calls the handler unless its receiver is gone.
  void operator()(Args... args) const {
    if (alive()) slot_.call(slot_.receiver, args...);
  }

 private:
  template <class... A>
  friend class AKaveliEvent;

  explicit Handler(const Slot& s) : slot_(s) {}  // takes over the reference the slot carries

  // The slot of a handler, without a reference to its token (for looking it up, or to be retained).
  template <auto Op, class C>
  static Slot bind(C* receiver) {
    static_assert(std::is_member_function_pointer_v<decltype(Op)>,
                  "Of<Op>(receiver) wants a member operation");
    using Owner = typename hub_detail::OwnerOf<decltype(Op)>::type;
    static_assert(std::is_base_of_v<Owner, C>, "the receiver does not have this operation");
    static_assert(std::is_invocable_v<decltype(Op), Owner*, Args...>,
                  "the operation does not take this event's arguments");
    return Slot{&hub_detail::callMember<Op, Owner, Args...>, static_cast<Owner*>(receiver),
                hub_detail::lifeOf(receiver)};
  }
  template <auto Fn>
  static Slot bind() {
    static_assert(std::is_invocable_v<decltype(Fn), Args...>,
                  "the function does not take this event's arguments");
    return Slot{&hub_detail::callFree<Fn, Args...>, nullptr, &hub_detail::g_everAlive};
  }
  static Slot retained(const Slot& s) {
    hub_detail::retain(s.life);
    return s;
  }

  Slot slot_;
};

// The base of every hub event: AKaveliEvent<> for the parameterless ones, AKaveliEvent<T> for those carrying
// one value. A concrete event adds nothing; it fixes the payload type and gives the event its identity.
template <class... T>
class AKaveliEvent : public IKaveliEvent {
  static_assert(sizeof...(T) <= 1, "a hub event carries at most one value");
  using Slot = hub_detail::Slot<T...>;

 public:
  using HandlerType = Handler<T...>;

  AKaveliEvent() = default;
  AKaveliEvent(const AKaveliEvent&) = delete;
  AKaveliEvent& operator=(const AKaveliEvent&) = delete;
  ~AKaveliEvent() override {
    destroy(list_);
    freeRetired();
  }

  // Appends the handler; the same handler added twice runs twice.
  void AddListener(const HandlerType& handler) {
    if (!handler.empty()) append(handler.slot_);
  }
  template <auto Op, class C>
  void AddListener(C* receiver) {
    append(HandlerType::template bind<Op>(receiver));
  }
  template <auto Fn>
  void AddListener() {
    append(HandlerType::template bind<Fn>());
  }

  // Removes the last entry equal to the handler; nothing when there is none.
  void RemoveListener(const HandlerType& handler) { remove(handler.slot_); }
  template <auto Op, class C>
  void RemoveListener(C* receiver) {
    remove(HandlerType::template bind<Op>(receiver));
  }
  template <auto Fn>
  void RemoveListener() {
    remove(HandlerType::template bind<Fn>());
  }

  // The number of subscriptions a dispatch would call, duplicates counted.
  int32_t ListenerCount() const {
    if (!list_) return 0;
    int32_t n = 0;
    for (uint32_t i = 0; i < list_->size; ++i) n += list_->slots()[i].alive() ? 1 : 0;
    return n;
  }

  void CleanHandlers() {
    if (!list_) return;
    if (pinned_) {
      retire(list_);
      list_ = nullptr;
      pinned_ = false;
      return;
    }
    for (uint32_t i = 0; i < list_->size; ++i) hub_detail::release(list_->slots()[i].life);
    list_->size = 0;
  }

  // Calls every handler of the list stored now, in order of subscription.
  void Dispatch(T... value) {
    const List* list = list_;
    if (!list) return;
    const Slot* s = list->slots();
    const Slot* const end = s + list->size;
    // Marks the list as walked: from here on, edits other than filling spare room work on a copy. The mark is
    // cleared, and the lists replaced meanwhile freed, when the outermost dispatch of this event ends,
    // however it ends.
    ++running_;
    pinned_ = true;
    struct Walk {
      AKaveliEvent* event;
      ~Walk() {
        if (--event->running_ == 0) {
          event->pinned_ = false;
          if (event->retired_) event->freeRetired();
        }
      }
    } walk{this};
    for (; s != end; ++s)
      if (s->life->alive) s->call(s->receiver, value...);
  }

 private:
  // A handler list: one block, the slots placed after the header, with room for `capacity` of them.
  struct List {
    uint32_t size;
    uint32_t capacity;
    List* retired;  // the next list replaced while it was being walked
    Slot* slots() { return reinterpret_cast<Slot*>(this + 1); }
    const Slot* slots() const { return reinterpret_cast<const Slot*>(this + 1); }
  };
  static_assert(sizeof(List) % alignof(Slot) == 0);
  static_assert(std::is_trivially_copyable_v<Slot>);

  static constexpr uint32_t kFirstCapacity = 4;

  static List* allocate(uint32_t capacity) {
    void* mem = ::operator new(sizeof(List) + capacity * sizeof(Slot));
    return new (mem) List{0, capacity, nullptr};
  }
  static void destroy(List* l) {
    if (!l) return;
    for (uint32_t i = 0; i < l->size; ++i) hub_detail::release(l->slots()[i].life);
    ::operator delete(l);
  }
  // A fresh list with the living entries of `from` except the one at `skip`, and room for `capacity`.
  static List* copyLiving(const List* from, uint32_t skip, uint32_t capacity) {
    List* l = allocate(capacity);
    for (uint32_t i = 0; i < from->size; ++i) {
      const Slot& s = from->slots()[i];
      if (i == skip || !s.alive()) continue;
      hub_detail::retain(s.life);
      l->slots()[l->size++] = s;
    }
    return l;
  }
  // Drops the entries of destroyed receivers, in place.
  static void compact(List* l) {
    uint32_t kept = 0;
    for (uint32_t i = 0; i < l->size; ++i) {
      Slot& s = l->slots()[i];
      if (s.alive())
        l->slots()[kept++] = s;
      else
        hub_detail::release(s.life);
    }
    l->size = kept;
  }

  // Stores a copy of `s` at the end (with its own reference to the token). A running dispatch stops at the
  // end it saw, so filling spare room is safe even while one walks the list; only moving the list is not.
  void append(const Slot& s) {
    List* l = list_;
    if (!l) {
      l = list_ = allocate(kFirstCapacity);
    } else if (l->size == l->capacity) {
      if (pinned_) {
        l = copyLiving(l, UINT32_MAX, grownCapacity(l->size + 1));
        retire(list_);
        list_ = l;
        pinned_ = false;  // nobody walks the copy yet
      } else {
        compact(l);
        if (l->size == l->capacity) {
          List* bigger = allocate(grownCapacity(l->size + 1));
          std::memcpy(static_cast<void*>(bigger->slots()), l->slots(), l->size * sizeof(Slot));
          bigger->size = l->size;
          ::operator delete(l);  // its token references moved with the slots
          l = list_ = bigger;
        }
      }
    }
    l->slots()[l->size++] = HandlerType::retained(s);
  }

  void remove(const Slot& key) {
    List* l = list_;
    if (!l || !key.call) return;
    uint32_t i = l->size;
    while (i-- > 0)
      if (l->slots()[i] == key) break;
    if (i == UINT32_MAX) return;
    if (pinned_) {
      list_ = copyLiving(l, i, grownCapacity(l->size));
      retire(l);
      pinned_ = false;
      return;
    }
    hub_detail::release(l->slots()[i].life);
    Slot* at = l->slots() + i;
    std::memmove(static_cast<void*>(at), at + 1, (l->size - i - 1) * sizeof(Slot));
    --l->size;
  }

  static uint32_t grownCapacity(uint32_t needed) {
    uint32_t c = kFirstCapacity;
    while (c < needed) c *= 2;
    return c;
  }

  // Keeps a list that a running dispatch walks until the outermost dispatch ends.
  void retire(List* l) {
    l->retired = retired_;
    retired_ = l;
  }
  void freeRetired() {
    while (List* l = retired_) {
      retired_ = l->retired;
      destroy(l);
    }
  }

  List* list_ = nullptr;     // the subscribed handlers; null until the first subscription
  List* retired_ = nullptr;  // lists replaced during the running dispatches
  uint32_t running_ = 0;     // dispatches of this event in progress (nested ones counted)
  bool pinned_ = false;      // list_ is walked by a running dispatch, so edits copy it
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
