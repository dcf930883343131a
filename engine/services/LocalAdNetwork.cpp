/*
 * Plays an ad network inside the process: units load after a set latency, are filled or refused
 * according to the settings, and can then be shown, rewarded, closed or failed. Requests change
 * the unit table and the single showing slot directly, while outcomes go through notify(), which
 * queues them so that handlers run outside the call that caused them. loadAd() reports failure
 * until the task queued by initialize() has run. With auto-watch on, the ticker pays the reward
 * when the video's time is up; command() can steer the same state by words.
 */
#include "engine/services/LocalAdNetwork.h"

#include <charconv>
#include <cstdio>
#include <sstream>

#include "engine/core/Random.h"
#include "engine/render/Screen.h"
#include "engine/services/AdOverlay.h"
#include "engine/services/MainThreadQueue.h"

namespace engine {

namespace {

constexpr int kErrorNoFill = 204;
constexpr int kErrorNotReady = -24;
constexpr int kErrorDisplay = -23;

// The whole text has to be a number: "0.5" passes, while "0.5s" stops strtod early and fails.
// `out` may be written even on failure.
bool parseNumber(const std::string& text, double& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return end == text.c_str() + text.size();
}

bool parseSwitch(const std::string& text, bool& out) {
  if (text == "1" || text == "on" || text == "true") return out = true, true;
  if (text == "0" || text == "off" || text == "false") return out = false, true;
  return false;
}

}  // namespace

const char* adFormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial:
      return "interstitial";
    case AdFormat::Rewarded:
      return "rewarded";
    case AdFormat::Banner:
      return "banner";
  }
  return "?";
}

const char* adNoticeName(AdNoticeKind kind) {
  switch (kind) {
    case AdNoticeKind::Initialized:
      return "Initialized";
    case AdNoticeKind::Loaded:
      return "Loaded";
    case AdNoticeKind::LoadFailed:
      return "LoadFailed";
    case AdNoticeKind::DisplayFailed:
      return "DisplayFailed";
    case AdNoticeKind::Displayed:
      return "Displayed";
    case AdNoticeKind::Clicked:
      return "Clicked";
    case AdNoticeKind::Hidden:
      return "Hidden";
    case AdNoticeKind::RewardReceived:
      return "RewardReceived";
  }
  return "?";
}

// Applies comma-separated key=value items to `out` in order, so settings not named keep their
// values and the last of a repeated key wins. It stops at the first bad item, by which time `out`
// may be partly changed.
bool LocalAdSettings::parse(const std::string& text, LocalAdSettings& out, std::string& error) {
  std::stringstream in(text);
  std::string item;
  while (std::getline(in, item, ',')) {
    if (item.empty()) continue;
    const auto eq = item.find('=');
    // Without '=' the key is the whole item and the value is empty, which both parsers refuse, so
    // a bare "ready" is an error.
    const std::string key = item.substr(0, eq);
    const std::string value = eq == std::string::npos ? "" : item.substr(eq + 1);
    double number = 0;
    bool ok = true;
    if (key == "ready") {
      ok = parseSwitch(value, out.ready);
    } else if (key == "fail_show") {
      ok = parseSwitch(value, out.failShow);
    } else if (key == "banner") {
      ok = parseSwitch(value, out.banner);
    } else if (key == "internet") {
      ok = parseSwitch(value, out.internet);
    } else if (key == "fill") {
      ok = parseNumber(value, number) && number >= 0 && number <= 1;
      out.fill = number;
    } else if (key == "latency") {
      ok = parseNumber(value, number) && number >= 0;
      out.latency = number;
    } else if (key == "video") {
      ok = parseNumber(value, number) && number >= 0;
      out.videoSeconds = number;
    } else if (key == "reward") {
      // Whole amounts only: 2.5 casts to 2, no longer compares equal and is refused.
      ok = parseNumber(value, number) && number >= 0 && number == static_cast<int>(number);
      out.rewardAmount = static_cast<int>(number);
    } else {
      error = "unknown ad setting '" + key +
              "' (known: ready, fill, latency, fail_show, banner, video, reward, internet)";
      return false;
    }
    if (!ok) {
      error = "bad value for ad setting '" + key + "': '" + value + "'";
      return false;
    }
  }
  return true;
}

