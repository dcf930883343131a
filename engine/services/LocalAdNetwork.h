#pragma once
// Our own ad network: a stand-in for the outside mediation client that simulates one. Loads take a
// configurable latency and are filled with a configurable probability; every notice is queued and delivered
// on the main thread.
//
// Settings text (the app's --ads option), comma-separated key=value pairs, all optional:
//   ready=1       loads are filled (0: every load fails with "no fill")        [automation: ads ready on|off]
//   fill=1        the chance in [0,1] that a load is filled while ready=1
//   latency=0.5   real seconds a load takes
//   fail_show=0   1: every show fails to display                              [automation: ads fail]
//   banner=1      the banner unit is filled                                   [automation: ads banner on|off]
//   video=5       seconds a rewarded video lasts before it pays (the window overlay's countdown)
//   reward=1      the amount a rewarded video pays, labelled "coins"
//   internet=1    the device reaches the internet (0: offline). Only the reachability answer follows it
//                 (engine/services/Reachability.h); the simulated network goes on    [automation: ads
//                 internet on|off]
// e.g. "ready=0,latency=2,fail_show=1".
//
// Showing a rewarded video: in the window an overlay covers the screen with a countdown and a close control;
// the reward is paid only when the countdown has run out. Headless, the automation runner drives it: ads
// reward (pays the video being shown), ads close (closes it), ads fail (it fails to display).

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/services/AdMediation.h"
#include "engine/services/AdOverlay.h"

namespace engine {

class MainThreadQueue;

struct LocalAdSettings {
  bool ready = true;
  double fill = 1;
  double latency = 0.5;
  bool failShow = false;
  bool banner = true;
  double videoSeconds = 5;
  int rewardAmount = 1;
  bool internet = true;

  // Parses the settings text; false with a reason for an unknown key or a bad value.
  static bool parse(const std::string& text, LocalAdSettings& out, std::string& error);
};

class LocalAdNetwork final : public AdMediationClient {
 public:
  LocalAdNetwork(Engine& engine, MainThreadQueue& queue, LocalAdSettings settings = {});
  ~LocalAdNetwork() override;

  // ---- the client ----
  void setSdkKey(const std::string& key) override;
  void initialize() override;
  bool isInitialized() const override { return initialized_; }
  void loadAd(AdFormat format, const std::string& unitId) override;
  bool isAdReady(AdFormat format, const std::string& unitId) const override;
  void showAd(AdFormat format, const std::string& unitId) override;
  void createBanner(const std::string& unitId, BannerPosition position) override;
  void setBannerBackgroundColor(const std::string& unitId, Color color) override;
  void showBanner(const std::string& unitId) override;
  void hideBanner(const std::string& unitId) override;
  Rect bannerLayout(const std::string& unitId) const override;
  void addHandler(AdFormat format, AdNoticeKind kind, AdNoticeHandler handler) override;

  // ---- automation (the words after "ads") ----
  // "ready on|off", "reward", "close", "fail", "banner on|off"; false with a reason when it cannot be done
  // now. ("internet on|off" is the local services', which hold the reachability answer.)
  bool command(const std::vector<std::string>& words, std::string& error);
  void setReady(bool on);
  bool reward(std::string& error);
  bool close(std::string& error);
  bool fail(std::string& error);
  void setBannerFill(bool on);

  // ---- what a player sees of a shown video (the window overlay reads this) ----
  struct Showing {
    bool active = false;
    AdFormat format = AdFormat::Rewarded;
    std::string unitId;
    double startedAt = 0;   // real time
    bool rewarded = false;  // the reward was paid
  };
  const Showing& showing() const { return showing_; }
  // Real seconds left before the video pays; 0 once it may be closed with its reward.
  double secondsLeft() const;
  // Window play: the countdown runs on its own and pays when it ends (headless: only `reward` pays).
  void setAutoWatch(bool on) { autoWatch_ = on; }
  // The font and close picture of the window overlay (the game's own).
  void setOverlayLook(AdOverlayLook look) { overlayLook_ = std::move(look); }
  const AdOverlayLook& overlayLook() const { return overlayLook_; }
  // The player's close control.
  void closeShowing();

  // ---- state, for the runner's dump and for tests ----
  struct Unit {
    AdFormat format = AdFormat::Rewarded;
    bool loading = false;
    bool ready = false;
    int loads = 0;  // load requests taken
    int shows = 0;
  };
  struct Record {
    double realTime;
    std::string what;  // "load rewarded UNIT", "notice LoadFailed rewarded UNIT", ...
  };
  const std::map<std::string, Unit>& units() const { return units_; }
  const std::vector<Record>& history() const { return history_; }
  const LocalAdSettings& settings() const { return settings_; }
  bool hasSdkKey() const { return !sdkKey_.empty(); }
  // The key as it may be shown: its first four characters and its length, never the whole key.
  std::string maskedSdkKey() const;
  bool bannerVisible() const { return bannerVisible_; }
  Color bannerColor() const { return bannerColor_; }

 private:
  class Ticker;
  void notify(AdNotice notice);
  void note(std::string what);
  void finishLoad(std::string unitId);
  void step();  // every frame: the window countdown

  Engine& engine_;
  MainThreadQueue& queue_;
  LocalAdSettings settings_;
  std::string sdkKey_;
  bool initialized_ = false;
  bool initializing_ = false;
  bool autoWatch_ = false;
  AdOverlayLook overlayLook_;
  std::map<std::string, Unit> units_;
  std::map<std::pair<int, int>, std::vector<AdNoticeHandler>> handlers_;
  Showing showing_;
  std::string bannerUnit_;
  bool bannerCreated_ = false;
  bool bannerVisible_ = false;
  Color bannerColor_;
  std::vector<Record> history_;
  std::unique_ptr<Ticker> ticker_;
};

const char* adFormatName(AdFormat format);
const char* adNoticeName(AdNoticeKind kind);

}  // namespace engine
