/*
 * Turns the JSON of a skeleton into SkeletonData and answers lookups by name on the result.
 * Parsing runs in a fixed order, bones, attachments, slots, animations, then mixes, because each
 * section refers by name to ones before it, and bone, slot and attachment names become list
 * indexes on the way. A small reader checks types, fills in defaults and keeps the JSON path of
 * the value being read, so that a fault can say where it lies. The checks count on the context's
 * fail call not returning, as the code after them uses the value as if it were valid.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/content/AssetLoader.h"
#include "engine/core/MathCodecs.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"

namespace engine {

// Returns a pointer into the animations list, so it holds only while that list is not changed. An
// unknown name gives null.
const AnimationData* SkeletonData::findAnimation(std::string_view n) const {
  for (const AnimationData& a : animations)
    if (a.name == n) return &a;
  return nullptr;
}

namespace {
template <class T>
int indexByName(const std::vector<T>& list, std::string_view n) {
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].name == n) return static_cast<int>(i);
  // Callers test for a negative result; 0 is a valid index, the first entry.
  return -1;
}
}  // namespace

int SkeletonData::findBone(std::string_view n) const {
  return indexByName(bones, n);
}
int SkeletonData::findSlot(std::string_view n) const {
  return indexByName(slots, n);
}
int SkeletonData::findAttachment(std::string_view n) const {
  return indexByName(attachments, n);
}

// The pair is ordered: a mix from "walk" to "run" says nothing about "run" to "walk", which gets
// defaultMix unless it has an entry of its own.
float SkeletonData::mixDuration(std::string_view from, std::string_view to) const {
  auto it = mixes.find(std::pair<std::string, std::string>(from, to));
  return it != mixes.end() ? it->second : defaultMix;
}

namespace {

using Json = nlohmann::json;

// Reading with the JSON path of every fault.
class Reader {
 public:
  // Keeps a reference, so the context must outlive the reader.
  Reader(ReadContext& ctx) : ctx_(ctx) {}

  const Json& object(const Json& j, const char* what) {
    if (!j.is_object()) ctx_.fail(std::string("expected an object for ") + what + ", got " + j.type_name());
    return j;
  }
  const Json& array(const Json& j, const char* what) {
    if (!j.is_array()) ctx_.fail(std::string("expected a list for ") + what + ", got " + j.type_name());
    return j;
  }
  // Only a missing key gives the fallback. A key that is present but null is not a number and
  // fails, unlike in text, where null counts as missing.
  float number(const Json& j, const char* key, float fallback) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    // The scope adds the key to the path of a fault for as long as it lives, so it is opened only
    // once the key is known to exist.
    ReadContext::Scope s(ctx_, key);
    if (!it->is_number()) ctx_.fail(std::string("expected a number, got ") + it->type_name());
    return it->get<float>();
  }
  // Being required asks only for presence: an empty text passes. The "missing" fault is raised
  // before the key's scope opens, so it points at the enclosing object.
  std::string text(const Json& j, const char* key, bool required) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) {
      if (required) ctx_.fail(std::string("missing \"") + key + "\"");
      return {};
    }
    ReadContext::Scope s(ctx_, key);
    if (!it->is_string()) ctx_.fail(std::string("expected a text, got ") + it->type_name());
    return it->get<std::string>();
  }
  Color color(const Json& j, const char* key, Color fallback) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    ReadContext::Scope s(ctx_, key);
    Color c;
    FieldCodec<Color>::read(c, *it, ctx_);
    return c;
  }
  // An index by name in `list`, or a load error naming what is missing.
  template <class F>
  int lookUp(const std::string& name, const char* what, F find) {
    // Past the check the index is never negative, so callers store it without testing it again.
    const int i = find(name);
    if (i < 0) ctx_.fail(std::string("no ") + what + " named '" + name + "'");
    return i;
  }
  // The curve of a key: linear, "stepped" or an ease name.
  template <class T>
  void curve(const Json& key, AnimKey<T>& k) {
    // Without a "curve" member the key keeps the defaults of AnimKey.
    auto it = key.find("curve");
    if (it == key.end()) return;
    ReadContext::Scope s(ctx_, "curve");
    // Tested before the ease codec because "stepped" is a flag of the key here and not a value of
    // its curve.
    if (it->is_string() && it->get<std::string>() == "stepped") {
      k.stepped = true;
      return;
    }
    FieldCodec<Ease>::read(k.curve, *it, ctx_);
  }
  // Keys in time order; the times must not go back.
  template <class T, class F>
  void keys(const Json& list, std::vector<AnimKey<T>>& out, F value) {
    // Expects `out` to start empty, since each time is compared with the last key stored there.
    // Equal times are accepted, so 0, 0.5, 0.5 passes, while 0.5 followed by 0.4 fails. What a key
    // holds is left to `value`, which lets translation, rotation, scale and colour share this
    // loop.
    array(list, "keys");
    for (size_t i = 0; i < list.size(); ++i) {
      ReadContext::Scope s(ctx_, i);
      const Json& key = object(list[i], "a key");
      AnimKey<T> k;
      k.time = number(key, "time", 0);
      if (!out.empty() && k.time < out.back().time) ctx_.fail("keys must be in time order");
      k.value = value(key);
      curve(key, k);
      out.push_back(k);
    }
  }
  ReadContext& ctx() { return ctx_; }

 private:
  ReadContext& ctx_;
};

// Needs the bones, slots and attachments of `data` to be complete, because timelines are tied to
// them by index here. The latest key or event time is gathered along the way and becomes the
// duration when the content gives none.
void readAnimation(Reader& rd, SkeletonData& data, AnimationData& anim, const Json& j) {
  rd.object(j, "an animation");
  float last = 0;
  if (auto bones = j.find("bones"); bones != j.end()) {
    ReadContext::Scope s(rd.ctx(), "bones");
    for (auto& [boneName, tl] : rd.object(*bones, "bone timelines").items()) {
      ReadContext::Scope b(rd.ctx(), boneName);
      BoneTimeline t;
      t.bone = rd.lookUp(boneName, "bone", [&](const std::string& n) { return data.findBone(n); });
      rd.object(tl, "a bone timeline");
      for (auto& [kind, list] : tl.items()) {
        ReadContext::Scope k(rd.ctx(), kind);
        if (kind == "translate")
          rd.keys(list, t.translate, [&](const Json& key) {
            // A missing axis counts as 0 here but as 1 for scale below, so in both cases leaving
            // an axis out means no change on it.
            return Vec2{rd.number(key, "x", 0), rd.number(key, "y", 0)};
          });
        else if (kind == "rotate")
          rd.keys(list, t.rotate, [&](const Json& key) { return rd.number(key, "angle", 0); });
        else if (kind == "scale")
          rd.keys(list, t.scale, [&](const Json& key) {
            return Vec2{rd.number(key, "x", 1), rd.number(key, "y", 1)};
          });
        else
          rd.ctx().fail("unknown bone timeline '" + kind + "' (translate, rotate or scale)");
      }
      // Keys are in time order, so the last one is the latest. Rotation is handled apart because
      // its keys hold a float and not a Vec2.
      for (auto* keys : {&t.translate, &t.scale})
        if (!keys->empty()) last = std::max(last, keys->back().time);
      if (!t.rotate.empty()) last = std::max(last, t.rotate.back().time);
      anim.bones.push_back(std::move(t));
    }
  }
  if (auto slots = j.find("slots"); slots != j.end()) {
    ReadContext::Scope s(rd.ctx(), "slots");
    for (auto& [slotName, tl] : rd.object(*slots, "slot timelines").items()) {
      ReadContext::Scope b(rd.ctx(), slotName);
      SlotTimeline t;
      t.slot = rd.lookUp(slotName, "slot", [&](const std::string& n) { return data.findSlot(n); });
      rd.object(tl, "a slot timeline");
      for (auto& [kind, list] : tl.items()) {
        ReadContext::Scope k(rd.ctx(), kind);
        if (kind == "color") {
          rd.keys(list, t.color, [&](const Json& key) { return rd.color(key, "color", Color{}); });
        } else if (kind == "attachment") {
          // Read by hand instead of through keys, as these entries carry no curve and their value
          // is a name to look up. The time order rule is the same.
          rd.array(list, "keys");
          for (size_t i = 0; i < list.size(); ++i) {
            ReadContext::Scope ks(rd.ctx(), i);
            const Json& key = rd.object(list[i], "a key");
            AttachmentKey a;
            a.time = rd.number(key, "time", 0);
            if (!t.attachment.empty() && a.time < t.attachment.back().time)
              rd.ctx().fail("keys must be in time order");
            // A missing, null or empty name is allowed and leaves the key's attachment at its
            // default, without a lookup.
            const std::string name = rd.text(key, "name", false);
            if (!name.empty())
              a.attachment =
                  rd.lookUp(name, "attachment", [&](const std::string& n) { return data.findAttachment(n); });
            t.attachment.push_back(a);
          }
        } else {
          rd.ctx().fail("unknown slot timeline '" + kind + "' (color or attachment)");
        }
      }
      if (!t.color.empty()) last = std::max(last, t.color.back().time);
      if (!t.attachment.empty()) last = std::max(last, t.attachment.back().time);
      anim.slots.push_back(std::move(t));
    }
  }
  if (auto events = j.find("events"); events != j.end()) {
    ReadContext::Scope s(rd.ctx(), "events");
    rd.array(*events, "events");
    for (size_t i = 0; i < events->size(); ++i) {
      ReadContext::Scope es(rd.ctx(), i);
      const Json& ej = rd.object((*events)[i], "an event");
      // Rejects misspelt members: "strng" would otherwise be ignored and the event would arrive
      // with an empty text.
      for (auto it = ej.begin(); it != ej.end(); ++it)
        if (it.key() != "time" && it.key() != "name" && it.key() != "int" && it.key() != "float" &&
            it.key() != "string") {
          ReadContext::Scope k(rd.ctx(), it.key());
          rd.ctx().fail("unknown member '" + it.key() + "' of an event (time, name, int, float, string)");
        }
      EventKey e;
      e.time = rd.number(ej, "time", 0);
      if (e.time < 0) rd.ctx().fail("an event cannot come before the animation starts");
      // Several events may share one time; they keep the order of the list.
      if (!anim.events.empty() && e.time < anim.events.back().time)
        rd.ctx().fail("events must be in time order");
      e.name = rd.text(ej, "name", true);
      if (auto n = ej.find("int"); n != ej.end()) {
        ReadContext::Scope k(rd.ctx(), "int");
        FieldCodec<int>::read(e.intValue, *n, rd.ctx());
      }
      e.floatValue = rd.number(ej, "float", 0);
      e.stringValue = rd.text(ej, "string", false);
      last = std::max(last, e.time);
      anim.events.push_back(std::move(e));
    }
  }
  // An explicit duration wins even when it is shorter than the keys. With keys ending at 1.25 and
  // an event at 1.5, the duration is 1.5, but "duration": 2 makes it 2. An animation with no keys
  // or events lasts 0.
  anim.duration = rd.number(j, "duration", last);
  if (anim.duration < 0) rd.ctx().fail("an animation cannot last less than nothing");
}

}  // namespace

// `assets` may be null: sprites then stay unloaded and attachments keep just their sprite path.
// `file` serves as the name of the data and as the source named in faults.
std::shared_ptr<SkeletonData> parseSkeletonData(const Json& j, const std::string& file, AssetLoader* assets) {
  ReadContext ctx(file, assets);
  Reader rd(ctx);
  auto data = std::make_shared<SkeletonData>();
  data->name = file;
  rd.object(j, "a skeleton");
  data->defaultMix = rd.number(j, "defaultMix", 0);

  if (auto bones = j.find("bones"); bones != j.end()) {
    ReadContext::Scope s(ctx, "bones");
    rd.array(*bones, "bones");
    for (size_t i = 0; i < bones->size(); ++i) {
      ReadContext::Scope b(ctx, i);
      const Json& bj = rd.object((*bones)[i], "a bone");
      BoneData bone;
      bone.name = rd.text(bj, "name", true);
      // Checked before the bone is stored, so it cannot match itself. Unique names keep the
      // lookups by name unambiguous.
      if (data->findBone(bone.name) >= 0) ctx.fail("a second bone named '" + bone.name + "'");
      const std::string parent = rd.text(bj, "parent", false);
      if (!parent.empty()) {
        ReadContext::Scope p(ctx, "parent");
        // Only bones already stored can be found, so a parent's index is always lower than its
        // child's. "arm" with parent "body" loads only if "body" stands earlier in the list, which
        // also rules out cycles and a bone being its own parent.
        bone.parent =
            rd.lookUp(parent, "earlier bone", [&](const std::string& n) { return data->findBone(n); });
      }
      bone.position = {rd.number(bj, "x", 0), rd.number(bj, "y", 0)};
      bone.rotation = rd.number(bj, "rotation", 0);
      bone.scale = {rd.number(bj, "scaleX", 1), rd.number(bj, "scaleY", 1)};
      data->bones.push_back(std::move(bone));
    }
  }
  // Gives data without bones one to hang slots on; such content can name "root" as a slot's bone.
  if (data->bones.empty()) data->bones.push_back(BoneData{"root"});

  if (auto atts = j.find("attachments"); atts != j.end()) {
    ReadContext::Scope s(ctx, "attachments");
    // nlohmann::json keeps object members sorted by name, so attachment indexes follow the names
    // and not the order in the file.
    for (auto& [name, aj] : rd.object(*atts, "attachments").items()) {
      ReadContext::Scope a(ctx, name);
      rd.object(aj, "an attachment");
      AttachmentData att;
      att.name = name;
      att.spritePath = rd.text(aj, "sprite", false);
      att.position = {rd.number(aj, "x", 0), rd.number(aj, "y", 0)};
      att.rotation = rd.number(aj, "rotation", 0);
      att.scale = {rd.number(aj, "scaleX", 1), rd.number(aj, "scaleY", 1)};
      // A width or height left at 0 makes partRect use the sprite's own size when drawing.
      att.size = {rd.number(aj, "width", 0), rd.number(aj, "height", 0)};
      if (!att.spritePath.empty() && assets && assets->hasLoader<Sprite>()) {
        ReadContext::Scope sp(ctx, "sprite");
        // Turns a failed sprite load into a fault of this file, so the message names the skeleton
        // and the place in it as well as the sprite.
        try {
          att.sprite = assets->load<Sprite>(att.spritePath);
        } catch (const std::exception& e) {
          ctx.fail("sprite '" + att.spritePath + "': " + e.what());
        }
      }
      data->attachments.push_back(std::move(att));
    }
  }

  if (auto slots = j.find("slots"); slots != j.end()) {
    ReadContext::Scope s(ctx, "slots");
    rd.array(*slots, "slots");
    for (size_t i = 0; i < slots->size(); ++i) {
      ReadContext::Scope sl(ctx, i);
      const Json& sj = rd.object((*slots)[i], "a slot");
      SlotData slot;
      slot.name = rd.text(sj, "name", true);
      if (data->findSlot(slot.name) >= 0) ctx.fail("a second slot named '" + slot.name + "'");
      {
        // The inner block closes this scope before the attachment is read, so a fault there is not
        // reported beneath "bone".
        ReadContext::Scope b(ctx, "bone");
        slot.bone = rd.lookUp(rd.text(sj, "bone", true), "bone",
                              [&](const std::string& n) { return data->findBone(n); });
      }
      // A slot may start without an attachment; it then keeps the default of SlotData.
      if (const std::string att = rd.text(sj, "attachment", false); !att.empty()) {
        ReadContext::Scope a(ctx, "attachment");
        slot.attachment =
            rd.lookUp(att, "attachment", [&](const std::string& n) { return data->findAttachment(n); });
      }
      slot.color = rd.color(sj, "color", Color{});
      data->slots.push_back(std::move(slot));
    }
  }

  if (auto anims = j.find("animations"); anims != j.end()) {
    ReadContext::Scope s(ctx, "animations");
    for (auto& [name, aj] : rd.object(*anims, "animations").items()) {
      ReadContext::Scope a(ctx, name);
      AnimationData anim;
      anim.name = name;
      // Stored only after it has been read in full, so a fault leaves no half-read animation in
      // the list.
      readAnimation(rd, *data, anim, aj);
      data->animations.push_back(std::move(anim));
    }
  }

  // Comes after the animations because both names of a mix are checked against them.
  if (auto mixes = j.find("mixes"); mixes != j.end()) {
    ReadContext::Scope s(ctx, "mixes");
    rd.array(*mixes, "mixes");
    for (size_t i = 0; i < mixes->size(); ++i) {
      ReadContext::Scope m(ctx, i);
      const Json& mj = rd.object((*mixes)[i], "a mix");
      std::string from = rd.text(mj, "from", true), to = rd.text(mj, "to", true);
      for (const std::string* n : {&from, &to})
        if (!data->findAnimation(*n)) ctx.fail("no animation named '" + *n + "'");
      // A later entry for the same pair replaces the earlier one. An entry without "duration"
      // stores 0 and does not fall back to defaultMix.
      data->mixes[{std::move(from), std::move(to)}] = rd.number(mj, "duration", 0);
    }
  }
  return data;
}

}  // namespace engine
