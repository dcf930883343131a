#pragma once
// Installs our own outside-service clients on an engine: the main-thread queue, the simulated ad network, the
// analytics and attribution clients, the device identity and the internet-reachability answer, each as an
// engine service. The app does this
// once at start-up; the engine owns them, and what the app gets back (a view, valid while the engine lives)
// drives the ad network (automation) and shows this run's reports (the runner's dump).

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/services/Analytics.h"
#include "engine/services/LocalAdNetwork.h"
#include "engine/services/LocalAnalytics.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/services/Reachability.h"

namespace engine {

struct LocalServicesOptions {
  std::filesystem::path
      dataDir;             // analytics.jsonl, attribution.jsonl and device_id go here; empty: memory only
  std::string adSettings;  // LocalAdSettings text, e.g. "ready=0,latency=2"
  DependencyStatus analyticsStatus = DependencyStatus::Available;
};

class LocalServices {
 public:
  // Null with a reason when the ad settings text is not understood.
  static std::unique_ptr<LocalServices> install(Engine& engine, const LocalServicesOptions& options,
                                                std::string& error);

  // The words after "ads" of an automation command: the ad network's, or "internet on|off".
  bool adsCommand(const std::vector<std::string>& words, std::string& error);

  // This run's reports: {"analytics":[...], "user_properties":{...}, "user_id":"...", "attribution":[...]}.
  nlohmann::json reports() const;
  // The ad network's state for the dump: units, showing video, banner, the masked key.
  nlohmann::json adState() const;

  LocalAdNetwork& ads() { return *ads_; }
  LocalReachability& reachability() { return *reachability_; }
  LocalAnalyticsClient& analytics() { return *analytics_; }
  LocalAttributionClient& attribution() { return *attribution_; }
  MainThreadQueue& queue() { return *queue_; }
  const std::string& deviceId() const { return device_->uniqueIdentifier(); }

 private:
  LocalServices() = default;
  Engine* engine_ = nullptr;
  // Owned by the engine (its services); this is only a view, valid while the engine lives.
  MainThreadQueue* queue_ = nullptr;
  LocalAdNetwork* ads_ = nullptr;
  LocalAnalyticsClient* analytics_ = nullptr;
  LocalAttributionClient* attribution_ = nullptr;
  StoredDeviceIdentity* device_ = nullptr;
  LocalReachability* reachability_ = nullptr;
};

}  // namespace engine
