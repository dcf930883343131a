/*
 * Plays skeletal animation for two components, one drawn in the world and one inside a canvas, on
 * top of a shared player. The player builds its skeleton and animation state on demand and
 * rebuilds them when the data pointer changes. Enabling a component adds it to the animation
 * system, which advances each added player in the Tweens phase. Advancing moves the state on and
 * poses the skeleton, and the drawing methods later read that pose without building anything.
 * Animation events come back from the state to the player, which tells code listeners first and
 * then runs the calls wired in content.
 */
#include "engine/anim/SkeletonComponents.h"

#include <algorithm>

#include "engine/core/ErrorLog.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"

namespace engine {

// ---- The shared player ----

AnimationState* SkeletonPlayer::state() {
  build(log_);
  return state_.get();
}

Skeleton* SkeletonPlayer::skeleton() {
  build(log_);
  return skeleton_.get();
}

// Handing over the data that is already built leaves the running animation alone, since build
// compares pointers.
void SkeletonPlayer::setSkeletonData(std::shared_ptr<const SkeletonData> data, std::string path) {
  skeletonData.ptr = std::move(data);
  skeletonData.path = std::move(path);
  build(log_);
}

void SkeletonPlayer::build(ErrorLog* log) {
  log_ = log;
  // Done before the early return, so a state built before onCreate still gets the log once
  // onCreate passes it.
  if (state_) state_->setLog(log);
  const SkeletonData* data = skeletonData.get();
  if (data == built_) return;
  built_ = data;
  skeleton_.reset();
  state_.reset();
  if (!data) return;
  skeleton_ = std::make_unique<Skeleton>(skeletonData.ptr);
  state_ = std::make_unique<AnimationState>(skeletonData.ptr);
  state_->setLog(log);
  // The callback captures this player, which owns the state; a copied player starts without a
  // state and builds its own.
  state_->setListener([this](const AnimationEvent& e) { tell(e); });
  if (!animationName.empty()) state_->setAnimation(0, animationName, loop);
  for (const QueuedAnimation& q : queue) state_->addAnimation(0, q.name, q.loop, q.delay);
  // Poses the skeleton at once, so a draw before the first advance already shows the starting
  // pose.
  state_->apply(*skeleton_);
}

// Ids start at 1, so the 0 returned for an empty listener never names a real one. The owned flag
// tells "no owner was given" apart from "the owner is gone", which a null handle alone could not.
int SkeletonPlayer::addAnimationListener(Component* owner, AnimationListener listener) {
  if (!listener) return 0;
  const int id = nextListenerId_++;
  listeners_.push_back(Listener{id, Handle<Component>(owner), owner != nullptr, std::move(listener)});
  return id;
}

void SkeletonPlayer::removeAnimationListener(int id) {
  for (Listener& l : listeners_)
    if (l.id == id) l.fn = nullptr;  // dropped at the next telling, never during one
}

void SkeletonPlayer::tell(const AnimationEvent& e) {
  Component& self = playerComponent();
  if (!self.scene()) return;  // a template's skeleton tells nobody
  std::erase_if(listeners_, [](const Listener& l) { return !l.fn || (l.owned && !l.owner); });
  // Listeners added while telling hear from the next event on.
  const size_t count = listeners_.size();
  for (size_t i = 0; i < count && i < listeners_.size(); ++i) {
    if (!listeners_[i].fn) continue;
    Component* owner = listeners_[i].owned ? listeners_[i].owner.get() : &self;
    // An earlier listener in this same telling may have destroyed the owner.
    if (!owner) continue;
    // Called through a copy: the listener may add or remove listeners.
    AnimationListener fn = listeners_[i].fn;
    self.engine().guard(owner, "animation listener", [&] { fn(e); });
  }
  // A completion is matched as "complete" without touching e.event. An event key that is itself
  // named "complete" runs the same entries.
  const std::string_view name = e.kind == AnimationEvent::Kind::Complete ? std::string_view("complete")
                                                                         : std::string_view(e.event->name);
  for (size_t i = 0; i < events.size(); ++i)
    if (events[i].event == name) events[i].calls.invoke();
}

void SkeletonPlayer::advance(float dt) {
  // Picks up data that was assigned straight to skeletonData since the last frame.
  build(log_);
  if (!state_) return;
  state_->update(dt * timeScale);
  state_->apply(*skeleton_);
}

namespace {

AnimationSystem& animationSystem(Engine& engine) {
  if (auto* s = engine.service<AnimationSystem>()) return *s;
  return installAnimation(engine);
}

// The picture's rectangle in its own space: sized by the attachment (or the sprite), centred by the pivot.
Rect partRect(const AttachmentData& att) {
  Vec2 size = att.size;
  Vec2 pivot{0.5f, 0.5f};
  if (att.sprite) {
    // One missing side replaces both: a size of 3 by 0 takes the sprite's full size, not a width
    // of 3.
    if (size.x <= 0 || size.y <= 0) size = att.sprite->sizeInUnits();
    pivot = att.sprite->pivot;
  }
  // A 2 by 1 picture with its pivot at 0.5, 0.5 gives x -1, y -0.5, width 2, height 1.
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

}  // namespace

// ---- World skeletons ----

void SkeletonAnimation::onCreate() {
  build(&engine().log());
}
void SkeletonAnimation::onEnable() {
  animationSystem(engine()).add(this);
}
void SkeletonAnimation::onDisable() {
  // Looks the service up instead of calling animationSystem, so disabling never installs a system.
  if (auto* s = engine().service<AnimationSystem>()) s->remove(this);
}

void SkeletonAnimation::emitDraw(WorldEmitter& out) const {
  const Skeleton* sk = skeleton();
  if (!sk) return;
  auto& list = parts();
  sk->collectParts(list);
  const Affine world = object().transform().worldMatrix();
  for (const Skeleton::Part& p : list)
    if (p.attachment->sprite)
      out.spriteRect(p.attachment->sprite.get(), world.then(p.transform), partRect(*p.attachment),
                     {0, 0, 1, 1}, p.color);
}

// ---- Interface skeletons ----

void SkeletonGraphic::onCreate() {
  build(&engine().log());
}
void SkeletonGraphic::onEnable() {
  animationSystem(engine()).add(this);
}
void SkeletonGraphic::onDisable() {
  if (auto* s = engine().service<AnimationSystem>()) s->remove(this);
}

void SkeletonGraphic::emitDraw(ui::UiEmitter& out) const {
  const Skeleton* sk = skeleton();
  if (!sk) return;
  auto& list = parts();
  sk->collectParts(list);
  Affine units;
  // Scales skeleton units to interface units: at 100, a picture 2 units wide covers 200.
  units.a = units.d = pixelsPerUnit;
  const Color tint = drawColor();
  for (const Skeleton::Part& p : list) {
    if (!p.attachment->sprite) continue;
    const Color c{p.color.r * tint.r, p.color.g * tint.g, p.color.b * tint.b, p.color.a * tint.a};
    out.sprite(*p.attachment->sprite, units.then(p.transform), partRect(*p.attachment), {0, 0, 1, 1}, c);
  }
}

// ---- The system ----

AnimationSystem::AnimationSystem(Engine& engine) : engine_(engine) {
  engine_.addSystem(Phase::Tweens, this);
}
AnimationSystem::~AnimationSystem() {
  engine_.removeSystem(this);
}

void AnimationSystem::add(SkeletonPlayer* player) {
  // A player listed twice would be advanced twice a frame and run at double speed.
  if (std::find(players_.begin(), players_.end(), player) == players_.end()) players_.push_back(player);
}

void AnimationSystem::remove(SkeletonPlayer* player) {
  std::erase(players_, player);
}

void AnimationSystem::runPhase(Phase phase) {
  if (phase != Phase::Tweens) return;
  const float dt = engine_.clock().deltaTime();
  // Indexed, with the size read again each step, because a listener may cause players to be added,
  // which can move the vector's storage. One added during the pass is advanced in the same pass.
  for (size_t i = 0; i < players_.size(); ++i) players_[i]->advance(dt);
}

AnimationSystem& installAnimation(Engine& engine) {
  if (!engine.assets().hasLoader<SkeletonData>()) {
    engine.assets().registerLoader<SkeletonData>(
        [&engine](const std::string& path, Resources& resources) -> std::shared_ptr<SkeletonData> {
          // The extension is added for messages only: "Characters/Hero" is reported as
          // "Characters/Hero.json".
          return parseSkeletonData(resources.loadJson(path), path + ".json", &engine.assets());
        });
  }
  if (auto* s = engine.service<AnimationSystem>()) return *s;
  auto system = std::make_shared<AnimationSystem>(engine);
  engine.setService<AnimationSystem>(system);
  return *system;
}

void registerAnimComponents(Registry& registry) {
  registry.add<SkeletonAnimation>();
  registry.add<SkeletonGraphic>();
}

}  // namespace engine
