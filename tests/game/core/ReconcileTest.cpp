/*
 * Checks how saved room and premium records are built from a catalogue and later brought in line
 * with a changed one. Two tests pin the text of brand-new records; the rest are tables of cases,
 * each with a saved list, a catalogue and the expected list. A case edits a copy of the saved list
 * in place and compares record texts. Which edit happens depends on comparing the number of saved
 * entries with the number in the catalogue, first for the outer list and, when those counts are
 * equal, for the lists inside.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/store/RecordJson.h"
#include "game/core/Reconcile.h"
#include "tests/game/core/RoomChoice.h"

namespace {

using namespace Kaveli::Quarn;
using T = TypePriceRoom;

using quarn_test::choice;
RoomObjectConfig slot(int id, std::vector<RoomValueConfig> choices) {
  RoomObjectConfig c;
  c.IdObj = id;
  c.roomValueConfigs = std::move(choices);
  return c;
}
// A saved slot in the short form the cases below use.
RoomObject saved(int id, int shown, std::vector<RoomValue> values) {
  return RoomObject{id, shown, std::move(values)};
}

// Slot 2 has no choice 0, yet its IdValue is still 0: the shown choice is a fixed start value and
// is not picked from the list. Ownership follows the price type alone, so choice 4 is active
// because it is Default, while choice 3 before it is not.
TEST(Reconcile, NewRoomShowsChoiceZeroAndOwnsExactlyTheFreeChoices) {
  const std::vector<RoomObjectConfig> catalogue{slot(1, {choice(0, T::Default), choice(1, T::Coin)}),
                                                slot(2, {choice(3, T::Ads), choice(4, T::Default)})};
  EXPECT_EQ(
      engine::toRecordJson(Reconcile::NewRoom(catalogue)),
      R"({"roomObjects":[{"IdObj":1,"IdValue":0,"ListValue":[{"idValue":0,"isActive":true,"typePriceRoom":0},)"
      R"({"idValue":1,"isActive":false,"typePriceRoom":2}]},{"IdObj":2,"IdValue":0,"ListValue":[)"
      R"({"idValue":3,"isActive":false,"typePriceRoom":1},{"idValue":4,"isActive":true,"typePriceRoom":0}]}]})");
}

// The name becomes the suffix of the test's name, so it must be unique in its table and hold only
// characters that GoogleTest accepts there.
struct RoomCase {
  const char* name;
  std::vector<RoomObject> saved;
  std::vector<RoomObjectConfig> catalogue;
  std::vector<RoomObject> expected;
};

class RoomReconcile : public ::testing::TestWithParam<RoomCase> {};

TEST_P(RoomReconcile, Shapes) {
  const RoomCase& c = GetParam();
  // The parameter is const and shared, so the reconciling works on a copy.
  Room room{c.saved};
  Reconcile::ReconcileRoom(room, c.catalogue);
  // Comparing texts makes the order of slots and choices count as well as their values, and a
  // mismatch prints both records in readable form.
  EXPECT_EQ(engine::toRecordJson(room), engine::toRecordJson(Room{c.expected}));
}

// Slot 1 as saved: showing choice 1 (bought), its choices not as the catalogue now has them.
const RoomObject kOld1 = saved(1, 1, {{0, true, T::Default}, {1, true, T::Coin}});
const RoomObject kOld2 = saved(2, 0, {{0, true, T::Default}});
// Choice 0 is saved as Ads, while the first case's catalogue has it as Coin and adds a choice 7,
// so any edit inside the slot would show in the result.
const RoomObject kOld3 = saved(3, 0, {{0, false, T::Ads}});

// With unequal slot counts, slots are only added or removed and the choices inside stay as saved:
// slot 1 keeps both choices although the second catalogue gives it none. With equal slot counts,
// the choices of matching slots are compared in the same way. Saved {2, 0, 5} against catalogue
// {0, 3, 2} has three on each side, so 3 is added, 5 removed and the list sorted to {0, 2, 3}.
// With unequal choice counts nothing is sorted: {3} against {1, 3, 2} becomes {3, 1, 2}. In the
// last case both catalogue slots find the first saved slot 1, so the second keeps choice 8.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoomReconcile,
    ::testing::Values(
        RoomCase{"FewerSlotsAppendsTheMissingLastAndLeavesOldSlotsAlone",
                 {kOld1, kOld2, kOld3},
                 {slot(4, {choice(0, T::Default), choice(1, T::Ads)}),
                  slot(3, {choice(0, T::Coin), choice(7, T::Coin)}), slot(1, {choice(0, T::Coin)}),
                  slot(2, {choice(0, T::Default)})},
                 {kOld1, kOld2, kOld3, saved(4, 0, {{0, true, T::Default}, {1, false, T::Ads}})}},
        RoomCase{"MoreSlotsRemovesTheOnesThatLeftTheCatalogue",
                 {kOld1, kOld2, kOld3, saved(9, 0, {})},
                 {slot(3, {}), slot(1, {}), slot(9, {})},
                 {kOld1, kOld3, saved(9, 0, {})}},
        RoomCase{"EqualCountsKeepAStaleSlotAndDoNotAddTheNewOne",
                 {kOld1, saved(5, 0, {{0, true, T::Default}})},
                 {slot(1, {choice(0, T::Default), choice(1, T::Coin)}), slot(6, {choice(0, T::Default)})},
                 {kOld1, saved(5, 0, {{0, true, T::Default}})}},
        RoomCase{"EqualChoiceCountsAddTheReplacementRemoveTheOldAndSortById",
                 {saved(1, 2, {{2, true, T::Coin}, {0, true, T::Default}, {5, true, T::Ads}})},
                 {slot(1, {choice(0, T::Default), choice(3, T::Default), choice(2, T::Coin)})},
                 {saved(1, 2, {{0, true, T::Default}, {2, true, T::Coin}, {3, true, T::Default}})}},
        RoomCase{"EqualChoiceCountsReplacementOwnedOnlyIfFree",
                 {saved(1, 0, {{0, true, T::Default}, {1, false, T::Coin}})},
                 {slot(1, {choice(0, T::Default), choice(4, T::Coin)})},
                 {saved(1, 0, {{0, true, T::Default}, {4, false, T::Coin}})}},
        RoomCase{"MoreChoicesRemovesStaleKeepingOrderUnsorted",
                 {saved(1, 0, {{3, true, T::Coin}, {9, false, T::Ads}, {1, true, T::Default}})},
                 {slot(1, {choice(1, T::Default), choice(3, T::Coin)})},
                 {saved(1, 0, {{3, true, T::Coin}, {1, true, T::Default}})}},
        RoomCase{"FewerChoicesAppendsMissingUnsorted",
                 {saved(1, 0, {{3, true, T::Coin}})},
                 {slot(1, {choice(1, T::Default), choice(3, T::Coin), choice(2, T::Ads)})},
                 {saved(1, 0, {{3, true, T::Coin}, {1, true, T::Default}, {2, false, T::Ads}})}},
        RoomCase{"SurvivingEntriesKeepWhatWasSaved",
                 {saved(1, 1, {{0, false, T::Coin}, {1, true, T::Ads}})},
                 {slot(1, {choice(0, T::Default), choice(1, T::Coin)})},
                 {saved(1, 1, {{0, false, T::Coin}, {1, true, T::Ads}})}},
        RoomCase{"EqualCountsOnlyTheFirstSavedPartnerIsReconciled",
                 {saved(1, 0, {{8, true, T::Coin}}), saved(1, 0, {{8, true, T::Coin}})},
                 {slot(1, {choice(0, T::Default)}), slot(1, {choice(0, T::Default)})},
                 {saved(1, 0, {{0, true, T::Default}}), saved(1, 0, {{8, true, T::Coin}})}}),
    [](const auto& info) { return std::string(info.param.name); });

// Level ids are 100 * id + i, so story(1, 2) lists 100 and 101. The premium record holds no level
// ids, so just the number of levels matters to these cases.
PremiumDataConfig story(int id, int levels) {
  PremiumDataConfig c;
  c.id = id;
  for (int i = 0; i < levels; ++i) c.ListIdLevel.push_back(100 * id + i);
  return c;
}
PremiumObj savedStory(int id, std::vector<bool> active, int current = 0, int lastWin = 0) {
  PremiumObj p;
  p.id = id;
  p.CurrentIndex = current;
  p.LastWinIndex = lastWin;
  for (bool a : active) p.ListLevel.push_back(PremiumLevel{a});
  return p;
}

TEST(Reconcile, NewPremiumHasEveryLevelLocked) {
  EXPECT_EQ(engine::toRecordJson(Reconcile::NewPremium({story(1, 2)})),
            R"({"ListPremium":[{"id":1,"CurrentIndex":0,"LastWinIndex":0,"ListLevel":[{"isActive":false},)"
            R"({"isActive":false}],"isComplete":false,"isPlayAgain":false}]})");
}

struct PremiumCase {
  const char* name;
  std::vector<PremiumObj> saved;
  std::vector<PremiumDataConfig> catalogue;
  std::vector<PremiumObj> expected;
};

class PremiumReconcile : public ::testing::TestWithParam<PremiumCase> {};

TEST_P(PremiumReconcile, Shapes) {
  const PremiumCase& c = GetParam();
  Premium premium{c.saved};
  Reconcile::ReconcilePremium(premium, c.catalogue);
  EXPECT_EQ(engine::toRecordJson(premium), engine::toRecordJson(Premium{c.expected}));
}

// Level lists are resized only when the story counts agree. Seven saved levels against five drop
// the last two, and the indices 6 and 5 both become 4, the last one left; with no levels left they
// become 0, not -1. One saved story against two in the catalogue adds story 2, and story 1 keeps
// its two levels although the catalogue has four. With two stories on each side, story 8 stays,
// story 2 is not added, and story 1 still grows to two levels.
INSTANTIATE_TEST_SUITE_P(
    Cases, PremiumReconcile,
    ::testing::Values(PremiumCase{"LevelListGrowsWithLockedLevels",
                                  {savedStory(1, {true, true, false, false, false}, 1, 1)},
                                  {story(1, 7)},
                                  {savedStory(1, {true, true, false, false, false, false, false}, 1, 1)}},
                      PremiumCase{"LevelListShrinksFromTheEndAndIndicesAreClampedIntoIt",
                                  {savedStory(1, {true, true, true, true, true, true, true}, 6, 5)},
                                  {story(1, 5)},
                                  {savedStory(1, {true, true, true, true, true}, 4, 4)}},
                      PremiumCase{"WithDifferentStoryCountsLevelListsAreNotTouched",
                                  {savedStory(1, {true, false})},
                                  {story(1, 4), story(2, 1)},
                                  {savedStory(1, {true, false}), savedStory(2, {false})}},
                      PremiumCase{"StoryThatLeftTheCatalogueIsRemoved",
                                  {savedStory(1, {true}), savedStory(2, {false}), savedStory(3, {false})},
                                  {story(3, 1), story(1, 1)},
                                  {savedStory(1, {true}), savedStory(3, {false})}},
                      PremiumCase{"EqualCountsKeepAStaleStory",
                                  {savedStory(1, {true}), savedStory(8, {false, false})},
                                  {story(1, 2), story(2, 3)},
                                  {savedStory(1, {true, false}), savedStory(8, {false, false})}},
                      PremiumCase{"IndicesOfAnEmptiedStoryBecomeZero",
                                  {savedStory(1, {true, true}, 1, 1)},
                                  {story(1, 0)},
                                  {savedStory(1, {}, 0, 0)}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
