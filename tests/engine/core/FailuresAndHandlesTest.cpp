// Failures stay inside the frame; handles empty out when their target goes.

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/engine/core/Recorder.h"

namespace {

using namespace engine;
using quarn_test::Journal;
using quarn_test::only;
using quarn_test::recorded;
using quarn_test::Recorder;
using quarn_test::recorderOf;

// Makes user code throw from lifecycle hooks, routines, timed calls, callback lists and frame
// systems, and checks that the fault becomes a log line while the rest of the frame goes on. The
// bad object stands between two recorders, whose step counts show that neither side lost a frame.
// The handle tests then follow targets through deferred destruction, where a handle stays full
// until the end of the frame, and through the end of the engine itself.
Routine failsOnItsSecondStep() {
  co_await nextFrame();
  throw std::runtime_error("boom");
}

// Throws from the place named by `where`.
class Thrower : public Component {
  QUARN_COMPONENT(Thrower)
 public:
  // Has to be set before the object enters the scene, since onCreate reads it during the add.
  std::string where;
  // Registers the operation under the name by which the timed call and the callback list ask for
  // it.
  static void describe(TypeBuilder<Thrower>& t) { t.op("Boom", &Thrower::Boom); }
  void Boom() { throw std::runtime_error("boom"); }
  void onCreate() override {
    if (where == "onCreate") Boom();
  }
  void onStart() override {
    if (where == "onStart") Boom();
    // The name given here takes the place of a method name in the log, so the fault reads
    // Thrower.Blink. The throw itself comes in frame 2, after the first wait.
    if (where == "routine") startRoutine(failsOnItsSecondStep(), "Blink");
    if (where == "timed call") invoke("Boom", 0);
  }
  void onStep() override {
    if (where == "onStep") Boom();
  }
};

class ThrowingSystem : public FrameSystem {
 public:
  void runPhase(Phase) override { throw std::runtime_error("boom"); }
};

struct FaultCase {
  // Serves as trace name and as switch. Thrower acts on its own five values and ignores "callback
  // list" and "system", which the test sets up itself.
  const char* where;
  std::string logLine;
};

TEST(Failures, AFaultIsLoggedWithComponentAndOperationAndTheFrameGoesOn) {
  const FaultCase cases[] = {
      {"onCreate", "Exception in Thrower.onCreate on '/Bad': boom"},
      {"onStart", "Exception in Thrower.onStart on '/Bad': boom"},
      {"onStep", "Exception in Thrower.onStep on '/Bad': boom"},
      {"routine", "Exception in Thrower.Blink on '/Bad': boom"},
      {"timed call", "Exception in Thrower.Boom on '/Bad': boom"},
      {"callback list", "Exception in Thrower.Boom on '/Bad': boom"},
      {"system", "Exception in system: boom"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    Journal j;
    Engine e;
    e.log().setEcho(false);
    ThrowingSystem system;
    if (std::string(c.where) == "system") e.addSystem(Phase::Tweens, &system);
    // Scene order is step order, so this recorder steps ahead of the faulty object and the one
    // added last steps behind it.
    Recorder* before = recorderOf(e.scene().add(recorded("Before", "before", j)));
    auto bad = std::make_unique<Object>("Bad");
    auto* thrower = bad->addComponent<Thrower>();
    thrower->where = c.where;
    e.scene().add(std::move(bad));
    Recorder* after = recorderOf(e.scene().add(recorded("After", "after", j)));
    if (std::string(c.where) == "callback list") {
      CallbackList calls;
      calls.add(before, "Ping");
      calls.add(thrower, "Boom");
      calls.add(after, "Pong");
      // The list is captured by value because the local one is gone by the time a frame runs this
      // hook. The log must still blame Thrower, whose operation failed, and not the recorder whose
      // step made the call.
      after->onStepDo = [calls](Recorder& r) {
        if (r.engine().clock().frameCount() == 2) calls.invoke();
      };
    }
    // Three frames are needed because the routine and the timed call do not throw before frame 2.
    e.frames(3);
    EXPECT_EQ(before->steps, 3);
    EXPECT_EQ(after->steps, 3) << "components after the faulty one still step";
    ASSERT_FALSE(e.log().lines().empty());
    // Just the first line is compared, since a step or a system can throw again in later frames.
    EXPECT_EQ(e.log().lines()[0], c.logLine);
    if (std::string(c.where) == "callback list") {
      EXPECT_EQ(only(j, "@2"), (Journal{"before:ping@2", "after:pong@2"})) << "later calls still run";
    }
  }
}

TEST(Handles, EmptyOnceTheTargetIsGone) {
  Journal j;
  Engine e;
  Object* a = e.scene().add(recorded("A", "a", j));
  Object* b = a->addChild(recorded("B", "b", j));
  Object* c = e.scene().add(recorded("C", "c", j));
  Handle<Object> ha(a), hb(b), hc(c);
  Handle<Recorder> rb(recorderOf(b));
  // A handle to a derived component converts to one of its base and must empty along with it.
  Handle<Component> asBase = rb;
  Handle<Recorder> rc(recorderOf(c));
  Handle<Object> copy = ha;

  a->destroy();
  // Destroys just the component, so rc empties while hc keeps its object.
  recorderOf(c)->destroy();
  EXPECT_TRUE(ha && hb && rb && rc) << "alive until the end of the frame";
  e.frame();
  EXPECT_FALSE(ha);
  EXPECT_FALSE(copy);
  EXPECT_FALSE(hb) << "children go with their parent";
  EXPECT_FALSE(rb);
  EXPECT_EQ(asBase.get(), nullptr);
  EXPECT_FALSE(rc);
  EXPECT_EQ(hc.get(), c) << "the object of a destroyed component stays";
  EXPECT_TRUE(copy == ha) << "identity survives the target";

  // A callback whose target is gone is skipped.
  CallbackList calls;
  Object* d = e.scene().add(recorded("D", "d", j));
  calls.add(recorderOf(d), "Ping");
  d->destroy();
  e.frame();
  // Drops the lines from D's creation and destruction, so that anything left would come from the
  // callback.
  j.clear();
  calls.invoke();
  EXPECT_EQ(j, Journal{});
}

TEST(Handles, MayOutliveTheEngine) {
  // Outlives the engine's block, so the test at the end must work without the engine or its scene.
  Handle<Object> h;
  {
    Engine e;
    h = e.scene().createObject("X");
    EXPECT_TRUE(h);
  }
  EXPECT_FALSE(h);
}

}  // namespace
