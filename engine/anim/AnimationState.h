#pragma once
// A posed skeleton and the animation state that poses it.
//
// Tracks are layers, applied in index order: a higher track overrides what the lower ones set, for the bones
// and slots its animation has keys for. Setting an animation on a track that plays one crossfades from the
// old to the new over the new entry's mix duration (the data's mix for the pair unless set); bones and slots
// keyed only by the old animation fade back to what the lower tracks (or the setup pose) say. The empty
// animation keys nothing: set with a mix duration, it fades a track out.
//
// A queued animation waits behind what the track plays: it starts `delay` seconds after the entry before it
// ends (the end of its current round for a looping one, of its first round once it is queued itself) and
// crossfades from it as a set one does. Setting an animation or clearing the track drops the queue.
//
// As the current entry of a track passes an event key of its animation, and each time it reaches the end of
// its animation (every round for a looping one), the state's listener hears of it, once every track has
// moved, so a listener may set animations. Entries fading out tell nothing.
//
//   TrackEntry* e = state.setAnimation(0, "walk", true);
//   e->mixDuration = 0.2f;
//   state.addAnimation(0, "wave", false, 0.5f);   // half a second after this round of the walk
//   state.addAnimation(0, "idle", true);           // right after the wave
//   state.setEmptyAnimation(1, 0.1f);
//   float seconds = skeleton.data().findAnimation("jump")->duration;
//   skeleton.color.a = 0.5f;

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Transform.h"

namespace engine {

class ErrorLog;

class Skeleton {
 public:
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);

  const SkeletonData& data() const { return *data_; }
  const std::shared_ptr<const SkeletonData>& dataPtr() const { return data_; }

  // The tint of the whole skeleton; color.a is its alpha.
  Color color;

  // The pose on top of the setup pose: offsets of translation and rotation, factors of scale.
  struct BonePose {
    Vec2 translate;
    float rotate = 0;
    Vec2 scale{1, 1};
  };
  struct SlotPose {
    Color color;
    int attachment = -1;
  };
  std::vector<BonePose> bones;
  std::vector<SlotPose> slots;

  void setToSetupPose();
  // Bone matrices in skeleton space from the pose; call after posing.
  void updateWorld();
  const Affine& boneWorld(int bone) const { return world_[static_cast<size_t>(bone)]; }
  // A bone's position in skeleton space.
  Vec2 bonePosition(std::string_view bone) const;

  // One picture to draw: the attachment of a slot, in draw order (back to front).
  struct Part {
    const AttachmentData* attachment = nullptr;
    Affine transform;  // the picture's space in skeleton space (centre of the picture at its origin)
    Color color;       // skeleton colour times slot colour
  };
  // Fills `out` (cleared first) with the visible parts.
  void collectParts(std::vector<Part>& out) const;

 private:
  std::shared_ptr<const SkeletonData> data_;
  std::vector<Affine> world_;
};

struct TrackEntry {
  const AnimationData* animation = nullptr;  // null: the empty animation
  bool loop = false;
  float trackTime = 0;    // seconds this entry has played (scaled)
  float mixDuration = 0;  // seconds of crossfade from the entry it replaced
  float mixTime = 0;
  float timeScale = 1;
  float delay = 0;    // a queued entry: seconds after the end of the one before it
  bool fresh = true;  // has not moved yet: its events at time 0 are still to come

  std::string_view name() const;
  float duration() const { return animation ? animation->duration : 0; }
  // Where in its animation the entry is: looping round, or held on the last frame.
  float animationTime() const;
  // A non-looping entry that has played to its end (or looped at least once).
  bool isComplete() const { return animation && trackTime >= animation->duration; }
};

// What a listener hears: an event key passed, or the end of an animation (each round, for a looping one).
struct AnimationEvent {
  enum class Kind { Event, Complete };
  Kind kind = Kind::Event;
  int track = 0;
  const AnimationData* animation = nullptr;
  const EventKey* event = nullptr;  // Kind::Event only
};

class AnimationState {
 public:
  explicit AnimationState(std::shared_ptr<const SkeletonData> data);

  // Plays the named animation on the track, crossfading from what it plays. An unknown name changes nothing
  // and returns a detached entry (never null), so that a misspelt name in content does not bring the game
  // down; lastError() says what was wrong.
  TrackEntry* setAnimation(int track, std::string_view name, bool loop);
  // Queues the named animation behind the track's last entry (see above); on an idle track it starts after
  // `delay` seconds. The entry may be changed (its mix duration, its time scale) until it starts.
  TrackEntry* addAnimation(int track, std::string_view name, bool loop, float delay = 0);
  // Fades the track out over `mixDuration` seconds (at once for 0).
  TrackEntry* setEmptyAnimation(int track, float mixDuration);
  // The entry playing on the track, or null.
  TrackEntry* current(int track);
  void clearTrack(int track);
  void clearTracks();
  int trackCount() const { return static_cast<int>(tracks_.size()); }

  float timeScale = 1;

  void update(float dt);
  // Poses the skeleton: setup pose, then every track.
  void apply(Skeleton& skeleton);

  const std::string& lastError() const { return lastError_; }
  // Where an unknown animation name is reported ("ERROR: no animation named ..."); none by default.
  void setLog(ErrorLog* log) { log_ = log; }
  // Hears every event and completion, at the end of update().
  void setListener(std::function<void(const AnimationEvent&)> listener) { listener_ = std::move(listener); }

 private:
  struct Track {
    TrackEntry current;
    TrackEntry from;  // what current fades in over, while mixing
    bool playing = false;
    bool mixing = false;
    std::deque<TrackEntry> queue;
    float nextStart = 0;  // the current entry's track time at which the first queued one starts
  };
  Track* track(int index);
  const AnimationData* find(int index, std::string_view name, Track*& t);
  // Moves the current entry on by `seconds` of its own time, noting what it passes.
  void move(int index, TrackEntry& e, float seconds);
  // The queued entry at the front takes over the track.
  void startQueued(Track& t);

  std::shared_ptr<const SkeletonData> data_;
  std::vector<std::unique_ptr<Track>> tracks_;
  TrackEntry detached_;
  std::string lastError_;
  ErrorLog* log_ = nullptr;
  std::function<void(const AnimationEvent&)> listener_;
  std::vector<AnimationEvent> heard_;  // this update's events, told once every track has moved
  bool telling_ = false;
  std::vector<Skeleton::BonePose> bonesA_, bonesB_;
  std::vector<Skeleton::SlotPose> slotsA_, slotsB_;
};

}  // namespace engine
