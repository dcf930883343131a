/*
 * Exercises the event hub: subscribing, removing, dispatching, and changing the list while a
 * dispatch is running. Handlers append to one shared log, g_calls, and the tests compare that log
 * with the expected order of calls. The small structs are receivers that misbehave in one chosen
 * way each, such as removing themselves, adding others, dispatching again or throwing. The later
 * tests subscribe engine components, whose entries lapse when the component is destroyed.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Core.h"
#include "game/core/Events.h"
#include "game/core/Signals.h"

namespace {

using namespace Kaveli::Quarn;

// Events private to these tests, so no other test's subscriptions get in the way.
class PingEvent : public AKaveliEvent<> {};
class CountEvent : public AKaveliEvent<int32_t> {};
class NestedEvent : public AKaveliEvent<int32_t> {};

// Shared by the handlers in these tests, since a handler returns nothing. It is cleared in SetUp,
// and again inside a test where a second dispatch is to be judged on its own.
std::vector<std::string> g_calls;

struct Receiver {
  std::string name;
  void OnPing() { g_calls.push_back(name); }
  void OnOther() { g_calls.push_back(name + ".other"); }
  void OnCount(int32_t v) { g_calls.push_back(name + ":" + std::to_string(v)); }
};

void FreePing() {
  g_calls.push_back("free");
}

class SignalsTest : public ::testing::Test {
 protected:
  // There is one event object per class for the whole program, and the receivers are mostly locals
  // of a test. Cleaning the lists first drops entries that point to receivers of a test that has
  // already ended.
  void SetUp() override {
    g_calls.clear();
    Signals::Get<PingEvent>().CleanHandlers();
    Signals::Get<CountEvent>().CleanHandlers();
    Signals::Get<NestedEvent>().CleanHandlers();
  }
};

TEST_F(SignalsTest, OneInstancePerEventClassSharedByEveryCaller) {
  EXPECT_EQ(&Signals::Get<PingEvent>(), &Signals::Get<PingEvent>());
  // The two events have unrelated pointer types, so they are compared through their common base.
  EXPECT_NE(static_cast<IKaveliEvent*>(&Signals::Get<PingEvent>()),
            static_cast<IKaveliEvent*>(&Signals::Get<WinEvent>()));
  Receiver a{"a"};
  Signals::Get<CountEvent>().AddListener<&Receiver::OnCount>(&a);
  Signals::Get<CountEvent>().Dispatch(7);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a:7"}));
}

TEST_F(SignalsTest, DispatchWithoutSubscribersDoesNothing) {
  EXPECT_NO_THROW(Signals::Get<PingEvent>().Dispatch());
  EXPECT_EQ(Signals::Get<PingEvent>().ListenerCount(), 0);
}

TEST_F(SignalsTest, HandlersRunInOrderOfSubscriptionAndDuplicatesRunTwice) {
  Receiver a{"a"}, b{"b"};
  auto& e = Signals::Get<PingEvent>();
  e.AddListener<&Receiver::OnPing>(&a);
  e.AddListener<&Receiver::OnPing>(&b);
  e.AddListener<&FreePing>();
  e.AddListener<&Receiver::OnPing>(&a);
  EXPECT_EQ(e.ListenerCount(), 4);
  e.Dispatch();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "b", "free", "a"}));
}

// Removal searches from the end. From a, b, a it leaves a, b; taking the first match would leave
// b, a, which has the same count, so the order of calls is checked too.
TEST_F(SignalsTest, RemoveTakesTheLastEqualEntryBuiltAnew) {
  Receiver a{"a"}, b{"b"};
  auto& e = Signals::Get<PingEvent>();
  e.AddListener<&Receiver::OnPing>(&a);
  e.AddListener<&Receiver::OnPing>(&b);
  e.AddListener<&Receiver::OnPing>(&a);
  EXPECT_EQ(e.ListenerCount(), 3);

  // An equal pair built separately, not the object that was added.
  const auto again = Handler<>::Of<&Receiver::OnPing>(&a);
  e.RemoveListener(again);
  EXPECT_EQ(e.ListenerCount(), 2);
  e.Dispatch();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "b"}));  // the last "a" went, the first stays

  // Neither another receiver's nor another operation's handler is equal.
  Receiver c{"c"};
  e.RemoveListener<&Receiver::OnPing>(&c);
  e.RemoveListener<&Receiver::OnOther>(&a);
  e.RemoveListener<&FreePing>();
  EXPECT_EQ(e.ListenerCount(), 2);
  e.RemoveListener<&Receiver::OnPing>(&a);
  e.RemoveListener<&Receiver::OnPing>(&a);  // no longer there: nothing changes
  EXPECT_EQ(e.ListenerCount(), 1);
}

// Without a receiver, equality rests on the function alone. One removal takes one entry, so one of
// the two equal subscriptions stays.
TEST_F(SignalsTest, FreeFunctionsCompareByFunction) {
  auto& e = Signals::Get<PingEvent>();
  e.AddListener<&FreePing>();
  e.AddListener<&FreePing>();
  e.RemoveListener(Handler<>::Of<&FreePing>());
  EXPECT_EQ(e.ListenerCount(), 1);
}

// Unsubscribes itself and a later handler while the dispatch runs.
struct SelfRemover {
  Receiver* later = nullptr;
  void OnPing() {
    g_calls.push_back("remover");
    Signals::Get<PingEvent>().RemoveListener<&SelfRemover::OnPing>(this);
    Signals::Get<PingEvent>().RemoveListener<&Receiver::OnPing>(later);
  }
};

// The first handler removes both entries, but the running dispatch still calls "later" from its
// snapshot. So a removed plain receiver must stay alive until the dispatch in progress has ended.
TEST_F(SignalsTest, DispatchRunsTheSnapshotTakenWhenItStarted) {
  Receiver later{"later"};
  SelfRemover remover{&later};
  auto& e = Signals::Get<PingEvent>();
  e.AddListener<&SelfRemover::OnPing>(&remover);
  e.AddListener<&Receiver::OnPing>(&later);
  e.Dispatch();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"remover", "later"}));
  g_calls.clear();
  e.Dispatch();
  EXPECT_TRUE(g_calls.empty());
  EXPECT_EQ(e.ListenerCount(), 0);
}

// Adds one more subscription on each call, so the test removes the adder before its second
// dispatch; otherwise "late" would end up subscribed twice.
struct Adder {
  Receiver* added = nullptr;
  void OnPing() {
    g_calls.push_back("adder");
    Signals::Get<PingEvent>().AddListener<&Receiver::OnPing>(added);
  }
};

TEST_F(SignalsTest, HandlerAddedDuringDispatchFirstRunsOnTheNext) {
  Receiver late{"late"};
  Adder adder{&late};
  auto& e = Signals::Get<PingEvent>();
  e.AddListener<&Adder::OnPing>(&adder);
  e.Dispatch();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"adder"}));
  e.RemoveListener<&Adder::OnPing>(&adder);
  e.Dispatch();
  // The log was not cleared in between, so "adder" is from the first dispatch and "late" from the
  // second.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"adder", "late"}));
}

struct Nester {
  void OnNested(int32_t depth) {
    g_calls.push_back("enter" + std::to_string(depth));
    // The limit ends the recursion: a dispatch that starts with 0 nests twice, with 1 and then 2.
    if (depth < 2) Signals::Get<NestedEvent>().Dispatch(depth + 1);
    g_calls.push_back("leave" + std::to_string(depth));
  }
};

// Each inner dispatch finishes its whole list, the tail included, before the outer one moves on to
// its own tail. That is why the tail sees the depths in the order 2, 1, 0.
TEST_F(SignalsTest, NestedDispatchRunsToItsEndFirst) {
  Nester n;
  Receiver tail{"tail"};
  Signals::Get<NestedEvent>().AddListener<&Nester::OnNested>(&n);
  Signals::Get<NestedEvent>().AddListener<&Receiver::OnCount>(&tail);
  Signals::Get<NestedEvent>().Dispatch(0);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"enter0", "enter1", "enter2", "leave2", "tail:2", "leave1",
                                               "tail:1", "leave0", "tail:0"}));
}

struct Thrower {
  void OnPing() { throw std::runtime_error("boom"); }
};

// The exception passes through Dispatch to the caller, so "b" after the thrower is skipped. The
// subscriptions stay: once the thrower is removed, the next dispatch reaches both a and b.
TEST_F(SignalsTest, FailureInAHandlerStopsThatDispatchAndReachesTheDispatcher) {
  Receiver a{"a"}, b{"b"};
  Thrower t;
  auto& e = Signals::Get<PingEvent>();
  e.AddListener<&Receiver::OnPing>(&a);
  e.AddListener<&Thrower::OnPing>(&t);
  e.AddListener<&Receiver::OnPing>(&b);
  EXPECT_THROW(e.Dispatch(), std::runtime_error);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a"}));
  // The hub is intact afterwards.
  e.RemoveListener<&Thrower::OnPing>(&t);
  g_calls.clear();
  e.Dispatch();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "b"}));
}

TEST_F(SignalsTest, CleanHandlersEmptiesTheList) {
  Receiver a{"a"};
  auto& e = Signals::Get<PingEvent>();
  e.AddListener<&Receiver::OnPing>(&a);
  e.AddListener<&Receiver::OnPing>(&a);
  e.CleanHandlers();
  EXPECT_EQ(e.ListenerCount(), 0);
  e.Dispatch();
  EXPECT_TRUE(g_calls.empty());
}

class Listener : public engine::Component {
  QUARN_COMPONENT(Listener)
 public:
  void OnCount(int32_t v) { g_calls.push_back("listener:" + std::to_string(v)); }
};

// The component never unsubscribes. After the frame its entry is neither called nor counted, while
// the plain receiver behind it still runs.
TEST_F(SignalsTest, DestroyedComponentReceiverIsNeverCalled) {
  engine::Engine eng;
  engine::Object* o = eng.scene().createObject("L");
  auto* listener = o->addComponent<Listener>();
  Receiver after{"after"};
  auto& e = Signals::Get<CountEvent>();
  e.AddListener<&Listener::OnCount>(listener);
  e.AddListener<&Receiver::OnCount>(&after);
  e.Dispatch(1);
  o->destroy();
  eng.frame();  // removed at the end of the frame, without unsubscribing
  e.Dispatch(2);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"listener:1", "after:1", "after:2"}));
  EXPECT_EQ(e.ListenerCount(), 1);

  // A new component at whatever address is not the dead one: subscribing and removing it leaves "after"
  // alone.
  auto* fresh = eng.scene().createObject("M")->addComponent<Listener>();
  e.AddListener<&Listener::OnCount>(fresh);
  e.RemoveListener<&Listener::OnCount>(fresh);
  EXPECT_EQ(e.ListenerCount(), 1);
}

TEST_F(SignalsTest, CatalogueEventsCarryTheirPayloads) {
  struct Bar {
    // Both fields start with values other than the ones sent, so a payload that was not passed on
    // would be noticed.
    ProcessBarItemType got = ProcessBarItemType::Normal;
    bool flag = false;
    void OnBar(ProcessBarItemType t) { got = t; }
    void OnFlag(bool b) { flag = b; }
  } bar;
  Signals::Get<ChangeProcessBarEvent>().AddListener<&Bar::OnBar>(&bar);
  Signals::Get<ShowNotifiPremiumAvalibleEvent>().AddListener<&Bar::OnFlag>(&bar);
  Signals::Get<ChangeProcessBarEvent>().Dispatch(ProcessBarItemType::Fail);
  Signals::Get<ShowNotifiPremiumAvalibleEvent>().Dispatch(true);
  EXPECT_EQ(bar.got, ProcessBarItemType::Fail);
  EXPECT_TRUE(bar.flag);
  // SetUp does not clean these two events and bar is a local, so its subscriptions are removed
  // before it goes out of scope.
  Signals::Get<ChangeProcessBarEvent>().RemoveListener<&Bar::OnBar>(&bar);
  Signals::Get<ShowNotifiPremiumAvalibleEvent>().RemoveListener<&Bar::OnFlag>(&bar);
}

// Edits the list several times from inside one dispatch, once.
struct Editor {
  Receiver *a, *b, *c, *d, *e;
  bool done = false;
  void OnPing() {
    g_calls.push_back("editor");
    // exchange returns the old value, so the first call makes the edits and later calls just log.
    if (std::exchange(done, true)) return;
    auto& ev = Signals::Get<PingEvent>();
    ev.AddListener<&Receiver::OnPing>(d);
    ev.RemoveListener<&Receiver::OnPing>(b);
    ev.RemoveListener<&Receiver::OnPing>(a);
    ev.AddListener<&Receiver::OnPing>(e);
    ev.RemoveListener<&Receiver::OnPing>(c);
  }
};

// The edits turn a, editor, b, c into editor, d, e. The first dispatch still runs all four of its
// original entries, including b and c, which were removed before their turn; the second runs the
// edited list.
TEST_F(SignalsTest, SeveralEditsDuringADispatchLeaveItsSnapshotAlone) {
  Receiver a{"a"}, b{"b"}, c{"c"}, d{"d"}, e{"e"};
  Editor editor{&a, &b, &c, &d, &e};
  auto& ev = Signals::Get<PingEvent>();
  ev.AddListener<&Receiver::OnPing>(&a);
  ev.AddListener<&Editor::OnPing>(&editor);
  ev.AddListener<&Receiver::OnPing>(&b);
  ev.AddListener<&Receiver::OnPing>(&c);
  ev.Dispatch();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "editor", "b", "c"}));
  g_calls.clear();
  ev.Dispatch();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"editor", "d", "e"}));
  EXPECT_EQ(ev.ListenerCount(), 3);
}

// Edits the list, then dispatches the same event again from inside; the inner run removes the outer
// handler, which sits first in the list the inner dispatch walks.
struct Reentrant {
  Receiver *x, *y, *w;
  int depth = 0;
  bool done = false;
  void OnPing() {
    g_calls.push_back("outer");
    auto& ev = Signals::Get<PingEvent>();
    // The depth is 1 only while the inner dispatch runs, which is how the handler tells the nested
    // call from the outer one.
    if (depth == 1) {
      ev.RemoveListener<&Reentrant::OnPing>(this);
      return;
    }
    if (std::exchange(done, true)) return;
    ev.RemoveListener<&Receiver::OnPing>(x);
    ev.AddListener<&Receiver::OnPing>(y);
    ev.AddListener<&Receiver::OnPing>(w);
    ++depth;
    ev.Dispatch();
    --depth;
  }
};

// The list starts as outer, x and is edited to outer, y, w before the inner dispatch. That run
// calls outer, which removes itself, and still goes on to y and w. Then the first dispatch resumes
// its own snapshot with x, although x has been removed. What remains for the next dispatch is y,
// w.
TEST_F(SignalsTest, NestedDispatchWalksTheEditedListAndKeepsItThroughItsOwnEdits) {
  Receiver x{"x"}, y{"y"}, w{"w"};
  Reentrant outer{&x, &y, &w};
  auto& ev = Signals::Get<PingEvent>();
  ev.AddListener<&Reentrant::OnPing>(&outer);
  ev.AddListener<&Receiver::OnPing>(&x);
  ev.Dispatch();
  // The inner dispatch runs the list as the outer handler left it; the outer one goes on with its own.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"outer", "outer", "y", "w", "x"}));
  g_calls.clear();
  ev.Dispatch();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"y", "w"}));
}

struct LeavingThrower {
  void OnPing() {
    Signals::Get<PingEvent>().RemoveListener<&LeavingThrower::OnPing>(this);
    throw std::runtime_error("gone");
  }
};

// The first dispatch ends at the throw, by which time the list is a, b. Adding c and removing a
// then gives b, c, so the self-removal holds although the handler failed.
TEST_F(SignalsTest, HandlerThatUnsubscribesAndFailsLeavesAWorkingList) {
  Receiver a{"a"}, b{"b"}, c{"c"};
  LeavingThrower t;
  auto& ev = Signals::Get<PingEvent>();
  ev.AddListener<&Receiver::OnPing>(&a);
  ev.AddListener<&LeavingThrower::OnPing>(&t);
  ev.AddListener<&Receiver::OnPing>(&b);
  EXPECT_THROW(ev.Dispatch(), std::runtime_error);
  ev.AddListener<&Receiver::OnPing>(&c);
  ev.RemoveListener<&Receiver::OnPing>(&a);
  g_calls.clear();
  ev.Dispatch();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"b", "c"}));
}

TEST_F(SignalsTest, LongListsKeepTheirOrderThroughGrowthAndRemoval) {
  std::vector<Receiver> rs;
  // All receivers are created before any address is taken, because a growing vector would move
  // them and leave the subscriptions pointing at old places.
  for (int i = 0; i < 40; ++i) rs.push_back({std::to_string(i)});
  auto& ev = Signals::Get<PingEvent>();
  for (auto& r : rs) ev.AddListener<&Receiver::OnPing>(&r);
  // The removals take out the 14 multiples of 3 from 0 to 39, leaving 26 names in their original
  // order.
  std::vector<std::string> expected;
  for (int i = 0; i < 40; ++i)
    if (i % 3 == 0)
      ev.RemoveListener<&Receiver::OnPing>(&rs[i]);
    else
      expected.push_back(rs[i].name);
  ev.Dispatch();
  EXPECT_EQ(g_calls, expected);
  EXPECT_EQ(ev.ListenerCount(), static_cast<int32_t>(expected.size()));
}

// Two of the four components die, so 2 live entries and 3 new ones make 5. The survivors keep
// their place ahead of the newcomers and can still be removed afterwards.
TEST_F(SignalsTest, EntriesOfDestroyedComponentsMakeRoomForNewOnes) {
  engine::Engine eng;
  std::vector<Listener*> listeners;
  for (int i = 0; i < 4; ++i)
    listeners.push_back(eng.scene().createObject("L" + std::to_string(i))->addComponent<Listener>());
  auto& ev = Signals::Get<CountEvent>();
  for (auto* l : listeners) ev.AddListener<&Listener::OnCount>(l);
  listeners[0]->object().destroy();
  listeners[2]->object().destroy();
  eng.frame();
  Receiver r1{"r1"}, r2{"r2"}, r3{"r3"};
  for (Receiver* r : {&r1, &r2, &r3}) ev.AddListener<&Receiver::OnCount>(r);
  EXPECT_EQ(ev.ListenerCount(), 5);
  ev.Dispatch(1);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"listener:1", "listener:1", "r1:1", "r2:1", "r3:1"}));
  ev.RemoveListener<&Listener::OnCount>(listeners[1]);
  ev.RemoveListener<&Listener::OnCount>(listeners[3]);
  EXPECT_EQ(ev.ListenerCount(), 3);
}

TEST_F(SignalsTest, AHandlerKeptPastItsComponentDoesNothing) {
  engine::Engine eng;
  engine::Object* o = eng.scene().createObject("L");
  auto* listener = o->addComponent<Listener>();
  const auto kept = Handler<int32_t>::Of<&Listener::OnCount>(listener);
  // Copied while the component is alive, so the checks below show that a copy also notices the
  // later destruction.
  const auto copy = kept;
  o->destroy();
  eng.frame();
  EXPECT_FALSE(copy.alive());
  copy(5);
  EXPECT_TRUE(g_calls.empty());
  // Equality does not need a live receiver: two handlers for the same destroyed component still
  // compare equal.
  EXPECT_EQ(kept, copy);
}

}  // namespace
