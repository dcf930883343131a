/*
 * Drives timed changes of transforms, component fields, plain values and texts, and the sequences
 * that combine them. A factory method takes a pooled record and returns a handle of slot and
 * generation, through which the tween is configured. Each step goes through the top-level records
 * in order, reads a tween's start values once its delay has passed, eases the progress, writes the
 * result to the target and fires the callbacks. A sequence steps its own children. Ending or
 * killing a tween only sets a flag; step frees the slot later, so a record stays valid while
 * callbacks run.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <new>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/TextReveal.h"

namespace engine {

namespace {

// No slot: it ends a child list, and placeable returns it for a tween it refuses.
constexpr uint32_t kNone = 0xFFFFFFFFu;
// A slot number splits into a chunk index and a place inside the chunk: slot 300 is chunk 1,
// record 44.
constexpr uint32_t kChunkBits = 8;
constexpr uint32_t kChunkSize = 1u << kChunkBits;
constexpr double kToTheEnd = 1e30;  // a step long enough to finish any finite tween

// The order matters: step's fast path takes the kinds below Sequence, so a kind that does not move
// by elapsed and duration alone belongs at Sequence or after it.
enum class Kind : uint8_t {
  Position,
  LocalPosition,
  Scale,
  Rotation,
  LocalRotation,
  Jump,
  LocalJump,
  Shake,
  ComponentFloat,
  Float,
  Int,
  TypeText,
  Sequence,
  Callback,
};

enum Flag : uint16_t {
  kUsed = 1 << 0,
  kStarted = 1 << 1,   // the delay of the current run has passed
  kCaptured = 1 << 2,  // start values have been read (once per tween)
  kDone = 1 << 3,
  // Killed, or the target is gone; no callback fires any more. Like kDone, it leaves the record in
  // place until step releases it.
  kDead = 1 << 4,
  kOwned = 1 << 5,  // placed in a sequence, which drives it
  kPaused = 1 << 6,
  kHasUpdate = 1 << 7,
  kHasComplete = 1 << 8,
  kListed = 1 << 9,  // in the top-level list
};

struct ShakeParams {
  Vec3 strength;
  float randomness;
  int32_t swings;
  uint32_t seed;
  bool snapping;
  bool fadeOut;
};

// The hot part of a tween, laid out so that a value tween's step reads two cache lines: the first holds the
// state every step reads, the second the inline setter of value tweens (or the parameters of the other
// kinds).
struct alignas(64) Rec {
  // Line one.
  uint16_t flags = 0;
  Kind kind = Kind::Float;
  Ease ease = Ease::Unset;
  LoopType loopType = LoopType::Restart;
  // -1 tweens the whole vector; 0, 1 or 2 is a single axis, whose values then sit in from.x and
  // to.x.
  int8_t axis = -1;
  // Goes up on each release and survives reuse, so a handle or list entry for the former tween no
  // longer matches.
  uint32_t gen = 0;
  // Plays finished before the current one; an odd number is the way back of a yoyo.
  int32_t loop = 0;
  float duration = 0;
  // 0 for a zero duration; advance deals with that case before it would use this.
  float invDuration = 0;
  double elapsed = 0;  // in the delay before the start, then in the current play
  // Tells whether the target still lives; null for a tween bound to nothing, which runs until it
  // ends or is killed.
  LifeToken* token = nullptr;
  Vec3 from{}, to{};
  // Line two.
  void* target = nullptr;
  // The kind says which member is in use. The setter in value is built and destroyed by hand in
  // create and release, since a union does neither.
  union {
    struct {
      // A FloatSetter or IntSetter, built in place for the value kinds.
      alignas(16) unsigned char fn[sizeof(FloatSetter)];
      int32_t from, to;
    } value;
    struct {
      float power;
      int32_t count;
    } jump;
    ShakeParams shake;
    struct {
      TweenSystem::ComponentGet get;
      TweenSystem::ComponentSet set;
    } field;
    struct {
      TweenSystem::TextField field;
      uint32_t total;
      int32_t shown;
    } text;
    struct {
      // Start of the child placed last, where join puts the next one.
      double lastStart;
    } seq;
  } p{};
  // The rest.
  int32_t loops = 1;  // plays in all, -1 for endless
  float delay = 0;
  // Sequences: children in order; a child knows its place.
  uint32_t parent = kNone, first = kNone, last = kNone, next = kNone;
  // Start within the parent's play, in seconds.
  double at = 0;
};
// Float and Int tweens share the fn bytes, which are sized for a FloatSetter.
static_assert(sizeof(FloatSetter) == sizeof(IntSetter));
static_assert(offsetof(Rec, target) == 64, "the value setter must start the second cache line");

// Valid only for Kind::Float, between create and release. launder is needed because the setter was
// built in raw bytes.
FloatSetter& floatSetter(Rec& r) {
  return *std::launder(reinterpret_cast<FloatSetter*>(r.p.value.fn));
}
IntSetter& intSetter(Rec& r) {
  return *std::launder(reinterpret_cast<IntSetter*>(r.p.value.fn));
}

// The cold part: callbacks, getters and the typed text, touched only by the tweens that use them.
struct Cold {
  TweenCallback complete, update;
  FloatGetter fget;
  IntGetter iget;
  std::string text;
};

// Hot and cold parts sit in separate arrays, so walking the records does not pull callbacks and
// texts into the cache. The same index addresses both.
struct Chunk {
  Rec rec[kChunkSize];
  Cold cold[kChunkSize];
};

// The common curves inline; the rest through the table of curves.
inline float ease(Ease e, float t) {
  switch (e) {
    case Ease::Linear:
      return t;
    case Ease::Unset:
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InQuad:
      return t * t;
    case Ease::InOutQuad:
      // Two half parabolas that meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
      return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    default:
      return evaluateEase(e, t);
  }
}

float& axisOf(Vec3& v, int axis) {
  return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}
Vec3 lerp3(Vec3 a, Vec3 b, float t) {
  return {lerp(a.x, b.x, t), lerp(a.y, b.y, t), lerp(a.z, b.z, t)};
}

// The signed difference b - a folded into (-180, 180].
float shortestTurn(float a, float b) {
  float d = std::fmod(b - a, 360.0f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

// A uniform number in [0, 1) from a shake's seed and a swing index (the seed itself comes from
// engine.random()).
float hashUnit(uint32_t seed, uint32_t index) {
  // Seed and index fill separate halves of the 64-bit input, so no two pairs start from the same
  // value.
  uint64_t z = (static_cast<uint64_t>(seed) << 32 | index) + 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  // The top 24 bits, which a float holds exactly, divided by 2^24; the largest result is still
  // below 1.
  return static_cast<float>(z >> 40) * (1.0f / 16777216.0f);
}

template <class T>
LifeToken* tokenOf(T* t) {
  return t ? t->lifetime().token() : nullptr;
}

}  // namespace

// Owns the pool and the stepping. The active list may grow while callbacks run, but records keep
// their address, so a Rec reference stays usable across a callback where a reference into active
// would not.
struct TweenSystem::Impl {
  explicit Impl(TweenSystem& s) : system(s) {}

  TweenSystem& system;
  std::vector<std::unique_ptr<Chunk>> chunks;
  std::vector<uint32_t> free;  // slots to reuse, lowest on top
  // Top-level tweens in the order they were made. An entry whose generation no longer matches is a slot that
  // was released (and perhaps reused) since; it is dropped.
  struct Entry {
    Rec* rec;  // records never move, so the list keeps their address and spares the step a look-up
    uint32_t slot, gen;
  };
  std::vector<Entry> active;

  static Rec* live(const Entry& e) { return (e.rec->flags & kUsed) && e.rec->gen == e.gen ? e.rec : nullptr; }

  Rec& rec(uint32_t i) { return chunks[i >> kChunkBits]->rec[i & (kChunkSize - 1)]; }
  Cold& cold(uint32_t i) { return chunks[i >> kChunkBits]->cold[i & (kChunkSize - 1)]; }

  // A handle may outlive its tween, so range, use flag and generation are all checked before the
  // record is given out.
  Rec* find(uint32_t slot, uint32_t gen) {
    if ((slot >> kChunkBits) >= chunks.size()) return nullptr;
    Rec& r = rec(slot);
    return (r.flags & kUsed) && r.gen == gen ? &r : nullptr;
  }

  // Takes a free slot, adding a chunk of 256 when none is left. With listed false the record stays
  // out of the active list, and only a parent sequence reaches it.
  uint32_t alloc(bool listed) {
    if (free.empty()) {
      const auto base = static_cast<uint32_t>(chunks.size() * kChunkSize);
      chunks.push_back(std::make_unique<Chunk>());
      // Room for every slot there is, so release can push without allocating.
      free.reserve(chunks.size() * kChunkSize);
      for (uint32_t k = kChunkSize; k-- > 0;) free.push_back(base + k);
    }
    const uint32_t i = free.back();
    free.pop_back();
    Rec& r = rec(i);
    const uint32_t gen = r.gen;
    // The wipe resets everything but the generation, which has to carry on, or old handles would
    // match the new tween.
    r = Rec{};
    r.gen = gen;
    r.flags = kUsed;
    if (listed) {
      r.flags |= kListed;
      active.push_back({&r, i, gen});
    }
    return i;
  }

  // Frees a record and, for a sequence, its children with it. The kind must still be intact here,
  // because it says which setter to destroy.
  void release(uint32_t i) {
    Rec& r = rec(i);
    for (uint32_t c = r.first; c != kNone;) {
      const uint32_t next = rec(c).next;
      release(c);
      c = next;
    }
    Lifetime::release(r.token);
    if (r.kind == Kind::Float)
      floatSetter(r).~FloatSetter();
    else if (r.kind == Kind::Int)
      intSetter(r).~IntSetter();
    // The callables go now, so whatever they captured does not linger until the slot is used
    // again.
    Cold& c = cold(i);
    c.complete.reset();
    c.update.reset();
    c.fget.reset();
    c.iget.reset();
    c.text.clear();
    r.token = nullptr;
    r.target = nullptr;
    r.flags = 0;
    ++r.gen;
    free.push_back(i);
  }

  // Makes a top-level record that holds a reference to the target's token, so the step can still
  // ask whether the target lives. release gives that reference back.
  uint32_t create(Kind kind, void* target, LifeToken* token, float duration) {
    const uint32_t i = alloc(true);
    Rec& r = rec(i);
    r.kind = kind;
    r.target = target;
    r.token = token;
    Lifetime::retain(token);
    r.duration = std::max(0.0f, duration);
    r.invDuration = r.duration > 0 ? 1 / r.duration : 0;
    // An empty setter is built at once, so the factories can assign to it and release can destroy
    // it.
    if (kind == Kind::Float)
      ::new (static_cast<void*>(r.p.value.fn)) FloatSetter();
    else if (kind == Kind::Int)
      ::new (static_cast<void*>(r.p.value.fn)) IntSetter();
    return i;
  }

  Tween handle(uint32_t i) { return Tween(&system, i, rec(i).gen); }

  // The update, complete and sequence callbacks all pass through the engine's guard here; value
  // getters and setters are called directly.
  void fire(TweenCallback& cb) {
    system.engine().guard(nullptr, "tween callback", [&] { cb(); });
  }

  Object& object(Rec& r) { return *static_cast<Object*>(r.target); }
  Component& component(Rec& r) { return *static_cast<Component*>(r.target); }

  // Reads the start values from the target, when the first delay has passed.
  void capture(uint32_t i, Rec& r) {
    // Runs once per tween, because advance sets kCaptured before it calls. A child rewound by its
    // sequence keeps the start values of its first play.
    switch (r.kind) {
      case Kind::Position:
      case Kind::LocalPosition:
      case Kind::Scale: {
        Transform& t = object(r).transform();
        Vec3 v = r.kind == Kind::Position
                     ? t.position()
                     : (r.kind == Kind::LocalPosition ? t.localPosition() : t.localScale());
        if (r.axis < 0)
          r.from = v;
        else
          r.from.x = axisOf(v, r.axis);
        break;
      }
      case Kind::Rotation:
      case Kind::LocalRotation: {
        Object& o = object(r);
        Vec3 e = o.transform().localEuler();
        if (r.kind == Kind::Rotation && o.parent()) e.z += o.parent()->transform().worldRotationZ();
        r.from = e;
        // Each end angle is moved next to its start: 170 to -170 becomes 170 to 190, a turn of 20
        // instead of 340.
        r.to = {e.x + shortestTurn(e.x, r.to.x), e.y + shortestTurn(e.y, r.to.y),
                e.z + shortestTurn(e.z, r.to.z)};
        break;
      }
      case Kind::Jump:
        r.from = object(r).transform().position();
        break;
      case Kind::LocalJump:
      case Kind::Shake:
        r.from = object(r).transform().localPosition();
        // The position just read is home for the whole shake; the seed fixes the pattern of its
        // swings for one play.
        if (r.kind == Kind::Shake) r.p.shake.seed = system.engine().random().next();
        break;
      case Kind::ComponentFloat:
        r.from.x = r.p.field.get(component(r));
        break;
      case Kind::Float:
        // Without a getter, from.x keeps what floatFromTo put there, or 0 for floatTo.
        if (Cold& c = cold(i); c.fget) r.from.x = c.fget();
        break;
      case Kind::Int:
        if (Cold& c = cold(i); c.iget) r.p.value.from = c.iget();
        break;
      case Kind::TypeText: {
        Cold& c = cold(i);
        r.p.text.total = static_cast<uint32_t>(revealLength(c.text));
        // -1 differs from every count, so the first apply writes the field even when it shows
        // nothing yet. The reserve below spares the field from growing again and again as the
        // prefix gets longer.
        r.p.text.shown = -1;
        r.p.text.field(component(r)).reserve(c.text.size());
        break;
      }
      case Kind::Sequence:
      case Kind::Callback:
        break;
    }
  }

  // Offset of swing `k` of a shake; the last swing comes home.
  static Vec3 swingOffset(const ShakeParams& s, int k) {
    // Swing -1 is the start and swing swings - 1 the end. Both sit at home, so the shake begins
    // and ends without a jump.
    if (k < 0 || k >= s.swings - 1) return {};
    constexpr float kDegToRad = 3.14159265358979f / 180.0f;
    // The fading is linear over the swings: with 5 of them the sizes are 1, 0.75, 0.5 and 0.25,
    // and the fifth is home.
    const float size = s.fadeOut ? 1.0f - static_cast<float>(k) / static_cast<float>(s.swings - 1) : 1.0f;
    // One random direction for the whole shake, half a turn more per swing to change sides, then
    // up to randomness degrees either way. Index 0 draws the direction, odd indices the angles and
    // even ones from 2 the z offsets, so no two draws coincide.
    const float angle = hashUnit(s.seed, 0) * 360.0f + 180.0f * static_cast<float>(k) +
                        (hashUnit(s.seed, 2 * k + 1) * 2 - 1) * s.randomness;
    const float rad = angle * kDegToRad;
    return {std::cos(rad) * s.strength.x * size, std::sin(rad) * s.strength.y * size,
            (hashUnit(s.seed, 2 * k + 2) * 2 - 1) * s.strength.z * size};
  }

  // Puts the target where progress t (0..1 of one play) says, played backwards on the way back of a yoyo.
  void apply(uint32_t i, Rec& r, float t, bool backward) {
    // Time is reversed before the easing, so the way back retraces the way out: a curve that
    // arrived slowly also leaves slowly.
    applyEased(i, r, ease(r.ease, backward ? 1 - t : t));
  }

  // Puts the target at eased progress e.
  void applyEased(uint32_t i, Rec& r, float e) {
    switch (r.kind) {
      case Kind::Position:
      case Kind::LocalPosition:
      case Kind::Scale: {
        Transform& tr = object(r).transform();
        Vec3 v;
        if (r.axis < 0) {
          v = lerp3(r.from, r.to, e);
        } else {
          // Only the tweened axis of a fresh copy is replaced, so the other two keep what anything
          // else has set meanwhile.
          v = r.kind == Kind::Position
                  ? tr.position()
                  : (r.kind == Kind::LocalPosition ? tr.localPosition() : tr.localScale());
          axisOf(v, r.axis) = lerp(r.from.x, r.to.x, e);
        }
        if (r.kind == Kind::Position)
          tr.setPosition(v);
        else if (r.kind == Kind::LocalPosition)
          tr.setLocalPosition(v);
        else
          tr.setLocalScale(v);
        break;
      }
      case Kind::Rotation:
      case Kind::LocalRotation: {
        Object& o = object(r);
        Vec3 v = lerp3(r.from, r.to, e);
        // Undoes the parent's share added in capture, with the parent's rotation of this moment.
        if (r.kind == Kind::Rotation && o.parent()) v.z -= o.parent()->transform().worldRotationZ();
        o.transform().setLocalEuler(v);
        break;
      }
      case Kind::Jump:
      case Kind::LocalJump: {
        Vec3 v = lerp3(r.from, r.to, e);
        if (e > 0 && e < 1) {
          // The whole part of hops counts the landings and f is the way through the current hop: 3
          // hops at e = 0.5 give 1.5, the top of the second arc.
          const float hops = e * static_cast<float>(r.p.jump.count);
          const float f = hops - std::floor(hops);
          v.y += r.p.jump.power * 4 * f * (1 - f);
        }
        Transform& tr = object(r).transform();
        if (r.kind == Kind::Jump)
          tr.setPosition(v);
        else
          tr.setLocalPosition(v);
        break;
      }
      case Kind::Shake: {
        const ShakeParams& s = r.p.shake;
        // x counts swings, and its fraction is the way from the previous offset to the next: with
        // 4 swings, e = 0.625 gives 2.5, half way between offsets 1 and 2.
        const float x = std::clamp(e, 0.0f, 1.0f) * static_cast<float>(s.swings);
        // At e = 1, x equals swings; the cap keeps k on the last swing with a fraction of 1, which
        // is exactly home.
        const int k = std::min(static_cast<int>(x), s.swings - 1);
        Vec3 v = r.from + lerp3(swingOffset(s, k - 1), swingOffset(s, k), x - static_cast<float>(k));
        if (s.snapping) v = {std::round(v.x), std::round(v.y), std::round(v.z)};
        object(r).transform().setLocalPosition(v);
        break;
      }
      case Kind::ComponentFloat:
        r.p.field.set(component(r), lerp(r.from.x, r.to.x, e));
        break;
      case Kind::Float:
        floatSetter(r)(lerp(r.from.x, r.to.x, e));
        break;
      case Kind::Int: {
        // Computed in double, so the difference of two far-apart ints cannot overflow. lround
        // takes halves away from zero: 0 to 3 at e = 0.5 gives 2.
        const double v = r.p.value.from + (static_cast<double>(r.p.value.to) - r.p.value.from) * e;
        intSetter(r)(static_cast<int>(std::lround(v)));
        break;
      }
      case Kind::TypeText: {
        const uint32_t total = r.p.text.total;
        // The small addend catches products that land just under a whole number: 6.99999 still
        // shows 7 characters. The clamp is for curves that overshoot.
        const auto shown = static_cast<int32_t>(
            std::clamp(std::floor(e * static_cast<float>(total) + 1e-4f), 0.0f, static_cast<float>(total)));
        // A step that brings no further character leaves the field untouched and spares the copy.
        if (shown == r.p.text.shown) break;
        r.p.text.shown = shown;
        const std::string& src = cold(i).text;
        r.p.text.field(component(r)).assign(src, 0, revealCut(src, static_cast<size_t>(shown)));
        break;
      }
      case Kind::Sequence:
      case Kind::Callback:
        break;
    }
  }

  static bool backward(const Rec& r) { return r.loopType == LoopType::Yoyo && (r.loop & 1); }

  // The end of one play that is followed by another.
  void nextPlay(Rec& r) {
    // An incremental play begins where the last one ended and covers the same distance: 0 to 10,
    // then 10 to 20, then 20 to 30.
    if (r.loopType == LoopType::Incremental) {
      // Int tweens keep their ends in the union, not in the record's from and to.
      if (r.kind == Kind::Int) {
        const int32_t d = r.p.value.to - r.p.value.from;
        r.p.value.from = r.p.value.to;
        r.p.value.to += d;
      } else if (r.kind != Kind::Shake && r.kind != Kind::TypeText) {
        // A shake must not come here: its from is home and its to is never set, so the shift would
        // move home to zero.
        const Vec3 d = r.to - r.from;
        r.from = r.to;
        r.to += d;
      }
    }
    // Without a new seed, a looping shake would repeat the same swings.
    if (r.kind == Kind::Shake) r.p.shake.seed = system.engine().random().next();
    ++r.loop;
  }

  // Moves a tween on by dt; true when its last play has just ended.
  bool advance(uint32_t i, double dt) {
    Rec& r = rec(i);
    if (!(r.flags & kStarted)) {
      r.elapsed += dt;
      if (r.elapsed < r.delay) return false;
      // Time past the delay counts towards the play: with a delay of 0.5, 0.4 waited and a dt of
      // 0.2, the tween starts 0.1 in.
      dt = r.elapsed - r.delay;
      r.elapsed = 0;
      r.flags |= kStarted;
      if (!(r.flags & kCaptured)) {
        r.flags |= kCaptured;
        capture(i, r);
      }
    }
    if (r.kind == Kind::Sequence) return advanceSequence(i, r, dt);
    if (r.duration <= 0) {
      // Plays of no length happen at once (an endless one once per step).
      if (r.loops < 0) {
        apply(i, r, 1, backward(r));
        nextPlay(r);
        return false;
      }
      while (r.loop + 1 < r.loops) nextPlay(r);
      // The plays before the last only moved the state on, so the result includes them: three
      // incremental plays from 0 to 2 end at 6, and two yoyo plays end back at the start.
      apply(i, r, 1, backward(r));
      return true;
    }
    r.elapsed += dt;
    // One long step can cross several plays: with a duration of 1, an elapsed of 2.3 moves on two
    // plays and leaves 0.3.
    while (r.elapsed >= r.duration) {
      if (r.loops >= 0 && r.loop + 1 >= r.loops) {
        // The last play ends at progress 1 exactly; time beyond it is dropped.
        r.elapsed = r.duration;
        apply(i, r, 1, backward(r));
        return true;
      }
      r.elapsed -= r.duration;
      nextPlay(r);
    }
    apply(i, r, static_cast<float>(r.elapsed) * r.invDuration, backward(r));
    return false;
  }

  // Plays a sequence forward, carrying time left at the end of one play into the next. The loop
  // type is not read, so each play starts over from the beginning.
  bool advanceSequence(uint32_t i, Rec& r, double dt) {
    for (;;) {
      const double t0 = r.elapsed;
      const double t1 = std::min(t0 + dt, static_cast<double>(r.duration));
      drive(i, t0, t1);
      // A callback may have killed the sequence, or drive found the target of a child gone.
      if (r.flags & kDead) return false;
      dt -= t1 - t0;
      r.elapsed = t1;
      if (t1 < r.duration) return false;
      // The end of a play: whatever has not finished (endless or re-timed children) finishes now.
      for (uint32_t c = r.first; c != kNone; c = rec(c).next)
        if (!(rec(c).flags & (kDone | kDead))) finishNow(c);
      if (r.loops >= 0 && r.loop + 1 >= r.loops) return true;
      ++r.loop;
      rewind(r.first);
      r.elapsed = 0;
      // A sequence of no length uses up no time and could loop here forever, so it gets one play
      // per step.
      if (dt <= 0 || r.duration <= 0) return false;
    }
  }

  // Runs the children of a sequence over its time span (t0, t1].
  void drive(uint32_t seq, double t0, double t1) {
    // Children run in the order they were placed, not by start time, so where two write the same
    // target in one step, the one placed later wins.
    for (uint32_t c = rec(seq).first; c != kNone; c = rec(c).next) {
      Rec& k = rec(c);
      // A child whose target is gone takes the whole sequence with it: what follows (callbacks above all) was
      // written for a target that no longer exists.
      if (k.token && !k.token->alive) {
        rec(seq).flags |= kDead;
        return;
      }
      // A child due exactly at t1 does run, with no time to spend: without a delay of its own, it
      // starts and reads its start values now.
      if ((k.flags & (kDone | kDead)) || t1 < k.at) continue;
      if (k.kind == Kind::Callback) {
        k.flags |= kDone;
        if (k.flags & kHasComplete) fire(cold(c).complete);
      } else {
        // A child that begins inside the span gets only the part after its start: placed at 1.0,
        // in a span from 0.9 to 1.1, it moves by 0.1.
        stepOne(c, t1 - std::max(t0, k.at));
      }
      if (rec(seq).flags & kDead) return;
    }
  }

  // Children back to their start for the next play of a restarting sequence; the later ones first, so that
  // the first tween of a target sets where it starts.
  void rewind(uint32_t c) {
    if (c == kNone) return;
    // With a move from 0 to 1 followed by one from 1 to 2, the second puts the target back to 1
    // and the first then to 0, where the new play has to begin.
    rewind(rec(c).next);
    Rec& k = rec(c);
    if (k.flags & kDead) return;
    if (k.kind == Kind::Sequence)
      rewind(k.first);
    else if (k.kind != Kind::Callback && (k.flags & kCaptured) && (!k.token || k.token->alive))
      apply(c, k, 0, false);
    // Clearing kStarted makes a child's own delay run again in each play. kCaptured stays, so its
    // start values are not read a second time.
    k.flags &= static_cast<uint16_t>(~(kStarted | kDone));
    k.elapsed = 0;
    k.loop = 0;
  }

  // One step of one tween, with its callbacks.
  void stepOne(uint32_t i, double dt) {
    Rec& r = rec(i);
    // A target that is gone ends the tween quietly, without its complete callback.
    if (r.token && !r.token->alive) {
      r.flags |= kDead;
      return;
    }
    if (r.flags & kPaused) return;
    const bool finished = advance(i, dt);
    // Setters and the callbacks of children run inside advance and may have killed this tween.
    if (r.flags & kDead) return;
    // The update callback stays silent during the delay. On the last step it comes before
    // complete.
    if ((r.flags & (kHasUpdate | kStarted)) == (kHasUpdate | kStarted)) {
      fire(cold(i).update);
      if (r.flags & kDead) return;
    }
    // The update callback may have completed this very tween through its handle; the check keeps
    // complete from firing twice.
    if (finished && !(r.flags & kDone)) {
      r.flags |= kDone;
      if (r.flags & kHasComplete) fire(cold(i).complete);
    }
  }

  // To the end now, with the callbacks of the way (the end of the running play for endless loops).
  void finishNow(uint32_t i) {
    Rec& r = rec(i);
    if (r.flags & (kDone | kDead)) return;
    if (r.kind == Kind::Callback) {
      r.flags |= kDone;
      if (r.flags & kHasComplete) fire(cold(i).complete);
      return;
    }
    // Makes the running play the last one, or the far step below would loop without end.
    if (r.loops < 0) r.loops = r.loop + 1;
    // stepOne does nothing for a paused tween, so the pause has to go first.
    r.flags &= static_cast<uint16_t>(~kPaused);
    stepOne(i, kToTheEnd);
    if (!(r.flags & (kDone | kDead))) {
      // A sequence whose children outlast it, or a zero-length endless tween: end it here.
      r.flags |= kDone;
      if (r.flags & kHasComplete) fire(cold(i).complete);
    }
  }

  void kill(uint32_t i, bool complete) {
    if (complete) finishNow(i);
    // The slot stays taken, because kill may be called from the tween's own callback, whose
    // captures must not be destroyed while it runs.
    rec(i).flags |= kDead;
  }

  double span(const Rec& r) const {
    // The delay counts once and each play in full: a delay of 0.5, a duration of 1 and 3 loops
    // take 3.5 seconds. An endless tween counts as one play.
    const int plays = r.loops < 0 ? 1 : std::max(1, r.loops);
    return r.delay + static_cast<double>(r.duration) * plays;
  }

  void place(uint32_t seq, uint32_t c, double at) {
    // Links the child at the end of the list and lengthens the sequence when the child ends later
    // than all before it. From here on the sequence steps it, not the active list.
    Rec& s = rec(seq);
    Rec& k = rec(c);
    k.flags |= kOwned;
    if (k.loops < 0) k.loops = 1;  // an endless child plays once
    k.parent = seq;
    k.at = std::max(0.0, at);
    k.next = kNone;
    if (s.last == kNone)
      s.first = c;
    else
      rec(s.last).next = c;
    s.last = c;
    s.p.seq.lastStart = k.at;
    // The span is taken at this moment. A delay or loop count changed later does not lengthen the
    // sequence, which is why advanceSequence finishes leftover children at the end of a play.
    s.duration = std::max(s.duration, static_cast<float>(k.at + span(k)));
  }

  // A tween that can go into a sequence: live, top-level, not the sequence or one of its parents.
  uint32_t placeable(uint32_t seq, const Tween& t) {
    if (t.sys_ != &system) return kNone;
    Rec* r = find(t.slot_, t.gen_);
    if (!r || (r->flags & (kOwned | kDone | kDead))) return kNone;
    // Walking up the parents keeps a sequence from landing inside itself, which would make
    // stepping, rewinding and releasing recurse without end.
    for (uint32_t s = seq; s != kNone; s = rec(s).parent)
      if (s == t.slot_) return kNone;
    return t.slot_;
  }
};

// ---- Tween handles ----

#define QUARN_TWEEN_REC(r) Rec* r = sys_ ? sys_->impl_->find(slot_, gen_) : nullptr; /* stale: null */

