#pragma once
// GameAnalytics: what the player does, reported to the analytics service (events, user properties, user id)
// and to the attribution service (events with text values). Every report is fire-and-forget.
//
// Analytics-service reports go out only once the analytics client's dependency check has succeeded (the ready
// flag); before that, and for the whole run after a failed check, they are dropped, not queued. Attribution
// reports never look at the flag.
//
// Start-up, in the game manager (through AnalyticsHooks, game/core/ServiceHooks.h, which InstallCoreHooks()
// sets up when the game's types are registered):
//   GameAnalytics::UseEngine(&engine());                 // the clients are the engine's services
//   GameAnalytics::InitializeAnalytics(production);
// The ready flag is written once by the dependency check's completion, on a worker thread, so it is an
// atomic; GameManager::AnalyticsAppIsReady reads and writes it through AnalyticsAppIsReady() /
// SetAnalyticsAppIsReady().

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class Engine;
class AnalyticsClient;
class AttributionClient;
class ErrorLog;
}  // namespace engine

namespace Kaveli::Analytics {

class GameAnalytics {
 public:
  GameAnalytics() = delete;

  // Events.
  static constexpr const char* EVENT_NEXT_STAGE_NEW = "next_stage_new";
  static constexpr const char* EVENT_PURTCHASE_ITEM = "purchase_item";
  static constexpr const char* EVENT_EARN_SUCCESS = "earn_success";
  static constexpr const char* EVENT_SPEND = "spend";
  static constexpr const char* EVENT_LEVEL_COMPLETE = "completed_level_";
  static constexpr const char* EVENT_WHAT_ADS = "video_ad";
  // Parameters.
  static constexpr const char* PARAM_STAGE = "CurStage";
  static constexpr const char* PARAM_LEVEL = "CurLevel";
  static constexpr const char* PARAM_WATCH_AD_PLACE = "Place";
  static constexpr const char* PARAM_TYPE = "Type";
  static constexpr const char* PARAM_CATEGORY = "Category";
  // User properties.
  static constexpr const char* USER_PROPERTY_COIN_BALANCE = "Coin";
  static constexpr const char* USER_PROPERTY_PLAYING_TIME = "PlayTime";
  static constexpr const char* USER_PROPERTY_LASTSTAGE = "LastStage";
  static constexpr const char* USER_PROPERTY_FAILCOUNT = "FailCount";
  // Ad places ("Place" of "video_ad").
  static constexpr int VIEW_ADS_TO_X2_COIN_PLACE = 1;   // coins doubled after a win
  static constexpr int VIEW_ADS_TO_CONTINUE_PLACE = 2;  // continue a failed stage
  static constexpr int VIEW_ADS_TO_UNLOCK_ITEM = 3;     // the decor placement by name
  static constexpr int VIEW_ADS_TO_DECOR_SUCCESS = 4;   // decor gift after a won level
  static constexpr int VIEW_ADS_TO_DECOR_HOME = 5;      // decor choice in the room popup
  static constexpr int VIEW_ADS_FOR_MONEY = 6;          // coins for a video
  // Spend types ("Type" of "spend").
  static constexpr int SURVIVAL = 1;    // continue a failed stage with coins
  static constexpr int DECORATION = 2;  // decor choice paid with coins
  // Earn types ("Type" of "earn_success").
  static constexpr int SUCCESS_NO_ADS = 1;          // coins of a won normal level
  static constexpr int SUCCESS_ADS = 2;             // coins from a rewarded video
  static constexpr int SUCCESS_HOME = 3;            // declared, sent by no caller
  static constexpr int SUCCESS_PREMIUM_NO_ADS = 4;  // coins of a won premium level
  static constexpr int SUCCESS_PREMIUM_ADS = 5;     // premium coins doubled by a video
  // Attribution.
  static constexpr const char* AF_EVENT_REWARDED_AD_VIEW = "af_rewarded_ad_view";
  static constexpr const char* AF_EVENT_REWARDED_DECOR = "af_rewarded_decor";
  static constexpr const char* AF_EVENT_REWARDED_TOTAL = "af_rewarded_total";
  static constexpr const char* AF_KEY_AD_TYPE = "af_adrev_ad_type";
  static constexpr const char* AF_KEY_LEVEL = "af_level";
  static constexpr const char* AF_KEY_CONTENT_ID = "af_content_id";
  static constexpr const char* AF_AD_TYPE_VALUE_REWARDED = "rewared_video";
  static constexpr const char* AF_AD_TYPE_VALUE_DECOR = "rewared_decor";
  // The place reported for a placement text that is none of the known ones.
  static constexpr int UNKNOWN_AD_PLACE = -99;

  // ---- wiring ----
  // Takes the engine's analytics client, attribution client, device identity and error log (each may be
  // absent: its reports are then dropped). Null unbinds everything.
  static void UseEngine(engine::Engine* engine);
  // Lets core start analytics and report user properties (game/core/ServiceHooks.h).
  static void InstallCoreHooks();
  // The same with explicit parts, for tests.
  static void UseClients(engine::AnalyticsClient* analytics, engine::AttributionClient* attribution,
                         std::string deviceUniqueIdentifier, engine::ErrorLog* log);

  // ---- start-up ----
  // Sets the client's log level (errors only in production, debug otherwise) and starts its dependency check;
  // the check's completion sets the ready flag (see the top of this file).
  static void InitializeAnalytics(bool isProductionMode);

  // The analytics-ready flag. False at start and after a failed check.
  static bool AnalyticsAppIsReady();
  static void SetAnalyticsAppIsReady(bool ready);
  static const std::string& DeviceUniqueIdentifier();

  // ---- analytics events (dropped while not ready) ----
  static void LogNextStage(bool isNormalStage, int levelId, int stageId);
  static void LogEventSpend(int type);
  static void LogEventEarnSuccess(int type);
  static void LogEventPurchaseItem(int Category, int type);
  static void LogWatchAds(int levelId, std::string_view adPlacement);
  static void LogWatchAdsUnlockItemRoom(int idObj, int idPlace);
  static void LogCompleteLevel(int levelId);

  // ---- user properties (dropped while not ready; values are decimal text) ----
  static void SetUpPlayingTime(float time);  // rounded to the nearest whole number, halves to even
  static void SetUpCointBalance(int coin);
  static void SetUpFailCount(int count);
  static void SetUpLastStage(int levelId, int stageId);  // levelId * 5 + stageId

  // ---- attribution (always sent) ----
  static void SendRewaredAdViewToAttribution(int levelId);
  static void SendRewaredToDecorToAttribution(int objId);
  static void SendRewardedTotalToAttribution(std::string_view adType);

  // ---- rules, public so that they can be checked on their own ----
  // "DefaultRewardedVideo" 1, "ViewAdsToContinue" 2, "WatchAdToDecor" 3, "WatchAdForMoney" 6, anything else
  // -99.
  static int EncodeWatchAdPlace(std::string_view adPlacement);
  // The 1-based level number for levels 1 to 10 and every fifth level after; -1 for the others.
  static int GetActualLevelId(int levelId);

 private:
  static void InitAnalyticsParams();
};

}  // namespace Kaveli::Analytics
