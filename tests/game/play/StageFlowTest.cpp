// Between two stages over the real main scene: the menu's fade panel, the switch to the next stage when the
// stage-success display is over (behind a fade or at once), and the full-screen fade step of a clip.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/Image.h"
#include "game/core/Events.h"
#include "game/core/SectionSettings.h"
#include "game/play/ActionController.h"
#include "game/play/ClipController.h"
#include "game/play/StageControler.h"
#include "game/ui/Menu.h"
#include "game/ui/WinPopup.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

using namespace Kaveli::Quarn;

// Notes the game time at which something reached it.
class Probe : public engine::Component {
  QUARN_COMPONENT(Probe)
 public:
  std::vector<double> at;
  // Registers the method under the name "Hit", the name by which the tests add it to callback
  // lists.
  static void describe(engine::TypeBuilder<Probe>& t) { t.op("Hit", &Probe::Hit); }
  void Hit() { at.push_back(engine().clock().time()); }
};

// The listeners are plain functions given as template arguments and carry no state of their own,
// so what they record sits in globals that a test must reset.
int g_resumes = 0;
void onResume() {
  ++g_resumes;
}

// What a clip's end tells the level, in order, with the game time of each.
struct Told {
  std::string what;
  double at;
};
std::vector<Told> g_told;
// Has to point at the running engine before any of the recording listeners is called, because each
// entry takes its time from that engine's clock.
engine::Engine* g_engine = nullptr;
void tell(std::string what) {
  g_told.push_back({std::move(what), g_engine->clock().time()});
}
void onMark(ProcessBarItemType type) {
  tell(type == ProcessBarItemType::Pass   ? "mark pass"
       : type == ProcessBarItemType::Fail ? "mark fail"
                                          : "mark");
}
void onRight(int32_t id) {
  tell("right " + std::to_string(id));
}
void onWrong(int32_t id) {
  tell("wrong " + std::to_string(id));
}
void onWin() {
  tell("win");
}
void onLose() {
  tell("lose");
}
void onFreeze() {
  tell("freeze");
}

class StageFlowTest : public quarn_test::GameSceneTest {
 protected:
  // The count is cleared first because it survives from the test before. The second of running
  // lets the main scene settle before the menu is used.
  void SetUp() override {
    g_resumes = 0;
    ASSERT_NE(run.bootReturningPlayer(), nullptr);
    seconds(1);
    menu = Menu::instance.get();
    ASSERT_TRUE(menu && menu->panel);
    Signals::Get<StartAnimationEvent>().AddListener<&onResume>();
  }
  // The signal is not part of the fixture, so a listener left on it would still be called in later
  // tests.
  void TearDown() override { Signals::Get<StartAnimationEvent>().RemoveListener<&onResume>(); }
  void seconds(double s) { run.seconds(s); }
  double now() { return run.engine().clock().time(); }
  float panelAlpha() const { return menu->panel->color.a; }
  bool panelShown() const { return menu->panel->object().activeSelf(); }

  // A pass clip leading to stage `nextId`, whose start the probe notes.
  ClipController* passClipTo(int32_t nextId, bool fade) {
    auto& scene = run.engine().scene();
    probe = scene.createObject("Probe")->addComponent<Probe>();
    auto* next = scene.createObject("NextStage")->addComponent<StageControler>();
    // The id is what a start-next-stage signal is matched against; a signal with another id leaves
    // this stage alone.
    next->id = nextId;
    next->eventStartClip.add(probe, "Hit");
    engine::Object* o = scene.createObject("PassClip");
    o->setActive(false);  // the clip listens for the next stage once it is enabled with one
    auto* clip = o->addComponent<ClipController>();
    clip->clipType = ClipType::Pass;
    clip->nextStage = next;
    clip->isFadeNextStage = fade;
    o->setActive(true);
    return clip;
  }

  Menu* menu = nullptr;
  Probe* probe = nullptr;
};

