/*
 * Plays levels in the booted main scene by stepping frames and pressing item buttons, and turns
 * whatever stops a level into faults. For each level a run closes leftover popups, starts the
 * level through the game's own controllers, then loops over frames until a win or lose signal, a
 * timeout or the loss of the level. The signals only set flags, which the loop reads between
 * frames. The main scene must be booted before a run starts, since the runs reach the game through
 * its singletons.
 */
#include "game/check/LevelPlaythrough.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Core.h"
#include "engine/store/MemoryStore.h"
#include "game/Boot.h"
#include "game/check/LevelWiring.h"
#include "game/core/Events.h"
#include "game/core/GameManager.h"
#include "game/core/SectionSettings.h"
#include "game/core/Signals.h"
#include "game/play/ChooseStagePopup.h"
#include "game/play/ClipController.h"
#include "game/play/GamePlayController.h"
#include "game/play/ItemChooseButton.h"
#include "game/play/LevelController.h"
#include "game/play/LevelManager.h"
#include "game/play/StageControler.h"
#include "game/ui/IntroductionPopup.h"
#include "game/ui/Menu.h"

namespace Kaveli::Quarn {

namespace {

using engine::SourceSpot;

// A player reads the offered items (and the introduction) for a moment before pressing.
constexpr double kReadSeconds = 0.5;
constexpr double kIntroSeconds = 1.0;

class LevelPlayer {
 public:
  LevelPlayer(engine::Engine& engine, PlayBounds bounds, ContentFaults& out)
      : engine_(engine), bounds_(bounds), out_(out) {
    // The signals keep a pointer to this object, so the destructor must remove both listeners, and
    // copying is disabled because a copy would never have been registered.
    Signals::Get<WinEvent>().AddListener<&LevelPlayer::OnWin>(this);
    Signals::Get<LoseEvent>().AddListener<&LevelPlayer::OnLose>(this);
  }
  ~LevelPlayer() {
    Signals::Get<WinEvent>().RemoveListener<&LevelPlayer::OnWin>(this);
    Signals::Get<LoseEvent>().RemoveListener<&LevelPlayer::OnLose>(this);
  }
  LevelPlayer(const LevelPlayer&) = delete;
  LevelPlayer& operator=(const LevelPlayer&) = delete;

  void play(const LevelRef& ref, bool toWin) {
    ref_ = &ref;
    toWin_ = toWin;
    won_ = lost_ = false;
    closePopups();
    // Taken after the popups are closed, so that what closing them logs is not blamed on this
    // level. The scan after the run starts at this index.
    const size_t logFrom = engine_.log().lines().size();
    LevelController* level = start(ref);
    if (!level) {
      fault(SourceSpot{ref.path + ".json", ""},
            "the level did not start (its load error is in the lines above)");
      return;
    }
    level_ = level;
    run();
    level_.reset();
    for (size_t i = logFrom; i < engine_.log().lines().size(); ++i) {
      const std::string& line = engine_.log().lines()[i];
      if (line.rfind("Exception", 0) == 0 || line.rfind("ERROR", 0) == 0)
        fault(SourceSpot{ref.path + ".json", ""}, std::string("while playing ") +
                                                      (toWin ? "to a win" : "into a fail") +
                                                      ", the game logged: " + line);
    }
  }

 private:
  engine::Engine& engine_;
  PlayBounds bounds_;
  ContentFaults& out_;
  const LevelRef* ref_ = nullptr;
  bool toWin_ = true;
  bool won_ = false;
  bool lost_ = false;
  engine::Handle<LevelController> level_;

  void OnWin() { won_ = true; }
  void OnLose() { lost_ = true; }

  void fault(SourceSpot where, std::string message) {
    out_.push_back({std::move(where), std::move(message)});
  }
  double now() const { return engine_.clock().realTime(); }

  // Whatever the last run left up (its win or fail popup, a gift) goes, with what it had still to do.
  void closePopups() {
    // The popups are gathered into a list before the first is closed, so closing one cannot
    // disturb the search.
    std::vector<Popup*> open;
    engine_.scene().root().getComponentsInChildren<Popup>(open, false);
    // The qualified name calls the base class's close directly, skipping any override in the
    // popup's own class and whatever that would set going.
    for (Popup* p : open) p->Popup::OnClose();
    if (Menu* m = Menu::instance.get()) m->FadeOutPanel();
    engine_.frame();
  }

