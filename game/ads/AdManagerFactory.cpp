/*
 * Keeps one lazily made ad manager and the engine it is bound to in file-level state, and lets
 * core start both through a hook. The engine is stored apart from the manager, so it can be set
 * before or after the manager exists.
 */
#include "game/ads/AdManagerFactory.h"

#include <memory>

#include "game/ads/MaxAdManager.h"
#include "game/core/ServiceHooks.h"

namespace Kaveli::Ads {

namespace {
engine::Engine* boundEngine = nullptr;
std::unique_ptr<MaxAdManager> adManager;
}  // namespace

AAdManager& AdManagerFactory::GetAdManager() {
  if (!adManager) adManager = std::make_unique<MaxAdManager>(boundEngine);
  return *adManager;
}

void AdManagerFactory::UseEngine(engine::Engine* engine) {
  boundEngine = engine;
  if (adManager) adManager->UseEngine(engine);
}

engine::Engine* AdManagerFactory::Engine() {
  return boundEngine;
}

namespace {
class CoreAds final : public Quarn::AdsHooks {
 public:
  void Start(engine::Engine& engine, bool production) override {
    AdManagerFactory::UseEngine(&engine);
    AdManagerFactory::GetAdManager().Init(production);
  }
};
}  // namespace

void AdManagerFactory::InstallCoreHooks() {
  // Static, because Install receives its address and the object has to outlive this call.
  static CoreAds hooks;
  Quarn::AdsHooks::Install(&hooks);
}

}  // namespace Kaveli::Ads