// Handle methods look the record up on each call. On a stale handle, queries answer false or 0 and
// the setters do nothing.
bool Tween::active() const {
  QUARN_TWEEN_REC(r);
  return r && !(r->flags & (kDone | kDead));
}
bool Tween::playing() const {
  QUARN_TWEEN_REC(r);
  // A tween still waiting out its delay is active but not playing.
  return r && (r->flags & (kDone | kDead | kPaused | kStarted)) == kStarted;
}
bool Tween::paused() const {
  QUARN_TWEEN_REC(r);
  return r && (r->flags & kPaused);
}
float Tween::duration() const {
  QUARN_TWEEN_REC(r);
  // The length of one play, without delay or loops; for a sequence, its whole length so far.
  return r ? r->duration : 0;
}
int Tween::loops() const {
  QUARN_TWEEN_REC(r);
  return r ? r->loops : 0;
}
int Tween::completedLoops() const {
  QUARN_TWEEN_REC(r);
  // loop stays on the last play when a tween ends, so kDone adds that one: after 3 plays of 3,
  // loop is 2 and the answer 3.
  return r ? r->loop + ((r->flags & kDone) ? 1 : 0) : 0;
}

Tween Tween::setEase(Ease ease) const {
  QUARN_TWEEN_REC(r);
  if (r) r->ease = ease;
  return *this;
}
Tween Tween::setDelay(float seconds) const {
  QUARN_TWEEN_REC(r);
  // Changes nothing for a tween already under way, unless its sequence rewinds it later.
  if (r) r->delay = std::max(0.0f, seconds);
  return *this;
}
Tween Tween::setLoops(int count, LoopType type) const {
  QUARN_TWEEN_REC(r);
  if (r) {
    // 0 means one play, and any negative count means endless.
    r->loops = count < 0 ? -1 : std::max(1, count);
    r->loopType = type;
  }
  return *this;
}
Tween Tween::onComplete(TweenCallback callback) const {
  QUARN_TWEEN_REC(r);
  if (r) {
    const bool has = static_cast<bool>(callback);
    sys_->impl_->cold(slot_).complete = std::move(callback);
    // The flag mirrors whether a callback is set, so a step can tell without touching the cold
    // record.
    r->flags = has ? (r->flags | kHasComplete) : (r->flags & ~kHasComplete);
  }
  return *this;
}
Tween Tween::onUpdate(TweenCallback callback) const {
  QUARN_TWEEN_REC(r);
  if (r) {
    const bool has = static_cast<bool>(callback);
    sys_->impl_->cold(slot_).update = std::move(callback);
    r->flags = has ? (r->flags | kHasUpdate) : (r->flags & ~kHasUpdate);
  }
  return *this;
}