  LevelController* start(const LevelRef& ref) {
    GamePlayController* play = GamePlayController::instance.get();
    GameManager* gm = GameManager::instance.get();
    LevelManager* levels = LevelManager::instance.get();
    if (!play || !gm || !levels) return nullptr;
    // Remembered so that a selection which changes nothing is seen as a failed start. Without it,
    // the level left by the previous run would be taken for the new one.
    const engine::Handle<LevelController> before = play->currentLevel;
    if (!ref.premium) {
      auto& list = levels->Levels();
      // Level ids count from 0 while template numbers count from 1, so "LevelNormal/Level3" is
      // looked up as id 2.
      auto it =
          std::find_if(list.begin(), list.end(), [&](const Level& l) { return l.id == ref.number - 1; });
      if (it == list.end()) return nullptr;
      play->SelectLevel(&*it);
    } else {
      // The story is set before the level is selected, with its index already moved to this level
      // by storyOf.
      play->currentPremium = storyOf(*gm, ref.number);
      play->SelectLevelPremium(ref.number);
    }
    LevelController* now = play->currentLevel.get();
    return now && !(play->currentLevel == before) ? now : nullptr;
  }

  // The saved story that lists this premium level, at that level.
  static PremiumObj* storyOf(GameManager& gm, int32_t id) {
    for (PremiumObj& story : gm.premium.ListPremium) {
      const int32_t n = static_cast<int32_t>(story.ListLevel.size());
      for (int32_t i = 0; i < n; ++i)
        if (story.GetLevelId(i) == id) {
          // This changes the live story, not a copy. With level ids 4, 7, 9 and a search for 7,
          // the index becomes 1.
          story.CurrentIndex = i;
          return &story;
        }
    }
    return nullptr;
  }

  void run() {
    ChooseStagePopup* popup = Menu::instance ? Menu::instance->selectStagePopup.get() : nullptr;
    IntroductionPopup* intro = Menu::instance ? Menu::instance->introductionPopup.get() : nullptr;
    // Restarted at each pick and at each change of stage, so the bound applies to each wait and
    // not to the level as a whole. With a bound of 60, an item picked at 12 s has until 72 s to
    // lead on.
    double since = now();   // when the awaited thing became due
    double offeredAt = -1;  // when the items were first seen offered
    double introAt = -1;    // when the introduction was first seen
    int32_t stage = -1;     // the stage whose item was picked
    engine::Handle<ClipController> picked;
    size_t pickedIndex = 0;
    while (!won_ && !lost_) {
      engine_.frame();
      // Looked up again after every frame, because the frame may have destroyed the level.
      LevelController* level = level_.get();
      if (!level) {
        fault(SourceSpot{ref_->path + ".json", ""}, "the level went away in the middle of play");
        return;
      }
      if (intro && intro->IsOpening()) {
        if (introAt < 0) introAt = now();
        if (now() - introAt >= kIntroSeconds) {
          intro->OnClickButtonClose();
          // So large a start time keeps the elapsed time negative, and being above zero it is not
          // replaced by the current time, so the close button is pressed once per run.
          introAt = 1e300;  // dismissed once
        }
      }
      // A pick stays held until the stage number differs from the one it was made in. While it is
      // held, the block below picks nothing, so items still on show are not pressed twice.
      if (picked.unchecked() && level->currentStage != stage) {
        // The pass led to the next stage: its items are awaited from now on.
        picked.reset();
        since = now();
      }
      if (!picked.unchecked() && popup && popup->isShow && !popup->isClick && !popup->lstItemChoose.empty()) {
        if (offeredAt < 0) offeredAt = now();
        if (now() - offeredAt >= kReadSeconds) {
          stage = level->currentStage;
          pickedIndex = choose(*popup);
          ItemChooseButton* button = popup->lstItemChoose[pickedIndex].get();
          picked = button ? button->chooseItem.clipControl : engine::Handle<ClipController>();
          if (button) button->OnButtonClick();
          // Back to unset, so the next stage's items get their own reading time of half a second.
          offeredAt = -1;
          since = now();
        }
      }
      if (now() - since > bounds_.stageSeconds) {
        timedOut(*level, stage, picked.get(), pickedIndex);
        return;
      }
    }
    if (toWin_ && lost_)
      fault(SourceSpot{ref_->path + ".json", ""}, "playing only passing items ended in LoseEvent");
    // A fail run ends in a win only when every choice fell back to a passing item.
    if (!toWin_ && won_)
      fault(SourceSpot{ref_->path + ".json", ""},
            "no stage offers a failing item: the level can never be lost");
  }

