/*
 * Builds the local services, registers them with the engine and gives the automation runner its ad
 * commands and state dumps. install reads the settings, creates the queue before the clients that
 * refer to it, and then registers each service. The LocalServices object keeps plain pointers to
 * what it created and owns none of it, so it relies on the engine's shared pointers to keep the
 * services alive. The commands and dumps work through those pointers.
 */
#include "engine/services/LocalServices.h"

#include <random>

#include "engine/core/Random.h"
#include "engine/services/Review.h"

namespace engine {

std::unique_ptr<LocalServices> LocalServices::install(Engine& engine, const LocalServicesOptions& options,
                                                      std::string& error) {
  LocalAdSettings adSettings;
  // Checked before anything is created or registered, so bad settings leave the engine untouched
  // and the reason in `error`.
  if (!LocalAdSettings::parse(options.adSettings, adSettings, error)) return nullptr;

  std::unique_ptr<LocalServices> s(new LocalServices());
  s->engine_ = &engine;
  const bool files = !options.dataDir.empty();
  if (files) {
    std::error_code ec;
    // The error is not reported here: without the folder, opening the report files fails and the
    // reports stay in memory.
    std::filesystem::create_directories(options.dataDir, ec);
  }
  auto queue = std::make_shared<MainThreadQueue>(engine);
  auto ads = std::make_shared<LocalAdNetwork>(engine, *queue, adSettings);
  ads->setAutoWatch(!engine.headless());
  auto analytics = std::make_shared<LocalAnalyticsClient>(
      *queue, files ? options.dataDir / "analytics.jsonl" : std::filesystem::path(), options.analyticsStatus);
  auto attribution = std::make_shared<LocalAttributionClient>(files ? options.dataDir / "attribution.jsonl"
                                                                    : std::filesystem::path());
  // A headless run takes the identifier from the run's seeded generator, so replays match; a played game uses
  // the system's entropy. Either way it is made once and then kept in the data folder.
  std::function<uint64_t()> random;
  if (engine.headless()) {
    // A generator of its own, seeded from the run's seed: making the identifier must not move the game's
    // random sequence, or a first run and a later one with the same seed would play differently.
    auto ids = std::make_shared<Random>(engine.random().seed() ^ 0x5155415246ull);
    random = [ids] { return (static_cast<uint64_t>(ids->next()) << 32) | ids->next(); };
  } else {
    // std::function needs a callable that can be copied and std::random_device cannot be, so the
    // lambda shares it by pointer.
    auto entropy = std::make_shared<std::random_device>();
    random = [entropy] { return (static_cast<uint64_t>((*entropy)()) << 32) | (*entropy)(); };
  }
  auto device = std::make_shared<StoredDeviceIdentity>(options.dataDir, random);
  auto reachability = std::make_shared<LocalReachability>(adSettings.internet);

  s->queue_ = queue.get();
  s->ads_ = ads.get();
  s->analytics_ = analytics.get();
  s->attribution_ = attribution.get();
  s->device_ = device.get();
  s->reachability_ = reachability.get();
  engine.setService<MainThreadQueue>(queue);
  // One object under two types: code that knows only the interface and code that needs the local
  // extras see the same state.
  engine.setService<AdMediationClient>(ads);
  engine.setService<LocalAdNetwork>(ads);
  engine.setService<AnalyticsClient>(analytics);
  engine.setService<LocalAnalyticsClient>(analytics);
  engine.setService<AttributionClient>(attribution);
  engine.setService<LocalAttributionClient>(attribution);
  engine.setService<DeviceIdentity>(device);
  engine.setService<NetworkReachability>(reachability);
  engine.setService<ReviewService>(std::make_shared<LocalReviewService>(!engine.headless()));
  engine.setService<LinkService>(std::make_shared<LocalLinkService>(!engine.headless()));
  return s;
}

bool LocalServices::adsCommand(const std::vector<std::string>& words, std::string& error) {
  // Only "internet" is handled here, since reachability is held outside the ad network. Everything
  // else goes on to the network, even an empty command, and the network supplies the error.
  if (words.empty() || words[0] != "internet") return ads_->command(words, error);
  // Exactly two words are accepted: "internet" alone or "internet maybe" gives the error and
  // leaves reachability as it was.
  if (words.size() == 2 && (words[1] == "on" || words[1] == "off")) {
    reachability_->setReachable(words[1] == "on");
    return true;
  }
  error = "ads: expected 'internet on|off'";
  return false;
}

// Each call returns a copy taken under its client's lock, so the four parts are not one atomic
// snapshot.
nlohmann::json LocalServices::reports() const {
  return {{"analytics", analytics_->events()},
          {"user_properties", analytics_->userProperties()},
          {"user_id", analytics_->userId()},
          {"attribution", attribution_->events()}};
}

nlohmann::json LocalServices::adState() const {
  // Starts as an object so that a run without units shows {} and not null.
  nlohmann::json units = nlohmann::json::object();
  for (const auto& [id, u] : ads_->units())
    units[id] = {{"format", adFormatName(u.format)},
                 {"loading", u.loading},
                 {"ready", u.ready},
                 {"loads", u.loads},
                 {"shows", u.shows}};
  const auto& sh = ads_->showing();
  // Stays null while no ad is shown, which tells that state apart from a video with 0 seconds
  // left.
  nlohmann::json showing = nullptr;
  if (sh.active)
    showing = {{"unit", sh.unitId},
               {"format", adFormatName(sh.format)},
               {"rewarded", sh.rewarded},
               {"seconds_left", ads_->secondsLeft()}};
  // "ready" here is the setting for loads; whether a given ad is loaded stands under its unit. The
  // key goes out only in its masked form.
  return {{"initialized", ads_->isInitialized()},
          {"sdk_key", ads_->maskedSdkKey()},
          {"ready", ads_->settings().ready},
          {"units", units},
          {"showing", showing},
          {"banner_visible", ads_->bannerVisible()},
          {"internet", reachability_->internetReachable()}};
}

}  // namespace engine