// Advances the window countdown each frame.
class LocalAdNetwork::Ticker final : public FrameSystem {
 public:
  explicit Ticker(LocalAdNetwork& n) : n_(n) {}
  void runPhase(Phase phase) override {
    if (phase == Phase::Input) n_.step();
  }

 private:
  LocalAdNetwork& n_;
};

LocalAdNetwork::LocalAdNetwork(Engine& engine, MainThreadQueue& queue, LocalAdSettings settings)
    : engine_(engine), queue_(queue), settings_(settings), ticker_(std::make_unique<Ticker>(*this)) {
  engine_.addSystem(Phase::Input, ticker_.get());
}

LocalAdNetwork::~LocalAdNetwork() {
  // The engine was given a bare pointer to the ticker, so it has to be taken out before ticker_
  // frees it.
  engine_.removeSystem(ticker_.get());
}

void LocalAdNetwork::note(std::string what) {
  history_.push_back(Record{engine_.clock().realTime(), std::move(what)});
}

// The history gets its entry now, while handlers run when the queue does. They are looked up at
// that moment, so one added after the notice was posted can still receive it.
void LocalAdNetwork::notify(AdNotice notice) {
  note(std::string("notice ") + adNoticeName(notice.kind) + " " + adFormatName(notice.format) + " " +
       notice.unitId);
  queue_.post([this, notice = std::move(notice)] {
    // Initialized belongs to no format and is filed under -1, with the same key in addHandler().
    // Without this a handler added for Banner would miss it, since the notice carries the default
    // format, Rewarded.
    const auto key = notice.kind == AdNoticeKind::Initialized
                         ? std::make_pair(-1, static_cast<int>(notice.kind))
                         : std::make_pair(static_cast<int>(notice.format), static_cast<int>(notice.kind));
    auto it = handlers_.find(key);
    if (it == handlers_.end()) return;
    const auto handlers = it->second;  // a handler may add handlers
    for (const auto& h : handlers) h(notice);
  });
}

void LocalAdNetwork::addHandler(AdFormat format, AdNoticeKind kind, AdNoticeHandler handler) {
  const auto key = kind == AdNoticeKind::Initialized
                       ? std::make_pair(-1, static_cast<int>(kind))
                       : std::make_pair(static_cast<int>(format), static_cast<int>(kind));
  handlers_[key].push_back(std::move(handler));
}

void LocalAdNetwork::setSdkKey(const std::string& key) {
  sdkKey_ = key;
}

// Gives the first four characters and the length, so a key of 20 characters ends in "... (20
// characters)".
std::string LocalAdNetwork::maskedSdkKey() const {
  if (sdkKey_.empty()) return "";
  return sdkKey_.substr(0, 4) + "... (" + std::to_string(sdkKey_.size()) + " characters)";
}

// Repeated calls do nothing while start-up is pending or done. A call refused for lack of a key
// leaves both flags clear, so it can be made again once the key is set.
void LocalAdNetwork::initialize() {
  if (initialized_ || initializing_) return;
  if (sdkKey_.empty()) {
    engine_.log().write("Ad network: initialise refused, no account key was given");
    return;
  }
  initializing_ = true;
  note("initialize");
  queue_.post([this] {
    // Set before notify(), so a handler of Initialized can load ads straight away.
    initialized_ = true;
    initializing_ = false;
    notify(AdNotice{AdNoticeKind::Initialized});
  });
}

void LocalAdNetwork::loadAd(AdFormat format, const std::string& unitId) {
  Unit& u = units_[unitId];
  // The unit takes the format of its latest load request; isAdReady() and showAd() turn down any
  // other format.
  u.format = format;
  note(std::string("load ") + adFormatName(format) + " " + unitId);
  if (!initialized_) {
    notify(AdNotice{AdNoticeKind::LoadFailed, format, unitId, {-1, "not initialised"}});
    return;
  }
  // A request made during a load, or with an ad already in hand, gets no notice of its own.
  if (u.loading || u.ready) return;
  u.loading = true;
  ++u.loads;
  queue_.postAfter(settings_.latency, [this, unitId] { finishLoad(unitId); });
}

