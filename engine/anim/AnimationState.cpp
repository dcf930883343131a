#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ErrorLog.h"

namespace engine {

namespace {

float mix(float a, float b, float t) {
  return a + (b - a) * t;
}
Vec2 mix(Vec2 a, Vec2 b, float t) {
  return {mix(a.x, b.x, t), mix(a.y, b.y, t)};
}
Color mix(Color a, Color b, float t) {
  return {mix(a.r, b.r, t), mix(a.g, b.g, t), mix(a.b, b.b, t), mix(a.a, b.a, t)};
}
Color times(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// The value of a timeline at time t: held before the first key and after the last, shaped by each key's curve
// between keys.
template <class T>
T sample(const std::vector<AnimKey<T>>& keys, float t) {
  if (t <= keys.front().time) return keys.front().value;
  auto next =
      std::upper_bound(keys.begin(), keys.end(), t, [](float x, const AnimKey<T>& k) { return x < k.time; });
  if (next == keys.end()) return keys.back().value;
  const AnimKey<T>& a = *(next - 1);
  const AnimKey<T>& b = *next;
  if (a.stepped || b.time <= a.time) return a.value;
  return mix(a.value, b.value, evaluateEase(a.curve, (t - a.time) / (b.time - a.time)));
}

// Overwrites what the animation has keys for, at time t.
void pose(const AnimationData& anim, float t, std::vector<Skeleton::BonePose>& bones,
          std::vector<Skeleton::SlotPose>& slots) {
  for (const BoneTimeline& tl : anim.bones) {
    Skeleton::BonePose& b = bones[static_cast<size_t>(tl.bone)];
    if (!tl.translate.empty()) b.translate = sample(tl.translate, t);
    if (!tl.rotate.empty()) b.rotate = sample(tl.rotate, t);
    if (!tl.scale.empty()) b.scale = sample(tl.scale, t);
  }
  for (const SlotTimeline& tl : anim.slots) {
    Skeleton::SlotPose& s = slots[static_cast<size_t>(tl.slot)];
    if (!tl.color.empty()) s.color = sample(tl.color, t);
    if (!tl.attachment.empty() && t >= tl.attachment.front().time) {
      auto next = std::upper_bound(tl.attachment.begin(), tl.attachment.end(), t,
                                   [](float x, const AttachmentKey& k) { return x < k.time; });
      s.attachment = (next - 1)->attachment;
    }
  }
}

}  // namespace

// ---- Skeleton ----

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  bones.resize(data_->bones.size());
  slots.resize(data_->slots.size());
  world_.resize(data_->bones.size());
  setToSetupPose();
  updateWorld();
}

void Skeleton::setToSetupPose() {
  std::fill(bones.begin(), bones.end(), BonePose{});
  for (size_t i = 0; i < slots.size(); ++i) slots[i] = {data_->slots[i].color, data_->slots[i].attachment};
}

void Skeleton::updateWorld() {
  for (size_t i = 0; i < world_.size(); ++i) {
    const BoneData& b = data_->bones[i];
    const BonePose& p = bones[i];
    const Affine local = Affine::trs(b.position + p.translate, b.rotation + p.rotate,
                                     {b.scale.x * p.scale.x, b.scale.y * p.scale.y});
    world_[i] = b.parent >= 0 ? world_[static_cast<size_t>(b.parent)].then(local) : local;
  }
}

Vec2 Skeleton::bonePosition(std::string_view bone) const {
  const int i = data_->findBone(bone);
  if (i < 0) return {};
  const Affine& m = world_[static_cast<size_t>(i)];
  return {m.tx, m.ty};
}

void Skeleton::collectParts(std::vector<Part>& out) const {
  out.clear();
  for (size_t i = 0; i < slots.size(); ++i) {
    const SlotPose& s = slots[i];
    if (s.attachment < 0) continue;
    const AttachmentData& att = data_->attachments[static_cast<size_t>(s.attachment)];
    Part part;
    part.attachment = &att;
    part.transform = world_[static_cast<size_t>(data_->slots[i].bone)].then(
        Affine::trs(att.position, att.rotation, att.scale));
    part.color = times(color, s.color);
    out.push_back(part);
  }
}

// ---- Track entries and the animation state ----

std::string_view TrackEntry::name() const {
  return animation ? std::string_view(animation->name) : "<empty>";
}

float TrackEntry::animationTime() const {
  if (!animation) return 0;
  const float d = animation->duration;
  if (d <= 0) return 0;
  return loop ? std::fmod(trackTime, d) : std::min(trackTime, d);
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

AnimationState::Track* AnimationState::track(int index) {
  if (index < 0) return nullptr;
  while (static_cast<int>(tracks_.size()) <= index) tracks_.push_back(std::make_unique<Track>());
  return tracks_[static_cast<size_t>(index)].get();
}

TrackEntry* AnimationState::setAnimation(int index, std::string_view name, bool loop) {
  const AnimationData* anim = data_->findAnimation(name);
  Track* t = track(index);
  if (!anim || !t) {
    lastError_ = !t ? "no track " + std::to_string(index)
                    : "no animation named '" + std::string(name) + "' in '" + data_->name + "'";
    if (log_) log_->write("ERROR: " + lastError_);
    detached_ = TrackEntry{};
    return &detached_;
  }
  TrackEntry next;
  next.animation = anim;
  next.loop = loop;
  if (t->playing) {
    next.mixDuration = data_->mixDuration(t->current.name(), name);
    t->from = t->current;
    t->mixing = true;
  } else {
    t->mixing = false;
  }
  t->current = next;
  t->playing = true;
  return &t->current;
}

TrackEntry* AnimationState::setEmptyAnimation(int index, float mixDuration) {
  Track* t = track(index);
  if (!t) {
    detached_ = TrackEntry{};
    return &detached_;
  }
  TrackEntry empty;
  empty.mixDuration = std::max(0.0f, mixDuration);
  if (t->playing && empty.mixDuration > 0) {
    t->from = t->current;
    t->mixing = true;
    t->current = empty;
  } else {
    t->current = empty;
    t->playing = false;
    t->mixing = false;
  }
  return &t->current;
}

TrackEntry* AnimationState::current(int index) {
  if (index < 0 || index >= static_cast<int>(tracks_.size())) return nullptr;
  Track& t = *tracks_[static_cast<size_t>(index)];
  return t.playing ? &t.current : nullptr;
}

void AnimationState::clearTrack(int index) {
  if (index < 0 || index >= static_cast<int>(tracks_.size())) return;
  Track& t = *tracks_[static_cast<size_t>(index)];
  t.playing = false;
  t.mixing = false;
}

void AnimationState::clearTracks() {
  for (auto& t : tracks_) t->playing = t->mixing = false;
}

void AnimationState::update(float dt) {
  for (auto& tp : tracks_) {
    Track& t = *tp;
    if (!t.playing) continue;
    const float d = dt * timeScale * t.current.timeScale;
    t.current.trackTime += d;
    if (t.mixing) {
      t.from.trackTime += dt * timeScale * t.from.timeScale;
      t.current.mixTime += d;
      if (t.current.mixTime >= t.current.mixDuration) t.mixing = false;
    }
    if (!t.mixing && !t.current.animation) t.playing = false;  // faded out to nothing
  }
}

void AnimationState::apply(Skeleton& skeleton) {
  skeleton.setToSetupPose();
  for (auto& tp : tracks_) {
    Track& t = *tp;
    if (!t.playing) continue;
    if (!t.mixing) {
      if (t.current.animation)
        pose(*t.current.animation, t.current.animationTime(), skeleton.bones, skeleton.slots);
      continue;
    }
    const float w =
        t.current.mixDuration > 0 ? std::min(1.0f, t.current.mixTime / t.current.mixDuration) : 1.0f;
    bonesA_ = skeleton.bones;
    bonesB_ = skeleton.bones;
    slotsA_ = skeleton.slots;
    slotsB_ = skeleton.slots;
    if (t.from.animation) pose(*t.from.animation, t.from.animationTime(), bonesA_, slotsA_);
    if (t.current.animation) pose(*t.current.animation, t.current.animationTime(), bonesB_, slotsB_);
    for (size_t i = 0; i < skeleton.bones.size(); ++i) {
      const Skeleton::BonePose &a = bonesA_[i], &b = bonesB_[i];
      skeleton.bones[i] = {mix(a.translate, b.translate, w), mix(a.rotate, b.rotate, w),
                           mix(a.scale, b.scale, w)};
    }
    for (size_t i = 0; i < skeleton.slots.size(); ++i)
      skeleton.slots[i] = {mix(slotsA_[i].color, slotsB_[i].color, w), slotsB_[i].attachment};
  }
  skeleton.updateWorld();
}

}  // namespace engine
