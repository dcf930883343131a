// The shipped levels are wired the way the stage flow plays them: every level loads, its stages are numbered
// in play order with one progress mark each, every stage offers items that pass and fail, every clip's chain
// of steps reaches the clip's end, every animation a step names is in its skeleton, and together the levels
// use every kind of step. A broken wire would otherwise show only as a level that stops in the middle.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/SkeletonComponents.h"
#include "engine/core/Core.h"
#include "engine/render/Sprite.h"
#include "game/Boot.h"
#include "game/play/ActionController.h"
#include "game/play/ClipController.h"
#include "game/play/LevelController.h"
#include "game/play/StageControler.h"

namespace {

namespace fs = std::filesystem;
using namespace Kaveli::Quarn;

const fs::path kContent = fs::path(QUARN_SOURCE_DIR) / "content";

std::vector<std::string> levelPaths() {
  std::vector<std::string> out;
  for (const char* folder : {"LevelNormal", "LevelPremium"}) {
    if (!fs::exists(kContent / folder)) continue;
    for (const auto& e : fs::directory_iterator(kContent / folder))
      if (e.path().extension() == ".json")
        out.push_back(std::string(folder) + "/" + e.path().stem().string());
  }
  std::sort(out.begin(), out.end());
  return out;
}

// Follows a chain from `calls`; true when some path reaches OnEndClip of `clip`. Loops back to an earlier step
// are allowed (a chain may repeat), but must still have a way out.
bool reachesEnd(const engine::CallbackList& calls, const ClipController& clip, std::set<const void*>& seen) {
  for (const auto& e : calls.entries()) {
    engine::Component* target = e.target.unchecked();
    if (!target) continue;
    if (e.operation == "OnEndClip") {
      if (target == &clip) return true;
      continue;
    }
    if (!seen.insert(target).second) continue;
    if (auto* step = dynamic_cast<ActionController*>(target); step && e.operation == "OnAction")
      if (reachesEnd(step->CallBackEvent, clip, seen)) return true;
  }
  return false;
}

class Levels : public ::testing::Test {
 protected:
  engine::Engine engine{[] {
    engine::EngineOptions o;
    o.contentRoot = kContent.string();
    return o;
  }()};
  void SetUp() override {
    engine.log().setEcho(false);
    registerAllTypes(engine);
    engine::installSpriteLoader(engine);
    engine::installAnimation(engine);
  }
};

TEST_F(Levels, EveryLevelIsWiredToPlayThrough) {
  const auto paths = levelPaths();
  ASSERT_GE(paths.size(), 5u);
  std::set<ActionType> used;
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    std::string error;
    const engine::Object* root = engine.resources().tryLoadTemplate(path, &error);
    ASSERT_NE(root, nullptr) << error;
    auto* level = root->getComponent<LevelController>();
    ASSERT_NE(level, nullptr) << "no LevelController on the root";
    EXPECT_FALSE(level->eventStartCallStage.empty());

    std::vector<const StageControler*> stages;
    for (auto& child : root->children())
      if (auto* s = child->getComponent<StageControler>()) stages.push_back(s);
    EXPECT_EQ(level->countStageShowInLevel, static_cast<int>(stages.size())) << "one progress mark per stage";
    EXPECT_GE(stages.size(), 2u);
    EXPECT_LE(stages.size(), 4u);

    for (size_t i = 0; i < stages.size(); ++i) {
      const StageControler& stage = *stages[i];
      SCOPED_TRACE(stage.object().name());
      EXPECT_EQ(stage.id, static_cast<int>(i)) << "stage ids in play order";
      ASSERT_EQ(stage.eventStartClip.size(), 1u);
      auto* intro = dynamic_cast<ClipController*>(stage.eventStartClip.entries()[0].target.unchecked());
      ASSERT_NE(intro, nullptr) << "the stage starts no clip";
      EXPECT_EQ(intro->clipType, ClipType::Intro);
      EXPECT_EQ(intro->object().parent(), &stage.object());
      std::set<const void*> seen;
      EXPECT_TRUE(reachesEnd(intro->eventStartCall, *intro, seen)) << "the intro clip never ends";

      EXPECT_GE(stage.lstChooseItem.size(), 2u);
      EXPECT_LE(stage.lstChooseItem.size(), 3u);
      bool pass = false, fail = false;
      for (const ChooseItem& item : stage.lstChooseItem) {
        const ClipController* clip = item.clipControl.unchecked();
        ASSERT_NE(clip, nullptr) << "an item without a clip";
        SCOPED_TRACE(clip->object().name());
        EXPECT_TRUE(item.spriteItem) << "an item without a picture";
        EXPECT_EQ(clip->object().parent(), &stage.object()) << "a clip of another stage";
        EXPECT_NE(clip->clipType, ClipType::Intro);
        pass |= clip->clipType == ClipType::Pass;
        fail |= clip->clipType == ClipType::Fail;
        std::set<const void*> clipSeen;
        EXPECT_TRUE(reachesEnd(clip->eventStartCall, *clip, clipSeen)) << "the clip never ends";
        const StageControler* next = clip->nextStage.unchecked();
        if (clip->clipType == ClipType::Pass && i + 1 < stages.size()) {
          ASSERT_NE(next, nullptr) << "a pass before the last stage must lead on";
          EXPECT_EQ(next->id, stage.id + 1);
        } else {
          EXPECT_EQ(next, nullptr) << "only a pass before the last stage leads on";
        }
      }
      EXPECT_TRUE(pass && fail) << "a stage offers a right and a wrong item";
    }

    std::vector<ActionController*> steps;
    root->getComponentsInChildren<ActionController>(steps, true);
    for (const ActionController* step : steps) {
      used.insert(step->actionType);
      if (step->actionType != ActionType::Anim) continue;
      const engine::SkeletonAnimation* skeleton = step->animationGO.unchecked();
      if (!skeleton || !skeleton->skeletonData) continue;
      SCOPED_TRACE(step->object().path());
      EXPECT_NE(skeleton->skeletonData->findAnimation(step->nameAnim), nullptr) << step->nameAnim;
      if (step->HaveAnimTrack1) {
        EXPECT_NE(skeleton->skeletonData->findAnimation(step->nameAnimTrack1), nullptr) << step->nameAnimTrack1;
      }
    }
  }
  for (int t = 0; t <= static_cast<int>(ActionType::MoveBy); ++t)
    EXPECT_TRUE(used.count(static_cast<ActionType>(t))) << "no level uses action type " << t;
}

}  // namespace
