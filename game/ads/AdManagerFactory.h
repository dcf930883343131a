#pragma once
// Hands out the game's single ad manager. All game code reaches the ad manager only through GetAdManager().
//
// Start-up, in the game manager (through AdsHooks, game/core/ServiceHooks.h, which InstallCoreHooks() sets up
// when the game's types are registered):
//   AdManagerFactory::UseEngine(&engine());   // the ad client, main-thread queue, log and settings
//   AdManagerFactory::GetAdManager().Init(production);

#include "game/ads/AAdManager.h"

namespace engine {
class Engine;
}

namespace Kaveli::Ads {

class AdManagerFactory {
 public:
  AdManagerFactory() = delete;

  // The single ad manager, a MaxAdManager made on the first call; the same instance on every later call.
  static AAdManager& GetAdManager();

  // The engine whose services the ad manager uses from its next Init on (null: none; ads are then
  // unavailable).
  static void UseEngine(engine::Engine* engine);
  static engine::Engine* Engine();

  // Lets core start the ad manager (game/core/ServiceHooks.h).
  static void InstallCoreHooks();
};

}  // namespace Kaveli::Ads
