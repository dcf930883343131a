#pragma once
// Analytics and ads as core reaches them. The game manager starts both and the saved records report user
// properties, yet both services live above core: each installs its side here when the game's types are
// registered (registerGameComponents), so core includes neither folder. Until then nothing is started,
// reports are dropped and analytics reads as not ready.

namespace engine {
class Engine;
}

namespace Kaveli::Quarn {

class AnalyticsHooks {
 public:
  virtual ~AnalyticsHooks() = default;
  // Binds the engine's clients and starts the dependency check (the game manager, at its creation).
  virtual void Start(engine::Engine& engine, bool production) = 0;
  virtual bool IsReady() const = 0;
  virtual void SetReady(bool ready) = 0;
  // User properties.
  virtual void SetUpCointBalance(int coin) = 0;
  virtual void SetUpFailCount(int count) = 0;
  virtual void SetUpPlayingTime(float time) = 0;

  static void Install(AnalyticsHooks* hooks);
  static AnalyticsHooks* Installed();  // null until installed
};

class AdsHooks {
 public:
  virtual ~AdsHooks() = default;
  // Binds the engine's ad client and initialises the ad manager (the game manager, at its creation).
  virtual void Start(engine::Engine& engine, bool production) = 0;

  static void Install(AdsHooks* hooks);
  static AdsHooks* Installed();  // null until installed
};

}  // namespace Kaveli::Quarn
