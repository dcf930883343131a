/*
 * Checks what a PremiumObj reads from the game manager's catalogue by its id, and what is saved
 * when one of its levels is opened. The fixture puts a manager with a small catalogue into a
 * scene, over an in-memory store. The lookup tests ask free-standing stories, while the last test
 * changes a story in the manager's own list and reads the store back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Core.h"
#include "engine/store/MemoryStore.h"
#include "game/core/GameManager.h"
#include "game/core/SectionSettings.h"

namespace {

using namespace Kaveli::Quarn;

// A game manager whose premium catalogue has two stories; story 7 appears twice and the first entry wins.
class PremiumLookupsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_.log().setEcho(false);
    // Bound before the manager enters the scene, because the manager writes its premium record at
    // start-up.
    SectionSettings::Bind(&store_);
    auto obj = std::make_unique<engine::Object>("GameManager");
    auto* catalogue = obj->addComponent<PremiumData>();
    PremiumDataConfig bakery;
    bakery.id = 7;
    bakery.Name = "Starlight Bakery";
    bakery.LevelUnlock = 6;
    bakery.imageUi.path = "Premium/Story1";
    bakery.imageUIHome.path = "Premium/Story1Home";
    bakery.ListIdLevel = {101, 102, 103};
    PremiumDataConfig shadow = bakery;
    shadow.Name = "Shadow";
    shadow.LevelUnlock = 99;
    catalogue->ListDataConfig = {bakery, shadow};
    auto* gm = obj->addComponent<GameManager>();
    gm->premiumData = catalogue;
    engine_.scene().add(std::move(obj));
  }
  // The binding is static and would outlive store_, so it is dropped while the store still exists.
  void TearDown() override { SectionSettings::Bind(nullptr); }

  engine::MemoryStore store_;
  engine::Engine engine_;
};

TEST_F(PremiumLookupsTest, AKnownStoryReadsItsFirstCatalogueEntry) {
  PremiumObj story{7, 0, 0, {{}, {}, {}}, false, false};
  EXPECT_EQ(story.GetNamePremium(), "Starlight Bakery");
  EXPECT_EQ(story.GetLevelUnlock(), 6);
  EXPECT_EQ(story.GetSpriteUI().path, "Premium/Story1");
  EXPECT_EQ(story.GetSpriteUIHome().path, "Premium/Story1Home");
  struct Case {
    int index, id;
  };
  for (Case c : {Case{0, 101}, Case{2, 103}, Case{3, 0}, Case{-1, 0}})
    EXPECT_EQ(story.GetLevelId(c.index), c.id) << c.index;
}

TEST_F(PremiumLookupsTest, AnUnknownStoryHasNothing) {
  // No entry has id 3, so even index 0, which the story's own list has, gives level id 0.
  PremiumObj story{3, 0, 0, {{}}, false, false};
  EXPECT_EQ(story.GetNamePremium(), "");
  EXPECT_EQ(story.GetLevelUnlock(), 0);
  EXPECT_EQ(story.GetSpriteUI().path, "");
  EXPECT_EQ(story.GetLevelId(0), 0);
}

TEST_F(PremiumLookupsTest, SetActiveLevelOpensALevelOfTheStoryAndSavesTheRecord) {
  auto& gm = *GameManager::instance;
  // Two levels here against three in the catalogue: index 2 is outside the story's list although
  // the catalogue has a level there.
  gm.premium.ListPremium = {PremiumObj{7, 0, 0, {{}, {}}, false, false}};
  PremiumObj& story = gm.premium.ListPremium[0];

  store_.remove(SectionSettings::KEY_PREMIUM_DATA);  // written once at start-up
  for (int outside : {-1, 2}) story.SetActiveLevel(outside);
  EXPECT_FALSE(store_.has(SectionSettings::KEY_PREMIUM_DATA));

  story.SetActiveLevel(1);
  EXPECT_FALSE(story.ListLevel[0].isActive);
  EXPECT_TRUE(story.ListLevel[1].isActive);
  const std::string saved = store_.getText(SectionSettings::KEY_PREMIUM_DATA).value_or("");
  EXPECT_NE(saved.find(R"([{"isActive":false},{"isActive":true}])"), std::string::npos) << saved;
}

}  // namespace
