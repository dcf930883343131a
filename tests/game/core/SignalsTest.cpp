#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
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
  void SetUp() override {
    g_calls.clear();
    Signals::Get<PingEvent>().CleanHandlers();
    Signals::Get<CountEvent>().CleanHandlers();
    Signals::Get<NestedEvent>().CleanHandlers();
  }
};

TEST_F(SignalsTest, OneInstancePerEventClassSharedByEveryCaller) {
  EXPECT_EQ(&Signals::Get<PingEvent>(), &Signals::Get<PingEvent>());
  EXPECT_NE(static_cast<IKaveliEvent*>(&Signals::Get<PingEvent>()),
            static_cast<IKaveliEvent*>(&Signals::Get<WinEvent>()));
  Receiver a{"a"};
  Signals::Get<CountEvent>().AddListener(&a, &Receiver::OnCount);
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
  e.AddListener(&a, &Receiver::OnPing);
  e.AddListener(&b, &Receiver::OnPing);
  e.AddListener(&FreePing);
  e.AddListener(&a, &Receiver::OnPing);
  EXPECT_EQ(e.ListenerCount(), 4);
  e.Dispatch();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "b", "free", "a"}));
}

TEST_F(SignalsTest, RemoveTakesTheLastEqualEntryBuiltAnew) {
  Receiver a{"a"}, b{"b"};
  auto& e = Signals::Get<PingEvent>();
  e.AddListener(&a, &Receiver::OnPing);
  e.AddListener(&b, &Receiver::OnPing);
  e.AddListener(&a, &Receiver::OnPing);
  EXPECT_EQ(e.ListenerCount(), 3);

  // An equal pair built separately, not the object that was added.
  const Handler<> again(&a, &Receiver::OnPing);
  e.RemoveListener(again);
  EXPECT_EQ(e.ListenerCount(), 2);
  e.Dispatch();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "b"}));  // the last "a" went, the first stays

  // Neither another receiver's nor another operation's handler is equal.
  Receiver c{"c"};
  e.RemoveListener(&c, &Receiver::OnPing);
  e.RemoveListener(&a, &Receiver::OnOther);
  e.RemoveListener(&FreePing);
  EXPECT_EQ(e.ListenerCount(), 2);
  e.RemoveListener(&a, &Receiver::OnPing);
  e.RemoveListener(&a, &Receiver::OnPing);  // no longer there: nothing changes
  EXPECT_EQ(e.ListenerCount(), 1);
}

TEST_F(SignalsTest, FreeFunctionsCompareByFunction) {
  auto& e = Signals::Get<PingEvent>();
  e.AddListener(&FreePing);
  e.AddListener(&FreePing);
  e.RemoveListener(Handler<>(&FreePing));
  EXPECT_EQ(e.ListenerCount(), 1);
}

// Unsubscribes itself and a later handler while the dispatch runs.
struct SelfRemover {
  Receiver* later = nullptr;
  void OnPing() {
    g_calls.push_back("remover");
    Signals::Get<PingEvent>().RemoveListener(this, &SelfRemover::OnPing);
    Signals::Get<PingEvent>().RemoveListener(later, &Receiver::OnPing);
  }
};

TEST_F(SignalsTest, DispatchRunsTheSnapshotTakenWhenItStarted) {
  Receiver later{"later"};
  SelfRemover remover{&later};
  auto& e = Signals::Get<PingEvent>();
  e.AddListener(&remover, &SelfRemover::OnPing);
  e.AddListener(&later, &Receiver::OnPing);
  e.Dispatch();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"remover", "later"}));
  g_calls.clear();
  e.Dispatch();
  EXPECT_TRUE(g_calls.empty());
  EXPECT_EQ(e.ListenerCount(), 0);
}

struct Adder {
  Receiver* added = nullptr;
  void OnPing() {
    g_calls.push_back("adder");
    Signals::Get<PingEvent>().AddListener(added, &Receiver::OnPing);
  }
};

TEST_F(SignalsTest, HandlerAddedDuringDispatchFirstRunsOnTheNext) {
  Receiver late{"late"};
  Adder adder{&late};
  auto& e = Signals::Get<PingEvent>();
  e.AddListener(&adder, &Adder::OnPing);
  e.Dispatch();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"adder"}));
  e.RemoveListener(&adder, &Adder::OnPing);
  e.Dispatch();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"adder", "late"}));
}