namespace {
// Only tweens that act on nothing of their own (values, sequences) take another target.
template <class T>
void retarget(Rec* r, T* target) {
  if (!r || !(r->kind == Kind::Float || r->kind == Kind::Int || r->kind == Kind::Sequence)) return;
  LifeToken* token = tokenOf(target);
  // Retained before the old one is released, so setting the same target again cannot drop the last
  // reference in between.
  Lifetime::retain(token);
  Lifetime::release(r->token);
  r->token = token;
  r->target = target;
}
}  // namespace

Tween Tween::setTarget(Object* target) const {
  QUARN_TWEEN_REC(r);
  retarget(r, target);
  return *this;
}
Tween Tween::setTarget(Component* target) const {
  QUARN_TWEEN_REC(r);
  retarget(r, target);
  return *this;
}
Tween Tween::pause() const {
  QUARN_TWEEN_REC(r);
  if (r) r->flags |= kPaused;
  return *this;
}
Tween Tween::play() const {
  QUARN_TWEEN_REC(r);
  if (r) r->flags &= static_cast<uint16_t>(~kPaused);
  return *this;
}
void Tween::complete() const {
  QUARN_TWEEN_REC(r);
  // A child is left alone here, since its time belongs to the sequence.
  if (r && !(r->flags & kOwned)) sys_->impl_->finishNow(slot_);
}
void Tween::kill(bool complete) const {
  QUARN_TWEEN_REC(r);
  // A child can be killed but not completed. The sequence then skips it, and its stretch of time
  // stays empty.
  if (r) sys_->impl_->kill(slot_, complete && !(r->flags & kOwned));
}

