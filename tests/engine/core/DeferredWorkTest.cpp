// Routines, timed self-calls and their owners.

#include <gtest/gtest.h>

#include "tests/engine/core/Recorder.h"

namespace {

using namespace engine;
using quarn_test::Journal;
using quarn_test::only;
using quarn_test::recorded;
using quarn_test::Recorder;
using quarn_test::recorderOf;

// Checks on which frame deferred work resumes and what makes it lapse. The routine and timed-call
// tests put a Recorder into a fresh Engine, start work from a lifecycle hook or directly, run
// whole frames and compare the journal or the log; the frame number in a journal line comes from
// this helper. Within a frame, routines and timed calls get their turn after the steps, so a step
// can still satisfy or cancel work due in that same frame. The last test covers frame systems that
// are removed while their phase is running.
uint64_t frameOf(Component& c) {
  return c.engine().clock().frameCount();
}

// The wait and the text are taken by value because the coroutine outlives the call that made it:
// its own copies must still exist when it resumes frames later.
Routine waitThenNote(WaitAwaiter wait, Recorder* r, std::string what) {
  r->note(what + "-begin@" + std::to_string(frameOf(*r)));
  co_await std::move(wait);
  r->note(what + "@" + std::to_string(frameOf(*r)));
}

Routine twoFrames() {
  co_await nextFrame();
  co_await nextFrame();
}

// Started in frame 1, the inner routine ends on frame 3, and the outer one goes on in that same
// frame, which gives outer@3 and not outer@4.
Routine outer(Recorder* r) {
  co_await twoFrames();
  r->note("outer@" + std::to_string(frameOf(*r)));
}

struct WaitCase {
  const char* name;
  float timeScale;
  std::function<Routine(Recorder*)> start;  // called in onStart of frame 1
  std::string expected;                     // "done@FRAME"
};

// Shared by the step hook that sets it and the wait condition that reads it; both are lambdas
// without captures, so it has to live outside the test.
bool g_flag = false;

TEST(Routines, EachKindOfWaitEndsOnItsFrame) {
  const WaitCase cases[] = {
      {"next frame", 1, [](Recorder* r) { return waitThenNote(nextFrame(), r, "done"); }, "done@2"},
      {"zero seconds still waits a frame", 1, [](Recorder* r) { return waitThenNote(seconds(0), r, "done"); },
       "done@2"},
      {"half a second", 1, [](Recorder* r) { return waitThenNote(seconds(0.5), r, "done"); }, "done@31"},
      {"game time runs at half speed", 0.5f,
       [](Recorder* r) { return waitThenNote(seconds(0.5), r, "done"); }, "done@61"},
      {"real time ignores the time scale", 0,
       [](Recorder* r) { return waitThenNote(realSeconds(0.5), r, "done"); }, "done@31"},
      {"condition set by a step of frame 5", 1,
       [](Recorder* r) { return waitThenNote(until([] { return g_flag; }), r, "done"); }, "done@5"},
      {"nested routine runs to its end first", 1, [](Recorder* r) { return outer(r); }, "outer@3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Declared before the engine so that it is destroyed after it: the engine's shutdown still
    // makes recorders write their disable and destroy lines.
    Journal j;
    Engine e;
    g_flag = false;
    e.clock().setTimeScale(c.timeScale);
    Recorder* r = recorderOf(e.scene().add(recorded("R", "r", j)));
    // Adding the object has already run create and enable, but start waits for the first frame, so
    // a start hook set here is in time.
    r->onStartDo = [&](Recorder& self) { self.startRoutine(c.start(&self)); };
    // Once set in frame 5 the flag stays set, so the result does not depend on the condition being
    // polled in exactly that frame.
    r->onStepDo = [](Recorder& self) { g_flag = g_flag || frameOf(self) == 5; };
    // Runs well past frame 61, the latest expected end: half a second of game time at half speed
    // takes 60 frames after frame 1.
    e.frames(80);
    Journal done;
    // Keeps the lines that carry a frame number, which drops plain hooks such as r:step, and
    // leaves out the note made before the wait.
    for (auto& line : j)
      if (line.find('@') != std::string::npos && line.find("-begin") == std::string::npos)
        done.push_back(line);
    EXPECT_EQ(done, Journal{"r:" + c.expected});
    EXPECT_EQ(e.scene().routineCount(), 0u);
  }
}

// How an owner can go away after setting up a routine and a timed call in frame 1; frame 2 takes it away.
struct OwnerGoneCase {
  const char* name;
  std::function<void(Recorder& owner)> takeAway;
  bool lastsTheFrame = false;  // destruction waits for the end of the frame: frame 2's work still runs
};

// Left alone, the routine and Ping would come due on frame 7 (0.1 s is 6 frames) and Pong on
// frames 2, 5, 8 and so on. The driver's step in frame 2 comes before that frame's timed calls, so
// even pong@2 must be missing unless the owner is merely marked for destruction.
TEST(DeferredWork, NothingRunsOnceItsOwnerIsDeactivatedDisabledDestroyedOrStopped) {
  const OwnerGoneCase cases[] = {
      {"object deactivated", [](Recorder& o) { o.object().setActive(false); }},
      {"parent deactivated", [](Recorder& o) { o.object().parent()->setActive(false); }},
      {"component disabled", [](Recorder& o) { o.setEnabled(false); }},
      {"object destroyed", [](Recorder& o) { o.object().destroy(); }, true},
      {"component destroyed", [](Recorder& o) { o.destroy(); }, true},
      {"stop all and cancel all", [](Recorder& o) { o.stopAllRoutines(), o.cancelInvoke(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Journal j;
    Engine e;
    // The owner sits under a holder so that one case can switch it off through its parent.
    Object* holder = e.scene().createObject("Holder");
    Recorder* owner = recorderOf(holder->addChild(recorded("Owner", "owner", j)));
    Recorder* driver = recorderOf(e.scene().add(recorded("Driver", "driver", j)));
    owner->onStartDo = [](Recorder& self) {
      self.startRoutine(waitThenNote(seconds(0.1), &self, "routine"));
      self.invoke("Ping", 0.1f);
      self.invokeRepeating("Pong", 0, 0.05f);
    };
    // Frame 3 must go through a handle: in the two destruction cases the owner has been freed at
    // the end of frame 2 and the raw pointer no longer leads anywhere.
    Handle<Recorder> ownerHandle(owner);
    driver->onStepDo = [&](Recorder& self) {
      if (frameOf(self) == 2) c.takeAway(*owner);
      if (frameOf(self) == 3) {  // bring back whatever is left
        holder->setActive(true);
        // Undoes each kind of switching off, whichever the case used, so that work which was only
        // paused would show up as a late ping, pong or routine line.
        if (Recorder* o = ownerHandle.get()) o->object().setActive(true), o->setEnabled(true);
      }
    };
    e.frames(40);
    Journal ran;
    // Keeps the owner's lines with a frame number, without the note from before the wait; where
    // destruction lasts the frame, pong@2 is legitimate and is left out too.
    for (auto& line : j)
      if (line.rfind("owner:", 0) == 0 && line.find('@') != std::string::npos &&
          line.find("-begin") == std::string::npos && !(c.lastsTheFrame && line.ends_with("@2")))
        ran.push_back(line);
    EXPECT_EQ(ran, Journal{}) << "brought back in frame 3, the owner's old work stays cancelled";
    EXPECT_EQ(e.scene().routineCount(), 0u);
  }
}

// Timed calls run after the steps, so a zero delay asked for in frame 1's step would be served in
// frame 1 if being due were enough. The call has to be held back until frame 2.
TEST(TimedCalls, ZeroDelayRunsOnTheNextFrameNeverAtOnce) {
  Journal j;
  Engine e;
  Recorder* r = recorderOf(e.scene().add(recorded("R", "r", j)));
  r->onStepDo = [](Recorder& self) {
    if (frameOf(self) == 1) {
      self.invoke("Ping", 0);
      self.note("asked@1");
    }
  };
  e.frames(3);
  Journal calls;
  for (auto& line : j)
    if (line.find("ping") != std::string::npos || line.find("asked") != std::string::npos)
      calls.push_back(line);
  EXPECT_EQ(calls, (Journal{"r:asked@1", "r:ping@2"}));
}

TEST(TimedCalls, DelayRepeatAndCancelByOperation) {
  Journal j;
  Engine e;
  Recorder* r = recorderOf(e.scene().add(recorded("R", "r", j)));
  e.frame();                                // frame 1 at t = 1/60
  r->invoke("Ping", 0.5f);                  // due at t = 31/60: frame 31
  r->invokeRepeating("Pong", 0.1f, 0.25f);  // frames 7, 22, 37, 52, ...
  EXPECT_TRUE(r->isInvoking("Ping"));
  // Frame 41 lies between Pong's runs on frames 37 and 52, so the cancellation below is what keeps
  // pong@52 out of the journal.
  e.frames(40);  // to frame 41
  r->cancelInvoke("Pong");
  EXPECT_FALSE(r->isInvoking("Pong"));
  EXPECT_FALSE(r->isInvoking("Ping")) << "a one-shot call is over once it ran";
  r->invokeRepeating("Pong", 1, 1);
  r->invoke("Ping", 1);
  // Without a name this drops both calls just set up. They would have come due on frame 101, and
  // the 100 frames that follow reach frame 141.
  r->cancelInvoke();
  e.frames(100);
  Journal calls;
  for (auto& line : j)
    if (line.find("ping") != std::string::npos || line.find("pong") != std::string::npos)
      calls.push_back(line);
  EXPECT_EQ(calls, (Journal{"r:pong@7", "r:pong@22", "r:ping@31", "r:pong@37"}));
}

TEST(TimedCalls, UnknownOperationIsLoggedAndIgnored) {
  Journal j;
  Engine e;
  e.log().setEcho(false);
  Recorder* r = recorderOf(e.scene().add(recorded("R", "r", j)));
  r->invoke("NoSuchThing", 0);
  // A zero-delay call comes due on frame 2, so two frames cover both the request and the moment it
  // would have run.
  e.frames(2);
  ASSERT_EQ(e.log().lines().size(), 1u);
  EXPECT_NE(e.log().lines()[0].find("Recorder.NoSuchThing"), std::string::npos);
}

// ---- routines that stop themselves while they run ----

Routine stopsItself(Recorder* r) {
  r->note("first");
  co_await nextFrame();
  // The routine is cancelled while its own code is executing, so its coroutine state has to last
  // until the next co_await, where it ends for good.
  r->stopAllRoutines();
  r->note("after-stop");  // the rest of this step still runs
  co_await nextFrame();
  r->note("never");
}

// Deactivating the owner cancels its routines, including the one that is doing the deactivating.
Routine deactivatesItsOwner(Recorder* r) {
  co_await nextFrame();
  r->object().setActive(false);
  co_await nextFrame();
  r->note("never");
}

// The co_return makes this a coroutine although it waits for nothing; its whole body runs inside
// startRoutine.
Routine stopsAllOfItsOwner(Recorder* r) {
  r->stopAllRoutines();
  co_return;
}

Routine startsOneThatStopsIt(Recorder* r) {
  co_await nextFrame();
  r->startRoutine(stopsAllOfItsOwner(r));  // stops this very routine from inside its step
  r->note("after-inner");
  co_await nextFrame();
  r->note("never");
}

Routine nestedStopper(Recorder* r) {
  co_await nextFrame();
  r->stopAllRoutines();  // and ends: the outer routine must not go on
}

// A nested routine that ends normally hands control back to this one in the same frame, so the
// stop must also break that link.
Routine awaitsNestedStopper(Recorder* r) {
  co_await nestedStopper(r);
  r->note("never");
}

TEST(Routines, StoppingFromInsideARunningStepIsSafe) {
  const std::pair<const char*, Routine (*)(Recorder*)> cases[] = {
      {"stops itself", stopsItself},
      {"deactivates its owner", deactivatesItsOwner},
      {"a routine it starts stops it", startsOneThatStopsIt},
      {"its nested routine stops it", awaitsNestedStopper},
  };
  for (auto& [name, make] : cases) {
    SCOPED_TRACE(name);
    Journal j;
    Engine e;
    Recorder* r = recorderOf(e.scene().add(recorded("R", "r", j)));
    r->onStartDo = [make = make](Recorder& self) { self.startRoutine(make(&self)); };
    // The stop happens in frame 2 at the latest, and a routine that wrongly went on would note
    // "never" by frame 3.
    e.frames(5);
    EXPECT_EQ(only(j, "never"), Journal{});
    EXPECT_EQ(e.scene().routineCount(), 0u);
  }
}

TEST(Routines, StartedOnAnInactiveComponentIsRefused) {
  Journal j;
  Engine e;
  e.log().setEcho(false);
  Recorder* r = recorderOf(e.scene().add(recorded("R", "r", j)));
  r->setEnabled(false);
  // Zero is the result for a refused start. The body is not entered either, as the journal below
  // has no "x-begin" line.
  EXPECT_EQ(r->startRoutine(waitThenNote(nextFrame(), r, "x")), 0u);
  EXPECT_EQ(e.log().lines().size(), 1u);
  EXPECT_EQ(j, (Journal{"r:create", "r:enable", "r:disable"}));
}

TEST(Routines, StartedInOnCreateRunsOnceEnabled) {
  Journal j;
  Engine e;
  auto o = recorded("R", "r", j);
  // This hook must be set before the object is added, because adding it runs onCreate at once. The
  // routine thus starts before the component is enabled and before frame 1, so its next frame is
  // frame 1.
  recorderOf(o.get())->onCreateDo = [](Recorder& self) {
    self.startRoutine(waitThenNote(nextFrame(), &self, "routine"));
  };
  e.scene().add(std::move(o));
  e.frames(2);
  EXPECT_EQ(only(j, "routine@1").size(), 1u);
}

// Counts its runs; can take itself (or another system) off the engine when it runs.
class CountingSystem : public FrameSystem {
 public:
  explicit CountingSystem(Engine& e) : engine_(e) {}
  void runPhase(Phase) override {
    ++runs;
    // The pointer stays set, so each later run asks for the same removal again, as the second
    // system does in frames 2 and 3 of the test below.
    if (removes) engine_.removeSystem(removes);
  }
  int runs = 0;
  // Not owned; null means that a run only counts.
  FrameSystem* removes = nullptr;

 private:
  Engine& engine_;
};

// A system that leaves during its phase (a service shutting itself down) takes nobody else's turn.
TEST(FrameSystems, OneLeavingDuringItsPhaseLetsTheNextOneRun) {
  Engine e;
  CountingSystem first(e), second(e), third(e);
  for (CountingSystem* s : {&first, &second, &third}) e.addSystem(Phase::Tweens, s);
  // Removing itself shifts what follows in the phase, so a plain walk by position would jump over
  // the second system.
  first.removes = &first;
  e.frame();
  EXPECT_EQ(first.runs, 1);
  EXPECT_EQ(second.runs, 1) << "the next system of the phase still runs";
  EXPECT_EQ(third.runs, 1);
  second.removes = &third;  // one later in the same phase
  // In frame 2 the second system removes the third before its turn, so the third stays at one run
  // while the second goes from one to three.
  e.frames(2);
  EXPECT_EQ(first.runs, 1) << "gone for good";
  EXPECT_EQ(second.runs, 3);
  EXPECT_EQ(third.runs, 1);
}

}  // namespace