// Checks the two phases of a clip's end: the mark and the item's result come straight away, the
// win, the loss or the freeze of the characters half a second later. A pass with a next stage
// neither wins nor loses; it freezes the characters and opens the stage-success display.
TEST_F(StageFlowTest, AClipsEndMarksItsResultAtOnceAndDecidesHalfASecondLater) {
  struct Case {
    ClipType type;
    bool leadsOn;  // a pass with a next stage
    std::vector<std::string> atOnce, later;
  };
  const std::vector<Case> table{
      {ClipType::Pass, false, {"mark pass", "right 1"}, {"win"}},
      {ClipType::Fail, false, {"mark fail", "wrong 1"}, {"lose"}},
      {ClipType::Pass, true, {"mark pass", "right 1"}, {"freeze"}},
  };
  g_engine = &run.engine();
  Signals::Get<ChangeProcessBarEvent>().AddListener<&onMark>();
  Signals::Get<ChooseSuccessItem>().AddListener<&onRight>();
  Signals::Get<ChooseFailItem>().AddListener<&onWrong>();
  Signals::Get<WinEvent>().AddListener<&onWin>();
  Signals::Get<LoseEvent>().AddListener<&onLose>();
  Signals::Get<StopAnimationEvent>().AddListener<&onFreeze>();
  for (const Case& c : table) {
    // Folds the row into one number for the failure message: the clip type in the tens, whether it
    // leads on in the units.
    SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.leadsOn);
    ClipController* clip = passClipTo(1, false);
    clip->clipType = c.type;
    // The helper always attaches a next stage, so the rows that end the level take it away again
    // before the clip ends.
    if (!c.leadsOn) clip->nextStage = nullptr;
    clip->id = 1;  // the item's place in its stage
    // Dropping the previous row's entries matters because the position in this list separates the
    // two phases below.
    g_told.clear();
    const double end = now();
    clip->OnEndClip();
    std::vector<std::string> atOnce, later;
    // Stops just short of the half second, so that whatever has been recorded by now belongs to
    // the first phase.
    seconds(0.45);
    for (const Told& t : g_told) atOnce.push_back(t.what);
    EXPECT_EQ(atOnce, c.atOnce);
    seconds(0.1);
    // Starts after the entries already copied. With two entries in the first phase, the later
    // phase begins at index 2.
    for (size_t i = atOnce.size(); i < g_told.size(); ++i) {
      later.push_back(g_told[i].what);
      // Time moves in frames of 1/60 s, so an event may land a little off the exact moment; one
      // and a half frames, 0.025 s, are allowed.
      EXPECT_NEAR(g_told[i].at - end, 0.5, 1.5 / 60) << g_told[i].what;
    }
    EXPECT_EQ(later, c.later);
    if (c.leadsOn) {
      EXPECT_TRUE(menu->winPopup->IsOpening()) << "the stage-success display";
    }
  }
  // These listeners are added by this test alone, so the fixture's teardown does not remove them.
  // They write through a pointer to this test's engine, which must not be used once the fixture is
  // gone.
  Signals::Get<ChangeProcessBarEvent>().RemoveListener<&onMark>();
  Signals::Get<ChooseSuccessItem>().RemoveListener<&onRight>();
  Signals::Get<ChooseFailItem>().RemoveListener<&onWrong>();
  Signals::Get<WinEvent>().RemoveListener<&onWin>();
  Signals::Get<LoseEvent>().RemoveListener<&onLose>();
  Signals::Get<StopAnimationEvent>().RemoveListener<&onFreeze>();
}

// The argument is the darkness to reach, not a duration. One frame plus 0.27 s is past the quarter
// second the fade takes, so the panel stands exactly at 0.5. On the way out it stays active while
// it is still visible and is switched off only at the end.
TEST_F(StageFlowTest, ThePanelFadesInFromNothingAndOutToHidden) {
  menu->FadeInPanel(0.5f);
  EXPECT_TRUE(panelShown());
  run.engine().frames(1);
  EXPECT_LT(panelAlpha(), 0.1f);
  seconds(0.27);
  EXPECT_FLOAT_EQ(panelAlpha(), 0.5f);
  menu->FadeOutPanel();
  seconds(0.1);
  EXPECT_GT(panelAlpha(), 0.1f);
  EXPECT_TRUE(panelShown());
  seconds(0.2);
  EXPECT_LT(panelAlpha(), 0.05f);
  EXPECT_FALSE(panelShown());
}

