// The outside-services seam: the simulated ad network and the analytics and attribution clients.

#include "app/Bridges.h"
#include "engine/core/Core.h"

namespace quarn_app {

namespace {

class MissingServices final : public Services {
 public:
  bool adsCommand(const std::vector<std::string>&, std::string& error) override {
    error = "a simulated ad network, which this build lacks";
    return false;
  }
  ServiceReports reports() const override { return {}; }
};

}  // namespace

std::unique_ptr<Services> installServices(engine::Engine&, const std::string&, std::string&) {
  return std::make_unique<MissingServices>();
}

}  // namespace quarn_app
