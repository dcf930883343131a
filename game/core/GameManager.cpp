/*
 * Runs the player's session around four saved records: user, normal levels, room and premium.
 * onCreate keeps one manager alive across scenes, starts analytics and ads, then loads each record
 * through ReadRecord. A record that is absent or unusable is replaced by a fresh one, and the room
 * and premium records are also fitted to their catalogues before being written back. From then on
 * the Handle methods change userData in memory and store it at once, while onStep collects frame
 * time and passes it on at the configured interval.
 */
#include "game/core/GameManager.h"

#include <nlohmann/json.hpp>

#include "engine/store/KeyValueStore.h"
#include "engine/store/RecordJson.h"
#include "game/core/EarnedCoinsView.h"
#include "game/core/Events.h"
#include "game/core/GameConfig.h"
#include "game/core/InterfaceScale.h"
#include "game/core/Reconcile.h"
#include "game/core/SectionSettings.h"
#include "game/core/ServiceHooks.h"
#include "game/core/Utils.h"

namespace Kaveli::Quarn {

// PremiumLevel::SetActive and the premium look-ups reach the manager through this handle and test
// it first, so without a manager they save nothing or return defaults.
engine::Handle<GameManager> GameManager::instance;

namespace {

// The text under `key`, whichever way it was stored.
std::string storedText(const std::string& key) {
  // An integer stored under the key is turned into text too, so that it can be judged and backed
  // up like any other value: 5 becomes "5", which hasRecordShape then rejects as a number. No
  // store gives an empty text, which fails as "not JSON".
  auto* store = SectionSettings::Store();
  if (!store) return {};
  if (auto t = store->getText(key)) return *t;
  if (auto i = store->getInt(key)) return std::to_string(*i);
  return {};
}

// A saved text has the record's shape when it is an object that names at least one of the record's fields.
template <class T>
bool hasRecordShape(const std::string& text, std::string& error) {
  // The last argument turns parse exceptions off, so bad text comes back as a discarded value,
  // which has to be tested before anything else is asked of it.
  const auto j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded()) {
    error = "not JSON";
    return false;
  }
  if (!j.is_object()) {
    error = std::string("expected an object, got ") + j.type_name();
    return false;
  }
  // One known member is enough, so a record saved with fewer fields still passes; "{}" does not.
  for (const auto& f : engine::typeInfoOf<T>().fields)
    if (j.contains(f.name)) return true;
  error = "none of the record's members";
  return false;
}

}  // namespace

// The two catalogues must be set by the time onCreate runs, because the saved records are fitted
// to them only there.
void GameManager::describe(engine::TypeBuilder<GameManager>& t) {
  t.field("IsTestApp", &GameManager::IsTestApp);
  t.field("IsShowPremium", &GameManager::IsShowPremium);
  t.field("roomDataConfig", &GameManager::roomDataConfig);
  t.field("premiumData", &GameManager::premiumData);
  t.field("ListIntroConfig", &GameManager::ListIntroConfig);
  t.runtime("currentState", &GameManager::currentState);
  t.runtime("userData", &GameManager::userData);
  t.runtime("levelDataNormal", &GameManager::levelDataNormal);
  t.runtime("room", &GameManager::room);
  t.runtime("premium", &GameManager::premium);
  t.runtime("isFailRestartLevel", &GameManager::isFailRestartLevel);
  t.runtime("timer", &GameManager::timer);
  t.runtime("mainCameraOthorSize", &GameManager::mainCameraOthorSize);
  t.op("HandleUserFailCountChange", &GameManager::HandleUserFailCountChange);
  t.op("HandleUserPlayingTimeChange", &GameManager::HandleUserPlayingTimeChange);
  t.op("SaveData", &GameManager::SaveData);
  t.op("SaveDataLevelNormal", &GameManager::SaveDataLevelNormal);
  t.op("SaveRoom", &GameManager::SaveRoom);
  t.op("SavePremium", &GameManager::SavePremium);
  t.op("RequestInAppReview", &GameManager::RequestInAppReview);
  t.op("DebugAddCoins", &GameManager::DebugAddCoins);
}

void GameManager::onCreate() {
  engine().clock().setTargetFrameRate(60);

  // A second manager, for example from a scene loaded again, removes itself here. It must return
  // before the loading below, which would give it its own copies of the records and write them to
  // the same keys.
  if (instance && instance.get() != this) {
    object().destroy();
    return;
  }
  instance = this;
  object().markSurviveSceneChange();

  currentState = GameState::UI;

  // Current() falls back to the defaults when no configuration is loaded, and their runningMode is
  // Production, so such a run starts both services in production mode.
  const bool production = GameConfigManager::Current().runningMode == RunningMode::Production;
  if (auto* analytics = AnalyticsHooks::Installed()) analytics->Start(engine(), production);
  if (auto* ads = AdsHooks::Installed()) ads->Start(engine(), production);

  LoadUserData();
  LoadLevelData();
  LoadRoom();
  LoadPremium();

  // The scale is read once, here; one registered after this point does not change the stored
  // camera size.
  const float ppu = InterfaceScale::Current();
  mainCameraOthorSize = Utils::CalculateOrthographicSize(Utils::GetCurrentScreenAspect(engine()), ppu);

  reviewClient =
      engine::Handle<engine::InAppReviewClient>(object().getComponent<engine::InAppReviewClient>());
}

void GameManager::onStep() {
  timer += engine().clock().deltaTime();
  // The whole accumulated time is handed over, not the nominal interval: with an interval of 30
  // and a frame that ends at 30.01, the record gains 30.01 seconds.
  if (timer >= static_cast<float>(GameConfigManager::Current().intervalLogPlayingTime)) {
    // The timer restarts whatever the save does: an interval is added once, never again at every frame.
    const float played = timer;
    timer = 0;
    HandleUserPlayingTimeChange(played);
  }
}

