#pragma once
// The game manager: owns the saved records in memory for the whole run, loads or creates them at start-up and
// reconciles the room and premium records with the catalogues, and is the one place where coins, the fail
// count and the playing time change. Reached through the static `instance`.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/services/Review.h"
#include "game/core/Catalogues.h"
#include "game/core/SavedRecords.h"

namespace Kaveli::Quarn {

// Which kind of view is on screen.
enum class GameState { UI = 0, GamePlay = 1, GamePlayPremium = 2 };

// Why the coins changed.
enum class CoinChangeType { Earning = 0, Spending = 1, Debug = 2 };

class GameManager : public engine::Component {
  QUARN_COMPONENT(GameManager)
 public:
  static engine::Handle<GameManager> instance;

  bool IsTestApp = false;      // test build: skip videos and payments, no banner
  bool IsShowPremium = false;  // show the premium-story buttons
  GameState currentState = GameState::UI;
  UserData userData;
  LevelData levelDataNormal;
  engine::Handle<RoomData> roomDataConfig;
  Room room;
  engine::Handle<PremiumData> premiumData;
  Premium premium;
  std::vector<IntroductionConfig> ListIntroConfig;
  bool isFailRestartLevel = false;  // the running level was restarted from the fail popup

  static void describe(engine::TypeBuilder<GameManager>& t);

  void onCreate() override;
  void onStep() override;

  // Changes the coins by `change` (a spend is negative), saves, and tells the decor choices.
  void HandleUserCoinChanged(CoinChangeType type, int32_t change);
  void HandleUserFailCountChange();
  void HandleUserPlayingTimeChange(float time);
  void SaveData();
  void SaveDataLevelNormal();
  void SaveRoom();
  void SavePremium();
  float GetMainCameraOrthoSize() const { return mainCameraOthorSize; }
  // The 1-based number of the current normal level.
  int32_t GetLevelId() const { return levelDataNormal.Current + 1; }
  void RequestInAppReview();

  // The analytics-ready flag: analytics calls do nothing while it is false. Set once the analytics service's
  // dependency check succeeds (from a worker thread, hence kept by GameAnalytics as an atomic).
  bool AnalyticsAppIsReady() const;
  void SetAnalyticsAppIsReady(bool ready);

  // Debug coin changes by name, for the automation runner and designer buttons.
  void DebugAddCoins(int32_t change) { HandleUserCoinChanged(CoinChangeType::Debug, change); }

 private:
  std::string saveText_;  // the user record's JSON, kept between saves (the playing time saves every 30 s)
  void LoadUserData();
  void LoadLevelData();
  void LoadRoom();
  void LoadPremium();
  // Reads the record under `key` into `record`. False when the key is absent, or when its text is damaged:
  // the damaged text is then kept under "<key>.damaged" and the error log names the key.
  template <class T>
  bool ReadRecord(const char* key, T& record);

  float timer = 0;                                         // seconds since the last playing-time save
  engine::Handle<engine::InAppReviewClient> reviewClient;  // on this object, found at creation
  float mainCameraOthorSize = 0;
};

void registerGameManagerComponents(engine::Registry& registry);

}  // namespace Kaveli::Quarn
