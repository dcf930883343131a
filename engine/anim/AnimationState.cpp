/*
 * Turns keyed animations into a skeleton's pose. Calls that set or queue animations only change
 * track entries; update moves those entries through time, hands a track over to its queue and
 * collects events, and apply samples the entries into bones and slots and rebuilds the world
 * matrices. Each track blends at most two entries, the current one and the one it replaced. Events
 * wait in a shared list until all tracks have moved, and time cannot be moved while they are being
 * told. Drawing then reads the matrices through collectParts.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ErrorLog.h"

namespace engine {

namespace {

// Rotations are blended here as plain numbers, so going from 350 to 10 passes through 180 rather
// than across 360.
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
  // The list must not be empty, which pose checks before it calls. Returning here also guarantees
  // a key at or before t for the step back below.
  if (t <= keys.front().time) return keys.front().value;
  // Finds the first key later than t. With keys at 0, 1 and 2 and t = 1 that is the key at 2, so a
  // key's own value applies from its exact time on.
  auto next =
      std::upper_bound(keys.begin(), keys.end(), t, [](float x, const AnimKey<T>& k) { return x < k.time; });
  if (next == keys.end()) return keys.back().value;
  const AnimKey<T>& a = *(next - 1);
  const AnimKey<T>& b = *next;
  // A stepped key holds until the next one. Otherwise the curve gets the fraction of the span:
  // keys at 1 and 3 with t = 1.5 give 0.25.
  if (a.stepped || b.time <= a.time) return a.value;
  return mix(a.value, b.value, evaluateEase(a.curve, (t - a.time) / (b.time - a.time)));
}

// Overwrites what the animation has keys for, at time t.
void pose(const AnimationData& anim, float t, std::vector<Skeleton::BonePose>& bones,
          std::vector<Skeleton::SlotPose>& slots) {
  // Values are assigned, not added, and whatever has no keys keeps what is already in the vectors;
  // layering of tracks rests on this. Bone and slot indices are used unchecked, so the animation
  // must belong to the skeleton's data.
  for (const BoneTimeline& tl : anim.bones) {
    Skeleton::BonePose& b = bones[static_cast<size_t>(tl.bone)];
    if (!tl.translate.empty()) b.translate = sample(tl.translate, t);
    if (!tl.rotate.empty()) b.rotate = sample(tl.rotate, t);
    if (!tl.scale.empty()) b.scale = sample(tl.scale, t);
  }
  for (const SlotTimeline& tl : anim.slots) {
    Skeleton::SlotPose& s = slots[static_cast<size_t>(tl.slot)];
    if (!tl.color.empty()) s.color = sample(tl.color, t);
    // Unlike colour, an attachment is not held backwards: before its first key the slot keeps what
    // it had.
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
  // A bone pose is relative to the setup pose, so its reset is the neutral value; a slot pose is
  // absolute and has to be copied from the data.
  std::fill(bones.begin(), bones.end(), BonePose{});
  for (size_t i = 0; i < slots.size(); ++i) slots[i] = {data_->slots[i].color, data_->slots[i].attachment};
}

void Skeleton::updateWorld() {
  // One pass is enough only if each parent comes before its children in the data, because the
  // parent's matrix is read as already updated.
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
    // A negative index means that the slot shows nothing.
    if (s.attachment < 0) continue;
    const AttachmentData& att = data_->attachments[static_cast<size_t>(s.attachment)];
    Part part;
    // Points into the skeleton's shared data, so a part must not outlive it.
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
  // At 2.5 s into a 1 s animation a looping entry is at 0.5 and any other is held at 1.
  return loop ? std::fmod(trackTime, d) : std::min(trackTime, d);
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  heard_.reserve(8);  // room for a frame's events from the start: the first event heard does not allocate
}

AnimationState::Track* AnimationState::track(int index) {
  // Tracks are created on demand up to the index. Each sits behind its own pointer, so entry
  // pointers given out earlier stay valid when the vector grows.
  if (index < 0) return nullptr;
  while (static_cast<int>(tracks_.size()) <= index) tracks_.push_back(std::make_unique<Track>());
  return tracks_[static_cast<size_t>(index)].get();
}

const AnimationData* AnimationState::find(int index, std::string_view name, Track*& t) {
  const AnimationData* anim = data_->findAnimation(name);
  // The track is created even if the name turns out to be unknown. An error text stays until the
  // next failure replaces it; success does not clear it.
  t = track(index);
  if (anim && t) return anim;
  lastError_ = !t ? "no track " + std::to_string(index)
                  : "no animation named '" + std::string(name) + "' in '" + data_->name + "'";
  if (log_) log_->write("ERROR: " + lastError_);
  return nullptr;
}

TrackEntry* AnimationState::setAnimation(int index, std::string_view name, bool loop) {
  Track* t = nullptr;
  const AnimationData* anim = find(index, name, t);
  if (!anim) {
    // Reset each time so that what an earlier caller wrote into it does not carry over. All failed
    // calls share this one entry.
    detached_ = TrackEntry{};
    return &detached_;
  }
  t->queue.clear();
  TrackEntry next;
  next.animation = anim;
  next.loop = loop;
  if (t->playing) {
    next.mixDuration = data_->mixDuration(t->current.name(), name);
    // Whatever was still fading out is overwritten, so setting an animation in mid-crossfade
    // blends from the latest entry alone.
    t->from = t->current;
    t->mixing = true;
  } else {
    t->mixing = false;
  }
  // Assigned in place: a pointer to this track's current entry that was obtained earlier now
  // refers to the new one.
  t->current = next;
  t->playing = true;
  return &t->current;
}

namespace {
// Where the entry's current round ends, in its track time: the end of a played-out animation is now.
float endOfRound(const TrackEntry& e) {
  const float d = e.duration();
  if (!e.animation || d <= 0) return e.trackTime;
  if (!e.loop) return std::max(d, e.trackTime);
  // A looping 2 s animation at 3 s ends its round at 4. At 0 the lower bound of one round gives 2,
  // not 0.
  return d * std::max(1.0f, std::ceil(e.trackTime / d));
}
}  // namespace

TrackEntry* AnimationState::addAnimation(int index, std::string_view name, bool loop, float delay) {
  Track* t = nullptr;
  const AnimationData* anim = find(index, name, t);
  if (!anim) {
    detached_ = TrackEntry{};
    return &detached_;
  }
  if (!t->playing) {
    // An idle track waits on the empty animation until the queued one starts.
    t->current = TrackEntry{};
    t->playing = true;
    t->mixing = false;
  }
  const TrackEntry& before = t->queue.empty() ? t->current : t->queue.back();
  TrackEntry next;
  next.animation = anim;
  next.loop = loop;
  next.delay = std::max(0.0f, delay);
  next.mixDuration = before.animation ? data_->mixDuration(before.name(), name) : 0;
  // Only the front entry has a start time. Those behind it get theirs in startQueued, once the
  // entry before them is current.
  if (t->queue.empty()) t->nextStart = endOfRound(t->current) + next.delay;
  t->queue.push_back(next);
  // A deque keeps this address valid while entries are added behind or removed in front. When its
  // turn comes the entry is copied into current, and the pointer must no longer be used.
  return &t->queue.back();
}

void AnimationState::startQueued(Track& t) {
  t.from = t.current;
  t.mixing = true;
  t.current = t.queue.front();
  t.queue.pop_front();
  // The new current entry starts at time 0, so its first round ends at its duration: 2 s with a
  // delay of 0.5 gives 2.5.
  if (!t.queue.empty()) t.nextStart = t.current.duration() + t.queue.front().delay;
}

TrackEntry* AnimationState::setEmptyAnimation(int index, float mixDuration) {
  Track* t = track(index);
  if (!t) {
    detached_ = TrackEntry{};
    return &detached_;
  }
  t->queue.clear();
  TrackEntry empty;
  empty.mixDuration = std::max(0.0f, mixDuration);
  // A fade needs something to fade from. Otherwise the track stops at once, and current() returns
  // null for it even though an entry is returned here.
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
  t.queue.clear();
}

void AnimationState::clearTracks() {
  for (auto& t : tracks_) {
    t->playing = t->mixing = false;
    t->queue.clear();
  }
}

void AnimationState::move(int index, TrackEntry& e, float seconds) {
  const float before = e.trackTime, after = before + seconds;
  const bool fresh = e.fresh;
  // Cleared even when the step is 0, since a key at the start time passes on that first move and
  // must not be heard again.
  e.fresh = false;
  e.trackTime = after;
  const AnimationData* a = e.animation;
  if (!a) return;
  // A key at `time` is passed when before < time <= after; a fresh entry also passes what sits at its start.
  auto passed = [&](float time) { return (time > before || (fresh && time >= before)) && time <= after; };
  auto hear = [&](AnimationEvent::Kind kind, const EventKey* key) {
    heard_.push_back(AnimationEvent{kind, index, a, key});
  };
  const float d = a->duration;
  // A looping animation of no length is handled here too, which keeps the divisions by d below
  // from dividing by zero.
  if (!e.loop || d <= 0) {
    for (const EventKey& k : a->events)
      if (k.time <= d && passed(k.time)) hear(AnimationEvent::Kind::Event, &k);
    if (passed(d)) hear(AnimationEvent::Kind::Complete, nullptr);
    return;
  }
  // Round by round; a step that covers very many rounds tells only the last of them.
  constexpr int64_t kMostRounds = 64;
  const int64_t last = static_cast<int64_t>(std::floor(after / d));
  // For d = 2, going from 1.5 to 4.5 visits rounds 0 to 2 and completes at 2 and 4; the end at 6
  // is filtered out by passed.
  const int64_t first = std::max(static_cast<int64_t>(std::floor(before / d)), last - kMostRounds);
  for (int64_t r = first; r <= last; ++r) {
    const float start = static_cast<float>(r) * d;
    for (const EventKey& k : a->events)
      if (k.time <= d && passed(start + k.time)) hear(AnimationEvent::Kind::Event, &k);
    if (passed(start + d)) hear(AnimationEvent::Kind::Complete, nullptr);
  }
}

void AnimationState::update(float dt) {
  if (telling_) return;  // a listener may set animations, not move time
  heard_.clear();
  for (size_t i = 0; i < tracks_.size(); ++i) {
    Track& t = *tracks_[i];
    if (!t.playing) continue;
    float left = dt * timeScale;
    while (true) {
      TrackEntry& e = t.current;
      // The part of the step before the first queued entry starts goes to the current one, the rest to it.
      const bool handsOver =
          !t.queue.empty() && e.timeScale > 0 && e.trackTime + left * e.timeScale >= t.nextStart;
      // With nextStart 2, track time 1.9, time scale 2 and 0.1 s left, the current entry uses 0.05
      // s and the next gets the other 0.05. The clamp gives 0 when the start time has already gone
      // by.
      const float used = handsOver ? std::clamp((t.nextStart - e.trackTime) / e.timeScale, 0.0f, left) : left;
      const float d = used * e.timeScale;
      move(static_cast<int>(i), e, d);
      if (t.mixing) {
        // The outgoing entry keeps playing at its own speed but does not go through move, which is
        // why it raises no events.
        t.from.trackTime += used * t.from.timeScale;
        e.mixTime += d;
        if (e.mixTime >= e.mixDuration) t.mixing = false;
      }
      if (!handsOver) break;
      left -= used;
      // Each handover shortens the queue, so the loop ends even when entries use up no time.
      startQueued(t);
    }
    if (!t.mixing && !t.current.animation && t.queue.empty()) t.playing = false;  // faded out to nothing
  }
  if (!listener_ || heard_.empty()) return;
  // The destructor lowers the flag even if the listener throws; left raised, it would make each
  // later update return at once.
  struct Telling {
    bool& flag;
    explicit Telling(bool& f) : flag(f) { flag = true; }
    ~Telling() { flag = false; }
  } telling{telling_};
  for (size_t k = 0; k < heard_.size(); ++k) listener_(heard_[k]);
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
    // Both sides start from what the lower tracks left. If the old animation alone turns a bone,
    // to 40 over a base of 0, a weight of 0.25 gives 30 and the bone eases back to the base.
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
    // Colours blend, but an attachment cannot, so the incoming side's picture shows from the start
    // of the fade.
    for (size_t i = 0; i < skeleton.slots.size(); ++i)
      skeleton.slots[i] = {mix(slotsA_[i].color, slotsB_[i].color, w), slotsB_[i].attachment};
  }
  skeleton.updateWorld();
}

}  // namespace engine
