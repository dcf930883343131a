// What the level select and the premium stories need of the shipped content: a picture for every normal
// level (the level select shows it), and for every premium story of the catalogue its two pictures and a
// template for each of its levels (a card or Next would otherwise start nothing).

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include "engine/EngineTypes.h"
#include "engine/core/Core.h"
#include "engine/render/Sprite.h"
#include "game/Boot.h"
#include "game/core/Catalogues.h"
#include "game/core/ObjTag.h"

namespace {

namespace fs = std::filesystem;
using namespace Kaveli::Quarn;

const fs::path kContent = fs::path(QUARN_SOURCE_DIR) / "content";

class StoryContent : public ::testing::Test {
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
  }
};

TEST_F(StoryContent, EveryShippedLevelHasItsPicture) {
  const std::regex name(R"(Level(\d+)\.json)");
  int levels = 0;
  for (const auto& e : fs::directory_iterator(kContent / "LevelNormal")) {
    std::smatch m;
    const std::string file = e.path().filename().string();
    if (!std::regex_match(file, m, name)) continue;
    ++levels;
    const std::string picture = std::string(ObjTag::PATHImageLevel) + m[1].str();
    EXPECT_NO_THROW(engine.assets().load<engine::Sprite>(picture))
        << file << " has no level picture " << picture
        << ".svg (200 x 200; tools/art/make_levels.py draws them from each chapter's THUMBNAILS)";
  }
  EXPECT_GT(levels, 0);
}

TEST_F(StoryContent, EveryPremiumStoryHasItsPicturesAndEveryLevel) {
  const engine::Object& catalogueFile = engine.resources().loadTemplate("Catalogues/PremiumData");
  const auto* catalogue = catalogueFile.getComponent<PremiumData>();
  ASSERT_NE(catalogue, nullptr);
  ASSERT_FALSE(catalogue->ListDataConfig.empty());
  std::set<int32_t> ids;
  for (const PremiumDataConfig& story : catalogue->ListDataConfig) {
    SCOPED_TRACE(story.Name);
    EXPECT_TRUE(ids.insert(story.id).second) << "story id " << story.id << " twice";
    EXPECT_FALSE(story.Name.empty());
    EXPECT_TRUE(story.imageUi.ptr) << "no card picture";
    EXPECT_TRUE(story.imageUIHome.ptr) << "no home picture";
    EXPECT_FALSE(story.ListIdLevel.empty());
    for (int32_t id : story.ListIdLevel)
      EXPECT_TRUE(engine.resources().exists(ObjTag::PATHPREMIUM + std::to_string(id)))
          << "LevelPremium/Level" << id << " is not shipped";
  }
}

}  // namespace
