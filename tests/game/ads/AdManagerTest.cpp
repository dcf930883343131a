/*
 * Runs the game's ad manager against a local ad network and checks the events it raises, the
 * notices it sends to the game-wide hub, its retry timing and its handling of bad settings. The
 * fixture builds an engine, installs the local services on it, puts the manager on top and
 * attaches a recorder before starting the manager. Tests then call the manager, steer the network
 * with text commands and run frames, since results arrive only as frames pass. What happened is
 * read back from the recorder, the network's history or the engine's log. The settings checks at
 * the end also make sure that the key never appears in an error.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/services/LocalServices.h"
#include "game/ads/AdManagerFactory.h"
#include "game/ads/AdSettings.h"
#include "game/ads/MaxAdManager.h"
#include "game/check/ContentCheck.h"
#include "game/core/Events.h"
#include "tests/support/TempDir.h"

namespace {

using namespace Kaveli::Ads;
namespace Q = Kaveli::Quarn;

// Writes down every ad-manager event and the two hub notices, in order.
struct Recorder {
  // Manager events and hub notices share this one list, so a test can check their order relative
  // to each other.
  std::vector<std::string> seen;
  // Filled only by the events that carry a placement, so its indices do not line up with those of
  // seen.
  std::vector<AdPlacement> args;

// Defines a handler with the same name as the event and records that name as text, so the expected
// lists can use the event names as they are.
#define QUARN_RECORD(Event)                             \
  void Event(const AAdManager&, const AdPlacement& e) { \
    seen.push_back(#Event), args.push_back(e);          \
  }
  QUARN_RECORD(RewardedForCount)
  QUARN_RECORD(RewardedAdsContinue)
  QUARN_RECORD(RewardedAdsToX2Coin)
  QUARN_RECORD(RewardedAdsUnlockItemRoom)
  QUARN_RECORD(RewardedAdsGetCoin)
  QUARN_RECORD(RewardedAdsPlayPremium)
#undef QUARN_RECORD
  void Ready(const AAdManager&, const EventArgs&) {
    seen.push_back("RewardedAdReady");
  }
  void Dismissed(const AAdManager&, const EventArgs&) {
    seen.push_back("RewardedAdDismissed");
  }
  void ShowFailed(const AAdManager&, const EventArgs&) {
    seen.push_back("RewardedAdShowFailed");
  }
  void Shown() {
    seen.push_back("hub:Shown");
  }
  void Hidden() {
    seen.push_back("hub:Hidden");
  }
  void Banner() {
    seen.push_back("hub:BannerLoaded");
  }

  // Attaches to both sources: the manager's own events and the hub signals, which are reached
  // without any instance and so are shared by all tests in the process.
  void listen(AAdManager& m) {
    m.RewardedForCount.AddListener<&Recorder::RewardedForCount>(this);
    m.RewardedAdsContinue.AddListener<&Recorder::RewardedAdsContinue>(this);
    m.RewardedAdsToX2Coin.AddListener<&Recorder::RewardedAdsToX2Coin>(this);
    m.RewardedAdsUnlockItemRoom.AddListener<&Recorder::RewardedAdsUnlockItemRoom>(this);
    m.RewardedAdsGetCoin.AddListener<&Recorder::RewardedAdsGetCoin>(this);
    m.RewardedAdsPlayPremium.AddListener<&Recorder::RewardedAdsPlayPremium>(this);
    m.RewardedAdReady.AddListener<&Recorder::Ready>(this);
    m.RewardedAdDismissed.AddListener<&Recorder::Dismissed>(this);
    m.RewardedAdShowFailed.AddListener<&Recorder::ShowFailed>(this);
    Q::Signals::Get<Q::FullscreenAdsShownEvent>().AddListener<&Recorder::Shown>(this);
    Q::Signals::Get<Q::FullscreenAdsHiddedEvent>().AddListener<&Recorder::Hidden>(this);
    Q::Signals::Get<Q::BannerLoadedEvent>().AddListener<&Recorder::Banner>(this);
  }
  // Only the hub listeners are taken off here. The signals outlive the test and would otherwise
  // keep pointing at a dead recorder, whereas the manager's events go with the manager, which
  // TearDown() destroys first.
  ~Recorder() {
    Q::Signals::Get<Q::FullscreenAdsShownEvent>().RemoveListener<&Recorder::Shown>(this);
    Q::Signals::Get<Q::FullscreenAdsHiddedEvent>().RemoveListener<&Recorder::Hidden>(this);
    Q::Signals::Get<Q::BannerLoadedEvent>().RemoveListener<&Recorder::Banner>(this);
  }
};

// A started ad manager over our local network, with the shipped ad settings.
class AdManagerTest : public ::testing::Test {
 protected:
  // Builds from the bottom up, and listens before Init() so that no start-up event is missed. It
  // returns void because gtest allows its ASSERT macros only in void functions. The adSettings
  // text sets how the network behaves, for instance "ready=0" for one that has no ads to give.
  void Start(const std::string& adSettings, const std::string& contentRoot = QUARN_SOURCE_DIR "/content") {
    eng = std::make_unique<engine::Engine>(engine::EngineOptions{1, true, contentRoot});
    eng->log().setEcho(false);
    std::string error;
    engine::LocalServicesOptions o;
    o.adSettings = adSettings;
    services = engine::LocalServices::install(*eng, o, error);
    ASSERT_TRUE(services) << error;
    ads = std::make_unique<MaxAdManager>(eng.get());
    rec.listen(*ads);
    ads->Init(true);
  }
  // Takes things down in the reverse order of Start(): the manager holds on to the engine, and the
  // services were installed on it.
  void TearDown() override {
    ads.reset();
    services.reset();
    eng.reset();
  }
  engine::LocalAdNetwork& net() { return services->ads(); }
  std::string rewardedUnit() { return ads->Settings().MAX_REWARDED_AD_UNIT_ID; }
  // Counts the load requests the network has had for the rewarded unit; a unit it has not heard of
  // yet counts as 0.
  int rewardedLoads() {
    auto it = net().units().find(rewardedUnit());
    return it == net().units().end() ? 0 : it->second.loads;
  }
  // Compares whole lines, so a caller must give the exact text of the log line.
  bool logHas(const std::string& line) {
    for (auto& l : eng->log().lines())
      if (l == line) return true;
    return false;
  }
  // Passes one ad command to the local network and runs a frame, after which callers expect its
  // effect to be visible. That frame counts towards any timing a test measures.
  void command(std::vector<std::string> words) {
    std::string error;
    ASSERT_TRUE(services->adsCommand(words, error)) << error;
    eng->frame();
  }

  // Declared first and so destroyed last, after everything that can still call its handlers.
  Recorder rec;
  std::unique_ptr<engine::Engine> eng;
  std::unique_ptr<engine::LocalServices> services;
  std::unique_ptr<MaxAdManager> ads;
};

TEST(AdManagerFactory, HandsOutOneInstance) {
  AAdManager& a = AdManagerFactory::GetAdManager();
  EXPECT_EQ(&a, &AdManagerFactory::GetAdManager());
  EXPECT_NE(dynamic_cast<MaxAdManager*>(&a), nullptr);
}

TEST_F(AdManagerTest, StartUpLoadsTheUnitsAndTellsWhenAVideoIsReady) {
  Start("latency=0");
  // Even with no latency the loads need frames to complete, so nothing is available straight after
  // Init().
  EXPECT_FALSE(ads->IsRewardedVideoAvailable());
  eng->frames(5);
  EXPECT_TRUE(ads->IsRewardedVideoAvailable());
  EXPECT_TRUE(ads->IsInterstitialAdAvailable());
  // The counter stands at 1 after a successful load, not at 0, which decides the length of the
  // next wait after a failure.
  EXPECT_EQ(ads->RewardedRetryAttempt(), 1);
  EXPECT_EQ(rec.seen, (std::vector<std::string>{"RewardedAdReady", "hub:BannerLoaded"}));
  EXPECT_TRUE(ads->IsBannerAvailable());
  EXPECT_EQ(net().bannerColor(), (engine::Color{0.5f, 0.5f, 0.5f, 1}));
  ads->DisplayBannerAd();
  EXPECT_FALSE(net().bannerVisible()) << "the banner is never displayed";
  EXPECT_EQ(ads->GetBannerLayout().w, 1080);
}

TEST_F(AdManagerTest, AnotherEngineDropsTheOldClientUntilTheNextInit) {
  Start("latency=0");
  eng->frames(5);
  ASSERT_TRUE(ads->IsRewardedVideoAvailable());
  ads->UseEngine(nullptr);
  EXPECT_FALSE(ads->IsRewardedVideoAvailable()) << "no engine: ads are unavailable";
  EXPECT_FALSE(ads->ShowAdsToGetCoin());
  EXPECT_FALSE(net().showing().active) << "nothing was shown on the old client";

  // The old engine goes; a new one with its own client takes over at the next Init.
  auto next = std::make_unique<engine::Engine>(engine::EngineOptions{1, true, QUARN_SOURCE_DIR "/content"});
  next->log().setEcho(false);
  std::string error;
  engine::LocalServicesOptions o;
  o.adSettings = "latency=0";
  auto nextServices = engine::LocalServices::install(*next, o, error);
  ASSERT_TRUE(nextServices) << error;
  // The manager has already let go of the old engine, so the old services can go, and then the
  // engine they were installed on. From here net() means the new network.
  services.reset();
  eng = std::move(next);
  services = std::move(nextServices);
  ads->UseEngine(eng.get());
  // UseEngine() alone loads nothing; ads come back only after Init() and some frames.
  EXPECT_FALSE(ads->IsRewardedVideoAvailable());
  ads->Init(true);
  eng->frames(5);
  EXPECT_TRUE(net().isInitialized());
  EXPECT_TRUE(ads->IsRewardedVideoAvailable());
}

TEST_F(AdManagerTest, ShowWhileNothingIsReadyLogsAndReturnsFalse) {
  Start("ready=0,latency=0");
  eng->frames(3);
  // No frame runs between this count and the second one, so a difference could come only from the
  // show call and not from a timed retry.
  const int loads = rewardedLoads();
  ASSERT_FALSE(ads->IsRewardedVideoAvailable());
  EXPECT_FALSE(ads->ShowAdsToGetCoin());
  EXPECT_TRUE(logHas("Rewarded video is not loaded."));
  EXPECT_EQ(ads->CurrentRewardedPlacement(), "");
  EXPECT_EQ(rewardedLoads(), loads) << "no load is asked for";
  EXPECT_TRUE(rec.seen.empty());
}

TEST_F(AdManagerTest, EachPlacementRaisesItsRewardEventThenRewardedForCount) {
  struct Case {
    bool (MaxAdManager::*show)();
    const char* placement;
    const char* event;
    // False where the manager shows the video without raising the hub's shown notice. The hidden
    // notice is expected for all placements, including that one.
    bool tellsHub;
  };
  const Case cases[] = {
      {&MaxAdManager::ShowAdsToX2Coin, "DefaultRewardedVideo", "RewardedAdsToX2Coin", true},
      {&MaxAdManager::ShowAdsToContinue, "ViewAdsToContinue", "RewardedAdsContinue", true},
      {&MaxAdManager::ShowAdsToUnlockItemRoom, "WatchAdToDecor", "RewardedAdsUnlockItemRoom", true},
      {&MaxAdManager::ShowAdsToGetCoin, "WatchAdForMoney", "RewardedAdsGetCoin", true},
      {&MaxAdManager::ShowAdsToPlayPremium, "WatchAdToPlayPremium", "RewardedAdsPlayPremium", false},
  };
  Start("latency=0,reward=25");
  eng->frames(5);
  // The cases share one manager, so each relies on the previous one having closed its video and
  // loaded the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.placement);
    rec.seen.clear();
    rec.args.clear();
    ASSERT_TRUE(ads->IsRewardedVideoAvailable());
    ASSERT_TRUE((ads.get()->*c.show)());
    EXPECT_EQ(ads->CurrentRewardedPlacement(), c.placement);
    command({"reward"});
    command({"close"});
    eng->frames(2);  // the next video loads at once
    std::vector<std::string> expected;
    if (c.tellsHub) expected.push_back("hub:Shown");
    // The reward command gives the placement's own event and then the general one. Closing gives
    // the hidden notice and the dismissal, and the load that follows gives the ready event.
    expected.insert(expected.end(),
                    {c.event, "RewardedForCount", "hub:Hidden", "RewardedAdDismissed", "RewardedAdReady"});
    EXPECT_EQ(rec.seen, expected);
    // Exactly the two reward events carry a placement, and both must carry the same one.
    ASSERT_EQ(rec.args.size(), 2u);
    EXPECT_EQ(rec.args[0], rec.args[1]);
    // The text joins placement, reward label and amount, for example "WatchAdForMoney : coins :
    // 25", where 25 comes from the reward setting given to Start().
    EXPECT_EQ(rec.args[0].ToString(), std::string(c.placement) + " : coins : 25");
  }
}

TEST_F(AdManagerTest, ARewardWithNoPlacementRaisesOnlyRewardedForCount) {
  Start("latency=0");
  eng->frames(5);
  // Going straight to the network leaves the manager's current placement empty, so it has no
  // specific event to raise for the reward.
  net().showAd(engine::AdFormat::Rewarded, rewardedUnit());  // shown without the manager
  eng->frame();
  // Cleared after the show, so that only what the reward itself causes is compared.
  rec.seen.clear();
  command({"reward"});
  EXPECT_EQ(rec.seen, std::vector<std::string>{"RewardedForCount"});
  EXPECT_EQ(rec.args.at(0).GetPlacementName(), "");
}

TEST_F(AdManagerTest, AVideoThatFailsToDisplayTellsTheHubAndAsksForTheNextOne) {
  Start("latency=0");
  eng->frames(5);
  rec.seen.clear();
  const int loads = rewardedLoads();
  ASSERT_TRUE(ads->ShowAdsToContinue());
  command({"fail"});
  // The shown notice goes out before the display is known to have worked, so a failure must still
  // send the hidden one to balance it. No dismissal is expected.
  EXPECT_EQ(rec.seen, (std::vector<std::string>{"hub:Shown", "hub:Hidden", "RewardedAdShowFailed"}));
  EXPECT_EQ(rewardedLoads(), loads + 1);
}

TEST_F(AdManagerTest, FailedLoadsBackOffUpToSixtyFourSecondsAndASuccessResetsTheCounter) {
  Start("ready=0,latency=0");
  const std::string loadLine = "load rewarded " + rewardedUnit();
  const std::string failLine = "notice LoadFailed rewarded " + rewardedUnit();
  // The wait between each failure and the next load request, from the network's own record.
  auto waits = [&](size_t from) {
    // Pairs a failure with the first load request after it. A load with no failure before it, such
    // as the first one or the one made when a video closes, is passed over.
    std::vector<long> out;
    double failedAt = -1;
    const auto& h = net().history();
    for (size_t i = from; i < h.size(); ++i) {
      if (h[i].what == failLine) failedAt = h[i].realTime;
      if (h[i].what == loadLine && failedAt >= 0) {
        // Rounding to whole seconds absorbs the frame or so between the end of a wait and the
        // request.
        out.push_back(std::lround(h[i].realTime - failedAt));
        failedAt = -1;
      }
    }
    return out;
  };
  // The waits add up to 190 seconds, run at 60 frames a second. The extra half second lets the
  // last request through but is far too short for another wait to end.
  eng->frames(60 * (2 + 4 + 8 + 16 + 32 + 64 + 64) + 30);
  EXPECT_EQ(waits(0), (std::vector<long>{2, 4, 8, 16, 32, 64, 64}));

  command({"ready", "on"});  // fills the waiting unit
  // Starting from 1 instead of 0 is why the first wait after a success is 4 seconds, while the
  // very first one of all was 2.
  EXPECT_EQ(ads->RewardedRetryAttempt(), 1);
  ASSERT_TRUE(ads->ShowAdsToGetCoin());
  eng->frame();
  // Turned off only once the video is showing, so the show succeeds and it is the next load that
  // fails.
  command({"ready", "off"});
  // Leaves out the long run of waits above, so that only what follows the close is measured.
  const size_t mark = net().history().size();
  command({"close"});  // the manager asks for the next video, which is not filled
  // Long enough for the 4-second wait and its request; the wait after that would be longer still,
  // so only one entry can appear.
  eng->frames(60 * 4 + 30);
  EXPECT_EQ(waits(mark), std::vector<long>{4});
}

TEST(AdSettings, ValuesOfTheWrongFormAreRefusedByName) {
  const std::string key(86, 'a');
  struct Case {
    std::string key, inter, rewarded, banner, names;
  };
  // Each row spoils one field and names the setting the error must mention: a key of 85
  // characters, a key with "!", an id in capitals, an id of 15 digits and an id ending in "g",
  // which is not a hex digit.
  const Case cases[] = {
      {key.substr(1), "0123456789abcdef", "0123456789abcdef", "0123456789abcdef", "MAX_SDK_KEY"},
      {key.substr(0, 85) + "!", "0123456789abcdef", "0123456789abcdef", "0123456789abcdef", "MAX_SDK_KEY"},
      {key, "0123456789ABCDEF", "0123456789abcdef", "0123456789abcdef", "MAX_INTERSTITIAL_AD_UNIT_ID"},
      {key, "0123456789abcdef", "0123456789abcde", "0123456789abcdef", "MAX_REWARDED_AD_UNIT_ID"},
      {key, "0123456789abcdef", "0123456789abcdef", "0123456789abcdeg", "MAX_BANNER_AD_UNIT_ID"},
  };
  for (const Case& c : cases) {
    AdSettings s{c.key, c.inter, c.rewarded, c.banner};
    std::string error;
    EXPECT_FALSE(s.Check(error)) << c.names;
    EXPECT_NE(error.find(c.names), std::string::npos) << error;
    EXPECT_EQ(error.find(c.key), std::string::npos) << "the key is never written out";
  }
  AdSettings good{key + "", "0123456789abcdef", "fedcba9876543210", "00000000ffffffff"};
  // Besides lower-case letters, a key may hold "-", "_" and capitals; overwriting characters keeps
  // its length at 86.
  good.MAX_SDK_KEY[3] = '-';
  good.MAX_SDK_KEY[40] = '_';
  good.MAX_SDK_KEY[41] = 'Z';
  std::string error;
  EXPECT_TRUE(good.Check(error)) << error;
}

// A syntax error inside the key's text: the JSON reader quotes what it read last, the key; neither the game's
// log line nor the content checker's fault may carry it.
TEST(AdSettings, ASyntaxErrorInTheKeyIsReportedWithoutTheKey) {
  quarn_test::TempDir content("ads-quote");
  const auto fixture = std::filesystem::path(QUARN_SOURCE_DIR) / "tests/fixtures/check";
  std::filesystem::copy(fixture, content.path(), std::filesystem::copy_options::recursive);
  const std::string key =
      "48tRTSjp1k6ybv2GjHbPBY8vf6maFFcsYzxHeEJWxW01f7FdkFClAPBbLTxgL0Jw3er0NR0ZXzoE6Zn3nKMTNC";
  // "\q" is not a valid JSON escape, so parsing fails while the key's string is being read. The
  // temporary stream closes at the end of the statement, so the file is complete before the engine
  // opens it.
  std::ofstream(content.path() / "Settings" / "Ads.json", std::ios::trunc)
      << R"({"MAX_SDK_KEY": ")" << key << R"(\q", "MAX_INTERSTITIAL_AD_UNIT_ID": "14c793882c73cf76",
    "MAX_REWARDED_AD_UNIT_ID": "3d30e8af919d4b9d", "MAX_BANNER_AD_UNIT_ID": "00876b04d7f632ea"})";
  // No piece of the key long enough to matter.
  auto carriesKey = [&](const std::string& text) {
    // Slides a window of 12 characters along the key, so a shortened quotation is caught as well
    // as a full one. An 86-character key gives 75 windows.
    for (size_t at = 0; at + 12 <= key.size(); ++at)
      if (text.find(key.substr(at, 12)) != std::string::npos) return true;
    return false;
  };
  engine::Engine eng(engine::EngineOptions{1, true, content.str()});
  AdSettings settings;
  std::string error;
  EXPECT_FALSE(AdSettings::Load(eng.resources(), settings, error));
  EXPECT_NE(error.find("invalid JSON"), std::string::npos) << error;
  EXPECT_FALSE(carriesKey(error)) << error;

  Kaveli::Quarn::PrepareCheckEngine(eng);
  const auto report = Kaveli::Quarn::CheckContent(eng);
  // Without at least one fault the loop below would check nothing and pass.
  ASSERT_FALSE(report.faults.empty());
  for (const auto& f : report.faults) EXPECT_FALSE(carriesKey(f.line())) << f.line();
}

TEST_F(AdManagerTest, ARefusedSettingsFileLeavesAdsOffWithAClearError) {
  quarn_test::TempDir content("ads");
  const auto root = content.path();
  std::filesystem::create_directories(root / "Settings");
  std::ofstream(root / "Settings" / "Ads.json")
      << R"({"MAX_SDK_KEY": "short", "MAX_INTERSTITIAL_AD_UNIT_ID": "x",
    "MAX_REWARDED_AD_UNIT_ID": "x", "MAX_BANNER_AD_UNIT_ID": "x"})";
  // The engine reads its content from the temporary folder, where the settings file is present but
  // has a 5-character key.
  Start("latency=0", root.string());
  eng->frames(5);
  EXPECT_FALSE(ads->Initialised());
  EXPECT_FALSE(net().isInitialized());
  EXPECT_FALSE(ads->ShowAdsToX2Coin());
  // Searches for part of a line, unlike logHas(), because the logged line may have more text
  // around the message.
  bool found = false;
  for (auto& l : eng->log().lines())
    found = found || l.find("MAX_SDK_KEY must be 86 characters") != std::string::npos;
  EXPECT_TRUE(found);
  std::filesystem::remove_all(root);
}

}  // namespace
