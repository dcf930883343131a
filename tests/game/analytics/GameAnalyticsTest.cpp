/*
 * Runs GameAnalytics over in-memory local services and checks the events, user properties and
 * attribution events that come out. The fixture starts initialization but leaves the dependency
 * check pending, so a test either looks at that state or calls Ready() to run the frame that
 * completes it. Results are read back from the services as JSON and often compared as dumped text,
 * which pins names, values and order together. GameAnalytics is used through static calls and
 * outlives a single test, so the fixture detaches it before the engine it points to is replaced or
 * destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/services/LocalServices.h"
#include "game/analytics/GameAnalytics.h"

namespace {

using Kaveli::Analytics::GameAnalytics;

// GameAnalytics over our local clients, in memory, on a fresh engine.
class GameAnalyticsTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(engine::DependencyStatus::Available); }
  // Runs before the fixture's members are destroyed, so GameAnalytics has let go of the engine by
  // the time it is deleted.
  void TearDown() override { GameAnalytics::UseEngine(nullptr); }

  // May run twice in one test: SetUp has already called it when a test asks for another status. It
  // therefore takes the old setup down first, in the order GameAnalytics, services, engine.
  void Start(engine::DependencyStatus status, bool production = true) {
    GameAnalytics::UseEngine(nullptr);
    services.reset();
    eng = std::make_unique<engine::Engine>();
    eng->log().setEcho(false);
    std::string error;
    engine::LocalServicesOptions o;
    o.analyticsStatus = status;
    services = engine::LocalServices::install(*eng, o, error);
    ASSERT_TRUE(services) << error;
    GameAnalytics::UseEngine(eng.get());
    GameAnalytics::InitializeAnalytics(production);
  }
  // The dependency check completes in the next frame.
  void Ready() {
    eng->frame();
    ASSERT_TRUE(GameAnalytics::AnalyticsAppIsReady());
  }
  // Returned by value: a list a test has stored does not change when later events arrive.
  nlohmann::json events() { return services->analytics().events(); }
  nlohmann::json attribution() { return services->attribution().events(); }
  // "(none)" stands for a property that was never set, which keeps it apart from a reported "0".
  // The get throws if the value is not a string, so a property stored as a number fails the test
  // too.
  std::string property(const char* name) {
    auto p = services->analytics().userProperties();
    return p.contains(name) ? p[name].get<std::string>() : "(none)";
  }

  // Members are destroyed in reverse order, so the services go before the engine they were
  // installed on.
  std::unique_ptr<engine::Engine> eng;
  std::unique_ptr<engine::LocalServices> services;
};

TEST_F(GameAnalyticsTest, ReportsBeforeTheCheckAreDroppedWhileAttributionGoesOut) {
  EXPECT_FALSE(GameAnalytics::AnalyticsAppIsReady());
  GameAnalytics::LogEventSpend(GameAnalytics::SURVIVAL);
  GameAnalytics::SetUpFailCount(3);
  GameAnalytics::SendRewaredAdViewToAttribution(4);
  EXPECT_TRUE(events().empty());
  EXPECT_EQ(property("FailCount"), "(none)");
  // One call gives two events here: the ad view itself and the total that follows it.
  EXPECT_EQ(attribution().size(), 2u);

  Ready();
  EXPECT_EQ(services->analytics().userId(), services->deviceId()) << "the user id is the device identifier";
  EXPECT_TRUE(services->analytics().collectionEnabled());
  EXPECT_EQ(services->analytics().logLevel(), engine::AnalyticsLogLevel::Error)
      << "production logs errors only";
  GameAnalytics::LogEventSpend(GameAnalytics::SURVIVAL);
  // SURVIVAL is sent as 1. Had the first spend been kept until the check completed, the list would
  // hold two events.
  EXPECT_EQ(events().dump(), R"([{"event":"spend","params":{"Type":1}}])")
      << "the dropped report was not queued";
}

TEST_F(GameAnalyticsTest, AFailedCheckLogsItsStatusAndKeepsAnalyticsOffForTheRun) {
  Start(engine::DependencyStatus::UnavailableMissing, false);
  EXPECT_EQ(services->analytics().logLevel(), engine::AnalyticsLogLevel::Debug);
  // The first frame completes the check with its failure; the second shows that nothing turns
  // analytics on afterwards.
  eng->frames(2);
  EXPECT_FALSE(GameAnalytics::AnalyticsAppIsReady());
  ASSERT_FALSE(eng->log().lines().empty());
  EXPECT_EQ(eng->log().lines().back(), "Could not resolve all analytics dependencies: UnavailableMissing");
  GameAnalytics::LogCompleteLevel(0);
  GameAnalytics::SendRewardedTotalToAttribution(GameAnalytics::AF_AD_TYPE_VALUE_REWARDED);
  EXPECT_TRUE(events().empty());
  EXPECT_EQ(services->analytics().userId(), "");
  // The total is a single event, and it goes out although the check failed.
  EXPECT_EQ(attribution().size(), 1u);
}

TEST_F(GameAnalyticsTest, LevelCompleteExistsForTheFirstTenLevelsThenEveryFifth) {
  Ready();
  // Ids count from 0 and event names from 1. Id 9 gives completed_level_10, id 10 is the eleventh
  // level and gives nothing, id 14 gives completed_level_15, and -1 is ignored.
  for (int levelId : {0, 9, 10, 13, 14, 18, 19, -1}) GameAnalytics::LogCompleteLevel(levelId);
  EXPECT_EQ(events().dump(),
            R"([{"event":"completed_level_1","params":{}},{"event":"completed_level_10","params":{}},)"
            R"({"event":"completed_level_15","params":{}},{"event":"completed_level_20","params":{}}])");
}

TEST_F(GameAnalyticsTest, EventsCarryTheirParametersByTypeAndName) {
  Ready();
  GameAnalytics::LogNextStage(false, 3, 2);
  GameAnalytics::LogNextStage(true, 12, 5);
  GameAnalytics::LogEventEarnSuccess(GameAnalytics::SUCCESS_PREMIUM_ADS);
  GameAnalytics::LogEventPurchaseItem(7, 2);
  // This text is not a known place, so the event still goes out, with -99 as its Place. The next
  // call takes the enum value directly and sends it as 5.
  GameAnalytics::LogWatchAds(7, "WatchAdToPlayPremium");
  GameAnalytics::LogWatchAdsUnlockItemRoom(4, GameAnalytics::VIEW_ADS_TO_DECOR_HOME);
  const auto e = events();
  ASSERT_EQ(e.size(), 6u);
  EXPECT_EQ(e[0].dump(), R"({"event":"next_stage_new","params":{"CurStage":"p.3.2"}})");
  EXPECT_EQ(e[1].dump(), R"({"event":"next_stage_new","params":{"CurStage":"12.5"}})");
  EXPECT_EQ(e[2].dump(), R"({"event":"earn_success","params":{"Type":5}})");
  EXPECT_EQ(e[3].dump(), R"({"event":"purchase_item","params":{"Category":7,"Type":2}})");
  EXPECT_EQ(e[4].dump(), R"({"event":"video_ad","params":{"CurLevel":7,"Place":-99}})");
  EXPECT_EQ(e[5].dump(), R"({"event":"video_ad","params":{"CurLevel":4,"Place":5}})");
}

// Needs no engine or fixture, as the encoding depends on the text alone. The match is exact:
// another letter case, a trailing space or an empty text gives -99.
TEST(GameAnalyticsRules, WatchAdPlaceEncoding) {
  const std::pair<const char*, int> cases[] = {{"DefaultRewardedVideo", 1},
                                               {"ViewAdsToContinue", 2},
                                               {"WatchAdToDecor", 3},
                                               {"WatchAdForMoney", 6},
                                               {"WatchAdToPlayPremium", -99},
                                               {"watchadformoney", -99},
                                               {"", -99},
                                               {"WatchAdForMoney ", -99}};
  for (auto [text, place] : cases)
    EXPECT_EQ(GameAnalytics::EncodeWatchAdPlace(text), place) << "'" << text << "'";
}

TEST_F(GameAnalyticsTest, UserPropertiesAreDecimalTextWithPlayingTimeRoundedHalfToEven) {
  Ready();
  GameAnalytics::SetUpLastStage(4, 3);
  EXPECT_EQ(property("LastStage"), "23");
  // Halves go to the even neighbour: 12.5 gives 12 and 13.5 gives 14, where rounding halves up
  // would give 13 for the first. The large values lie outside the signed 64-bit range, which ends
  // near 9.22e18 on both sides.
  const std::pair<float, const char*> times[] = {
      {12.5f, "12"},
      {13.5f, "14"},
      {12.49f, "12"},
      {0.5f, "0"},
      {7.51f, "8"},
      // An edited save can hold a time no 64-bit integer holds: the report stops at the largest one.
      {9.3e18f, "9223372036854775807"},
      {3e38f, "9223372036854775807"},
      {-1e19f, "-9223372036854775808"}};
  for (auto [t, text] : times) {
    GameAnalytics::SetUpPlayingTime(t);
    EXPECT_EQ(property("PlayTime"), text) << t;
  }
  GameAnalytics::SetUpCointBalance(0);
  GameAnalytics::SetUpFailCount(12);
  EXPECT_EQ(property("Coin"), "0");
  EXPECT_EQ(property("FailCount"), "12");
}

// Ready() is left out on purpose, as attribution does not wait for the check. The level and
// content id are sent as text, and the total repeats the ad type of the event before it.
TEST_F(GameAnalyticsTest, RewardedReportsEndWithTheTotalOfTheirAdType) {
  GameAnalytics::SendRewaredToDecorToAttribution(3);
  GameAnalytics::SendRewaredAdViewToAttribution(8);
  EXPECT_EQ(
      attribution().dump(),
      R"([{"event":"af_rewarded_decor","values":{"af_adrev_ad_type":"rewared_decor","af_content_id":"3"}},)"
      R"({"event":"af_rewarded_total","values":{"af_adrev_ad_type":"rewared_decor"}},)"
      R"({"event":"af_rewarded_ad_view","values":{"af_adrev_ad_type":"rewared_video","af_level":"8"}},)"
      R"({"event":"af_rewarded_total","values":{"af_adrev_ad_type":"rewared_video"}}])");
}

}  // namespace
