/*
 * Pins the saved form of the game's records and the rules for changing them. The first tests fix
 * the exact text of each record and check that reading it back gives an equal one. The
 * SectionSettings tests bind an in-memory store and compare the typed accessors with the raw keys
 * underneath. The UserData tests install a fake analytics client, change money, fail count and
 * playing time, and look at both the new values and the properties reported.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/store/MemoryStore.h"
#include "engine/store/RecordJson.h"
#include "game/analytics/GameAnalytics.h"
#include "game/core/SavedRecords.h"
#include "game/core/SectionSettings.h"
#include "tests/game/core/FakeAnalytics.h"

namespace {

using namespace Kaveli::Quarn;
using Kaveli::Analytics::GameAnalytics;

TEST(SavedRecordJson, TextsComeOutExactly) {
  LevelData level{3, 3, 2, 40};
  EXPECT_EQ(engine::toRecordJson(level), R"({"LastProcessing":3,"Current":3,"LastWin":2,"Count":40})");

  Room room;
  room.roomObjects.push_back(
      RoomObject{1, 0, {{0, true, TypePriceRoom::Default}, {1, false, TypePriceRoom::Coin}}});
  EXPECT_EQ(
      engine::toRecordJson(room),
      R"({"roomObjects":[{"IdObj":1,"IdValue":0,"ListValue":[{"idValue":0,"isActive":true,"typePriceRoom":0},)"
      R"({"idValue":1,"isActive":false,"typePriceRoom":2}]}]})");

  // The floats in these texts have exact binary values, so the expected digits do not depend on
  // rounding: 0.0f is written as 0 and 30.5f as 30.5.
  EXPECT_EQ(engine::toRecordJson(UserData{150, 0, 0.0f}), R"({"Coin":150,"FailCount":0,"playingTime":0})");
  EXPECT_EQ(engine::toRecordJson(UserData{7, 2, 30.5f}), R"({"Coin":7,"FailCount":2,"playingTime":30.5})");

  Premium premium;
  premium.ListPremium.push_back(PremiumObj{4, 1, 0, {{true}, {false}}, false, true});
  EXPECT_EQ(engine::toRecordJson(premium),
            R"({"ListPremium":[{"id":4,"CurrentIndex":1,"LastWinIndex":0,"ListLevel":[{"isActive":true},)"
            R"({"isActive":false}],"isComplete":false,"isPlayAgain":true}]})");
}

TEST(SavedRecordJson, ReadingBackGivesAnEqualRecordInTheSameOrder) {
  // The ids run downwards, 9 before 3 and 5 before 2, so a reader or writer that sorted them would
  // fail the comparison.
  Room room;
  room.roomObjects.push_back(
      RoomObject{9, 2, {{5, false, TypePriceRoom::Ads}, {2, true, TypePriceRoom::Default}}});
  room.roomObjects.push_back(RoomObject{3, 0, {{1, true, TypePriceRoom::Coin}}});
  Room back;
  ASSERT_TRUE(engine::fromRecordJson(engine::toRecordJson(room), back));
  EXPECT_EQ(back, room);

  UserData user{123, 4, 61.25f};
  UserData userBack;
  ASSERT_TRUE(engine::fromRecordJson(engine::toRecordJson(user), userBack));
  EXPECT_EQ(userBack, user);
}

class SectionSettingsTest : public ::testing::Test {
 protected:
  // The settings are static and keep a pointer to this fixture's store, so each test binds its own
  // empty store and unbinds it before the store is destroyed.
  void SetUp() override { SectionSettings::Bind(&store); }
  void TearDown() override { SectionSettings::Bind(nullptr); }
  engine::MemoryStore store;
};

TEST_F(SectionSettingsTest, NewInstallationReadsTheDefaults) {
  EXPECT_TRUE(SectionSettings::SoundEnable());
  EXPECT_TRUE(SectionSettings::MusicEnable());
  EXPECT_FALSE(SectionSettings::HasTutorial());
  EXPECT_FALSE(SectionSettings::HasTutorialDecor());
  EXPECT_FALSE(SectionSettings::HasTutorialDecorStep2());
  EXPECT_FALSE(SectionSettings::HasRate());
  EXPECT_FALSE(SectionSettings::GetHasshowGift(0));
  EXPECT_FALSE(SectionSettings::GetHasShowUnlocPremium(0));
  EXPECT_TRUE(store.all().empty());  // reading writes nothing
}

// Each accessor name is an overloaded pair. The pointer types in Case pick the overload, so the
// same name gives the setter in one column and the getter in the next.
TEST_F(SectionSettingsTest, FlagsUseTheirKeysAsOneAndZero) {
  struct Case {
    const char* key;
    void (*set)(bool);
    bool (*get)();
  } cases[] = {
      {"SoundEnable", SectionSettings::SoundEnable, SectionSettings::SoundEnable},
      {"MusicEnable", SectionSettings::MusicEnable, SectionSettings::MusicEnable},
      {"Tutorial_Done_Key", SectionSettings::HasTutorial, SectionSettings::HasTutorial},
      {"Tutorial_Decor", SectionSettings::HasTutorialDecor, SectionSettings::HasTutorialDecor},
      {"Tutorial_DecorStep2", SectionSettings::HasTutorialDecorStep2, SectionSettings::HasTutorialDecorStep2},
      {"RateKey", SectionSettings::HasRate, SectionSettings::HasRate},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    c.set(true);
    EXPECT_EQ(store.getInt(c.key), 1);
    EXPECT_TRUE(c.get());
    // Writing 0 differs from leaving the key out: SoundEnable and MusicEnable read true without a
    // key but must read false here.
    c.set(false);
    EXPECT_EQ(store.getInt(c.key), 0);
    EXPECT_FALSE(c.get());
    store.setInt(c.key, 2);  // anything but 1 is false, also for the flags that default to true
    EXPECT_FALSE(c.get());
  }
}

TEST_F(SectionSettingsTest, PerIdKeysAreThePrefixAndTheDecimalId) {
  // Ids 1 and 120 share digits with 12, so a key that was cut short or matched by prefix would
  // show up in the checks below.
  SectionSettings::SetHasShowGift(12);
  EXPECT_TRUE(SectionSettings::GetHasshowGift(12));
  EXPECT_FALSE(SectionSettings::GetHasshowGift(1));
  EXPECT_FALSE(SectionSettings::GetHasshowGift(120));
  EXPECT_EQ(store.getInt("GiftLevel12"), 1);

  SectionSettings::SetHasShowUnlocPremium(0);
  EXPECT_EQ(store.getInt("UnlocPremium0"), 1);
  EXPECT_TRUE(SectionSettings::GetHasShowUnlocPremium(0));
  EXPECT_FALSE(SectionSettings::GetHasshowGift(0));  // the two families do not share keys
}

TEST_F(SectionSettingsTest, RecordTextsGoStraightToTheirKeys) {
  // With an argument the accessor writes, without one it reads. The texts pass through unparsed,
  // so "L" is accepted although it is no record.
  SectionSettings::Data("{\"Coin\":1}");
  SectionSettings::DataLevelNormal("L");
  SectionSettings::RoomData("R");
  SectionSettings::PremiumData("P");
  EXPECT_EQ(store.getText("Data"), "{\"Coin\":1}");
  EXPECT_EQ(store.getText("DataLevelNormal"), "L");
  EXPECT_EQ(store.getText("RoomData"), "R");
  EXPECT_EQ(store.getText("PremiumData"), "P");
  store.setText("Data", "changed elsewhere");
  EXPECT_EQ(SectionSettings::Data(), "changed elsewhere");  // nothing cached
}

class UserDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameAnalytics::InstallCoreHooks();  // the records report through core's hooks, as in the game
    GameAnalytics::UseClients(&analytics, nullptr, "test-device", nullptr);
    GameAnalytics::SetAnalyticsAppIsReady(true);
  }
  // Reporting is switched off before the client is taken away, the reverse of SetUp, because the
  // analytics state is static and the fake client goes with the fixture.
  void TearDown() override {
    GameAnalytics::SetAnalyticsAppIsReady(false);
    GameAnalytics::UseClients(nullptr, nullptr, "", nullptr);
  }
  quarn_test::FakeAnalytics analytics;
};

TEST_F(UserDataTest, SpendingBelowZeroLeavesZeroAndReportsTheBalance) {
  UserData u{300, 0, 0};
  u.UpdateMoney(-100);
  EXPECT_EQ(u.Coin, 200);
  EXPECT_TRUE(analytics.properties.empty());  // the property is set only when the balance hits the floor

  // 200 - 500 would be -300; the balance stops at 0 and the property carries the balance after the
  // stop, as text.
  u.UpdateMoney(-500);
  EXPECT_EQ(u.Coin, 0);
  ASSERT_EQ(analytics.properties.size(), 1u);
  EXPECT_EQ(analytics.properties[0], (std::pair<std::string, std::string>{"Coin", "0"}));
}

TEST_F(UserDataTest, GainPastTheIntegerRangeSaturates) {
  UserData u{std::numeric_limits<int32_t>::max() - 10, 0, 0};
  u.UpdateMoney(50);
  EXPECT_EQ(u.Coin, std::numeric_limits<int32_t>::max());
  u.UpdateMoney(std::numeric_limits<int32_t>::max());
  EXPECT_EQ(u.Coin, std::numeric_limits<int32_t>::max());
  // The surplus of the earlier gains is not remembered, so spending 5 counts from the largest
  // value itself.
  u.UpdateMoney(-5);
  EXPECT_EQ(u.Coin, std::numeric_limits<int32_t>::max() - 5);
}

TEST_F(UserDataTest, FailCountStopsAtTheLargestCount) {
  UserData u{0, std::numeric_limits<int32_t>::max(), 0};
  u.UpdateFailCount();
  EXPECT_EQ(u.FailCount, std::numeric_limits<int32_t>::max());
}

TEST_F(UserDataTest, FailCountAndPlayingTimeReportTheirTotals) {
  UserData u;
  u.UpdateFailCount();
  u.UpdateFailCount();
  u.UpdatePlayingTime(30.5f);
  u.UpdatePlayingTime(30.0f);
  EXPECT_EQ(u.FailCount, 2);
  EXPECT_FLOAT_EQ(u.playingTime, 60.5f);
  // Each update reports once, in call order: entries 0 and 1 come from the fail count, 2 and 3
  // from the playing time. Entry 1 therefore holds the total 2, not the step of 1.
  ASSERT_EQ(analytics.properties.size(), 4u);
  EXPECT_EQ(analytics.properties[1], (std::pair<std::string, std::string>{"FailCount", "2"}));
  EXPECT_EQ(analytics.properties[3].first, "PlayTime");
}

}  // namespace