// ---- Sequences ----

Sequence Sequence::append(Tween t) const {
  QUARN_TWEEN_REC(r);
  if (!r) return *this;
  auto& m = *sys_->impl_;
  // duration is the latest end of all children and intervals so far, so the tween starts once
  // everything before it is over. A tween that cannot be placed is ignored.
  if (uint32_t c = m.placeable(slot_, t); c != kNone) m.place(slot_, c, r->duration);
  return *this;
}
Sequence Sequence::join(Tween t) const {
  QUARN_TWEEN_REC(r);
  if (!r) return *this;
  auto& m = *sys_->impl_;
  if (uint32_t c = m.placeable(slot_, t); c != kNone)
    m.place(slot_, c, r->first == kNone ? 0 : r->p.seq.lastStart);
  return *this;
}
Sequence Sequence::insert(float time, Tween t) const {
  QUARN_TWEEN_REC(r);
  if (!r) return *this;
  auto& m = *sys_->impl_;
  if (uint32_t c = m.placeable(slot_, t); c != kNone) m.place(slot_, c, time);
  return *this;
}
Sequence Sequence::appendCallback(TweenCallback callback) const {
  QUARN_TWEEN_REC(r);
  if (!r || !callback) return *this;
  auto& m = *sys_->impl_;
  // Not listed, because only the sequence fires it.
  const uint32_t c = m.alloc(false);
  Rec& k = m.rec(c);
  k.kind = Kind::Callback;
  k.flags |= kHasComplete;
  m.cold(c).complete = std::move(callback);
  // A callback has no length and leaves the duration as it is, but a join after it starts at the
  // callback's time.
  m.place(slot_, c, m.rec(slot_).duration);
  return *this;
}
Sequence Sequence::appendInterval(float seconds) const {
  QUARN_TWEEN_REC(r);
  // Moves only the end, where the next append goes. After the last child, it makes the sequence
  // wait before it completes or loops.
  if (r) r->duration += std::max(0.0f, seconds);
  return *this;
}

