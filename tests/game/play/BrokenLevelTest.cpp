// A level template broken in a way the content checker reports is survived in play: Play opens the
// coming-soon popup instead of the level, the log names the fault's file and JSON path as the checker does,
// the saved progress stays as it was, and closing the popup leads home, from where the player goes on.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/reflect/JsonText.h"
#include "game/core/GameManager.h"
#include "game/core/SectionSettings.h"
#include "game/play/GamePlayController.h"
#include "game/play/LevelManager.h"
#include "game/ui/CommingSoonPopup.h"
#include "game/ui/Menu.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

namespace fs = std::filesystem;
using namespace Kaveli::Quarn;
using nlohmann::json;

json readLevel(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return engine::parseJsonText(s.str(), true);
}

struct Break {
  const char* what;
  std::function<void(json&)> edit;  // of the shipped level 2
  const char* logged;               // a part of the error line: the file and JSON path of the fault
};

// Level 2 (index 1): stage 0 is children[4], its intro children[4].children[0] ending in the step "Idle"
// (children[7]); its items are a fail (the bare hand) and a pass (the oven mitt).
const json::json_pointer kStage0("/children/4/components/0/fields");
const json::json_pointer kIdle("/children/4/children/0/children/7/components/0/fields");

TEST(BrokenLevel, IsNotPlayedAndLeadsHomeWithTheProgressKept) {
  const std::vector<Break> breaks = {
      {"a clip that never ends", [](json& j) { j[kIdle].erase("CallBackEvent"); },
       "LevelNormal/Level2.json: children[4].children[0]"},
      {"stage ids not from 0", [](json& j) { j[kStage0]["id"] = 3; },
       "LevelNormal/Level2.json: children[4].components[0].fields.id"},
      {"a pass leading to the wrong stage",
       [](json& j) { j["/children/4/children/1/components/0/fields/nextStage"_json_pointer] = "Stage0"; },
       "LevelNormal/Level2.json: children[4].children[1].components[0].fields.nextStage"},
      {"a next stage that is no object",
       [](json& j) { j["/children/4/children/1/components/0/fields/nextStage"_json_pointer] = "Stage7"; },
       "LevelNormal/Level2.json: children[4].children[1].components[0].fields.nextStage"},
      {"an item without a clip", [](json& j) { j[kStage0]["lstChooseItem"][0].erase("clipControl"); },
       "LevelNormal/Level2.json: children[4].components[0].fields.lstChooseItem[0]"},
      {"a stage no item passes", [](json& j) { j[kStage0]["lstChooseItem"][1]["clipControl"] = "./Fail"; },
       "LevelNormal/Level2.json: children[4].components[0].fields.lstChooseItem"},
      {"an animation the skeleton lacks", [](json& j) { j[kIdle]["nameAnim"] = "moonwalk"; },
       "LevelNormal/Level2.json: children[4].children[0].children[7].components[0].fields.nameAnim"},
      {"a skeleton starting on an animation it lacks",
       [](json& j) {
         j["/children/1/children/0/children/0/components/0/fields/animationName"_json_pointer] = "sleep";
       },
       "LevelNormal/Level2.json: children[1].children[0].children[0].components[0].fields.animationName"},
      {"an introduction the game lacks",
       [](json& j) {
         j["/components/0/fields/isHaveIntroduction"_json_pointer] = true;
         j["/components/0/fields/idIntro"_json_pointer] = 99;
       },
       "LevelNormal/Level2.json: components[0].fields.idIntro"},
      {"a stage count that does not match",
       [](json& j) { j["/components/0/fields/countStageShowInLevel"_json_pointer] = 3; },
       "LevelNormal/Level2.json: components[0].fields.countStageShowInLevel"},
  };

  quarn_test::TempDir content{"broken-level"}, data{"broken-level-data"};
  fs::copy(quarn_test::shippedContent(), content.path(), fs::copy_options::recursive);
  const fs::path file = content.path() / "LevelNormal" / "Level2.json";
  const json shipped = readLevel(file);
  quarn_test::GameRun run(content.str(), data.path());
  const std::string progress = R"({"LastProcessing":1,"Current":1,"LastWin":0,"Count":40})";
  run.store().setText(SectionSettings::KEY_DATA_LEVEL_NORMAL, progress);
  ASSERT_NE(run.bootReturningPlayer(), nullptr);
  auto seconds = [&](double s) { run.seconds(s); };
  seconds(1);
  Menu& menu = *Menu::instance;
  GamePlayController& play = *GamePlayController::instance;

  for (const Break& b : breaks) {
    SCOPED_TRACE(b.what);
    json broken = shipped;
    b.edit(broken);
    std::ofstream(file, std::ios::trunc) << broken.dump(1);
    run.engine().resources().forgetTemplates();
    const size_t logged = run.log().size();

    menu.OnPlayButtonClick();
    seconds(1);
    ASSERT_TRUE(menu.commingSoonPopup->IsOpening());
    EXPECT_FALSE(play.HasLevelOnScreen());
    bool named = false;
    for (size_t i = logged; i < run.log().size(); ++i)
      named |= run.log()[i].find(b.logged) != std::string::npos;
    EXPECT_TRUE(named) << "the log names the fault's file and JSON path; it says:\n"
                       << (run.log().size() > logged ? run.log().back() : "nothing");
    EXPECT_EQ(run.store().getText(SectionSettings::KEY_DATA_LEVEL_NORMAL), progress);

    // Closing the popup leads home; from there the player plays on (level 1 again).
    menu.commingSoonPopup->OnClose();
    seconds(1.5);
    EXPECT_TRUE(menu.UIMenu->activeSelf());
    EXPECT_EQ(GameManager::instance->currentState, GameState::UI);
    play.SelectLevel(&LevelManager::instance->Levels()[0]);
    seconds(0.5);
    EXPECT_TRUE(play.HasLevelOnScreen());
    menu.ReturnHome(true);
    GameManager::instance->levelDataNormal.Current = 1;  // where the player was, as a new start puts it
    seconds(1.5);
  }
  // Mended, the level plays.
  std::ofstream(file, std::ios::trunc) << shipped.dump(1);
  run.engine().resources().forgetTemplates();
  menu.OnPlayButtonClick();
  seconds(0.5);
  EXPECT_TRUE(play.HasLevelOnScreen());
  EXPECT_FALSE(menu.commingSoonPopup->IsOpening());
}

}  // namespace