void LocalAdNetwork::finishLoad(std::string unitId) {
  Unit& u = units_[unitId];
  // setReady(true) may have filled the unit while this task was waiting. It clears `loading`, so
  // the late task does not report a second result.
  if (!u.loading) return;
  u.loading = false;
  const bool banner = u.format == AdFormat::Banner;
  // Banners follow only their own switch. For other formats a fill of 1 skips the random draw,
  // 0.25 fills about a quarter of the loads, and 0 fills none, as no draw from 0 up is below it.
  const bool filled =
      banner ? settings_.banner
             : settings_.ready && (settings_.fill >= 1 ||
                                   engine_.random().range(0.0f, 1.0f) < static_cast<float>(settings_.fill));
  if (filled) {
    u.ready = true;
    notify(AdNotice{AdNoticeKind::Loaded, u.format, unitId});
  } else {
    notify(AdNotice{AdNoticeKind::LoadFailed, u.format, unitId, {kErrorNoFill, "No fill"}});
  }
}

bool LocalAdNetwork::isAdReady(AdFormat format, const std::string& unitId) const {
  auto it = units_.find(unitId);
  return it != units_.end() && it->second.format == format && it->second.ready;
}

void LocalAdNetwork::showAd(AdFormat format, const std::string& unitId) {
  Unit& u = units_[unitId];
  note(std::string("show ") + adFormatName(format) + " " + unitId);
  // One ad covers the screen at a time, so a second show fails even if its unit is ready, and that
  // unit keeps its ad.
  if (showing_.active || !u.ready || u.format != format) {
    notify(AdNotice{AdNoticeKind::DisplayFailed, format, unitId, {kErrorNotReady, "Ad not ready"}});
    return;
  }
  u.ready = false;  // a loaded ad is shown once
  ++u.shows;
  // The ad is already used up here, so after this failure the unit needs a new load.
  if (settings_.failShow) {
    notify(AdNotice{AdNoticeKind::DisplayFailed, format, unitId, {kErrorDisplay, "Ad failed to display"}});
    return;
  }
  // Filled in before the overlay is built, because the overlay's first step removes it when no ad
  // is active.
  showing_ = Showing{true, format, unitId, engine_.clock().realTime(), false};
  if (autoWatch_) AdOverlay::show(engine_, *this);  // the player watches it in the window
  notify(AdNotice{AdNoticeKind::Displayed, format, unitId});
}

// Runs on the real-time clock: a 30 second video started at 100 has 17.5 left at 112.5 and 0 from
// 130 on. It is also 0 when no ad is showing or the reward is already paid.
double LocalAdNetwork::secondsLeft() const {
  if (!showing_.active || showing_.rewarded) return 0;
  const double left = settings_.videoSeconds - (engine_.clock().realTime() - showing_.startedAt);
  return left > 0 ? left : 0;
}

// Pays the reward but leaves the ad up until it is closed. reward() sets `rewarded`, which keeps
// later frames from paying again.
void LocalAdNetwork::step() {
  if (!autoWatch_ || !showing_.active || showing_.rewarded) return;
  if (showing_.format == AdFormat::Rewarded && secondsLeft() <= 0) {
    std::string ignored;
    reward(ignored);
  }
}

// Shared by step() and the "reward" command. The time left is not checked here, so the command can
// pay before the countdown ends.
bool LocalAdNetwork::reward(std::string& error) {
  if (!showing_.active || showing_.format != AdFormat::Rewarded) {
    error = "no rewarded video is being shown";
    return false;
  }
  if (showing_.rewarded) {
    error = "the video being shown has already paid its reward";
    return false;
  }
  showing_.rewarded = true;
  notify(AdNotice{
      AdNoticeKind::RewardReceived, showing_.format, showing_.unitId, {}, {"coins", settings_.rewardAmount}});
  return true;
}

void LocalAdNetwork::closeShowing() {
  if (!showing_.active) return;
  // Copied first, because the reset clears the format and unit the notice needs. An overlay finds
  // the slot inactive on its next step and removes itself.
  const Showing s = showing_;
  showing_ = Showing{};
  notify(AdNotice{AdNoticeKind::Hidden, s.format, s.unitId});
}

bool LocalAdNetwork::close(std::string& error) {
  if (!showing_.active) {
    error = "no ad is being shown";
    return false;
  }
  closeShowing();
  return true;
}

// Ends an ad that is already up, so its handlers get DisplayFailed after Displayed, and no Hidden.
bool LocalAdNetwork::fail(std::string& error) {
  if (!showing_.active) {
    error = "no ad is being shown";
    return false;
  }
  const Showing s = showing_;
  showing_ = Showing{};
  notify(AdNotice{AdNoticeKind::DisplayFailed, s.format, s.unitId, {kErrorDisplay, "Ad failed to display"}});
  return true;
}

