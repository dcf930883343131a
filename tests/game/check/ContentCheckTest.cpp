// The content checker against a small game of its own (tests/fixtures/check: one two-stage level, one premium
// level, the main scene's catalogues, portraits, calendar and sounds): sound as it is, and on copies with one
// broken wire each it names that fault by its file and JSON path.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Core.h"
#include "game/check/ContentCheck.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using namespace Kaveli::Quarn;

// Only read here: a test that breaks something works on its own copy, so the tests do not affect
// one another.
const fs::path kFixture = fs::path(QUARN_SOURCE_DIR) / "tests/fixtures/check";

// Gives an empty text for a file that can't be opened. A replacement in such a file then fails at
// the search for its text.
std::string readFile(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Builds a new engine on the given content folder for each call, so nothing loaded from another
// copy can hide a fault. The engine must be prepared before the check runs. It is gone when the
// caller reads the report, so the report has to stand on its own.
ContentCheckReport check(const fs::path& root) {
  engine::Engine engine(engine::EngineOptions{1, true, root.string()});
  PrepareCheckEngine(engine);
  return CheckContent(engine);
}

// Text for failure messages, one indented line per fault. No faults gives "(none)", so the message
// is not left blank.
std::string lines(const ContentFaults& faults) {
  std::string all;
  for (const ContentFault& f : faults) all += "  " + f.line() + "\n";
  return all.empty() ? "  (none)\n" : all;
}

// The base for the tests below: a fault already in the fixture could satisfy a row whose own
// change went unnoticed.
TEST(ContentCheck, TheFixtureIsSound) {
  const ContentCheckReport r = check(kFixture);
  EXPECT_TRUE(r.faults.empty()) << lines(r.faults);
  // Stops the test before the indexing below if a level is lacking. The normal level comes first,
  // then the premium one.
  ASSERT_EQ(r.levels.size(), 2u);
  EXPECT_EQ(r.levels[0].path, "LevelNormal/Level1");
  EXPECT_TRUE(r.levels[1].premium);
}

// How a row changes its copy: Replace edits text inside a file, Copy adds a file under a new name,
// and Remove deletes one.
enum class Op { Replace, Copy, Remove };

// One row of the table: a single change to the content and the fault it must lead to. Fields the
// operation does not use are null or 0 and are not read.
struct Breakage {
  // Also becomes the test's name once punctuation is dropped and spaces are underscores, so two
  // rows must still differ after that.
  const char* what;
  Op op;
  // Relative to the content folder. For Replace the file must be there already; for Copy it must
  // not, as copying onto an existing file throws.
  const char* file;      // the file changed (Copy: the new file)
  // For Replace this is matched against the raw text, not the parsed JSON, so spacing and field
  // order count. Reformatting the fixture means updating these rows.
  const char* from;      // Replace: the text replaced (its `nth` appearance); Copy: the file copied
  // An empty text deletes what was matched. Rows that delete a field include its comma, so that
  // the file still parses and the checker gets as far as the fault meant.
  const char* to;        // Replace: what it becomes
  // Both stages hold much the same text, so this picks the stage. In the row that empties
  // eventStartClip, 1 means the second match, which belongs to Stage1, and the expected path
  // therefore goes through children[3].
  int nth;               // Replace: which appearance, from 0
  // Only the start is compared, so a row can leave off a tail it doesn't want to pin, such as what
  // follows "invalid JSON".
  const char* expected;  // the start of the fault's line
};

// Paths from the content folder, in the form that also opens the fault lines. The expected texts
// write them out in full, so renaming a file means changing both.
constexpr const char* L1 = "LevelNormal/Level1.json";
constexpr const char* P1 = "LevelPremium/Level1.json";
constexpr const char* MAIN = "Scenes/Main.json";
constexpr const char* CONFIG = "0GameConfig/GameConfig.json";

// Indices in the expected paths count from 0 in file order. In the normal level, children[2] is
// Stage0 and children[3] is Stage1; inside a stage, 0 is Intro, 1 is Pass and 2 is Fail. So
// children[2].children[1] is the Pass clip of Stage0, where a wrong nextStage is reported. Adding
// or moving an object in the fixture shifts these numbers.
const Breakage kBreakages[] = {
    // How the level's stages follow one another.
    {"a progress mark too many", Op::Replace, L1, R"("countStageShowInLevel": 2)",
     R"("countStageShowInLevel": 3)", 0,
     "LevelNormal/Level1.json: components[0].fields.countStageShowInLevel: is 3, but the level has 2 stages"},
    {"a stage id out of play order", Op::Replace, L1, R"("id": 1,)", R"("id": 2,)", 0,
     "LevelNormal/Level1.json: children[2].children[1].components[0].fields.nextStage: leads from stage 0 to "
     "stage 2"},
    {"the level starts at its second stage", Op::Replace, L1, R"("target": "Stage0")",
     R"("target": "Stage1")", 0,
     "LevelNormal/Level1.json: children[3].components[0].fields.id: the first stage (the one "
     "eventStartCallStage "
     "starts) has id 1"},
    {"a pass before the last stage that ends the level", Op::Replace, L1,
     R"("nextStage": {"path": "Stage1", "component": "StageControler"}, )", "", 0,
     "LevelNormal/Level1.json: children[2].children[1].components[0].fields.nextStage: empty, so this pass "
     "ends the "
     "level at stage 0"},
    {"a fail that leads on", Op::Replace, L1, R"("clipType": "Fail", )",
     R"("clipType": "Fail", "nextStage": {"path": "Stage1", "component": "StageControler"}, )", 0,
     "LevelNormal/Level1.json: children[2].children[2].components[0].fields.nextStage: only a pass leads on"},
    // What a stage starts and offers.
    {"a stage that starts nothing", Op::Replace, L1,
     R"("eventStartClip": [{"target": "./Intro", "component": "ClipController", "op": "OnPlayClip"}])",
     R"("eventStartClip": [])", 1,
     "LevelNormal/Level1.json: children[3].components[0].fields.eventStartClip: is empty: the stage never "
     "starts"},
    {"a stage that starts with a pass", Op::Replace, L1, R"("clipType": "Intro")", R"("clipType": "Pass")", 1,
     "LevelNormal/Level1.json: children[3].children[0].components[0].fields.clipType: the clip the stage "
     "starts with "
     "is a Pass clip, not its Intro"},
    {"an item playing another stage's clip", Op::Replace, L1, R"({"clipControl": "./Fail")",
     R"({"clipControl": "Stage1/Fail")", 0,
     "LevelNormal/Level1.json: children[2].components[0].fields.lstChooseItem[1].clipControl: 'Stage1/Fail' "
     "is a "
     "clip of another stage"},
    {"a stage without a passing item", Op::Replace, L1, R"("clipType": "Pass")", R"("clipType": "Fail")", 1,
     "LevelNormal/Level1.json: children[3].components[0].fields.lstChooseItem: no item passes"},
    {"an item without a picture", Op::Replace, L1, R"("spriteItem": "Pictures/Dot")", R"("spriteItem": "")",
     0, "LevelNormal/Level1.json: children[2].components[0].fields.lstChooseItem[0].spriteItem: no picture"},
    // Chains of steps that never reach their clip's end.
    {"a step that calls nothing", Op::Replace, L1,
     R"("nameAnim": "wave", "CallBackEvent": [{"target": "../Step", "component": "ActionController", "op": "OnAction"}])",
     R"("nameAnim": "wave", "CallBackEvent": [])", 0,
     "LevelNormal/Level1.json: children[2].children[0].children[0].components[0].fields.CallBackEvent: the "
     "chain of "
     "steps of 'Stage0/Intro' stops here, never reaching its OnEndClip: it is empty"},
    {"a step that ends another clip", Op::Replace, L1,
     R"("valueVectorTo": [1.2, 1.2, 1], "timeAction": 0.3, "CallBackEvent": [{"target": "..")",
     R"("valueVectorTo": [1.2, 1.2, 1], "timeAction": 0.3, "CallBackEvent": [{"target": "../../Fail")", 0,
     "LevelNormal/Level1.json: children[2].children[1].children[0].components[0].fields.CallBackEvent: the "
     "chain of "
     "steps of 'Stage0/Pass' stops here, never reaching its OnEndClip: it ends 'Stage0/Fail', another clip"},
    {"a tween without a target", Op::Replace, L1, R"("goTarget": ["Bob"], "valueVectorTo": [0, 0, 20])",
     R"("goTarget": [], "valueVectorTo": [0, 0, 20])", 0,
     "LevelNormal/Level1.json: children[2].children[2].children[0].components[0].fields.goTarget: the chain "
     "of steps "
     "of 'Stage0/Fail' stops here, never reaching its OnEndClip: the step has no target"},
    {"a chain that loops for ever", Op::Replace, L1,
     R"("timeAction": 0.5, "CallBackEvent": [{"target": "..", "component": "ClipController", "op": "OnEndClip"}])",
     R"("timeAction": 0.5, "CallBackEvent": [{"target": "../Wave", "component": "ActionController", "op": "OnAction"}])",
     0,
     "LevelNormal/Level1.json: children[2].children[0].components[0].fields.eventStartCall: the chain of "
     "steps of "
     "'Stage0/Intro' loops with no way out to its OnEndClip"},
    // Names the content gives: animations, introductions, targets, operations, files.
    {"a step's unknown animation", Op::Replace, L1, R"("nameAnim": "wave")", R"("nameAnim": "jump")", 0,
     "LevelNormal/Level1.json: children[2].children[0].children[0].components[0].fields.nameAnim: no "
     "animation 'jump' "
     "in 'Characters/Bob' (it has idle, wave)"},
    {"a skeleton starting an unknown animation", Op::Replace, L1, R"("animationName": "idle")",
     R"("animationName": "sleep")", 0,
     "LevelNormal/Level1.json: children[1].components[0].fields.animationName: no animation 'sleep' in "
     "'Characters/Bob'"},
    {"an unknown chapter introduction", Op::Replace, L1, R"("idIntro": 1)", R"("idIntro": 2)", 0,
     "LevelNormal/Level1.json: components[0].fields.idIntro: no chapter introduction has Id 2 (the game "
     "manager's "
     "ListIntroConfig has 1)"},
    {"a callback to an unknown operation", Op::Replace, L1, R"("op": "OnStartStage")", R"("op": "OnStart")",
     0,
     "LevelNormal/Level1.json: components[0].fields.eventStartCallStage[0]: unknown operation 'OnStart' of "
     "StageControler"},
    {"a reference to no object", Op::Replace, L1, R"("goTarget": ["Bob"], "valueVectorTo": [1, 0, 0])",
     R"("goTarget": ["Rob"], "valueVectorTo": [1, 0, 0])", 0,
     "LevelNormal/Level1.json: children[2].children[0].children[1].components[0].fields.goTarget[0]: "
     "dangling "
     "reference 'Rob'"},
    {"a missing sprite", Op::Replace, P1, R"("sprite": "Pictures/Dot")", R"("sprite": "Pictures/Lamp")", 0,
     "LevelPremium/Level1.json: children[1].components[0].fields.sprite: asset 'Pictures/Lamp': no sprite "
     "at"},
    {"a level without a camera", Op::Replace, P1,
     R"("cameraLevel": {"path": "Camera", "component": "Camera"},)", "", 0,
     "LevelPremium/Level1.json: components[0].fields.cameraLevel: no camera"},
    {"a file that is no JSON", Op::Replace, L1, R"("countStageShowInLevel": 2,)",
     R"("countStageShowInLevel": 2,,)", 0, "LevelNormal/Level1.json: $: invalid JSON"},
    // The levels as a whole, and the premium stories.
    {"a level after a gap", Op::Copy, "LevelNormal/Level3.json", L1, nullptr, 0,
     "LevelNormal/Level3.json: $: level 3 is never reached: there is no LevelNormal/Level2"},
    {"a level without its picture", Op::Remove, "ImageLevel/1.svg", nullptr, nullptr, 0,
     "LevelNormal/Level1.json: $: no level picture"},
    {"a story's level without a template", Op::Replace, MAIN, R"("ListIdLevel": [1])",
     R"("ListIdLevel": [1, 4])", 0,
     "Scenes/Main.json: children[0].children[0].components[0].fields.ListDataConfig[0].ListIdLevel[1]: no "
     "template "
     "LevelPremium/Level4"},
    {"a premium level no story lists", Op::Copy, "LevelPremium/Level2.json", P1, nullptr, 0,
     "LevelPremium/Level2.json: $: no premium story lists level id 2"},
    // What the win popup and the sound controller need; the configuration.
    {"a portrait too few", Op::Replace, MAIN, R"("ListAvatar": ["Pictures/Dot", "Pictures/Dot"])",
     R"("ListAvatar": ["Pictures/Dot"])", 0,
     "Scenes/Main.json: children[1].components[0].fields.ListAvatar: has 1 portraits, but 10 levels need 2"},
    {"a calendar page missing", Op::Replace, "UI/Calendar.json", R"("calendar/calendar_day5")",
     R"("calendar/calendar_day05")", 0,
     "Scenes/Main.json: children[1].children[0].components[1].fields.skeletonData: no animation "
     "'calendar/calendar_day5' in 'UI/Calendar'"},
    {"a copied template that is not there", Op::Replace, MAIN, R"("coinFlyObj": "UI/FlyCoin")",
     R"("coinFlyObj": "UI/FlyCoins")", 0,
     "Scenes/Main.json: children[2].components[0].fields.coinFlyObj: no template 'UI/FlyCoins'"},
    {"a sound left out", Op::Replace, MAIN, R"("StageFail": "Sounds/Tick", )", "", 0,
     "Scenes/Main.json: children[3].components[0].fields.StageFail: no sound"},
    {"a sound file missing", Op::Replace, MAIN, R"("Button": "Sounds/Tick")", R"("Button": "Sounds/Click")",
     0, "Scenes/Main.json: children[3].components[0].fields.Button: asset 'Sounds/Click': no sound at"},
    {"no rating step", Op::Replace, CONFIG, R"("stepRate": 10)", R"("stepRate": 0)", 0,
     "0GameConfig/GameConfig.json: stepRate: must be positive"},
    {"no levels per chapter", Op::Replace, CONFIG, R"("levelPerChapter": 10)", R"("levelPerChapter": 0)", 0,
     "0GameConfig/GameConfig.json: levelPerChapter: must be positive"},
    {"no stories per page", Op::Replace, CONFIG, R"("premiumPerChapter": 6)", R"("premiumPerChapter": -1)", 0,
     "0GameConfig/GameConfig.json: premiumPerChapter: must be positive"},
    {"a chapter without a name", Op::Replace, CONFIG, R"(["First Days"])", "[]", 0,
     "0GameConfig/GameConfig.json: ListNameChapter: names 0 chapters, but 10 levels of 10 make 1"},
    {"a store page that is not https", Op::Replace, "Settings/Store.json", "https://", "http://", 0,
     "Settings/Store.json: $: "},
};

// Holds no state: what a run needs comes from its row and from the copy it makes.
class Broken : public ::testing::TestWithParam<Breakage> {};

// Copies the fixture, makes the row's one change, checks the copy and looks for the expected
// fault. Further faults are allowed, since one broken wire can upset several rules.
TEST_P(Broken, NamesTheFault) {
  const Breakage& b = GetParam();
  quarn_test::TempDir dir("check");
  const fs::path root = dir.path() / "content";
  // Creates root and copies the subfolders with all they hold; without the recursive option the
  // deeper files would be left out.
  fs::copy(kFixture, root, fs::copy_options::recursive);
  const fs::path file = root / b.file;
  switch (b.op) {
    case Op::Replace: {
      std::string text = readFile(file);
      size_t at = text.find(b.from);
      // Goes on to the nth further match, each search starting one character after the last hit.
      // The npos test is needed because npos + 1 wraps round to 0, which would start again from
      // the top and find a wrong match.
      for (int i = 0; i < b.nth && at != std::string::npos; ++i) at = text.find(b.from, at + 1);
      // Tells an outdated row from a checker that misses a fault, and keeps replace() from
      // throwing on a position past the end.
      ASSERT_NE(at, std::string::npos) << "the fixture no longer has " << b.from;
      // Changes this one appearance; other matches of the same text stay as they were.
      text.replace(at, std::string(b.from).size(), b.to);
      // The temporary stream is closed at the end of the statement, so the whole text is on disk
      // before the check reads it.
      std::ofstream(file) << text;
      break;
    }
    case Op::Copy:
      // The copy is a level that is sound in itself, so what is wrong is its place: Level3 follows
      // a gap, and premium Level2 is in no story.
      fs::copy_file(root / b.from, file);
      break;
    case Op::Remove:
      fs::remove(file);
      break;
  }
  // The engine is made only now, after the change, so it can't have read the unbroken file.
  const ContentCheckReport r = check(root);
  bool named = false;
  // With position 0, rfind can match only at the very start, which makes it a test for a prefix.
  // The |= keeps a hit found earlier when later faults do not match.
  for (const ContentFault& f : r.faults) named |= f.line().rfind(b.expected, 0) == 0;
  EXPECT_TRUE(named) << "expected a fault starting\n  " << b.expected << "\ngot\n" << lines(r.faults);
}

// Makes one test per row, so a failure shows which breakage was missed and a single row can be run
// by its name.
INSTANTIATE_TEST_SUITE_P(OneWireEach, Broken, ::testing::ValuesIn(kBreakages),
                         [](const ::testing::TestParamInfo<Breakage>& i) {
                           // Test names may hold only letters, digits and underscores: "a step's
                           // unknown animation" becomes a_steps_unknown_animation. The cast is
                           // there because isalnum is undefined for negative char values.
                           std::string name;
                           for (const char* c = i.param.what; *c; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c)))
                               name += *c;
                             else if (*c == ' ')
                               name += '_';
                           return name;
                         });

}  // namespace
