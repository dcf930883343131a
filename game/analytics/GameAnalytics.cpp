/*
 * Sends game events, user properties and ad attributions to the clients bound in one shared state.
 * Binding comes first and clears the ready flag; InitializeAnalytics then starts the dependency
 * check, whose completion sets it. Analytics reports fetch their client through readyClient, which
 * gives null until then, while attribution goes through attribute and needs only a bound client.
 * An adapter at the end lets core drive the start-up and the user properties through its own hook
 * interface.
 */
#include "game/analytics/GameAnalytics.h"

#include <cmath>
#include <limits>
#include <map>
#include <string>

#include "engine/core/Engine.h"
#include "engine/services/Analytics.h"
#include "engine/services/MainThreadQueue.h"
#include "game/core/ServiceHooks.h"

namespace Kaveli::Analytics {

namespace {

// What GameAnalytics reports to. Written on the main thread at start-up; the dependency check's completion
// takes copies of what it needs, so the worker thread reads none of it.
struct State {
  engine::AnalyticsClient* analytics = nullptr;
  engine::AttributionClient* attribution = nullptr;
  engine::ErrorLog* log = nullptr;
  engine::MainThreadQueue* queue = nullptr;
  std::string deviceUniqueIdentifier;
};

// A function-local static is built at the first call, so binding works whatever order the
// program's other statics are built in.
State& state() {
  static State s;
  return s;
}

// The analytics-ready flag: written once by the dependency check's completion on a worker thread, read by
// every report on the main thread.
std::atomic<bool> analyticsReady{false};

// One null covers both cases, not ready and no client, so a report needs a single test. The
// acquire pairs with the release that stores the flag: a thread that sees true also sees what the
// completion did before setting it.
engine::AnalyticsClient* readyClient() {
  return analyticsReady.load(std::memory_order_acquire) ? state().analytics : nullptr;
}

void attribute(const char* event, std::map<std::string, std::string> values) {
  if (auto* a = state().attribution) a->trackEvent(event, values);
}

}  // namespace

void GameAnalytics::UseEngine(engine::Engine* engine) {
  if (!engine) {
    // Unbinding also clears the ready flag, since UseClients does that on every call.
    UseClients(nullptr, nullptr, "", nullptr);
    return;
  }
  auto* device = engine->service<engine::DeviceIdentity>();
  UseClients(engine->service<engine::AnalyticsClient>(), engine->service<engine::AttributionClient>(),
             device ? device->uniqueIdentifier() : std::string(), &engine->log());
  // Has to follow UseClients, which resets the queue to null.
  state().queue = engine->service<engine::MainThreadQueue>();
}

void GameAnalytics::UseClients(engine::AnalyticsClient* analytics, engine::AttributionClient* attribution,
                               std::string deviceUniqueIdentifier, engine::ErrorLog* log) {
  State& s = state();
  s.analytics = analytics;
  s.attribution = attribution;
  s.log = log;
  // Clients bound without an engine have no queue; a failed check then writes its line to the log
  // directly from the completion.
  s.queue = nullptr;
  s.deviceUniqueIdentifier = std::move(deviceUniqueIdentifier);
  // A newly bound client starts as not ready and has to go through a check of its own.
  analyticsReady.store(false, std::memory_order_release);
}

bool GameAnalytics::AnalyticsAppIsReady() {
  return analyticsReady.load(std::memory_order_acquire);
}

void GameAnalytics::SetAnalyticsAppIsReady(bool ready) {
  analyticsReady.store(ready, std::memory_order_release);
}

const std::string& GameAnalytics::DeviceUniqueIdentifier() {
  return state().deviceUniqueIdentifier;
}

void GameAnalytics::InitializeAnalytics(bool isProductionMode) {
  State& s = state();
  if (!s.analytics) {
    if (s.log) s.log->write("Analytics client missing: analytics is off for this run");
    return;
  }
  s.analytics->setLogLevel(isProductionMode ? engine::AnalyticsLogLevel::Error
                                            : engine::AnalyticsLogLevel::Debug);
  // The completion holds these as plain pointers, so both objects must still exist when the check
  // ends, and the log also when the posted line is written.
  engine::ErrorLog* log = s.log;
  engine::MainThreadQueue* queue = s.queue;
  s.analytics->checkAndFixDependencies([log, queue](engine::DependencyStatus status) {
    // On a worker thread.
    if (status != engine::DependencyStatus::Available) {
      analyticsReady.store(false, std::memory_order_release);
      std::string line = std::string("Could not resolve all analytics dependencies: ") +
                         engine::dependencyStatusName(status);
      // Posting moves the write to the main thread. The text is captured by value because the
      // posted call runs after this one has returned.
      if (queue)
        queue->post([log, line] {
          if (log) log->write(line);
        });
      else if (log)
        log->write(line);
      return;
    }
    // Collection and the user id are set before the flag, so no report can pass readyClient ahead
    // of them.
    InitAnalyticsParams();
    analyticsReady.store(true, std::memory_order_release);
  });
}

void GameAnalytics::InitAnalyticsParams() {
  engine::AnalyticsClient* a = state().analytics;
  // Without a default app nothing is set here, but the completion still raises the ready flag.
  if (!a || !a->hasDefaultApp()) return;
  a->setAnalyticsCollectionEnabled(true);
  a->setUserId(state().deviceUniqueIdentifier);
}

// ---- events ----

void GameAnalytics::LogNextStage(bool isNormalStage, int levelId, int stageId) {
  // The stage goes out as text: level id 12, stage id 3 gives "12.3", or "p.12.3" when the stage
  // is not a normal one. The level id is sent as it is, not shifted to a 1-based number.
  if (auto* a = readyClient())
    a->logEvent(
        EVENT_NEXT_STAGE_NEW, PARAM_STAGE,
        std::string(isNormalStage ? "" : "p.") + std::to_string(levelId) + "." + std::to_string(stageId));
}

void GameAnalytics::LogEventSpend(int type) {
  if (auto* a = readyClient()) a->logEvent(EVENT_SPEND, PARAM_TYPE, static_cast<int64_t>(type));
}

void GameAnalytics::LogEventEarnSuccess(int type) {
  if (auto* a = readyClient()) a->logEvent(EVENT_EARN_SUCCESS, PARAM_TYPE, static_cast<int64_t>(type));
}

void GameAnalytics::LogEventPurchaseItem(int Category, int type) {
  if (auto* a = readyClient())
    a->logEvent(EVENT_PURTCHASE_ITEM, {{PARAM_CATEGORY, int64_t{Category}}, {PARAM_TYPE, int64_t{type}}});
}

// An unknown placement is still reported, with the place -99, rather than dropped.
void GameAnalytics::LogWatchAds(int levelId, std::string_view adPlacement) {
  if (auto* a = readyClient())
    a->logEvent(EVENT_WHAT_ADS, {{PARAM_LEVEL, int64_t{levelId}},
                                 {PARAM_WATCH_AD_PLACE, int64_t{EncodeWatchAdPlace(adPlacement)}}});
}

// Shares the event of LogWatchAds, but "CurLevel" then carries an object id and the place is
// passed on as a number without encoding. Only the place tells the two uses apart in the reports.
void GameAnalytics::LogWatchAdsUnlockItemRoom(int idObj, int idPlace) {
  if (auto* a = readyClient())
    a->logEvent(EVENT_WHAT_ADS, {{PARAM_LEVEL, int64_t{idObj}}, {PARAM_WATCH_AD_PLACE, int64_t{idPlace}}});
}

void GameAnalytics::LogCompleteLevel(int levelId) {
  auto* a = readyClient();
  if (!a) return;
  // The number becomes part of the event's name: level id 14 sends "completed_level_15", while
  // level id 10 is level 11, gives -1 and sends nothing.
  const int n = GetActualLevelId(levelId);
  if (n > 0) a->logEvent(std::string(EVENT_LEVEL_COMPLETE) + std::to_string(n));
}

// ---- user properties ----

void GameAnalytics::SetUpPlayingTime(float time) {
  // nearbyint rounds in the current mode, which is to nearest with halves to even. A time past what a 64-bit
  // integer holds (an edited save) reports the largest one: the cast alone would be undefined.
  if (auto* a = readyClient()) {
    const double rounded = std::nearbyint(static_cast<double>(time));
    constexpr double limit = 9223372036854775808.0;  // 2^63
    // 2^63 itself does not fit, hence >= at the top, while -2^63 does, hence a strict < at the
    // bottom. A NaN fails both comparisons and is unequal to itself, so it ends as 0.
    const long long seconds = rounded >= limit     ? std::numeric_limits<long long>::max()
                              : rounded < -limit   ? std::numeric_limits<long long>::min()
                              : rounded == rounded ? static_cast<long long>(rounded)
                                                   : 0;
    a->setUserProperty(USER_PROPERTY_PLAYING_TIME, std::to_string(seconds));
  }
}

void GameAnalytics::SetUpCointBalance(int coin) {
  if (auto* a = readyClient()) a->setUserProperty(USER_PROPERTY_COIN_BALANCE, std::to_string(coin));
}

void GameAnalytics::SetUpFailCount(int count) {
  if (auto* a = readyClient()) a->setUserProperty(USER_PROPERTY_FAILCOUNT, std::to_string(count));
}

void GameAnalytics::SetUpLastStage(int levelId, int stageId) {
  // Level id 3, stage id 2 gives 17. The numbers stay distinct only while stage ids span fewer
  // than six values: stage id 5 of level id 3 would equal stage id 0 of level id 4.
  if (auto* a = readyClient())
    a->setUserProperty(USER_PROPERTY_LASTSTAGE, std::to_string(levelId * 5 + stageId));
}

// ---- attribution ----

void GameAnalytics::SendRewaredAdViewToAttribution(int levelId) {
  // Two events go out for one view, the detailed one and the shared total. A caller that sends the
  // total by itself, as the coin video does, must not call this for the same view.
  attribute(AF_EVENT_REWARDED_AD_VIEW,
            {{AF_KEY_AD_TYPE, AF_AD_TYPE_VALUE_REWARDED}, {AF_KEY_LEVEL, std::to_string(levelId)}});
  SendRewardedTotalToAttribution(AF_AD_TYPE_VALUE_REWARDED);
}

void GameAnalytics::SendRewaredToDecorToAttribution(int objId) {
  attribute(AF_EVENT_REWARDED_DECOR,
            {{AF_KEY_AD_TYPE, AF_AD_TYPE_VALUE_DECOR}, {AF_KEY_CONTENT_ID, std::to_string(objId)}});
  SendRewardedTotalToAttribution(AF_AD_TYPE_VALUE_DECOR);
}

void GameAnalytics::SendRewardedTotalToAttribution(std::string_view adType) {
  attribute(AF_EVENT_REWARDED_TOTAL, {{AF_KEY_AD_TYPE, std::string(adType)}});
}

// ---- rules ----

int GameAnalytics::EncodeWatchAdPlace(std::string_view adPlacement) {
  // Matches are exact and case-sensitive. Places 4 and 5 have no placement text, so they never
  // come from here.
  if (adPlacement == "DefaultRewardedVideo") return VIEW_ADS_TO_X2_COIN_PLACE;
  if (adPlacement == "ViewAdsToContinue") return VIEW_ADS_TO_CONTINUE_PLACE;
  if (adPlacement == "WatchAdToDecor") return VIEW_ADS_TO_UNLOCK_ITEM;
  if (adPlacement == "WatchAdForMoney") return VIEW_ADS_FOR_MONEY;
  return UNKNOWN_AD_PLACE;
}

int GameAnalytics::GetActualLevelId(int levelId) {
  // Level ids count from 0, so id 9 is level 10 and still reported, id 10 gives -1 and id 14 gives
  // 15. A negative id yields 0 or less, which LogCompleteLevel drops along with the -1.
  const int n = levelId + 1;
  if (n <= 10) return n;
  return n % 5 == 0 ? n : -1;
}

// ---- core's side ----

namespace {
// Holds no state and only forwards, so one instance serves the whole program.
class CoreAnalytics final : public Quarn::AnalyticsHooks {
 public:
  void Start(engine::Engine& engine, bool production) override {
    // Binding must come first: InitializeAnalytics gives up when it finds no client.
    GameAnalytics::UseEngine(&engine);
    GameAnalytics::InitializeAnalytics(production);
  }
  bool IsReady() const override { return GameAnalytics::AnalyticsAppIsReady(); }
  void SetReady(bool ready) override { GameAnalytics::SetAnalyticsAppIsReady(ready); }
  void SetUpCointBalance(int coin) override { GameAnalytics::SetUpCointBalance(coin); }
  void SetUpFailCount(int count) override { GameAnalytics::SetUpFailCount(count); }
  void SetUpPlayingTime(float time) override { GameAnalytics::SetUpPlayingTime(time); }
};
}  // namespace

void GameAnalytics::InstallCoreHooks() {
  // Installed by address, so it is static and outlives this call; a repeated call installs the
  // same object again.
  static CoreAnalytics hooks;
  Quarn::AnalyticsHooks::Install(&hooks);
}

}  // namespace Kaveli::Analytics