template <class T>
bool GameManager::ReadRecord(const char* key, T& record) {
  if (!SectionSettings::HasKey(key)) return false;
  const std::string text = storedText(key);
  std::string error;
  // The shape test comes first, so the reader only sees text that names at least one field.
  // Whatever a failed read leaves in `record` does not matter, as the four loaders assign a fresh
  // value after false.
  if (hasRecordShape<T>(text, error) && engine::fromRecordJson(text, record, &error)) return true;
  const std::string backup = std::string(key) + ".damaged";
  // The copy has to be made before returning, because the caller then saves a fresh record over
  // the original key.
  SectionSettings::SetText(backup, text);
  engine().log().write("ERROR: Saved record '" + std::string(key) + "' is damaged (" + error +
                       "); kept under '" + backup + "' and started afresh");
  return false;
}

void GameManager::LoadUserData() {
  if (ReadRecord(SectionSettings::KEY_DATA, userData)) return;
  userData = UserData{};
  // The starting coins are set directly, not through HandleUserCoinChanged, so a new player's
  // purse triggers no coin animation or event.
  userData.Coin = GameConfigManager::Current().coinFirst;
  SaveData();
}

void GameManager::LoadLevelData() {
  // A record that reads well is kept as it is, including its Count: a saved 40 stays 40 here even
  // if the configuration now says 50.
  if (ReadRecord(SectionSettings::KEY_DATA_LEVEL_NORMAL, levelDataNormal)) return;
  levelDataNormal = LevelData{};
  levelDataNormal.Count = GameConfigManager::Current().LevelNormalCount;
  SaveDataLevelNormal();
}

void GameManager::LoadRoom() {
  // Static, so that the reference below has an empty list to bind to when the catalogue is absent.
  static const std::vector<RoomObjectConfig> none;
  if (!roomDataConfig) engine().log().write("ERROR: GameManager has no room catalogue");
  const auto& catalogue = roomDataConfig ? roomDataConfig->roomObjectConfigs : none;
  if (ReadRecord(SectionSettings::KEY_ROOM_DATA, room)) {
    // Without a catalogue there is nothing to reconcile with; keep what was saved rather than emptying it.
    if (roomDataConfig) Reconcile::ReconcileRoom(room, catalogue);
  } else {
    // Without a catalogue this makes an empty room. A later start with one finds fewer slots than
    // it lists and appends them.
    room = Reconcile::NewRoom(catalogue);
  }
  SaveRoom();
}

void GameManager::LoadPremium() {
  static const std::vector<PremiumDataConfig> none;
  if (!premiumData) engine().log().write("ERROR: GameManager has no premium catalogue");
  const auto& catalogue = premiumData ? premiumData->ListDataConfig : none;
  if (ReadRecord(SectionSettings::KEY_PREMIUM_DATA, premium)) {
    // This call also brings the story indices into range, so without a catalogue they stay exactly
    // as saved.
    if (premiumData) Reconcile::ReconcilePremium(premium, catalogue);
  } else {
    premium = Reconcile::NewPremium(catalogue);
  }
  SavePremium();
}

void GameManager::HandleUserCoinChanged(CoinChangeType type, int32_t change) {
  if (type == CoinChangeType::Earning) {
    // The coins fly to the counter and each landing icon dispatches its share of UserCoinChangedEvent; the
    // saved balance changes at once.
    if (auto* view = EarnedCoinsView::Current()) view->ShowEarnedCoins(change);
    userData.UpdateMoney(change);
  } else {
    // Debug changes come this way too. The balance is updated before the event, so listeners
    // already read the new one. It stops at 0 while the event carries the full request: 30 coins
    // and a change of -50 leave 0 and dispatch -50.
    userData.UpdateMoney(change);
    Signals::Get<UserCoinChangedEvent>().Dispatch(change);
  }
  // Saved before the decor choices are told, so they react to a balance that has already been
  // handed to the store.
  SaveData();
  Signals::Get<OnCheckCoinInItemDecorEvent>().Dispatch();
}

void GameManager::HandleUserFailCountChange() {
  userData.UpdateFailCount();
  SaveData();
}

void GameManager::HandleUserPlayingTimeChange(float time) {
  // `time` is the seconds to add, not the new total.
  userData.UpdatePlayingTime(time);
  SaveData();
}

void GameManager::SaveData() {
  engine::toRecordJson(userData, saveText_);
  SectionSettings::Data(saveText_);
}
void GameManager::SaveDataLevelNormal() {
  SectionSettings::DataLevelNormal(engine::toRecordJson(levelDataNormal));
}
void GameManager::SaveRoom() {
  SectionSettings::RoomData(engine::toRecordJson(room));
}
void GameManager::SavePremium() {
  SectionSettings::PremiumData(engine::toRecordJson(premium));
}

void GameManager::RequestInAppReview() {
  if (auto* client = reviewClient.get())
    client->RequestReviewFlow();
  else
    engine().log().write("No in-app review client on the game manager's object");
}

bool GameManager::AnalyticsAppIsReady() const {
  // Without installed hooks the answer is false, and the setter below drops its value instead of
  // remembering it.
  auto* analytics = AnalyticsHooks::Installed();
  return analytics && analytics->IsReady();
}
void GameManager::SetAnalyticsAppIsReady(bool ready) {
  if (auto* analytics = AnalyticsHooks::Installed()) analytics->SetReady(ready);
}

void registerGameManagerComponents(engine::Registry& registry) {
  registry.add<GameManager>();
}

}  // namespace Kaveli::Quarn