#undef QUARN_TWEEN_REC

// ---- The system ----

TweenSystem::TweenSystem(Engine& engine) : engine_(engine), impl_(std::make_unique<Impl>(*this)) {}

TweenSystem::~TweenSystem() {
  // Goes through the chunks rather than the active list, because children of sequences hold token
  // references too.
  for (auto& chunk : impl_->chunks)
    for (Rec& r : chunk->rec)
      if (r.flags & kUsed) Lifetime::release(r.token);
}

namespace {
template <class T>
bool usable(T* t) {
  return t != nullptr;
}

// A tween of an object's transform towards `to`: the whole vector, or only `axis` (0, 1, 2) when given.
uint32_t transformTween(TweenSystem::Impl& impl, Kind kind, Object* target, Vec3 to, float duration,
                        int axis = -1) {
  const uint32_t i = impl.create(kind, target, tokenOf(target), duration);
  Rec& r = impl.rec(i);
  if (axis >= 0) {
    r.axis = static_cast<int8_t>(axis);
    r.to.x = to.x;
  } else {
    r.to = to;
  }
  return i;
}

bool validAxis(int axis) {
  return axis >= 0 && axis <= 2;
}
}  // namespace

Tween TweenSystem::move(Object* target, Vec3 to, float duration) {
  if (!usable(target)) return {};
  return impl_->handle(transformTween(*impl_, Kind::Position, target, to, duration));
}

