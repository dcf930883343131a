// The outside-services seam: the simulated ad network and the analytics and attribution clients, all local.

#include "app/Bridges.h"
#include "engine/core/Core.h"
#include "engine/services/LocalServices.h"

namespace quarn_app {

namespace {

class LocalServicesView final : public Services {
 public:
  explicit LocalServicesView(std::unique_ptr<engine::LocalServices> s) : services_(std::move(s)) {}
  bool adsCommand(const std::vector<std::string>& words, std::string& error) override {
    return services_->adsCommand(words, error);
  }
  ServiceReports reports() const override {
    const nlohmann::json j = services_->reports();
    ServiceReports r;
    if (auto it = j.find("analytics"); it != j.end()) r.analytics = *it;
    if (auto it = j.find("user_properties"); it != j.end()) r.userProperties = *it;
    if (auto it = j.find("user_id"); it != j.end() && it->is_string()) r.userId = it->get<std::string>();
    if (auto it = j.find("attribution"); it != j.end()) r.attribution = *it;
    r.ads = services_->adState();
    return r;
  }

 private:
  std::unique_ptr<engine::LocalServices> services_;
};

}  // namespace

std::unique_ptr<Services> installServices(engine::Engine& engine, const std::string& dataDir,
                                          const std::string& adsSettings, std::string& error) {
  engine::LocalServicesOptions o;
  o.dataDir = dataDir;
  o.adSettings = adsSettings;
  auto services = engine::LocalServices::install(engine, o, error);
  if (!services) {
    error = "--ads " + adsSettings + ": " + error;
    return nullptr;
  }
  // A video shown in the window speaks in the game's own type and closes with its close button.
  services->ads().setOverlayLook(engine::AdOverlayLook{"Quicksand", true, "UI/IconClose"});
  return std::make_unique<LocalServicesView>(std::move(services));
}

}  // namespace quarn_app
