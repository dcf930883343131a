#pragma once
// Skeletons in the scene: SkeletonAnimation draws in the world among the sprite renderers (by its sorting
// order), SkeletonGraphic draws inside a canvas like an image. Both play the skeleton data of a resource path
// (Asset<SkeletonData>, "Characters/Hero") and advance in the Tweens phase while active and enabled, by the
// frame's game time times their own time scale.
//
//   auto* hero = obj->getComponent<SkeletonAnimation>();
//   hero->timeScale = 2;
//   hero->state()->setAnimation(0, "run", true)->mixDuration = 0.2f;
//   float length = hero->skeleton()->data().findAnimation("jump")->duration;
//   hero->skeleton()->color.a = 0.5f;
//   hero->state()->addAnimation(0, "idle", true);
//   hero->addAnimationListener(this, [this](const AnimationEvent& e) {
//     if (e.kind == AnimationEvent::Kind::Event && e.event->name == "step") PlayStep(e.event->stringValue);
//   });
//
// In content, "queue" chains animations behind the starting one on track 0:
//
//   "animationName": "open", "loop": false, "queue": [{"name": "idle", "loop": true, "delay": 0.5}]
//
// A designer wires events in content: each entry of "events" runs its calls when the named event passes
// (an event key of the data, or "complete" for the end of an animation):
//
//   "events": [{"event": "slam", "calls": [{"target": "../Door", "component": "Prop", "op": "Shake"}]}]
//
// Listeners are told once a frame, after the skeleton has moved, inside the engine's guard; a listener whose
// owner is destroyed is no longer called. A copied component starts with no code listeners.
//
// installAnimation(engine) registers the loader for skeleton data on engine.assets(); the app calls it once
// at start-up, before content is loaded.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/core/Core.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"

namespace engine {

class ErrorLog;

// A designer's wiring of one animation event to calls.
struct SkeletonEventCall {
  std::string event;  // an event key's name, or "complete"
  CallbackList calls;
  static void describe(TypeBuilder<SkeletonEventCall>& t) {
    t.field("event", &SkeletonEventCall::event).field("calls", &SkeletonEventCall::calls);
  }
};

// An animation queued behind the starting one, for a designer's chain ("open", then "idle" looping).
struct QueuedAnimation {
  std::string name;
  bool loop = false;
  float delay = 0;
  static void describe(TypeBuilder<QueuedAnimation>& t) {
    t.field("name", &QueuedAnimation::name)
        .field("loop", &QueuedAnimation::loop)
        .field("delay", &QueuedAnimation::delay);
  }
};

using AnimationListener = std::function<void(const AnimationEvent&)>;

// What both skeleton components share: the data, the starting animation, the posed skeleton and its state.
class SkeletonPlayer {
 public:
  SkeletonPlayer() = default;
  SkeletonPlayer(const SkeletonPlayer& o)
      : skeletonData(o.skeletonData),
        animationName(o.animationName),
        loop(o.loop),
        timeScale(o.timeScale),
        queue(o.queue),
        events(o.events) {}
  SkeletonPlayer& operator=(const SkeletonPlayer&) = delete;
  virtual ~SkeletonPlayer() = default;

  Asset<SkeletonData> skeletonData;
  std::string animationName;  // played on track 0 when the skeleton is built
  bool loop = true;
  float timeScale = 1;
  std::vector<QueuedAnimation> queue;  // queued on track 0 behind the starting animation
  std::vector<SkeletonEventCall> events;

  // Hears every event and completion of this skeleton while `owner` lives (null: while the skeleton does).
  // Returns an id for removeAnimationListener.
  int addAnimationListener(Component* owner, AnimationListener listener);
  void removeAnimationListener(int id);

  // Null while there is no skeleton data.
  AnimationState* state();
  Skeleton* skeleton();
  const Skeleton* skeleton() const { return skeleton_.get(); }
  // Replaces the data (and starts over with the starting animation).
  void setSkeletonData(std::shared_ptr<const SkeletonData> data, std::string path = {});

  // One frame: the state moves on by dt times the time scale and poses the skeleton.
  void advance(float dt);

 protected:
  // The component that plays (for the guard and for liveness).
  virtual Component& playerComponent() = 0;
  // Builds the skeleton and state when the data has changed; errors of the state go to `log`.
  void build(ErrorLog* log);
  std::vector<Skeleton::Part>& parts() const { return parts_; }

 private:
  struct Listener {
    int id;
    Handle<Component> owner;
    bool owned;
    AnimationListener fn;
  };
  void tell(const AnimationEvent& e);
  std::vector<Listener> listeners_;
  int nextListenerId_ = 1;
  std::unique_ptr<Skeleton> skeleton_;
  std::unique_ptr<AnimationState> state_;
  const SkeletonData* built_ = nullptr;
  ErrorLog* log_ = nullptr;
  mutable std::vector<Skeleton::Part> parts_;  // drawing scratch, reused every frame
};

class SkeletonAnimation : public Component, public WorldDrawable, public SkeletonPlayer {
  QUARN_COMPONENT(SkeletonAnimation)
 public:
  int sortingOrder = 0;

  static void describe(TypeBuilder<SkeletonAnimation>& t) {
    t.field("skeletonData", &SkeletonAnimation::skeletonData)
        .field("animationName", &SkeletonAnimation::animationName)
        .field("loop", &SkeletonAnimation::loop)
        .field("timeScale", &SkeletonAnimation::timeScale)
        .field("sortingOrder", &SkeletonAnimation::sortingOrder)
        .field("queue", &SkeletonAnimation::queue)
        .field("events", &SkeletonAnimation::events);
  }

  void onCreate() override;
  void onEnable() override;
  void onDisable() override;

  int drawSortingOrder() const override { return sortingOrder; }
  void emitDraw(WorldEmitter& out) const override;

 protected:
  Component& playerComponent() override { return *this; }
};

class SkeletonGraphic : public ui::Graphic, public SkeletonPlayer {
  QUARN_COMPONENT(SkeletonGraphic)
 public:
  SkeletonGraphic() { raycastTarget = false; }
  float pixelsPerUnit = 100;  // interface units per skeleton unit

  static void describe(TypeBuilder<SkeletonGraphic>& t) {
    t.base<ui::Graphic>()
        .field("skeletonData", &SkeletonGraphic::skeletonData)
        .field("animationName", &SkeletonGraphic::animationName)
        .field("loop", &SkeletonGraphic::loop)
        .field("timeScale", &SkeletonGraphic::timeScale)
        .field("pixelsPerUnit", &SkeletonGraphic::pixelsPerUnit)
        .field("queue", &SkeletonGraphic::queue)
        .field("events", &SkeletonGraphic::events);
  }

  void onCreate() override;
  void onEnable() override;
  void onDisable() override;

  void emitDraw(ui::UiEmitter& out) const override;

 protected:
  Component& playerComponent() override { return *this; }
};

// Advances every live skeleton once a frame (Phase::Tweens); an engine service.
class AnimationSystem : public FrameSystem {
 public:
  explicit AnimationSystem(Engine& engine);
  ~AnimationSystem() override;
  void add(SkeletonPlayer* player);
  void remove(SkeletonPlayer* player);
  size_t size() const { return players_.size(); }
  void runPhase(Phase phase) override;

 private:
  Engine& engine_;
  std::vector<SkeletonPlayer*> players_;
};

// The loader of skeleton data and the animation system; safe to call more than once.
AnimationSystem& installAnimation(Engine& engine);
// Registers SkeletonAnimation and SkeletonGraphic.
void registerAnimComponents(Registry& registry);

}  // namespace engine