  // The first item that goes the way of this run; a fail run passes the stages that offer no failing item.
  size_t choose(const ChooseStagePopup& popup) const {
    auto typeOf = [&](size_t i) {
      const ItemChooseButton* b = popup.lstItemChoose[i].get();
      const ClipController* c = b ? b->chooseItem.clipControl.get() : nullptr;
      // An item without a button or clip counts as Intro, which neither round looks for, so it is
      // never preferred.
      return c ? c->clipType : ClipType::Intro;
    };
    for (ClipType want : {toWin_ ? ClipType::Pass : ClipType::Fail, ClipType::Pass})
      for (size_t i = 0; i < popup.lstItemChoose.size(); ++i)
        if (typeOf(i) == want) return i;
    // Index 0 is valid because the caller has checked that the list is not empty.
    return 0;
  }

  // Where in the template a live part of the level is written.
  SourceSpot spotOf(const engine::Object& live) const {
    const engine::Object* liveRoot = &level_->object();
    std::string rel;
    for (const engine::Object* p = &live; p && p != liveRoot; p = p->parent())
      rel = rel.empty() ? p->name() : p->name() + "/" + rel;
    const LevelWiringContext ctx{engine_.resources().sources(), ref_->path + ".json", {}, false};
    if (const engine::Object* proto = engine_.resources().tryLoadTemplate(ref_->path))
      if (const engine::Object* o = rel.empty() ? proto : proto->find(rel)) return NodeSpot(ctx, *o);
    return SourceSpot{ctx.file, ""};
  }

  // A held pick means its clip did not lead on; otherwise the stage never offered its items. The
  // index is shown counted from 1, so index 1 reads as item 2, while the stage number is shown as
  // it is.
  void timedOut(const LevelController& level, int32_t stage, const ClipController* picked, size_t index) {
    const std::string bound = std::to_string(static_cast<int>(bounds_.stageSeconds)) + " s";
    const std::string run = toWin_ ? "playing to a win" : "playing into a fail";
    if (picked) {
      const bool pass = picked->clipType == ClipType::Pass;
      fault(spotOf(picked->object()),
            run + ", item " + std::to_string(index + 1) + " of stage " + std::to_string(stage) + " (its " +
                (pass ? "pass" : "fail") + " clip) did not lead " +
                (pass ? "to the next stage or to WinEvent" : "to LoseEvent") + " within " + bound);
      return;
    }
    // The stage waits on its intro clip: that is where to look.
    const StageControler* s = level.FindStage(level.currentStage);
    const engine::Object* where = s ? &s->object() : nullptr;
    // The loop does not stop at a match, so with several clip controllers among the targets the
    // last is named, and with none the stage itself.
    if (s)
      for (const auto& e : s->eventStartClip.entries())
        if (auto* intro = dynamic_cast<const ClipController*>(e.target.get())) where = &intro->object();
    fault(where ? spotOf(*where) : SourceSpot{ref_->path + ".json", ""},
          run + ", stage " + std::to_string(level.currentStage) + " did not offer its items within " + bound +
              " (its intro clip never ended)");
  }
};

}  // namespace

ContentFaults PlayLevels(engine::Engine& engine, const std::vector<LevelRef>& levels, PlayBounds bounds) {
  ContentFaults faults;
  // A returning player: home on start, no rating or decor tutorial to answer between levels.
  auto store = std::make_shared<engine::MemoryStore>();
  // These keys are set and the store installed before the scene boots, so the game finds them from
  // its first read.
  for (const char* key : {SectionSettings::KEY_TUTORIAL, SectionSettings::KEY_RATE,
                          SectionSettings::KEY_TUTORIAL_DECOR, SectionSettings::KEY_TUTORIAL_DECOR_STEP2})
    store->setInt(key, 1);
  engine.setService<engine::KeyValueStore>(store);
  try {
    bootMainScene(engine);
  } catch (const std::exception& e) {
    faults.push_back(
        {SourceSpot{std::string(MAIN_SCENE) + ".json", ""}, std::string("cannot play: ") + e.what()});
    return faults;
  }
  // At the fixed step of 1/60 s this is one second of game time.
  engine.frames(60);  // the home view is up
  {
    // The inner scope ends the player, and with it the signal listeners, before the faults are
    // returned.
    LevelPlayer player(engine, bounds, faults);
    for (const LevelRef& level : levels) {
      // The fault count tells whether the win run was clean: if it went from 2 to 3, the fail run
      // is skipped for this level, and the next level still gets its own win run.
      const size_t before = faults.size();
      player.play(level, true);
      // A level that already stopped on the way to a win would most likely stop there again.
      if (faults.size() == before) player.play(level, false);
    }
  }
  return faults;
}

}  // namespace Kaveli::Quarn
