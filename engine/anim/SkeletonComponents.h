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
//
// installAnimation(engine) registers the loader for skeleton data on engine.assets(); the app calls it once
// at start-up, before content is loaded.

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/core/Core.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"

namespace engine {

class ErrorLog;

// What both skeleton components share: the data, the starting animation, the posed skeleton and its state.
class SkeletonPlayer {
 public:
  SkeletonPlayer() = default;
  SkeletonPlayer(const SkeletonPlayer& o)
      : skeletonData(o.skeletonData), animationName(o.animationName), loop(o.loop), timeScale(o.timeScale) {}
  SkeletonPlayer& operator=(const SkeletonPlayer&) = delete;
  virtual ~SkeletonPlayer() = default;

  Asset<SkeletonData> skeletonData;
  std::string animationName;  // played on track 0 when the skeleton is built
  bool loop = true;
  float timeScale = 1;

  // Null while there is no skeleton data.
  AnimationState* state();
  Skeleton* skeleton();
  const Skeleton* skeleton() const { return skeleton_.get(); }
  // Replaces the data (and starts over with the starting animation).
  void setSkeletonData(std::shared_ptr<const SkeletonData> data, std::string path = {});

  // One frame: the state moves on by dt times the time scale and poses the skeleton.
  void advance(float dt);

 protected:
  // Builds the skeleton and state when the data has changed; errors of the state go to `log`.
  void build(ErrorLog* log);
  std::vector<Skeleton::Part>& parts() const { return parts_; }

 private:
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
        .field("sortingOrder", &SkeletonAnimation::sortingOrder);
  }

  void onCreate() override;
  void onEnable() override;
  void onDisable() override;

  int drawSortingOrder() const override { return sortingOrder; }
  void emitDraw(WorldEmitter& out) const override;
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
        .field("pixelsPerUnit", &SkeletonGraphic::pixelsPerUnit);
  }

  void onCreate() override;
  void onEnable() override;
  void onDisable() override;

  void emitDraw(ui::UiEmitter& out) const override;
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
