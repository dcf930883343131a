/*
 * Boots the real main scene over a save database and checks how the game manager creates, repairs,
 * reconciles and saves its records, and what it signals on the way. A test that needs two starts
 * of the game opens two runs on one data folder in separate blocks, so the first engine is gone
 * before the second reads what it saved. Changes to catalogues, stored texts or services come
 * before boot, because the manager acts on them while it starts. Most checks then compare the
 * stored text with the catalogue, the config or the manager's state in memory.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <csignal>

#include <string>
#include <vector>

#include "engine/services/LocalServices.h"
#include "engine/store/RecordJson.h"
#include "game/core/Events.h"
#include "game/core/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/core/SectionSettings.h"
#include "game/core/Utils.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

using namespace Kaveli::Quarn;
using quarn_test::GameRun;

// Uses only non-fatal checks, since a fatal one can't return from a function with a result. A
// missing key marks the test as failed and yields a default record, so the caller's own
// comparisons still run.
template <class T>
T readRecord(GameRun& run, const char* key) {
  T record;
  auto text = run.store().getText(key);
  EXPECT_TRUE(text) << key;
  if (text) {
    EXPECT_TRUE(engine::fromRecordJson(*text, record)) << *text;
  }
  return record;
}

// The folder is new for each test and outlives the runs, which are locals of the test body.
class GameManagerTest : public ::testing::Test {
 protected:
  quarn_test::TempDir data;
};

TEST_F(GameManagerTest, FirstRunWritesTheFourRecordsAndTheNextRunReconcilesThem) {
  // Copies, because the catalogues they come from belong to the first run's engine and the second
  // block still compares against them.
  std::vector<RoomObjectConfig> shippedRoom;
  std::vector<PremiumDataConfig> shippedPremium;
  {
    GameRun run(quarn_test::shippedContent(), data.path());
    ASSERT_NE(run.boot(), nullptr);
    GameManager* gm = GameManager::instance.get();
    ASSERT_NE(gm, nullptr);
    const GameConfig& config = GameConfigManager::Instance()->GameConfig();
    shippedRoom = gm->roomDataConfig->roomObjectConfigs;
    shippedPremium = gm->premiumData->ListDataConfig;
    // Two stories are needed because the later steps index the second one.
    ASSERT_GE(shippedRoom.size(), 2u);
    ASSERT_GE(shippedPremium.size(), 2u);

    // The whole text is compared, so renaming or reordering a member of the saved record fails
    // here, which matters to saves that already exist.
    EXPECT_EQ(run.store().getText("Data"),
              "{\"Coin\":" + std::to_string(config.coinFirst) + ",\"FailCount\":0,\"playingTime\":0}");
    EXPECT_EQ(run.store().getText("DataLevelNormal"),
              "{\"LastProcessing\":0,\"Current\":0,\"LastWin\":0,\"Count\":" +
                  std::to_string(config.LevelNormalCount) + "}");
    const Room room = readRecord<Room>(run, "RoomData");
    ASSERT_EQ(room.roomObjects.size(), shippedRoom.size());
    for (size_t i = 0; i < shippedRoom.size(); ++i) {
      const RoomObject& s = room.roomObjects[i];
      EXPECT_EQ(s.IdObj, shippedRoom[i].IdObj);
      EXPECT_EQ(s.IdValue, 0);
      ASSERT_EQ(s.ListValue.size(), shippedRoom[i].roomValueConfigs.size());
      for (size_t k = 0; k < s.ListValue.size(); ++k) {
        const auto& choice = shippedRoom[i].roomValueConfigs[k];
        EXPECT_EQ(s.ListValue[k].idValue, choice.IdValue);
        EXPECT_EQ(s.ListValue[k].typePriceRoom, choice.typePriceRoom);
        // On a first run only the free choices are owned; anything with another price type starts
        // inactive.
        EXPECT_EQ(s.ListValue[k].isActive, choice.typePriceRoom == TypePriceRoom::Default);
      }
    }
    const Premium premium = readRecord<Premium>(run, "PremiumData");
    ASSERT_EQ(premium.ListPremium.size(), shippedPremium.size());
    for (size_t i = 0; i < shippedPremium.size(); ++i) {
      EXPECT_EQ(premium.ListPremium[i].id, shippedPremium[i].id);
      // The expected list holds one default level for each level id in the catalogue, so three ids
      // mean three untouched levels.
      EXPECT_EQ(premium.ListPremium[i].ListLevel,
                std::vector<PremiumLevel>(shippedPremium[i].ListIdLevel.size()));
    }
    EXPECT_EQ(gm->userData.Coin, config.coinFirst);
    EXPECT_EQ(gm->currentState, GameState::UI);
    EXPECT_FLOAT_EQ(gm->GetMainCameraOrthoSize(), Utils::CalculateOrthographicSize(0.56f, 100));
    EXPECT_TRUE(gm->object().survivesSceneChange());

    // Play that a later start has to respect: a bought choice, and progress in the second story.
    gm->room.SetActiveValue(shippedRoom[0].IdObj, shippedRoom[0].roomValueConfigs.back().IdValue);
    gm->room.SetIdValueForObj(shippedRoom[0].IdObj, shippedRoom[0].roomValueConfigs.back().IdValue);
    gm->SaveRoom();
    PremiumObj& second = gm->premium.ListPremium[1];
    // The last index is chosen so that shortening the story leaves it out of range: with ten
    // levels it is 9, which no longer fits a list of two.
    second.CurrentIndex = second.LastWinIndex = static_cast<int>(second.ListLevel.size()) - 1;
    gm->SavePremium();
  }
  {
    // An update of the game: one more decor slot, the first story two levels longer, the second cut to two.
    GameRun run(quarn_test::shippedContent(), data.path());
    // The catalogues are edited on the scene's prototype and must be changed before boot, which
    // compares them with the saved records.
    RoomObjectConfig added;
    added.IdObj = 77;
    added.roomValueConfigs.resize(2);
    added.roomValueConfigs[0].IdValue = 0;
    added.roomValueConfigs[0].typePriceRoom = TypePriceRoom::Default;
    // The price type of this choice is left at its default, which is the 2 in the record expected
    // below; the free choice is written as 0.
    added.roomValueConfigs[1].IdValue = 1;
    run.roomCatalogue().roomObjectConfigs.push_back(added);
    auto& stories = run.premiumCatalogue().ListDataConfig;
    stories[0].ListIdLevel.push_back(901);
    stories[0].ListIdLevel.push_back(902);
    stories[1].ListIdLevel.resize(2);
    ASSERT_NE(run.boot(), nullptr);

    const Room room = readRecord<Room>(run, "RoomData");
    ASSERT_EQ(room.roomObjects.size(), shippedRoom.size() + 1);
    // Adding a slot must not disturb the earlier ones: the bought choice is still both selected
    // and owned.
    EXPECT_EQ(room.roomObjects[0].IdValue, shippedRoom[0].roomValueConfigs.back().IdValue);
    EXPECT_TRUE(room.roomObjects[0].ListValue.back().isActive);
    // The new slot comes after the saved ones, with choice 0 selected and only its free choice
    // active.
    EXPECT_EQ(engine::toRecordJson(room.roomObjects.back()),
              R"({"IdObj":77,"IdValue":0,"ListValue":[{"idValue":0,"isActive":true,"typePriceRoom":0},)"
              R"({"idValue":1,"isActive":false,"typePriceRoom":2}]})");
    EXPECT_EQ(GameManager::instance->room, room);

    const Premium premium = readRecord<Premium>(run, "PremiumData");
    EXPECT_EQ(premium.ListPremium[0].ListLevel.size(), shippedPremium[0].ListIdLevel.size() + 2);
    EXPECT_FALSE(premium.ListPremium[0].ListLevel.back().isActive);
    EXPECT_EQ(premium.ListPremium[1].ListLevel.size(), 2u);
    EXPECT_EQ(premium.ListPremium[1].CurrentIndex, 1);  // clamped into the shorter list
    EXPECT_EQ(premium.ListPremium[1].LastWinIndex, 1);
  }
}

TEST_F(GameManagerTest, DamagedTextsAreKeptAsidAndTheRecordStartsAfresh) {
  {
    // The texts are stored before boot, so the manager meets them on its first read. Each is
    // damaged in a different way, and two of them are valid JSON objects that merely don't fit the
    // record.
    GameRun run(quarn_test::shippedContent(), data.path());
    run.store().setText("Data", "{\"Coin\":12,");                 // cut short
    run.store().setText("RoomData", "[1,2,3]");                   // not an object
    run.store().setText("PremiumData", "{\"ListPremium\":7}");    // a member of the wrong type
    run.store().setText("DataLevelNormal", "{\"unrelated\":1}");  // none of the record's members
    ASSERT_NE(run.boot(), nullptr);
    struct Case {
      const char* key;
      const char* damaged;
    } cases[] = {{"Data", "{\"Coin\":12,"},
                 {"RoomData", "[1,2,3]"},
                 {"PremiumData", "{\"ListPremium\":7}"},
                 {"DataLevelNormal", "{\"unrelated\":1}"}};
    for (const auto& c : cases) {
      SCOPED_TRACE(c.key);
      // The backup must equal the damaged text exactly, under the record's key with ".damaged"
      // added.
      EXPECT_EQ(run.store().getText(std::string(c.key) + ".damaged"), c.damaged);
      EXPECT_TRUE(run.logHas("'" + std::string(c.key) + "' is damaged")) << run.log().size();
    }
    const GameConfig& config = GameConfigManager::Instance()->GameConfig();
    EXPECT_EQ(GameManager::instance->userData.Coin, config.coinFirst);
    // The fresh record has to reach the store as well as memory, otherwise the next start would
    // find the damaged text again.
    EXPECT_EQ(readRecord<UserData>(run, "Data").Coin, config.coinFirst);
    EXPECT_EQ(readRecord<Room>(run, "RoomData").roomObjects.size(),
              GameManager::instance->roomDataConfig->roomObjectConfigs.size());
    EXPECT_EQ(readRecord<LevelData>(run, "DataLevelNormal").Count, config.LevelNormalCount);
  }
  {
    // The next start finds sound records and leaves the backups alone.
    GameRun run(quarn_test::shippedContent(), data.path());
    ASSERT_NE(run.boot(), nullptr);
    EXPECT_FALSE(run.logHas("is damaged"));
    EXPECT_EQ(run.store().getText("Data.damaged"), "{\"Coin\":12,");
  }
}

// The listeners are plain functions given as template arguments and can't capture anything, so the
// trace and the current run live at file level.
std::vector<std::string> g_events;
GameRun* g_run = nullptr;
void OnCoins(int32_t change) {
  // Reading the store inside the callback records what was saved at the moment of the event, which
  // reveals whether the save came before or after it.
  g_events.push_back("coins " + std::to_string(change) + " saved " +
                     std::to_string(readRecord<UserData>(*g_run, "Data").Coin));
}
void OnCheckDecor() {
  g_events.push_back("check saved " + std::to_string(readRecord<UserData>(*g_run, "Data").Coin));
}

TEST_F(GameManagerTest, CoinChangesSaveAndDispatchInOrder) {
  GameRun run(quarn_test::shippedContent(), data.path());
  ASSERT_NE(run.boot(), nullptr);
  GameManager& gm = *GameManager::instance;
  gm.userData.Coin = 150;
  gm.SaveData();
  g_run = &run;
  g_events.clear();
  Signals::Get<UserCoinChangedEvent>().AddListener<&OnCoins>();
  Signals::Get<OnCheckCoinInItemDecorEvent>().AddListener<&OnCheckDecor>();

  // Starting from 150, the spend signals -200 while 150 is still stored, then stores 0. Earning 50
  // sends no coin event and only the decor check sees 50. The debug change signals 25 with 50
  // stored, and the check then sees 75.
  gm.HandleUserCoinChanged(CoinChangeType::Spending, -200);
  gm.HandleUserCoinChanged(CoinChangeType::Earning, 50);
  gm.HandleUserCoinChanged(CoinChangeType::Debug, 25);

  // Both listeners dereference g_run, so they are removed before it is cleared and before the run
  // ends.
  Signals::Get<UserCoinChangedEvent>().RemoveListener<&OnCoins>();
  Signals::Get<OnCheckCoinInItemDecorEvent>().RemoveListener<&OnCheckDecor>();
  g_run = nullptr;
  // A spend below zero leaves 0; the event carries the change asked for and comes before the save. Earnings
  // change the balance at once but leave the counter to the flying coins.
  EXPECT_EQ(g_events, (std::vector<std::string>{"coins -200 saved 150", "check saved 0", "check saved 50",
                                                "coins 25 saved 50", "check saved 75"}));

  gm.HandleUserFailCountChange();
  EXPECT_EQ(readRecord<UserData>(run, "Data").FailCount, 1);
}

TEST_F(GameManagerTest, PlayingTimeIsSavedAboutEveryIntervalWithAllTheTimeAccumulated) {
  GameRun run(quarn_test::shippedContent(), data.path());
  ASSERT_NE(run.boot(), nullptr);
  const int interval = GameConfigManager::Instance()->GameConfig().intervalLogPlayingTime;
  ASSERT_GT(interval, 0);
  // A frame is a sixtieth of a second of game time, so an interval of 30 s would take 1800 frames.
  const int framesPerInterval = interval * 60;
  // Stops two frames short of the interval, where nothing may be saved yet; the three frames that
  // follow end one past it.
  run.engine().frames(framesPerInterval - 2);
  EXPECT_EQ(readRecord<UserData>(run, "Data").playingTime, 0.0f);
  run.engine().frames(3);
  const float first = readRecord<UserData>(run, "Data").playingTime;
  EXPECT_GE(first, static_cast<float>(interval));
  EXPECT_LT(first, interval + 0.05f);
  // With N frames to an interval, this reaches frame 2N - 4, just before the second save, and the
  // next eight reach 2N + 4, just after it.
  run.engine().frames(framesPerInterval - 5);
  EXPECT_EQ(readRecord<UserData>(run, "Data").playingTime, first);  // nothing in between
  run.engine().frames(8);
  const float second = readRecord<UserData>(run, "Data").playingTime;
  EXPECT_NEAR(second, 2.0f * interval, 0.05f);
  // The tolerance is little more than one frame, which lasts about 0.0167 s.
  EXPECT_NEAR(GameManager::instance->userData.playingTime, second, 0.02f);
}

// The disk fills up for a while (the file size limit stops every write, as a full disk does): the playing
// time in memory stays true, one line says saving failed and one that it works again, and the next save
// writes the true total.
TEST_F(GameManagerTest, AFullDiskLosesNoPlayingTimeAndLogsOnce) {
  GameRun run(quarn_test::shippedContent(), data.path());
  ASSERT_NE(run.boot(), nullptr);
  const int interval = GameConfigManager::Instance()->GameConfig().intervalLogPlayingTime;
  const int framesPerInterval = interval * 60;
  auto count = [&](const std::string& part) {
    return std::count_if(run.log().begin(), run.log().end(),
                         [&](const std::string& l) { return l.find(part) != std::string::npos; });
  };

  // A write beyond the file size limit raises this signal, which ends the process by default.
  // Ignored, it lets the write fail with an error that the store can report.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit normal{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &normal), 0);
  rlimit full = normal;
  // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise the
  // soft one again without privileges.
  full.rlim_cur = 0;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
  // The extra half second makes sure that the third interval is complete, so several saves fail
  // and yet only one error line may appear.
  run.engine().frames(3 * framesPerInterval + 30);
  // The limit applies to the whole process, so it is lifted before anything else needs to write a
  // file.
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &normal), 0);

  EXPECT_NEAR(GameManager::instance->userData.playingTime, 3.0f * interval, 0.1f);
  // The zero is the record written at boot, before the limit was set.
  EXPECT_EQ(readRecord<UserData>(run, "Data").playingTime, 0.0f) << "nothing could be written";
  EXPECT_EQ(count("ERROR: Saving '"), 1) << testing::PrintToString(run.log());
  EXPECT_EQ(count("Saving works again"), 0);

  // One more interval brings a save that succeeds. It must hold all four intervals, not just the
  // one since writing became possible.
  run.engine().frames(framesPerInterval);
  EXPECT_NEAR(readRecord<UserData>(run, "Data").playingTime, 4.0f * interval, 0.1f);
  EXPECT_EQ(count("Saving works again"), 1);
  EXPECT_EQ(count("ERROR: Saving '"), 1) << testing::PrintToString(run.log());
}

// Core reaches analytics, ads and the menu only through what they register; the real start-up wires them all.
TEST_F(GameManagerTest, AtCreationItStartsAnalyticsAndAdsAndSizesTheCameraFromTheMenu) {
  GameRun run(quarn_test::shippedContent(), data.path());
  std::string error;
  // Installed before boot so that the manager finds the analytics service when it is created.
  auto services = engine::LocalServices::install(run.engine(), {}, error);
  ASSERT_TRUE(services) << error;
  // The first test expects the camera size for 100 with the shipped scene, so 50 shows that the
  // value is really read from the menu's canvas and isn't a constant.
  run.prototype().find("Canvas")->getComponent<engine::ui::CanvasScaler>()->referencePixelsPerUnit = 50;
  ASSERT_NE(run.boot(), nullptr);
  run.engine().frame();  // the dependency check completes
  GameManager* gm = GameManager::instance.get();
  ASSERT_NE(gm, nullptr);
  EXPECT_TRUE(gm->AnalyticsAppIsReady());
  EXPECT_EQ(Kaveli::Ads::AdManagerFactory::Engine(), &run.engine());
  EXPECT_FLOAT_EQ(gm->GetMainCameraOrthoSize(), Utils::CalculateOrthographicSize(0.56f, 50));

  // The saved records report their user properties.
  gm->HandleUserCoinChanged(CoinChangeType::Spending, -1000000);
  auto properties = services->analytics().userProperties();
  // Checked first because indexing a JSON object with an absent key would add a null entry instead
  // of failing clearly.
  ASSERT_TRUE(properties.contains("Coin")) << properties.dump();
  EXPECT_EQ(properties["Coin"], "0");
}

TEST_F(GameManagerTest, ASecondGameManagerRemovesItself) {
  GameRun run(quarn_test::shippedContent(), data.path());
  ASSERT_NE(run.boot(), nullptr);
  GameManager* first = GameManager::instance.get();
  engine::Object* extra = run.engine().scene().createObject("Extra");
  // No frame runs between this and the checks, so the duplicate has to notice the existing
  // instance while it is being added. Its object is only marked for destruction at this point and
  // can still be inspected.
  extra->addComponent<GameManager>();
  EXPECT_EQ(GameManager::instance.get(), first);
  EXPECT_TRUE(extra->destroyRequested());
  // The duplicate must not gain the persistence across scenes that the first manager has.
  EXPECT_FALSE(extra->survivesSceneChange());
}

}  // namespace
