/*
 * Checks which decor item the win popup offers as a gift after a level. GenerateObjIdAndValue
 * takes the level, looks for choices that unlock at the next one, and both returns the picked slot
 * and choice and stores them in the gift popup. Ownership in the saved room and the decor
 * tutorial's flags change the outcome, so each test sets them before it asks.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "game/core/GameManager.h"
#include "game/core/SectionSettings.h"
#include "game/room/GiftPopup.h"
#include "game/ui/Menu.h"
#include "game/ui/WinPopup.h"
#include "tests/game/core/GameSceneFixture.h"
#include "tests/game/core/RoomChoice.h"

namespace {

using namespace Kaveli::Quarn;
using Pair = std::pair<int32_t, int32_t>;

using quarn_test::choice;

// The real main scene over a decor catalogue made for the gift rules: level 4 unlocks, in slot 1, an owned
// video choice, a coin choice and a second video choice; in slot 2 only a free choice; in slot 5 a coin
// choice.
class GiftChoiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& catalogue = run_.roomCatalogue();
    using T = TypePriceRoom;
    // Filled before the boot, after which the tests find the slots by position: roomObjects[0] is
    // slot 1 and ListValue[1] its choice 1.
    catalogue.roomObjectConfigs = {
        {1,
         {},
         {choice(0, T::Default, 0), choice(1, T::Ads, 4), choice(2, T::Coin, 4), choice(3, T::Ads, 4)}},
        {2, {}, {choice(0, T::Default, 4), choice(1, T::Ads, 5)}},
        {5, {}, {choice(0, T::Coin, 4)}}};
    ASSERT_TRUE(run_.boot());
    gm().room.roomObjects[0].ListValue[1].isActive = true;
    // No slot or choice here has the id 9, so the pair shows whether a pick has written to the
    // popup.
    gift().idObj = 9;
    gift().idValue = 9;
  }
  GameManager& gm() { return *GameManager::instance; }
  WinPopup& win() { return *Menu::instance->winPopup; }
  GiftPopup& gift() { return *Menu::instance->giftPopup; }

  quarn_test::TempDir data_{"gift"};
  quarn_test::GameRun run_{quarn_test::shippedContent(), data_.path()};
};

TEST_F(GiftChoiceTest, OneUnownedPaidChoicePerSlotOfTheLevelIsPickedAtRandom) {
  // With the tutorial flag set, the tutorial's fixed gift cannot take the place of the random
  // pick.
  SectionSettings::HasTutorialDecor(true);
  std::set<Pair> seen;
  for (int i = 0; i < 40; ++i) {
    const auto chosen = win().GenerateObjIdAndValue(3);
    ASSERT_TRUE(chosen);
    EXPECT_EQ((Pair{gift().idObj, gift().idValue}), *chosen);
    seen.insert(*chosen);
  }
  // Slot 1 has two unowned paid choices, 2 and 3, but only the earlier one stands for the slot.
  // Slot 2 has only a free choice at this level, so it offers nothing. If the two remaining pairs
  // are equally likely, 40 draws miss one of them about twice in a million million runs.
  EXPECT_EQ(seen, (std::set<Pair>{{1, 2}, {5, 0}}));
}

TEST_F(GiftChoiceTest, NoCandidateChoosesNothingAndLeavesTheGiftPopupsPair) {
  SectionSettings::HasTutorialDecor(true);
  // Level 8 asks for choices that unlock at level 9, and the catalogue has none.
  EXPECT_FALSE(win().GenerateObjIdAndValue(8));
  EXPECT_EQ((Pair{gift().idObj, gift().idValue}), (Pair{9, 9}));
}

TEST_F(GiftChoiceTest, TheTutorialGiftComesOnceTheThirdLevelIsTheFurthestWonUntilTheTutorialStarts) {
  struct Case {
    int lastWin;
    bool tutorialDecor, step2;
    Pair expected;
  };
  // Only the first case meets all three conditions; each of the others breaks exactly one and
  // falls back to the ordinary pick.
  const Case cases[] = {
      {2, false, false, {WinPopup::TUTORIAL_GIFT_OBJ, WinPopup::TUTORIAL_GIFT_VALUE}},
      {3, false, false, {5, 0}},
      {2, true, false, {5, 0}},
      {2, false, true, {5, 0}},
  };
  // Slot 1 owns everything of level 4: the one candidate left is (5, 0).
  gm().room.roomObjects[0].ListValue[2].isActive = true;
  // Without this, choice 3 would become slot 1's candidate once choice 2 is owned, and the
  // ordinary pick would no longer be certain.
  gm().room.roomObjects[0].ListValue[3].isActive = true;
  for (const Case& c : cases) {
    gm().levelDataNormal.LastWin = c.lastWin;
    SectionSettings::HasTutorialDecor(c.tutorialDecor);
    SectionSettings::HasTutorialDecorStep2(c.step2);
    EXPECT_EQ(win().GenerateObjIdAndValue(3), c.expected) << c.lastWin << c.tutorialDecor << c.step2;
  }
}

}  // namespace
