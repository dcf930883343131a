// What the room popup and the room need of the shipped decor catalogue: every slot and choice with its
// pictures, ids the popup can tell apart (a slot without a free choice gets the empty choice 0 from the
// popup, so none of its own may be 0), decor that draws behind Mia (10) and Mochi (11), and the decor
// tutorial's choice.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/EngineTypes.h"
#include "engine/core/Core.h"
#include "engine/render/Sprite.h"
#include "game/Boot.h"
#include "game/core/Catalogues.h"

namespace {

using namespace Kaveli::Quarn;

TEST(RoomCatalogue, EverySlotAndChoiceCanBeShownAndToldApart) {
  engine::EngineOptions options;
  options.contentRoot = (std::filesystem::path(QUARN_SOURCE_DIR) / "content").string();
  engine::Engine engine(options);
  engine.log().setEcho(false);
  registerAllTypes(engine);
  engine::installSpriteLoader(engine);
  const auto* catalogue = engine.resources().loadTemplate("Catalogues/RoomData").getComponent<RoomData>();
  ASSERT_NE(catalogue, nullptr);

  std::set<int32_t> slots;
  bool tutorialChoice = false;
  for (const RoomObjectConfig& slot : catalogue->roomObjectConfigs) {
    const std::string where = "slot " + std::to_string(slot.IdObj);
    EXPECT_TRUE(slots.insert(slot.IdObj).second) << where << " twice";
    EXPECT_TRUE(slot.spriteObjUI.ptr) << where << " has no icon";
    bool free = false;
    std::set<int32_t> ids;
    for (const RoomValueConfig& v : slot.roomValueConfigs) free |= v.typePriceRoom == TypePriceRoom::Default;
    for (const RoomValueConfig& v : slot.roomValueConfigs) {
      const std::string choice = where + ", choice " + std::to_string(v.IdValue);
      EXPECT_TRUE(ids.insert(v.IdValue).second) << choice << " twice";
      EXPECT_TRUE(free || v.IdValue != 0)
          << choice << ": 0 is the popup's empty choice in a slot without a free one";
      EXPECT_TRUE(v.SpriteValue.ptr && v.SpriteUI.ptr) << choice << " lacks a picture";
      EXPECT_LT(v.OrderLayout, 10) << choice << " would draw over Mia";
      EXPECT_TRUE(v.typePriceRoom != TypePriceRoom::Coin || v.Price > 0) << choice << " is sold for nothing";
      tutorialChoice |= slot.IdObj == 3 && v.IdValue == -1;
    }
  }
  EXPECT_GE(slots.size(), 6u);
  EXPECT_TRUE(slots.count(3) && slots.count(6)) << "slots 3 and 6 give Mia her idle actions";
  EXPECT_TRUE(tutorialChoice) << "the decor tutorial gives choice -1 of slot 3";
}

}  // namespace