struct Nester {
  void OnNested(int32_t depth) {
    g_calls.push_back("enter" + std::to_string(depth));
    if (depth < 2) Signals::Get<NestedEvent>().Dispatch(depth + 1);
    g_calls.push_back("leave" + std::to_string(depth));
  }
};

TEST_F(SignalsTest, NestedDispatchRunsToItsEndFirst) {
  Nester n;
  Receiver tail{"tail"};
  Signals::Get<NestedEvent>().AddListener(&n, &Nester::OnNested);
  Signals::Get<NestedEvent>().AddListener(&tail, &Receiver::OnCount);
  Signals::Get<NestedEvent>().Dispatch(0);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"enter0", "enter1", "enter2", "leave2", "tail:2", "leave1",
                                               "tail:1", "leave0", "tail:0"}));
}

struct Thrower {
  void OnPing() { throw std::runtime_error("boom"); }
};

TEST_F(SignalsTest, FailureInAHandlerStopsThatDispatchAndReachesTheDispatcher) {
  Receiver a{"a"}, b{"b"};
  Thrower t;
  auto& e = Signals::Get<PingEvent>();
  e.AddListener(&a, &Receiver::OnPing);
  e.AddListener(&t, &Thrower::OnPing);
  e.AddListener(&b, &Receiver::OnPing);
  EXPECT_THROW(e.Dispatch(), std::runtime_error);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a"}));
  // The hub is intact afterwards.
  e.RemoveListener(&t, &Thrower::OnPing);
  g_calls.clear();
  e.Dispatch();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "b"}));
}

TEST_F(SignalsTest, CleanHandlersEmptiesTheList) {
  Receiver a{"a"};
  auto& e = Signals::Get<PingEvent>();
  e.AddListener(&a, &Receiver::OnPing);
  e.AddListener(&a, &Receiver::OnPing);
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

TEST_F(SignalsTest, DestroyedComponentReceiverIsNeverCalled) {
  engine::Engine eng;
  engine::Object* o = eng.scene().createObject("L");
  auto* listener = o->addComponent<Listener>();
  Receiver after{"after"};
  auto& e = Signals::Get<CountEvent>();
  e.AddListener(listener, &Listener::OnCount);
  e.AddListener(&after, &Receiver::OnCount);
  e.Dispatch(1);
  o->destroy();
  eng.frame();  // removed at the end of the frame, without unsubscribing
  e.Dispatch(2);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"listener:1", "after:1", "after:2"}));
  EXPECT_EQ(e.ListenerCount(), 1);

  // A new component at whatever address is not the dead one: subscribing and removing it leaves "after"
  // alone.
  auto* fresh = eng.scene().createObject("M")->addComponent<Listener>();
  e.AddListener(fresh, &Listener::OnCount);
  e.RemoveListener(fresh, &Listener::OnCount);
  EXPECT_EQ(e.ListenerCount(), 1);
}

TEST_F(SignalsTest, CatalogueEventsCarryTheirPayloads) {
  struct Bar {
    ProcessBarItemType got = ProcessBarItemType::Normal;
    bool flag = false;
    void OnBar(ProcessBarItemType t) { got = t; }
    void OnFlag(bool b) { flag = b; }
  } bar;
  Signals::Get<ChangeProcessBarEvent>().AddListener(&bar, &Bar::OnBar);
  Signals::Get<ShowNotifiPremiumAvalibleEvent>().AddListener(&bar, &Bar::OnFlag);
  Signals::Get<ChangeProcessBarEvent>().Dispatch(ProcessBarItemType::Fail);
  Signals::Get<ShowNotifiPremiumAvalibleEvent>().Dispatch(true);
  EXPECT_EQ(bar.got, ProcessBarItemType::Fail);
  EXPECT_TRUE(bar.flag);
  Signals::Get<ChangeProcessBarEvent>().RemoveListener(&bar, &Bar::OnBar);
  Signals::Get<ShowNotifiPremiumAvalibleEvent>().RemoveListener(&bar, &Bar::OnFlag);
}

}  // namespace