// Switching on fills the known full-screen units at once, without the latency. Switching off drops
// loaded ads without a notice, and loads still pending end as "No fill" because finishLoad() reads
// the setting when it runs.
void LocalAdNetwork::setReady(bool on) {
  settings_.ready = on;
  note(on ? "ready on" : "ready off");
  for (auto& [id, u] : units_) {
    if (u.format == AdFormat::Banner) continue;
    if (on && !u.ready && initialized_) {
      // The unit was asked for and is not filled: fill it now, as a pending retry would.
      u.loading = false;
      u.ready = true;
      notify(AdNotice{AdNoticeKind::Loaded, u.format, id});
    } else if (!on) {
      u.ready = false;  // a loaded ad that has expired
    }
  }
}

void LocalAdNetwork::setBannerFill(bool on) {
  settings_.banner = on;
  // Before a banner exists only the setting changes, and its first load will read it. Afterwards
  // the current banner changes state and reports it without any latency.
  if (!bannerCreated_) return;
  Unit& u = units_[bannerUnit_];
  u.ready = on;
  notify(on ? AdNotice{AdNoticeKind::Loaded, AdFormat::Banner, bannerUnit_}
            : AdNotice{AdNoticeKind::LoadFailed, AdFormat::Banner, bannerUnit_, {kErrorNoFill, "No fill"}});
}

bool LocalAdNetwork::command(const std::vector<std::string>& words, std::string& error) {
  const std::string verb = words.empty() ? "" : words[0];
  bool on = false;
  // A word parseSwitch() does not know, as in "ready maybe", falls through to the usage error at
  // the end.
  if ((verb == "ready" || verb == "banner") && words.size() == 2 && parseSwitch(words[1], on)) {
    if (verb == "ready")
      setReady(on);
    else
      setBannerFill(on);
    return true;
  }
  if (words.size() == 1 && verb == "reward") return reward(error);
  if (words.size() == 1 && verb == "close") return close(error);
  if (words.size() == 1 && verb == "fail") return fail(error);
  error = "ads: expected 'ready on|off', 'reward', 'close', 'fail', 'banner on|off' or 'internet on|off'";
  return false;
}

// ---- banner ----

void LocalAdNetwork::createBanner(const std::string& unitId, BannerPosition) {
  // Only one banner is tracked: creating one for another unit makes showBanner(), hideBanner() and
  // bannerLayout() ignore the earlier unit.
  bannerUnit_ = unitId;
  bannerCreated_ = true;
  Unit& u = units_[unitId];
  u.format = AdFormat::Banner;
  note("create banner " + unitId);
  if (!initialized_) {
    // Banners start loading by themselves once the network is up.
    addHandler(AdFormat::Banner, AdNoticeKind::Initialized, [this, unitId](const AdNotice&) {
      Unit& b = units_[unitId];
      b.loading = true;
      ++b.loads;
      queue_.postAfter(settings_.latency, [this, unitId] { finishLoad(unitId); });
    });
    return;
  }
  u.loading = true;
  ++u.loads;
  queue_.postAfter(settings_.latency, [this, unitId] { finishLoad(unitId); });
}

void LocalAdNetwork::setBannerBackgroundColor(const std::string&, Color color) {
  bannerColor_ = color;
}

void LocalAdNetwork::showBanner(const std::string& unitId) {
  if (unitId == bannerUnit_ && bannerCreated_) bannerVisible_ = true;
}

void LocalAdNetwork::hideBanner(const std::string& unitId) {
  if (unitId == bannerUnit_) bannerVisible_ = false;
}

// Depends on creation alone, so a hidden or unfilled banner still reports its rectangle.
Rect LocalAdNetwork::bannerLayout(const std::string& unitId) const {
  if (!bannerCreated_ || unitId != bannerUnit_) return {};
  // A phone banner: the screen's width, 50 points tall at a density of one point per 1/360 of the width,
  // along the bottom edge.
  const Screen& screen = screenOf(engine_);
  const float w = static_cast<float>(screen.width());
  // On a screen 1080 pixels wide this gives 50 * 1080 / 360 = 150 pixels of height.
  return Rect{0, 0, w, 50.0f * w / 360.0f};
}

}  // namespace engine
