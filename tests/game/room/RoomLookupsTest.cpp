/*
 * Checks how a room slot and a choice are looked up in the catalogue, and how owning or showing a
 * choice changes the room. The fixture puts a game manager over a catalogue built by hand, in
 * which one slot id occurs twice, so the tests can tell a lookup that stops at the first match
 * from one that goes on. The lookup objects hold no catalogue themselves; they answer from the one
 * set on the game manager. Purchases are observed through a fake analytics client, which is
 * installed statically and taken out again after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/store/MemoryStore.h"
#include "game/analytics/GameAnalytics.h"
#include "game/core/GameManager.h"
#include "game/core/SectionSettings.h"
#include "game/room/RoomLookups.h"
#include "tests/game/core/FakeAnalytics.h"

namespace {

using namespace Kaveli::Quarn;
using Kaveli::Analytics::GameAnalytics;
using T = TypePriceRoom;

RoomValueConfig choice(int id, T type, int price = 0, int unlock = 0, int order = 0, engine::Vec3 pos = {},
                       const char* sprite = "") {
  RoomValueConfig k;
  k.IdValue = id;
  k.typePriceRoom = type;
  k.Price = price;
  k.LevelUnlock = unlock;
  k.OrderLayout = order;
  k.Potisinon = pos;
  k.SpriteValue.path = sprite;
  // The two pictures get different paths, \"Room/A\" and \"Room/AUI\", so a lookup returning the
  // wrong one is noticed.
  k.SpriteUI.path = std::string(sprite) + "UI";
  return k;
}

// The game manager over a small catalogue in which slot 1 appears twice.
class RoomLookupsTest : public ::testing::Test {
 protected:
  // The manager's object is assembled outside the scene and added last, so the catalogue is
  // already assigned when the manager comes to life and builds its room from it.
  void SetUp() override {
    engine_.log().setEcho(false);
    SectionSettings::Bind(&store_);
    auto obj = std::make_unique<engine::Object>("GameManager");
    auto* catalogue = obj->addComponent<RoomData>();
    RoomObjectConfig first;
    first.IdObj = 1;
    first.spriteObjUI.path = "Room/IconFirst";
    first.roomValueConfigs = {choice(0, T::Coin, 120, 3, 4, {1, 2, 3}, "Room/A"), choice(1, T::Ads, 0, 5)};
    // Repeats id 1 with values found nowhere else, such as the price 999, so that an answer taken
    // from this config would stand out.
    RoomObjectConfig repeated;
    repeated.IdObj = 1;
    repeated.spriteObjUI.path = "Room/IconSecond";
    repeated.roomValueConfigs = {choice(2, T::Default, 999, 9, 9, {}, "Room/Hidden")};
    RoomObjectConfig lamp;
    lamp.IdObj = 2;
    lamp.roomValueConfigs = {choice(0, T::Default), choice(1, T::Coin, 200)};
    // The order is part of the setup: the first of the two configs with id 1 is the one the choice
    // lookups use.
    catalogue->roomObjectConfigs = {first, repeated, lamp};
    auto* gm = obj->addComponent<GameManager>();
    gm->roomDataConfig = catalogue;
    engine_.scene().add(std::move(obj));
    GameAnalytics::UseClients(&analytics_, nullptr, "device", nullptr);
    GameAnalytics::SetAnalyticsAppIsReady(true);
  }
  // Store and analytics client are members of the fixture but are referred to from static state,
  // so both references are cleared before the members are destroyed.
  void TearDown() override {
    GameAnalytics::SetAnalyticsAppIsReady(false);
    GameAnalytics::UseClients(nullptr, nullptr, "", nullptr);
    SectionSettings::Bind(nullptr);
  }

  GameManager& gm() { return *GameManager::instance; }

  // Declared ahead of the engine so that the store outlives it when the members are destroyed in
  // reverse order.
  engine::MemoryStore store_;
  engine::Engine engine_;
  quarn_test::FakeAnalytics analytics_;
  RoomValue value_;
  RoomObject object_;
};

TEST_F(RoomLookupsTest, ChoiceLookupsReturnTheFirstMatchesFields) {
  EXPECT_EQ(value_.ReturnPrice(1, 0), 120);
  EXPECT_EQ(value_.ReturnLevelUnlock(1, 0), 3);
  EXPECT_EQ(value_.ReturnOrrderLayout(1, 0), 4);
  EXPECT_EQ(value_.ReturnPotision(1, 0), (engine::Vec3{1, 2, 3}));
  EXPECT_EQ(value_.ReturnTypeValuePrice(1, 1), T::Ads);
  EXPECT_EQ(value_.ReturnSpriteObjRoom(1, 0).path, "Room/A");
  EXPECT_EQ(value_.ReturnSpriteUIObjRoom(1, 0).path, "Room/AUI");
  EXPECT_EQ(value_.ReturnPrice(2, 1), 200);
}

// A choice is searched in two steps: the first config with the slot's id, then the value inside
// that config alone. For slot 1 the search sees values 0 and 1 and ends there, without trying the
// second config.
TEST_F(RoomLookupsTest, ChoiceOnlyInALaterSlotWithTheSameIdIsNotFound) {
  // Value 2 lives only in the second config of slot 1: every look-up gives its default.
  EXPECT_EQ(value_.ReturnPrice(1, 2), 0);
  EXPECT_EQ(value_.ReturnLevelUnlock(1, 2), 0);
  EXPECT_EQ(value_.ReturnOrrderLayout(1, 2), 0);
  EXPECT_EQ(value_.ReturnPotision(1, 2), engine::Vec3{});
  EXPECT_EQ(value_.ReturnTypeValuePrice(1, 2), T::Default);
  EXPECT_TRUE(value_.ReturnSpriteObjRoom(1, 2).path.empty());
  EXPECT_TRUE(value_.ReturnSpriteUIObjRoom(1, 2).path.empty());
  // An unknown slot likewise; a choice missing from the catalogue reads as free.
  EXPECT_EQ(value_.ReturnTypeValuePrice(42, 0), T::Default);
  EXPECT_EQ(value_.ReturnPrice(42, 0), 0);
}

TEST_F(RoomLookupsTest, SlotLookups) {
  EXPECT_EQ(object_.ReturnSpriteObjRoom(1).path, "Room/IconFirst");
  EXPECT_TRUE(object_.ReturnSpriteObjRoom(42).path.empty());
  // Unlike the choice lookups, this check goes through every config with the id. The first config
  // of slot 1 holds only a coin and an ad choice.
  EXPECT_TRUE(object_.CheckHaveDefaultValue(1));  // found in the second config of slot 1
  EXPECT_TRUE(object_.CheckHaveDefaultValue(2));
  EXPECT_FALSE(object_.CheckHaveDefaultValue(42));
}

TEST_F(RoomLookupsTest, OwningAChoiceReportsItOnceAndShowingOneTouchesTheFirstSlot) {
  Room& room = gm().room;
  // One room object per config, the repeated id included: positions 0 and 1 are both slot 1,
  // position 2 is slot 2. The indices below rely on this.
  ASSERT_EQ(room.roomObjects.size(), 3u);
  // A copy, not a reference, to build the expected room from at the end.
  const Room before = room;

  room.SetActiveValue(1, 1);
  EXPECT_TRUE(room.roomObjects[0].ListValue[1].isActive);
  room.SetActiveValue(1, 1);  // already owned: no second report
  room.SetActiveValue(2, 0);  // free, owned from the start: no report
  room.SetActiveValue(9, 0);  // no such slot
  room.SetActiveValue(1, 7);  // no such choice
  // Five calls leave one event: only the change from not owned to owned is reported, with the slot
  // as category and the choice as type.
  EXPECT_EQ(analytics_.events, (std::vector<std::string>{"purchase_item Category=1 Type=1"}));

  room.SetIdValueForObj(1, 1);
  EXPECT_EQ(room.roomObjects[0].IdValue, 1);
  EXPECT_EQ(room.roomObjects[1].IdValue, 0);  // the second slot with id 1 keeps its choice
  room.SetIdValueForObj(42, 3);
  // Comparing the whole room shows that the calls with unknown ids, and the repeated ones, changed
  // nothing besides these two fields.
  Room expected = before;
  expected.roomObjects[0].ListValue[1].isActive = true;
  expected.roomObjects[0].IdValue = 1;
  EXPECT_EQ(room, expected);
}

}  // namespace
