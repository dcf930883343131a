// Lifecycle order, deferred destruction, instantiation and scene changes.

#include <gtest/gtest.h>

#include "tests/engine/core/Recorder.h"

namespace {

using namespace engine;
using quarn_test::Journal;
using quarn_test::only;
using quarn_test::recorded;
using quarn_test::Recorder;
using quarn_test::recorderOf;

// A { B { C }, D (inactive) }
std::unique_ptr<Object> smallTree(Journal& j) {
  // Nothing is created while the tree is being built; the hooks start to run when it is added to a
  // scene.
  auto a = recorded("A", "a", j);
  Object* b = a->addChild(recorded("B", "b", j));
  b->addChild(recorded("C", "c", j));
  // Switched off before the tree enters the scene, which is why adding the tree gives D no create
  // or enable.
  a->addChild(recorded("D", "d", j))->setActive(false);
  return a;
}

TEST(Lifecycle, OrderAcrossATreeWithActivationChangesDuringAStep) {
  Journal j;
  Engine e;
  Object* a = e.scene().add(smallTree(j));
  EXPECT_EQ(j, (Journal{"a:create", "a:enable", "b:create", "b:enable", "c:create", "c:enable"}))
      << "created and enabled at once, in scene order; the inactive D is not created";

  j.clear();
  // All starts of a frame come before its first step, not start and step object by object.
  e.frame();
  EXPECT_EQ(j, (Journal{"a:start", "b:start", "c:start", "a:step", "b:step", "c:step"}));

  // Frame 2: A's step hides B (with C), shows D for the first time and instantiates E.
  recorderOf(a)->onStepDo = [&j](Recorder& r) {
    // A steps first, so what it changes here affects the rest of the same pass: B and C lose their
    // step, while D and E are created at once but get no step before they have started.
    if (r.engine().clock().frameCount() == 2) {
      r.object().find("B")->setActive(false);
      r.object().find("D")->setActive(true);
      // A local template is enough, since instantiate makes a copy and this one dies with the
      // block.
      Object proto("E");
      auto* er = proto.addComponent<Recorder>();
      // The journal is not among Recorder's described fields, yet the copy writes e:create to it,
      // so plain members are carried over as well.
      er->tag = "e", er->journal = &j;
      r.scene()->instantiate(proto, &r.object());
    }
    // B and C are enabled during this pass but miss its steps; they step again from frame 4, which
    // is where the count of five comes from.
    if (r.engine().clock().frameCount() == 3) r.object().find("B")->setActive(true);
  };
  j.clear();
  e.frame();
  EXPECT_EQ(j, (Journal{"a:step", "b:disable", "c:disable", "d:create", "d:enable", "e:create", "e:enable"}))
      << "disabled ones are not stepped; newly created ones wait for the next frame's start";

  j.clear();
  e.frame();
  EXPECT_EQ(j, (Journal{"d:start", "e:start", "a:step", "b:enable", "c:enable", "d:step", "e:step"}))
      << "re-enabled components are neither created nor started again";

  j.clear();
  e.frame();
  EXPECT_EQ(only(j, ":start"), Journal{});
  EXPECT_EQ(only(j, ":step").size(), 5u);
}

TEST(Lifecycle, DisabledComponentIsCreatedButStartsOnlyWhenFirstEnabled) {
  Journal j;
  Engine e;
  auto o = recorded("X", "x", j);
  // Disabling the component, unlike deactivating its object, still lets it be created on being
  // added.
  recorderOf(o.get())->setEnabled(false);
  Object* x = e.scene().add(std::move(o));
  e.frames(2);
  EXPECT_EQ(j, Journal{"x:create"});
  // Enabling reports at once, while start and step wait for the next frame.
  recorderOf(x)->setEnabled(true);
  e.frame();
  EXPECT_EQ(j, (Journal{"x:create", "x:enable", "x:start", "x:step"}));
}

TEST(Lifecycle, DestructionWaitsForTheEndOfTheFrame) {
  Journal j;
  Engine e;
  Object* oldLevel = e.scene().add(smallTree(j));
  Object* driver = e.scene().add(recorded("Driver", "drv", j));
  e.frame();
  Handle<Object> oldHandle(oldLevel);
  // The path is relative to the object it is asked of, so A itself is not part of it.
  Handle<Component> cHandle(recorderOf(oldLevel->find("B/C")));

  // The way a level is replaced: the new one is instantiated, then the old one destroyed, in one step.
  recorderOf(driver)->onStepDo = [&](Recorder& r) {
    if (r.engine().clock().frameCount() != 2) return;
    Object proto("NewLevel");
    auto* nr = proto.addComponent<Recorder>();
    nr->tag = "new", nr->journal = &j;
    r.scene()->instantiate(proto);
    // Only marks the tree. Its disable and destroy lines therefore come after new:create, although
    // both requests are made in the same step.
    oldHandle->destroy();
    EXPECT_NE(r.scene()->find("A/B/C"), nullptr) << "still there for the rest of the frame";
  };
  j.clear();
  e.frame();
  EXPECT_FALSE(oldHandle) << "gone after the end of the frame";
  EXPECT_FALSE(cHandle);
  EXPECT_EQ(e.scene().find("A"), nullptr);
  EXPECT_EQ(j, (Journal{"a:step", "b:step", "c:step", "drv:step", "new:create", "new:enable", "a:disable",
                        "b:disable", "c:disable", "c:destroy", "b:destroy", "a:destroy"}))
      << "the destroyed tree steps to the end of its frame; then disable in hierarchy order, destroy "
         "children first";

  j.clear();
  e.frame();
  EXPECT_EQ(j, (Journal{"new:start", "drv:step", "new:step"}));
}

TEST(Lifecycle, DestroyingAComponentLeavesItsObject) {
  Journal j;
  Engine e;
  Object* x = e.scene().add(recorded("X", "x", j));
  e.frame();
  recorderOf(x)->destroy();
  // The component can still be looked up after destroy() and disappears with the end of the frame.
  EXPECT_NE(recorderOf(x), nullptr);
  e.frame();
  EXPECT_EQ(recorderOf(x), nullptr);
  EXPECT_EQ(e.scene().find("X"), x);
  EXPECT_EQ(only(j, "destroy"), Journal{"x:destroy"});
}

// What is marked for destruction stays down: a component that shows its object again (or enables itself) from
// its onDestroy is not brought back, whether it goes alone or with its object, and nothing steps it after.
TEST(Lifecycle, NothingMarkedForDestructionComesBackToLife) {
  for (const bool wholeObject : {false, true}) {
    SCOPED_TRACE(wholeObject ? "the object destroyed" : "the component destroyed");
    Journal j;
    Engine e;
    Object* x = e.scene().add(recorded("X", "x", j));
    // The child shows what the hook does to the rest of the object when only X's component is
    // going.
    x->addChild(recorded("Child", "child", j));
    Recorder* r = recorderOf(x);
    // Switches both the object and the component off and on again; either would normally lead to
    // an enable line.
    r->onDestroyDo = [](Recorder& self) {
      self.object().setActive(false);
      self.object().setActive(true);
      self.setEnabled(false);
      self.setEnabled(true);
    };
    e.frame();
    j.clear();
    if (wholeObject)
      x->destroy();
    else
      r->destroy();
    // The first frame ends with the destruction, and the second would show a step of anything that
    // had come back.
    e.frames(2);
    if (wholeObject) {
      EXPECT_EQ(
          j, (Journal{"x:step", "child:step", "x:disable", "child:disable", "child:destroy", "x:destroy"}));
    } else {
      // X's hook runs right after x:destroy is noted, so the child's disable and enable follow it,
      // and the child steps in the second frame. X itself gets no enable line.
      EXPECT_EQ(j, (Journal{"x:step", "child:step", "x:disable", "x:destroy", "child:disable", "child:enable",
                            "child:step"}))
          << "the rest of the object comes back with it";
      EXPECT_EQ(recorderOf(x), nullptr);
    }
  }
}

TEST(Lifecycle, NeverCreatedComponentsGetNoDestroy) {
  Journal j;
  Engine e;
  auto o = recorded("Hidden", "h", j);
  // An object that is inactive when added is not created, so there is nothing for onDestroy to
  // answer.
  o->setActive(false);
  Object* h = e.scene().add(std::move(o));
  h->destroy();
  e.frame();
  EXPECT_EQ(j, Journal{});
}

TEST(Lifecycle, EngineShutdownDisablesAndDestroysWhatIsLeft) {
  Journal j;
  {
    Engine e;
    e.scene().add(smallTree(j));
    e.frame();
    j.clear();
  }
  // The order matches deferred destruction: disable from the top down, destroy from the children
  // up. D was never created and leaves no line.
  EXPECT_EQ(j, (Journal{"a:disable", "b:disable", "c:disable", "c:destroy", "b:destroy", "a:destroy"}));
}

// ---- instantiation ----

struct Waypoint {
  Handle<Object> at;
  std::vector<Handle<Object>> via;
  static void describe(TypeBuilder<Waypoint>& t) {
    t.field("at", &Waypoint::at).field("via", &Waypoint::via);
  }
};

// Holds one field for each shape a reference can take: a single handle to an object or component,
// a list, a struct, a list of structs and a callback list.
class Linker : public Component {
  QUARN_COMPONENT(Linker)
 public:
  Handle<Object> target;
  Handle<Linker> peer;
  Handle<Object> outside;
  std::vector<Handle<Object>> list;
  Waypoint nested;
  std::vector<Waypoint> route;
  CallbackList calls;
  // Ping writes through this pointer unchecked, so it must be set on a Linker whose Ping is to
  // run. The test sets it on X's, and the copies inherit it.
  Journal* journal = nullptr;
  static void describe(TypeBuilder<Linker>& t) {
    t.field("target", &Linker::target).field("peer", &Linker::peer).field("outside", &Linker::outside);
    t.field("list", &Linker::list).field("nested", &Linker::nested).field("route", &Linker::route);
    t.field("calls", &Linker::calls).op("Ping", &Linker::Ping);
  }
  void Ping() { journal->push_back("ping " + object().path()); }
};

TEST(Instantiate, DeepCopiesAndRemapsEveryInternalReference) {
  Journal j;
  Engine e;
  Object* sceneThing = e.scene().createObject("SceneThing");

  // Template: P { X, Y } with references from P's Linker to X, Y, P itself and one to the scene.
  Object proto("P");
  auto* pl = proto.addComponent<Linker>();
  Object* x = proto.createChild("X");
  Object* y = proto.createChild("Y");
  auto* xl = x->addComponent<Linker>();
  xl->journal = &j;
  pl->target = x;
  pl->peer = xl;
  pl->outside = sceneThing;
  // Y comes before X and the template's root comes last, so a mapping that merely followed child
  // order would be caught.
  pl->list = {y, x, &proto};
  pl->nested.at = y;
  pl->nested.via = {x, y};
  pl->route = {Waypoint{x, {y}}, Waypoint{&proto, {}}};
  pl->calls.add(xl, "Ping");

  // The second copy shows that making the first one did not redirect the template's own
  // references.
  Object* copies[2] = {e.scene().instantiate(proto), e.scene().instantiate(proto)};
  for (Object* c : copies) {
    SCOPED_TRACE(c->path());
    auto* l = c->getComponent<Linker>();
    Object* cx = c->find("X");
    Object* cy = c->find("Y");
    ASSERT_NE(l, pl);
    EXPECT_EQ(l->target.get(), cx);
    EXPECT_EQ(l->peer.get(), cx->getComponent<Linker>());
    EXPECT_EQ(l->outside.get(), sceneThing) << "references leaving the template stay as they were";
    ASSERT_EQ(l->list.size(), 3u);
    EXPECT_EQ(l->list[0].get(), cy);
    EXPECT_EQ(l->list[1].get(), cx);
    EXPECT_EQ(l->list[2].get(), c);
    EXPECT_EQ(l->nested.at.get(), cy);
    EXPECT_EQ(l->nested.via[0].get(), cx);
    EXPECT_EQ(l->nested.via[1].get(), cy);
    EXPECT_EQ(l->route[0].at.get(), cx);
    EXPECT_EQ(l->route[0].via[0].get(), cy);
    EXPECT_EQ(l->route[1].at.get(), c);
    ASSERT_EQ(l->calls.size(), 1u);
    EXPECT_EQ(l->calls.entries()[0].target.get(), cx->getComponent<Linker>());
  }
  EXPECT_EQ(pl->target.get(), x) << "the template is untouched";

  // Both copies are named after the template; renaming one lets the path in the journal tell whose
  // X was pinged.
  copies[1]->setName("Second");
  copies[1]->getComponent<Linker>()->calls.invoke();
  pl->calls.invoke();  // a template's calls never run
  EXPECT_EQ(j, Journal{"ping /Second/X"});
}

// ---- scene change ----

TEST(SceneChange, ReplacesUnmarkedRootsAndKeepsMarkedOnes) {
  Journal j;
  Engine e;
  e.scene().add(recorded("Keeper", "keep", j))->markSurviveSceneChange();
  Object* old = e.scene().add(recorded("Old", "old", j));
  // A marked child under an unmarked root: Old is destroyed, while Sound is lifted out and becomes
  // a root of its own.
  old->addChild(recorded("Sound", "sound", j))->markSurviveSceneChange();
  e.frame();

  // Only a container: its children become the roots of the new scene, and NextScene itself does
  // not appear among them.
  Object next("NextScene");
  next.addChild(recorded("M1", "m1", j));
  next.addChild(recorded("M2", "m2", j));
  bool m1SawM2 = false;
  // Set before loading because M1's onCreate runs during the change; it reports whether M2 could
  // already be found.
  recorderOf(next.find("M1"))->onCreateDo = [&](Recorder& r) { m1SawM2 = r.scene()->find("M2") != nullptr; };

  recorderOf(e.scene().find("Keeper"))->onStepDo = [&](Recorder& r) {
    // Asked for during a step of frame 2, and complete by the end of that same frame.
    if (r.engine().clock().frameCount() == 2) r.scene()->loadFrom(next);
  };
  j.clear();
  e.frame();
  EXPECT_EQ(only(j, "create"), (Journal{"m1:create", "m2:create"}));
  EXPECT_EQ(only(j, "destroy"), Journal{"old:destroy"});
  EXPECT_LT(std::find(j.begin(), j.end(), "old:destroy"), std::find(j.begin(), j.end(), "m1:create"))
      << "the old scene is torn down before the new one is created";
  EXPECT_TRUE(m1SawM2) << "every root of the new scene is in place before the first is created";

  // The kept roots come first, followed by the new ones in the order of their container.
  std::vector<std::string> roots;
  for (auto& r : e.scene().root().children()) roots.push_back(r->name());
  EXPECT_EQ(roots, (std::vector<std::string>{"Keeper", "Sound", "M1", "M2"}));
  EXPECT_EQ(only(j, "sound:destroy"), Journal{});
}

// Script commands change scenes between frames. An onDestroy of the old scene that asks for yet another
// change gets it after the first one is done, not in the middle of it (where the first would go on over
// objects the second had freed).
TEST(SceneChange, OneAskedForWhileChangingOutsideAFrameFollowsIt) {
  Journal j;
  Engine e;
  // With three roots, B and C are still waiting to be destroyed when A's hook asks for the second
  // change.
  for (const char* name : {"A", "B", "C"}) e.scene().add(recorded(name, name, j));
  Object first("First"), second("Second");
  first.addChild(recorded("F", "f", j));
  second.addChild(recorded("S", "s", j));
  int asked = 0;
  recorderOf(e.scene().find("A"))->onDestroyDo = [&](Recorder& r) {
    // Only the first call asks for a change, so the hook cannot set off a chain of them.
    if (asked++ == 0) r.scene()->loadFrom(second);
  };
  e.frame();
  j.clear();
  // Outside a frame the change happens within this call, and so does the one requested by A; no
  // frame is run before the checks.
  e.scene().loadFrom(first);
  // The first change runs to its end, so F is created and then destroyed again by the second one,
  // which leaves S as the only root.
  EXPECT_EQ(only(j, "destroy"), (Journal{"A:destroy", "B:destroy", "C:destroy", "f:destroy"}));
  EXPECT_EQ(only(j, "create"), (Journal{"f:create", "s:create"}));
  ASSERT_EQ(e.scene().root().childCount(), 1u);
  EXPECT_EQ(e.scene().root().children()[0]->name(), "S");
  EXPECT_EQ(asked, 1);
}

// ---- look-ups ----

class Marker : public Component {
  QUARN_COMPONENT(Marker)
 public:
  int id = 0;
};

TEST(LookUps, OnObjectInParentInChildrenAndInScene) {
  Engine e;
  Object* root = e.scene().createObject("Root");
  Object* mid = root->createChild("Mid");
  Object* hidden = mid->createChild("Hidden");
  Object* leaf = mid->createChild("Leaf");
  root->addComponent<Marker>()->id = 1;
  hidden->addComponent<Marker>()->id = 2;
  leaf->addComponent<Marker>()->id = 3;
  // Hidden comes before Leaf, so searches that skip inactive objects find 3 under Mid, and the one
  // that includes them finds 2.
  hidden->setActive(false);

  EXPECT_EQ(mid->getComponent<Marker>(), nullptr);
  EXPECT_EQ(leaf->getComponent<Marker>()->id, 3);
  EXPECT_EQ(mid->getComponentInParent<Marker>()->id, 1);
  EXPECT_EQ(leaf->getComponentInParent<Marker>()->id, 3) << "self first";
  EXPECT_EQ(mid->getComponentInChildren<Marker>()->id, 3) << "inactive objects are skipped";
  EXPECT_EQ(mid->getComponentInChildren<Marker>(true)->id, 2) << "unless asked for";
  EXPECT_EQ(e.scene().findComponent<Marker>()->id, 1);
  EXPECT_EQ(static_cast<Marker*>(e.scene().findComponentByTypeName("Marker", false))->id, 1);
  std::vector<Marker*> all;
  // The search includes Root itself and skips Hidden, which leaves markers 1 and 3 in hierarchy
  // order.
  root->getComponentsInChildren(all);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[1]->id, 3);
  // A leading slash is optional: the scene finds paths with and without it, and gives null when a
  // part of the path does not exist.
  EXPECT_EQ(e.scene().find("/Root/Mid/Leaf"), leaf);
  EXPECT_EQ(e.scene().find("Root/Nope"), nullptr);
}

}  // namespace