// Starts from a panel that is already half dark, the state the stage-success display leaves. The
// fade must restart from transparent, reach full darkness after 0.25 s, and only then start the
// stage and resume the characters.
TEST_F(StageFlowTest, TheNextStageStartsBehindAQuarterSecondFade) {
  passClipTo(1, true);
  menu->FadeInPanel(0.5f);  // the stage-success display's half-dark panel
  seconds(0.3);
  const double from = now();
  Signals::Get<StartNextStageEvent>().Dispatch(1);
  // The signal only begins the fade; the stage is not started inside the dispatch.
  EXPECT_TRUE(probe->at.empty());
  run.engine().frames(1);
  EXPECT_LT(panelAlpha(), 0.1f) << "the fade starts again from transparent";
  // One frame plus 0.2 s is about 0.217 s, still short of the quarter second, so the panel is
  // nearly dark and the stage still waits. The 0.1 s further down carries the time past it.
  seconds(0.2);
  EXPECT_TRUE(probe->at.empty());
  EXPECT_GT(panelAlpha(), 0.7f);
  seconds(0.1);
  ASSERT_EQ(probe->at.size(), 1u);
  EXPECT_NEAR(probe->at[0] - from, 0.25, 1.5 / 60);
  EXPECT_EQ(g_resumes, 1) << "the characters resume";
  EXPECT_TRUE(menu->UIGamePlay->activeSelf());
  seconds(0.3);
  EXPECT_FALSE(panelShown()) << "faded out as the stage began";
}

TEST_F(StageFlowTest, WithoutTheFadeTheNextStageStartsAtOnceAndOtherIdsChangeNothing) {
  passClipTo(2, false);
  // The clip leads to stage 2, so the signal for stage 1 must neither start the stage nor resume
  // the characters, even after time has passed.
  Signals::Get<StartNextStageEvent>().Dispatch(1);
  seconds(0.5);
  EXPECT_TRUE(probe->at.empty());
  EXPECT_EQ(g_resumes, 0);

  menu->FadeInPanel(0.5f);
  seconds(0.3);
  Signals::Get<StartNextStageEvent>().Dispatch(2);
  // Checked with no frame in between: without the fade the stage starts inside the dispatch
  // itself.
  EXPECT_EQ(probe->at.size(), 1u);
  EXPECT_EQ(g_resumes, 1);
  seconds(1);
  EXPECT_TRUE(panelShown()) << "the half-dark panel stays until a later fade";
  EXPECT_FLOAT_EQ(panelAlpha(), 0.5f);
}

// The timeline from the call: 0.1 s of delay, a fade to black done by about 0.35 s, the fade out
// from 0.6 s to 0.85 s, and the step's callback at 0.1 + 1 = 1.1 s. The checks fall at 0.4, 0.7,
// 0.95 and 1.15 s, each between two of these moments.
TEST_F(StageFlowTest, AFadeSceneStepDarkensThePanelAndClearsItHalfASecondOn) {
  auto& scene = run.engine().scene();
  auto* next = scene.createObject("Next")->addComponent<Probe>();
  auto* step = scene.createObject("Step")->addComponent<ActionController>();
  step->actionType = ActionType::FadeScene;
  step->timeDelay = 0.1f;
  step->timeAction = 1;
  step->CallBackEvent.add(next, "Hit");
  const double from = now();
  step->OnAction();
  seconds(0.4);
  EXPECT_TRUE(panelShown());
  EXPECT_FLOAT_EQ(panelAlpha(), 1);
  seconds(0.3);  // 0.5 s after the fade began, the panel fades out for 0.25 s
  EXPECT_TRUE(panelShown());
  EXPECT_LT(panelAlpha(), 0.9f);
  seconds(0.25);
  EXPECT_FALSE(panelShown());
  // The panel is clear again, but the action time is still running, so the chain must not have
  // moved on yet.
  EXPECT_TRUE(next->at.empty());
  seconds(0.2);
  ASSERT_EQ(next->at.size(), 1u);
  // The delay and the action time follow one another and each can slip by a frame, hence the wider
  // allowance of two and a half frames.
  EXPECT_NEAR(next->at[0] - from, 1.1, 2.5 / 60) << "the chain goes on after the action time";
}

}  // namespace
