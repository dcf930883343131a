// The shipped content passes the content checker, the same checks `quarn check` runs (game/check: every file
// loads, every level is wired to play through, the catalogues, portraits, calendar and sounds are complete),
// and its levels keep to the game's own shape: two to four stages of two or three items, a passing and a
// failing item in every stage, and together every kind of step.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "game/check/ContentCheck.h"
#include "game/play/ActionController.h"
#include "game/play/ClipController.h"
#include "game/play/LevelController.h"
#include "game/play/StageControler.h"

namespace {

namespace fs = std::filesystem;
using namespace Kaveli::Quarn;

class ShippedContent : public ::testing::Test {
 protected:
  engine::Engine engine{engine::EngineOptions{1, true, (fs::path(QUARN_SOURCE_DIR) / "content").string()}};
  ContentCheckReport report;
  void SetUp() override {
    PrepareCheckEngine(engine);
    report = CheckContent(engine);
  }
};

TEST_F(ShippedContent, PassesTheContentCheck) {
  std::string lines;
  for (const ContentFault& f : report.faults) lines += "  " + f.line() + "\n";
  EXPECT_TRUE(report.faults.empty()) << lines;
  EXPECT_GE(report.levels.size(), 13u);
}

TEST_F(ShippedContent, LevelsKeepToTheGamesShape) {
  std::set<ActionType> used;
  for (const LevelRef& ref : report.levels) {
    SCOPED_TRACE(ref.path);
    const engine::Object* root = engine.resources().tryLoadTemplate(ref.path);
    ASSERT_NE(root, nullptr);
    size_t stages = 0;
    for (const auto& child : root->children()) {
      const auto* stage = child->getComponent<StageControler>();
      if (!stage) continue;
      ++stages;
      SCOPED_TRACE(child->name());
      EXPECT_GE(stage->lstChooseItem.size(), 2u);
      EXPECT_LE(stage->lstChooseItem.size(), 3u);
      std::set<ClipType> kinds;
      for (const ChooseItem& item : stage->lstChooseItem)
        if (const ClipController* clip = item.clipControl.unchecked()) kinds.insert(clip->clipType);
      EXPECT_TRUE(kinds.count(ClipType::Pass) && kinds.count(ClipType::Fail)) << "a right and a wrong item";
    }
    EXPECT_GE(stages, 2u);
    EXPECT_LE(stages, 4u);
    std::vector<ActionController*> steps;
    root->getComponentsInChildren<ActionController>(steps, true);
    for (const ActionController* step : steps) used.insert(step->actionType);
  }
  for (int t = 0; t <= static_cast<int>(ActionType::MoveBy); ++t)
    EXPECT_TRUE(used.count(static_cast<ActionType>(t))) << "no level uses action type " << t;
}

}  // namespace
