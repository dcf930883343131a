// The platform seam: the headless and window backends, pointer input and screenshots.

#include "app/Bridges.h"
#include "engine/core/Core.h"

namespace quarn_app {

namespace {

class MissingPlatform final : public Platform {
 public:
  bool pump() override { return true; }
  double frameSeconds() override { return engine::Clock::kFixedStep; }
  bool click(engine::Object&, std::string& error) override {
    error = "pointer input, which this build lacks";
    return false;
  }
  bool screenshot(const std::string&, std::string& error) override {
    error = "a renderer, which this build lacks";
    return false;
  }
  void observeClicks(std::function<void(const ObservedClick&)>) override {}
};

}  // namespace

std::unique_ptr<Platform> installPlatform(engine::Engine&, const PlatformSetup&, std::string&) {
  return std::make_unique<MissingPlatform>();
}

}  // namespace quarn_app
