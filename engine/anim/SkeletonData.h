#pragma once
// Skeleton data: what a designer authors for a character (or the win popup's calendar) as one JSON file under
// the content folder, loaded once and shared by every skeleton that shows it. The format is described in
// docs/anim.md; in short:
//
//   {
//     "defaultMix": 0,                       // crossfade seconds between any two animations (default 0)
//     "mixes": [{"from": "idle", "to": "walk", "duration": 0.2}],
//     "bones": [{"name": "root"},            // parents come before their children
//               {"name": "head", "parent": "root", "x": 0, "y": 1.2, "rotation": 0, "scaleX": 1, "scaleY":
//               1}],
//     "attachments": {"face": {"sprite": "Hero/Face", "x": 0, "y": 0.2, "rotation": 0, "width": 1, "height":
//     1}}, "slots": [{"name": "head", "bone": "head", "attachment": "face", "color": "#ffffff"}],   // back
//     to front "animations": {
//       "idle": {
//         "duration": 1.5,                   // optional: the last key's time otherwise
//         "bones": {"head": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.75, "angle": 8, "curve":
//         "InOutSine"}],
//                            "translate": [{"time": 0, "x": 0, "y": 0}],
//                            "scale": [{"time": 0, "x": 1, "y": 1, "curve": "stepped"}]}},
//         "slots": {"head": {"color": [{"time": 0, "color": "#ffffffff"}],
//                            "attachment": [{"time": 0, "name": "face"}, {"time": 1, "name": null}]}}
//       }
//     }
//   }
//
// Distances are in skeleton units (world units for a world skeleton; an interface skeleton scales them by its
// pixels per unit), angles in degrees, counter-clockwise. Bone keys are relative to the setup pose: translate
// and rotate add to it, scale multiplies it. Slot keys are absolute. A key's "curve" shapes the way to the
// next key: an ease name (linear by default) or "stepped" (hold the value until the next key). An
// animation's "events" ([{"time": 0.4, "name": "step", "int": 1, "float": 0.5, "string": "left"}], in time
// order) are told to the skeleton's listeners as the animation passes them.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

class Engine;
class AssetLoader;
struct Sprite;

struct BoneData {
  std::string name;
  int parent = -1;  // index of the parent bone, -1 for a root
  Vec2 position;
  float rotation = 0;
  Vec2 scale{1, 1};
};

// A picture hung on a slot: a sprite placed in its bone's space.
struct AttachmentData {
  std::string name;
  std::string spritePath;
  std::shared_ptr<const Sprite> sprite;  // null when sprites are not loaded (headless tests) or none is set
  Vec2 position;
  float rotation = 0;
  Vec2 scale{1, 1};
  Vec2 size;  // in skeleton units; zero: the sprite's own size
};

struct SlotData {
  std::string name;
  int bone = 0;
  Color color;
  int attachment = -1;  // index into the attachments, -1 for none
};

template <class T>
struct AnimKey {
  float time = 0;
  T value{};
  Ease curve = Ease::Linear;
  bool stepped = false;
};

struct BoneTimeline {
  int bone = 0;
  std::vector<AnimKey<Vec2>> translate;
  std::vector<AnimKey<float>> rotate;
  std::vector<AnimKey<Vec2>> scale;
};

struct AttachmentKey {
  float time = 0;
  int attachment = -1;
};

struct SlotTimeline {
  int slot = 0;
  std::vector<AnimKey<Color>> color;
  std::vector<AttachmentKey> attachment;
};

// A named moment of an animation (a footstep, the frame a door slams), told to the skeleton's listeners when
// the animation passes it, with the values the designer gave it.
struct EventKey {
  float time = 0;
  std::string name;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};

struct AnimationData {
  std::string name;
  float duration = 0;  // seconds
  std::vector<BoneTimeline> bones;
  std::vector<SlotTimeline> slots;
  std::vector<EventKey> events;  // in time order
};

struct SkeletonData {
  std::string name;  // the resource path it came from
  std::vector<BoneData> bones;
  std::vector<SlotData> slots;
  std::vector<AttachmentData> attachments;
  std::vector<AnimationData> animations;
  float defaultMix = 0;
  std::map<std::pair<std::string, std::string>, float, std::less<>> mixes;

  const AnimationData* findAnimation(std::string_view name) const;
  int findBone(std::string_view name) const;
  int findSlot(std::string_view name) const;
  int findAttachment(std::string_view name) const;
  // The crossfade from one animation to another: the pair's own mix, or the default.
  float mixDuration(std::string_view from, std::string_view to) const;
};

// Reads skeleton data; throws ContentError naming `file` and the JSON path of the fault. Sprites are loaded
// through `assets` when it has a sprite loader.
std::shared_ptr<SkeletonData> parseSkeletonData(const nlohmann::json& json, const std::string& file,
                                                AssetLoader* assets = nullptr);

}  // namespace engine
