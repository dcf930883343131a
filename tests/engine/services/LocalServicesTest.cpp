/*
 * Runs the local ads, reachability, analytics, attribution and device identity inside a real
 * engine and checks what the game would see. Notices and completions are delivered when frames
 * run, so the tests make a call, step a number of frames, then look. The ad tests gather handler
 * calls in one list and compare it whole, which checks order and duplicates together. The later
 * tests use a temporary data folder: they end one run, sometimes damage or replace a file, and
 * start another run over the same folder to see what was kept.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/services/LocalServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "tests/support/TempDir.h"

namespace {

using engine::AdFormat;
using engine::AdNotice;
using engine::AdNoticeKind;
using quarn_test::TempDir;

// One engine with its services installed. The engine is declared first so that it is destroyed
// last, after the services that were installed into it. Handlers added by watch() hold a pointer
// to this object, so a Net must stay where it was built.
struct Net {
  engine::Engine engine;
  std::unique_ptr<engine::LocalServices> services;
  std::vector<std::string> seen;  // notices in the order handlers saw them

  // Settings use the comma-separated text that LocalAdSettings::parse reads. A failed install is
  // reported here but doesn't stop the test, and ads() may be called only when it succeeded.
  explicit Net(const std::string& settings, const std::filesystem::path& dataDir = {}) {
    engine.log().setEcho(false);
    std::string error;
    services = engine::LocalServices::install(engine, {dataDir, settings}, error);
    EXPECT_TRUE(services) << error;
  }
  engine::LocalAdNetwork& ads() { return services->ads(); }
  // Records the notice's name, followed by the reward's label when the reward has an amount: a
  // paid video gives "RewardReceived:coins", a close just "Hidden".
  void watch(AdFormat format, AdNoticeKind kind) {
    ads().addHandler(format, kind, [this](const AdNotice& n) {
      seen.push_back(std::string(engine::adNoticeName(n.kind)) +
                     (n.reward.amount ? ":" + n.reward.label : ""));
    });
  }
  // The key is set before initialize(), and the frame lets the network come up. Handlers and
  // banners that should catch the first notices have to be added before this call.
  void start() {
    ads().setSdkKey("key");
    ads().initialize();
    engine.frame();
  }
};

// Every word changes one field, and the words not given keep their defaults.
TEST(LocalAdNetwork, SettingsTextIsParsedAndBadWordsAreRefused) {
  engine::LocalAdSettings s;
  std::string error;
  ASSERT_TRUE(engine::LocalAdSettings::parse("ready=0,latency=2,fail_show=1,fill=0.25,video=3", s, error))
      << error;
  EXPECT_FALSE(s.ready);
  EXPECT_DOUBLE_EQ(s.latency, 2);
  EXPECT_TRUE(s.failShow);
  EXPECT_DOUBLE_EQ(s.fill, 0.25);
  EXPECT_DOUBLE_EQ(s.videoSeconds, 3);
  // Five ways to be refused: an unknown word, a switch that is neither on nor off, a fill of 2, a
  // negative time and a missing number.
  for (const char* bad : {"speed=1", "ready=maybe", "fill=2", "latency=-1", "latency="}) {
    engine::LocalAdSettings t;
    EXPECT_FALSE(engine::LocalAdSettings::parse(bad, t, error)) << bad;
    EXPECT_FALSE(error.empty());
  }
}

// A game without the service must not think itself offline, so an engine with nothing installed
// counts as reachable.
TEST(LocalReachability, FollowsTheSettingAndTheRunnersSwitchAndIsReachableWithoutAService) {
  engine::Engine bare;
  EXPECT_TRUE(engine::internetReachable(bare));

  Net offline("internet=0");
  EXPECT_FALSE(engine::internetReachable(offline.engine));
  std::string error;
  ASSERT_TRUE(offline.services->adsCommand({"internet", "on"}, error)) << error;
  EXPECT_TRUE(engine::internetReachable(offline.engine));
  // A refused word leaves the switch as the last good command set it, here on.
  EXPECT_FALSE(offline.services->adsCommand({"internet", "maybe"}, error));
  EXPECT_TRUE(engine::internetReachable(offline.engine));
  // The ad network's own words still reach it.
  EXPECT_TRUE(offline.services->adsCommand({"ready", "off"}, error)) << error;
  EXPECT_TRUE(Net("").services->reachability().internetReachable());
}

TEST(LocalAdNetwork, NoticesArriveOnTheMainThreadInALaterFrameAfterTheLatency) {
  Net net("latency=1");
  net.watch(AdFormat::Rewarded, AdNoticeKind::Loaded);
  bool initialised = false;
  net.ads().addHandler(AdFormat::Rewarded, AdNoticeKind::Initialized,
                       [&](const AdNotice&) { initialised = true; });
  // Done by hand instead of through start(), which runs a frame itself and would hide whether the
  // notice came from inside initialize().
  net.ads().setSdkKey("key");
  net.ads().initialize();
  EXPECT_FALSE(initialised) << "never from inside the call";
  net.engine.frame();
  net.engine.frame();
  ASSERT_TRUE(initialised);

  net.ads().loadAd(AdFormat::Rewarded, "r");
  // With a latency of one second and sixty frames to the second, 55 frames are too few and ten
  // more, 65 in all, are enough.
  net.engine.frames(55);
  EXPECT_TRUE(net.seen.empty());
  EXPECT_FALSE(net.ads().isAdReady(AdFormat::Rewarded, "r"));
  net.engine.frames(10);
  EXPECT_EQ(net.seen, std::vector<std::string>{"Loaded"});
  EXPECT_TRUE(net.ads().isAdReady(AdFormat::Rewarded, "r"));
  // The same unit name under another format stays unready, so readiness is looked up by format and
  // name together.
  EXPECT_FALSE(net.ads().isAdReady(AdFormat::Interstitial, "r")) << "ready per unit and format";
}

TEST(LocalAdNetwork, HeadlessRewardedVideoPaysOnlyWhenTheRunnerSaysSo) {
  Net net("latency=0");
  for (auto k : {AdNoticeKind::Displayed, AdNoticeKind::RewardReceived, AdNoticeKind::Hidden,
                 AdNoticeKind::DisplayFailed})
    net.watch(AdFormat::Rewarded, k);
  net.start();
  std::string error;
  // The reward command needs a video on screen. It is tried again after a payment below, where it
  // is refused because that video has already paid.
  EXPECT_FALSE(net.services->adsCommand({"reward"}, error)) << "nothing is showing";

  net.ads().loadAd(AdFormat::Rewarded, "r");
  net.engine.frames(2);
  net.ads().showAd(AdFormat::Rewarded, "r");
  // Ten seconds' worth of frames. As setAutoWatch() wasn't called, the video stays up unpaid until
  // a command ends it.
  net.engine.frames(600);  // headless: no countdown pays by itself
  EXPECT_TRUE(net.ads().showing().active);
  EXPECT_FALSE(net.ads().isAdReady(AdFormat::Rewarded, "r")) << "a loaded ad is shown once";
  ASSERT_TRUE(net.services->adsCommand({"reward"}, error)) << error;
  EXPECT_FALSE(net.services->adsCommand({"reward"}, error)) << "one reward per video";
  ASSERT_TRUE(net.services->adsCommand({"close"}, error)) << error;
  // Displayed was delivered during the 600 frames; this frame brings the reward and the close, in
  // the order the commands were given.
  net.engine.frame();
  EXPECT_EQ(net.seen, (std::vector<std::string>{"Displayed", "RewardReceived:coins", "Hidden"}));

  // Showing with nothing loaded fails to display.
  net.seen.clear();
  // The earlier show used up the loaded ad and no loadAd() has followed, so there is nothing for
  // this unit to display.
  net.ads().showAd(AdFormat::Rewarded, "r");
  net.engine.frame();
  EXPECT_EQ(net.seen, std::vector<std::string>{"DisplayFailed"});
  EXPECT_FALSE(net.services->adsCommand({"dance"}, error));
}

TEST(LocalAdNetwork, WindowCountdownPaysAtItsEndAndAnEarlyCloseDoesNot) {
  Net net("latency=0,video=2");
  // Turns on the countdown and the overlay, which the headless test above does without. With
  // video=2 the reward falls due after about 120 frames.
  net.ads().setAutoWatch(true);
  net.watch(AdFormat::Rewarded, AdNoticeKind::RewardReceived);
  net.watch(AdFormat::Rewarded, AdNoticeKind::Hidden);
  net.start();
  // Loads, waits two frames for the ad to be ready, and shows it. No frame runs after showAd(), so
  // the callers below count their frames from the very start of the video.
  auto showOne = [&] {
    net.ads().loadAd(AdFormat::Rewarded, "r");
    net.engine.frames(2);
    net.ads().showAd(AdFormat::Rewarded, "r");
  };
  showOne();
  // Half of the two seconds, so the close that follows comes before the reward is earned.
  net.engine.frames(60);
  engine::Object* close = net.engine.scene().find("AdOverlay/Shade/Close");
  ASSERT_NE(close, nullptr) << "the overlay covers the screen";
  close->getComponent<engine::ui::Button>()->click();  // the player closes it with a second left
  net.engine.frames(2);
  EXPECT_EQ(net.seen, std::vector<std::string>{"Hidden"});
  EXPECT_EQ(net.engine.scene().find("AdOverlay"), nullptr) << "and it goes with the ad";

  net.seen.clear();
  showOne();
  // Five frames past the end: the time left stops at zero instead of going negative, and the ad
  // stays up until it is closed.
  net.engine.frames(125);
  EXPECT_DOUBLE_EQ(net.ads().secondsLeft(), 0);
  net.ads().closeShowing();
  net.engine.frame();
  // The reward comes once and ahead of Hidden, so a game that settles up when the ad hides already
  // knows whether it was paid.
  EXPECT_EQ(net.seen, (std::vector<std::string>{"RewardReceived:coins", "Hidden"}));
}

TEST(LocalAdNetwork, TheWindowOverlayWearsTheGamesLookAndKeepsItsCloseWhenThePictureIsMissing) {
  Net net("latency=0,video=2");
  net.ads().setAutoWatch(true);
  // Font, bold and the path of the close button's picture. The path leads to no picture on
  // purpose, and the look is set before the ad is shown.
  net.ads().setOverlayLook(engine::AdOverlayLook{"Quicksand", true, "UI/NoSuchClose"});
  net.start();
  net.ads().loadAd(AdFormat::Rewarded, "r");
  net.engine.frames(2);
  net.ads().showAd(AdFormat::Rewarded, "r");
  net.engine.frame();
  // The X on the close control is a text like the other two, so it must carry the game's font as
  // well.
  for (const char* path : {"AdOverlay/Shade/Title", "AdOverlay/Shade/Countdown", "AdOverlay/Shade/Close/X"}) {
    engine::Object* o = net.engine.scene().find(path);
    ASSERT_NE(o, nullptr) << path;
    auto* text = o->getComponent<engine::ui::Text>();
    ASSERT_NE(text, nullptr) << path;
    EXPECT_EQ(text->font, "Quicksand") << path;
    EXPECT_TRUE(text->bold) << path;
  }
  // Without its picture the close control is still there to press, and the log says why it looks plain.
  bool logged = false;
  for (const auto& line : net.engine.log().lines())
    logged = logged || line.find("UI/NoSuchClose") != std::string::npos;
  EXPECT_TRUE(logged);
  // The click has to end the ad even though the control has no picture.
  net.engine.scene().find("AdOverlay/Shade/Close")->getComponent<engine::ui::Button>()->click();
  net.engine.frames(2);
  EXPECT_EQ(net.engine.scene().find("AdOverlay"), nullptr);
}

// Switching ready on fills the unit whose load failed, without a second loadAd(). The show then
// fails although an ad is loaded, because fail_show overrides it.
TEST(LocalAdNetwork, ReadySwitchFillsWaitingUnitsAndFailShowFailsEveryShow) {
  Net net("ready=0,latency=0,fail_show=1");
  net.watch(AdFormat::Rewarded, AdNoticeKind::LoadFailed);
  net.watch(AdFormat::Rewarded, AdNoticeKind::Loaded);
  net.watch(AdFormat::Rewarded, AdNoticeKind::DisplayFailed);
  net.start();
  net.ads().loadAd(AdFormat::Rewarded, "r");
  // Lets the failure arrive while ready is still off, so that LoadFailed comes before Loaded in
  // the list.
  net.engine.frames(2);
  std::string error;
  ASSERT_TRUE(net.services->adsCommand({"ready", "on"}, error));
  net.engine.frame();
  EXPECT_TRUE(net.ads().isAdReady(AdFormat::Rewarded, "r"));
  net.ads().showAd(AdFormat::Rewarded, "r");
  net.engine.frame();
  EXPECT_EQ(net.seen, (std::vector<std::string>{"LoadFailed", "Loaded", "DisplayFailed"}));
  // A failed show must not leave an ad marked as active, since no Hidden notice will come to clear
  // it.
  EXPECT_FALSE(net.ads().showing().active);
}

TEST(LocalAdNetwork, BannerSitsAlongTheBottomEdgeAndItsFillFollowsTheSwitch) {
  Net net("latency=0");
  net.watch(AdFormat::Banner, AdNoticeKind::Loaded);
  net.watch(AdFormat::Banner, AdNoticeKind::LoadFailed);
  // Created before the network is up, and loadAd() is never called for it: start-up alone must
  // trigger the load.
  net.ads().createBanner("b", engine::BannerPosition::BottomCenter);
  net.start();
  net.engine.frames(4);
  EXPECT_EQ(net.seen, std::vector<std::string>{"Loaded"})
      << "a banner loads by itself once the network is up";
  // The layout's y counts up from the bottom of the screen, so a bottom banner sits at 0. It spans
  // the full width of 1080 and is 150 high.
  const engine::Rect r = net.ads().bannerLayout("b");
  EXPECT_EQ(r.x, 0);
  EXPECT_EQ(r.y, 0);
  EXPECT_EQ(r.w, 1080);
  EXPECT_EQ(r.h, 150);
  std::string error;
  // Switching the fill off reaches a banner that has already loaded: it reports LoadFailed on the
  // next frame without being asked again.
  ASSERT_TRUE(net.services->adsCommand({"banner", "off"}, error));
  net.engine.frame();
  EXPECT_EQ(net.seen.back(), "LoadFailed");
}

TEST(LocalAnalytics, DependencyCheckCompletesOnAWorkerThreadAtTheNextFrame) {
  Net net("");
  auto& a = net.services->analytics();
  std::atomic<bool> done{false};
  // A plain variable is enough here: the worker writes it before setting the atomic flag, and the
  // test reads it only after seeing that flag set.
  std::thread::id completedOn;
  a.checkAndFixDependencies([&](engine::DependencyStatus s) {
    completedOn = std::this_thread::get_id();
    EXPECT_EQ(s, engine::DependencyStatus::Available);
    done = true;
  });
  EXPECT_FALSE(done.load()) << "not within the call";
  net.engine.frame();
  // Checked straight after the frame with no waiting, so frame() may return only once the worker
  // has finished the completion.
  ASSERT_TRUE(done.load());
  EXPECT_NE(completedOn, std::this_thread::get_id());
  EXPECT_TRUE(a.hasDefaultApp());
}

TEST(LocalAnalytics, ReportsGoToTheFilesAndATornLastLineIsSkipped) {
  TempDir dir;
  {
    // The inner scope ends this run, so the files are read back only after its services are gone.
    Net net("", dir.path());
    auto& a = net.services->analytics();
    a.setUserId("u-1");
    a.logEvent("spend", "Type", int64_t{1});
    a.logEvent("video_ad", {{"CurLevel", int64_t{3}}, {"Place", int64_t{-99}}});
    a.setUserProperty("Coin", "0");
    net.services->attribution().trackEvent("af_rewarded_total", {{"af_adrev_ad_type", "rewared_video"}});
    // The reports keep events, user properties and the user id apart, while analytics.jsonl holds
    // them all in call order, one to a line.
    const auto r = net.services->reports();
    EXPECT_EQ(
        r["analytics"].dump(),
        R"([{"event":"spend","params":{"Type":1}},{"event":"video_ad","params":{"CurLevel":3,"Place":-99}}])");
    EXPECT_EQ(r["user_properties"].dump(), R"({"Coin":"0"})");
    EXPECT_EQ(r["user_id"], "u-1");
    EXPECT_EQ(r["attribution"].dump(),
              R"([{"event":"af_rewarded_total","values":{"af_adrev_ad_type":"rewared_video"}}])");
  }
  { std::ofstream(dir.path() / "analytics.jsonl", std::ios::app) << R"({"event":"earn_su)"; }
  const auto lines = engine::ReportFile::read(dir.path() / "analytics.jsonl");
  // The user id, two events and one property make four; the torn fifth line is dropped without
  // spoiling those before it.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].dump(), R"({"user_id":"u-1"})");
  EXPECT_EQ(lines[3].dump(), R"({"user_property":"Coin","value":"0"})");
  EXPECT_EQ(engine::ReportFile::read(dir.path() / "attribution.jsonl").size(), 1u);

  // The next run's reports start on a line of their own after the torn one.
  {
    Net net("", dir.path());
    net.services->analytics().logEvent("spend", "Type", int64_t{2});
  }
  const auto after = engine::ReportFile::read(dir.path() / "analytics.jsonl");
  // Still only one line is lost. Had the new report been joined to the torn text, both would be
  // unreadable and the count would stay at four.
  ASSERT_EQ(after.size(), 5u);
  EXPECT_EQ(after[4].dump(), R"({"event":"spend","params":{"Type":2}})");
}

// On a full disk (here the file size limit lets a write through only part-way) a report is left out whole:
// the file never holds half a line with the next report glued to it.
TEST(LocalAnalytics, AFullDiskNeverTearsAReportLine) {
  TempDir dir;
  const auto file = dir.path() / "analytics.jsonl";
  engine::ReportFile reports(file);
  reports.append({{"event", "first"}});
  // Passing the file size limit raises SIGXFSZ, which by default ends the process. Once it is
  // ignored, the write fails with an error instead, much as on a full disk.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit normal{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &normal), 0);
  rlimit nearlyFull = normal;
  // The first line takes 18 bytes, so the limit is 28: ten bytes of the next report fit and the
  // rest don't. Only the soft limit is lowered, which lets the test raise it again.
  nearlyFull.rlim_cur = std::filesystem::file_size(file) + 10;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &nearlyFull), 0);
  reports.append({{"event", "lost"}, {"params", {{"pad", std::string(100, 'x')}}}});
  // The limit holds for the whole process, so it is put back before anything else is written.
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &normal), 0);
  reports.append({{"event", "after"}});

  std::ifstream in(file);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "{\"event\":\"first\"}\n{\"event\":\"after\"}\n");
}

TEST(DeviceIdentity, IsARandomUuidMadeOnceAndKeptInTheDataFolder) {
  TempDir dir;
  std::string first;
  {
    Net net("", dir.path());
    first = net.services->deviceId();
  }
  EXPECT_TRUE(engine::StoredDeviceIdentity::isUuid(first)) << first;
  // Eight digits, a hyphen, four digits and another hyphen come first, so index 14 is the first
  // digit of the third group, where a UUID carries its version.
  EXPECT_EQ(first[14], '4') << "version 4";
  {
    engine::EngineOptions o;
    o.seed = 99;  // another generator: the kept identifier still wins
    engine::Engine e(o);
    std::string error;
    auto s = engine::LocalServices::install(e, {dir.path(), ""}, error);
    EXPECT_EQ(s->deviceId(), first);
  }
  // A kept file that doesn't hold a UUID is not used: the next start makes a new identifier
  // instead of handing out the bad text.
  std::ofstream(dir.path() / "device_id", std::ios::trunc) << "not-a-uuid\n";
  engine::EngineOptions o;
  o.seed = 7;
  engine::Engine e(o);
  std::string error;
  auto s = engine::LocalServices::install(e, {dir.path(), ""}, error);
  EXPECT_NE(s->deviceId(), first);
  EXPECT_TRUE(engine::StoredDeviceIdentity::isUuid(s->deviceId()));
}

// The data folder is the player's: a link put in place of one of the game's files there (to another of the
// player's files) must never be written through. The device identifier would have emptied what it led to.
TEST(DataFolderFiles, ALinkInPlaceOfAFileOfTheGameIsNotWrittenThrough) {
  // Each name gets a fresh pair of folders, so one link is tried at a time while the other files
  // are ordinary ones.
  for (const char* name : {"device_id", "analytics.jsonl", "attribution.jsonl", "error.log"}) {
    TempDir dir, elsewhere;
    const auto precious = elsewhere.path() / "letter.txt";
    std::ofstream(precious) << "Dear Mia,\n";
    std::filesystem::create_symlink(precious, dir.path() / name);
    {
      // The run must still work with the link in place: every kind of file is written to, and the
      // identifier is still a proper UUID.
      Net net("", dir.path());
      net.engine.log().openFile((dir.path() / "error.log").string());
      net.services->analytics().logEvent("spend", "Type", int64_t{1});
      net.services->attribution().trackEvent("af_rewarded_total", {{"af_adrev_ad_type", "rewared_video"}});
      net.engine.log().write("ERROR: a line for the log");
      EXPECT_TRUE(engine::StoredDeviceIdentity::isUuid(net.services->deviceId()));
    }
    std::ifstream in(precious);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "Dear Mia,\n") << name;
    // Only the identifier's link has to be replaced by a real file; for the other three names it
    // is enough that the target is unchanged.
    if (std::string(name) == "device_id") {
      // Replaced by the game's own file, so that the identifier is kept from now on.
      EXPECT_FALSE(std::filesystem::is_symlink(dir.path() / name));
      EXPECT_FALSE(std::filesystem::exists(dir.path() / "device_id.part"));
    }
  }
}

}  // namespace
