// The game's pictures and characters as shipped: every SVG under content/ loads and renders, every skeleton
// file loads with each sprite it names, and every character template plays an animation its skeleton has.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/EngineTypes.h"
#include "engine/anim/SkeletonComponents.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Core.h"
#include "engine/render/Sprite.h"

namespace {

namespace fs = std::filesystem;

// The root comes from the source directory fixed at build time, so the tests don't depend on the
// folder they are run from.
const fs::path kContent = fs::path(QUARN_SOURCE_DIR) / "content";

// Resource path of a file under content/: "Characters/Mia" for content/Characters/Mia.json.
std::string resourcePath(const fs::path& file) {
  return fs::relative(file, kContent).replace_extension().generic_string();
}

// The extension includes its dot, as in ".svg". Directory iteration has no defined order, so the
// list is sorted to make failures appear in the same order on each run.
std::vector<fs::path> filesWithExtension(const char* extension) {
  std::vector<fs::path> out;
  for (const auto& e : fs::recursive_directory_iterator(kContent))
    if (e.is_regular_file() && e.path().extension() == extension) out.push_back(e.path());
  std::sort(out.begin(), out.end());
  return out;
}

// The two flags make the parser throw on malformed text and skip comments, so a JSON file with
// comments is still accepted.
nlohmann::json readJson(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return nlohmann::json::parse(text.str(), nullptr, true, true);
}

// Skeleton files are the JSON objects with bones or slots and no scene-object members.
bool isSkeletonFile(const nlohmann::json& j) {
  return j.is_object() && (j.contains("bones") || j.contains("slots")) && !j.contains("components") &&
         !j.contains("children");
}

// The options are filled inside the member's initializer because the engine takes its content root
// at construction. The constructor body then registers the component types and installs the sprite
// and animation loaders, which must happen before a test asks for its first asset or template.
struct ContentEngine {
  engine::Engine engine{[] {
    engine::EngineOptions o;
    o.contentRoot = kContent.string();
    return o;
  }()};
  ContentEngine() {
    engine.log().setEcho(false);
    engine::registerEngineComponents(engine.registry());
    engine::installSpriteLoader(engine);
    engine::installAnimation(engine);
  }
};

TEST(ArtContent, EverySvgLoadsAtItsSizeAndRenders) {
  const auto files = filesWithExtension(".svg");
  ASSERT_FALSE(files.empty());
  for (const auto& file : files) {
    SCOPED_TRACE(resourcePath(file));
    std::shared_ptr<engine::Sprite> sprite;
    ASSERT_NO_THROW(sprite = engine::loadSpriteFile(file.string()));
    EXPECT_GT(sprite->width, 0);
    EXPECT_GT(sprite->height, 0);
    const auto& pixels = sprite->pixels();
    // Four bytes belong to each pixel, so a 200 x 200 picture must give 160000. Widening the width
    // first keeps the product out of int arithmetic.
    ASSERT_EQ(pixels.size(), static_cast<size_t>(sprite->width) * sprite->height * 4) << "did not render";
    bool anyPainted = false;
    // The index visits bytes 3, 7, 11 and so on, the alpha of each pixel, and stops at the first
    // that isn't zero: one pixel that isn't fully transparent is enough.
    for (size_t i = 3; i < pixels.size() && !anyPainted; i += 4) anyPainted = pixels[i] != 0;
    EXPECT_TRUE(anyPainted) << "renders to nothing";
  }
}

TEST(ArtContent, EverySkeletonLoadsWithItsSprites) {
  ContentEngine c;
  int skeletons = 0;
  for (const auto& file : filesWithExtension(".json")) {
    // Scenes, templates and catalogues are JSON too, so files are picked by their shape and not by
    // their folder.
    if (!isSkeletonFile(readJson(file))) continue;
    ++skeletons;
    SCOPED_TRACE(resourcePath(file));
    std::shared_ptr<const engine::SkeletonData> data;
    try {
      data = c.engine.assets().load<engine::SkeletonData>(resourcePath(file));
    } catch (const std::exception& e) {
      // A failure is recorded and the loop goes on, so one run names every skeleton that can't be
      // loaded.
      ADD_FAILURE() << e.what();
      continue;
    }
    EXPECT_FALSE(data->animations.empty());
  }
  // Without this count the test would pass unnoticed if the filter stopped matching anything.
  EXPECT_GT(skeletons, 0);
}

TEST(ArtContent, EveryActorTemplateStartsOnAnAnimationOfItsSkeleton) {
  ContentEngine c;
  const fs::path actors = kContent / "Actors";
  ASSERT_TRUE(fs::is_directory(actors));
  for (const auto& e : fs::directory_iterator(actors)) {
    if (e.path().extension() != ".json") continue;
    SCOPED_TRACE(resourcePath(e.path()));
    // A pointer carries the template out of the try block, since a reference would have to be
    // bound where it is declared.
    const engine::Object* actor = nullptr;
    try {
      actor = &c.engine.resources().loadTemplate(resourcePath(e.path()));
    } catch (const std::exception& ex) {
      ADD_FAILURE() << ex.what();
      continue;
    }
    const auto* skeleton = actor->getComponent<engine::SkeletonAnimation>();
    // These two checks end the whole test because the lines after them dereference the component
    // and its skeleton data.
    ASSERT_NE(skeleton, nullptr);
    ASSERT_TRUE(skeleton->skeletonData);
    EXPECT_NE(skeleton->skeletonData->findAnimation(skeleton->animationName), nullptr)
        << "no animation named '" << skeleton->animationName << "'";
    EXPECT_NE(skeleton->skeletonData->findAnimation("idle"), nullptr);
  }
}

}  // namespace