Tween TweenSystem::moveLocal(Object* target, Vec3 to, float duration) {
  if (!usable(target)) return {};
  return impl_->handle(transformTween(*impl_, Kind::LocalPosition, target, to, duration));
}

Tween TweenSystem::moveAxis(Object* target, int axis, float to, float duration, bool local) {
  if (!usable(target) || !validAxis(axis)) return {};
  const Kind kind = local ? Kind::LocalPosition : Kind::Position;
  return impl_->handle(transformTween(*impl_, kind, target, {to, 0, 0}, duration, axis));
}

Tween TweenSystem::scale(Object* target, Vec3 to, float duration) {
  if (!usable(target)) return {};
  return impl_->handle(transformTween(*impl_, Kind::Scale, target, to, duration));
}

Tween TweenSystem::scaleAxis(Object* target, int axis, float to, float duration) {
  if (!usable(target) || !validAxis(axis)) return {};
  return impl_->handle(transformTween(*impl_, Kind::Scale, target, {to, 0, 0}, duration, axis));
}

Tween TweenSystem::rotate(Object* target, Vec3 euler, float duration) {
  if (!usable(target)) return {};
  return impl_->handle(transformTween(*impl_, Kind::Rotation, target, euler, duration));
}

Tween TweenSystem::rotateLocal(Object* target, Vec3 euler, float duration) {
  if (!usable(target)) return {};
  return impl_->handle(transformTween(*impl_, Kind::LocalRotation, target, euler, duration));
}

Tween TweenSystem::jump(Object* target, Vec3 to, float power, int jumps, float duration) {
  if (!usable(target)) return {};
  const uint32_t i = transformTween(*impl_, Kind::Jump, target, to, duration);
  // Set after the record is made, as alloc wipes the parameters. At least one hop keeps the path
  // from being flat.
  impl_->rec(i).p.jump = {power, std::max(1, jumps)};
  return impl_->handle(i);
}

Tween TweenSystem::jumpLocal(Object* target, Vec3 to, float power, int jumps, float duration) {
  if (!usable(target)) return {};
  const uint32_t i = transformTween(*impl_, Kind::LocalJump, target, to, duration);
  impl_->rec(i).p.jump = {power, std::max(1, jumps)};
  return impl_->handle(i);
}

Tween TweenSystem::shakePosition(Object* target, float duration, Vec3 strength, int vibrato, float randomness,
                                 bool snapping, bool fadeOut) {
  if (!usable(target)) return {};
  const uint32_t i = impl_->create(Kind::Shake, target, tokenOf(target), duration);
  Rec& r = impl_->rec(i);
  ShakeParams s{};
  s.strength = strength;
  s.randomness = std::clamp(randomness, 0.0f, 180.0f);
  // vibrato counts swings per second: 10 over 0.5 seconds gives 5. Two is the least, one out and
  // one home, or nothing would move.
  s.swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * r.duration));
  s.snapping = snapping;
  s.fadeOut = fadeOut;
  r.p.shake = s;
  r.ease = Ease::Linear;  // a shake keeps an even pace unless told otherwise
  return impl_->handle(i);
}

Tween TweenSystem::floatTo(FloatGetter getter, FloatSetter setter, float to, float duration) {
  // The setter is later called without a check, so a tween without one is never made.
  if (!setter) return {};
  const uint32_t i = impl_->create(Kind::Float, nullptr, nullptr, duration);
  impl_->cold(i).fget = std::move(getter);
  Rec& r = impl_->rec(i);
  floatSetter(r) = std::move(setter);
  r.to.x = to;
  return impl_->handle(i);
}

Tween TweenSystem::floatFromTo(float from, float to, float duration, FloatSetter setter) {
  if (!setter) return {};
  const uint32_t i = impl_->create(Kind::Float, nullptr, nullptr, duration);
  Rec& r = impl_->rec(i);
  floatSetter(r) = std::move(setter);
  r.from.x = from;
  r.to.x = to;
  return impl_->handle(i);
}

Tween TweenSystem::intTo(IntGetter getter, IntSetter setter, int to, float duration) {
  if (!setter) return {};
  const uint32_t i = impl_->create(Kind::Int, nullptr, nullptr, duration);
  impl_->cold(i).iget = std::move(getter);
  Rec& r = impl_->rec(i);
  intSetter(r) = std::move(setter);
  // The start value unless capture finds a getter and replaces it.
  r.p.value.from = 0;
  r.p.value.to = to;
  return impl_->handle(i);
}

Tween TweenSystem::componentFloat(Component* target, ComponentGet get, ComponentSet set, float to,
                                  float duration) {
  if (!usable(target) || !get || !set) return {};
  const uint32_t i = impl_->create(Kind::ComponentFloat, target, tokenOf(target), duration);
  Rec& r = impl_->rec(i);
  r.p.field = {get, set};
  r.to.x = to;
  return impl_->handle(i);
}

Tween TweenSystem::typeText(Component* target, TextField field, std::string_view text, float duration) {
  if (!usable(target) || !field) return {};
  const uint32_t i = impl_->create(Kind::TypeText, target, tokenOf(target), duration);
  // A copy of its own, so the caller's text may go away while the typing runs.
  impl_->cold(i).text.assign(text);
  Rec& r = impl_->rec(i);
  r.p.text.field = field;
  r.ease = Ease::Linear;  // typing keeps an even pace unless told otherwise
  return impl_->handle(i);
}

Sequence TweenSystem::sequence() {
  // Its length is 0 until children are placed. It has no target unless setTarget gives it one, yet
  // a child whose target is gone still ends it.
  const uint32_t i = impl_->create(Kind::Sequence, nullptr, nullptr, 0);
  return Sequence(this, i, impl_->rec(i).gen);
}

void TweenSystem::killAll(bool complete) {
  Impl& m = *impl_;
  // The count is fixed first, because a complete callback may start new tweens, which are to
  // survive. Entries are copied out since such growth may move the list.
  const size_t n = m.active.size();
  for (size_t k = 0; k < n; ++k) {
    const Impl::Entry e = m.active[k];
    Rec* r = m.live(e);
    if (r && !(r->flags & (kDone | kDead | kOwned))) m.kill(e.slot, complete);
  }
}

int TweenSystem::kill(const void* target, bool complete) {
  if (!target) return 0;
  Impl& m = *impl_;
  int count = 0;
  const size_t n = m.active.size();
  for (size_t k = 0; k < n; ++k) {
    const Impl::Entry e = m.active[k];
    Rec* r = m.live(e);
    // Children are passed over: a sequence is found by its own target, not by those of its
    // children.
    if (!r || r->target != target || (r->flags & (kDone | kDead | kOwned))) continue;
    m.kill(e.slot, complete);
    ++count;
  }
  return count;
}

int TweenSystem::complete(const void* target) {
  if (!target) return 0;
  Impl& m = *impl_;
  int count = 0;
  const size_t n = m.active.size();
  for (size_t k = 0; k < n; ++k) {
    const Impl::Entry e = m.active[k];
    Rec* r = m.live(e);
    if (!r || r->target != target || (r->flags & (kDone | kDead | kOwned))) continue;
    m.finishNow(e.slot);
    ++count;
  }
  return count;
}

bool TweenSystem::isTweening(const void* target) const {
  if (!target) return false;
  for (const Impl::Entry& e : impl_->active) {
    const Rec* r = impl_->live(e);
    // Paused tweens and those waiting out a delay count as well.
    if (r && r->target == target && !(r->flags & (kDone | kDead | kOwned))) return true;
  }
  return false;
}

int TweenSystem::activeCount() const {
  int count = 0;
  for (const Impl::Entry& e : impl_->active)
    if (const Rec* r = impl_->live(e); r && !(r->flags & (kDone | kDead | kOwned))) ++count;
  return count;
}

size_t TweenSystem::poolSize() const {
  // Counts free and used slots alike. Chunks are kept until the system goes, so the number only
  // grows, 256 at a time.
  return impl_->chunks.size() * kChunkSize;
}

void TweenSystem::step(float dt) {
  Impl& m = *impl_;
  const double d = dt;
  // n marks the tweens that existed when the step began. w is where the next kept entry goes; it
  // never passes k, so the list is compacted in order without overwriting an entry not yet read.
  const size_t n = m.active.size();
  size_t w = 0;
  // The common case, kept inline: a tween in the middle of a play with no update callback.
  constexpr uint16_t kFastMask = kUsed | kStarted | kDone | kDead | kOwned | kPaused | kHasUpdate;
  constexpr uint16_t kFastWant = kUsed | kStarted;
  for (size_t k = 0; k < m.active.size(); ++k) {
    const Impl::Entry e = m.active[k];
    Rec& fast = *e.rec;
    if (k < n && fast.gen == e.gen && (fast.flags & kFastMask) == kFastWant && fast.kind < Kind::Sequence &&
        (!fast.token || fast.token->alive)) {
      const double elapsed = fast.elapsed + d;
      // A step that would reach the end leaves elapsed untouched, so that stepOne below can add dt
      // itself, once.
      if (elapsed < fast.duration) {
        fast.elapsed = elapsed;
        float t = static_cast<float>(elapsed) * fast.invDuration;
        if (fast.loopType == LoopType::Yoyo && (fast.loop & 1)) t = 1 - t;
        const float x = ease(fast.ease, t);
        if (fast.kind == Kind::Float)
          floatSetter(fast)(lerp(fast.from.x, fast.to.x, x));
        else
          m.applyEased(e.slot, fast, x);
        // The setter may have killed or completed this tween or put it into a sequence. Then the
        // code below does the bookkeeping, without stepping it a second time.
        if (!(fast.flags & (kDone | kDead | kOwned))) {
          m.active[w++] = e;
          continue;
        }
      }
    }
    // Everything else: the end of a play, delays, sequences, callbacks, and the bookkeeping of tweens that
    // ended.
    Rec* r = m.live(e);
    if (!r) continue;
    // Tweens made by callbacks during this step (past n) move from the next one on.
    if (k < n && !(r->flags & (kDone | kDead | kOwned))) m.stepOne(e.slot, d);
    // A child leaves the list here; its slot is freed together with its sequence.
    if (r->flags & kOwned)
      r->flags &= static_cast<uint16_t>(~kListed);
    else if (r->flags & (kDone | kDead))
      m.release(e.slot);
    else
      m.active[w++] = e;
  }
  m.active.resize(w);
}

void TweenSystem::runPhase(Phase phase) {
  if (phase == Phase::Tweens) step(engine_.clock().deltaTime());
}

TweenSystem& installTweens(Engine& engine) {
  // A second call returns the system already there, so tweens are not stepped twice in a frame.
  if (auto* s = engine.service<TweenSystem>()) return *s;
  auto system = std::make_shared<TweenSystem>(engine);
  engine.addSystem(Phase::Tweens, system.get());
  engine.setService<TweenSystem>(system);
  return *system;
}

TweenSystem& tweens(Engine& engine) {
  if (auto* s = engine.service<TweenSystem>()) return *s;
  return installTweens(engine);
}

}  // namespace engine
