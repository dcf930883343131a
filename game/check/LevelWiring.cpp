/*
 * Inspects one loaded level template without playing it and appends what it finds broken to the
 * caller's fault list. The checker collects the stages from the root's direct children, checks
 * each one with its intro and its items' clips, then follows the passes from stage to stage, and
 * last looks up the animation names. The order matters: the stage checks gather the passing clips
 * that the walk in play order reads. Within a clip, two functions call each other to search the
 * steps depth first, sharing one record of the steps seen and the dead ends met.
 */
#include "game/check/LevelWiring.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/anim/SkeletonComponents.h"
#include "engine/core/Core.h"
#include "game/play/ActionController.h"
#include "game/play/ClipController.h"
#include "game/play/LevelController.h"
#include "game/play/StageControler.h"

namespace Kaveli::Quarn {

namespace {

using engine::SourceSpot;

// The object's path below the level's root ("Stage1/Pass"), the way references in the template name it.
std::string relativeName(const engine::Object& o, const engine::Object& root) {
  // Climbs from the object and puts each parent's name in front, leaving the root's own name out.
  // For an object outside the root the climb goes on to the topmost parent, so the name is then
  // its whole path.
  std::string name;
  for (const engine::Object* p = &o; p && p != &root; p = p->parent())
    name = name.empty() ? p->name() : p->name() + "/" + name;
  return name.empty() ? "the level's root" : name;
}

// Any value other than Intro and Pass is worded as Fail.
const char* clipTypeName(ClipType t) {
  switch (t) {
    case ClipType::Intro:
      return "Intro";
    case ClipType::Pass:
      return "Pass";
    default:
      return "Fail";
  }
}

// A step of these types calls back when the tween of its first target ends; with no target at all there is
// no tween, and the chain stops there.
bool needsTargets(ActionType t) {
  switch (t) {
    case ActionType::Move:
    case ActionType::Scale:
    case ActionType::Fade:
    case ActionType::Rotation:
    case ActionType::Jump:
    case ActionType::Init:
    case ActionType::MoveBy:
      return true;
    default:
      return false;
  }
}

// One filled reference is enough; an empty list, or one holding only null references, gives false.
template <class T>
bool anyTarget(const std::vector<engine::Handle<T>>& list) {
  return std::any_of(list.begin(), list.end(), [](const auto& h) { return h.unchecked() != nullptr; });
}

// A Fade is judged by LstSprite and the other tweening types by goTarget, so a Fade with only
// goTarget filled counts as having no target. Types that need none pass whatever their lists hold.
bool hasTargets(const ActionController& step) {
  if (!needsTargets(step.actionType)) return true;
  return step.actionType == ActionType::Fade ? anyTarget(step.LstSprite) : anyTarget(step.goTarget);
}

// Lists at most 16 names to keep the message readable: with 17 that carry no slash, the
// seventeenth is replaced by ", ...". Skipped overlays do not count towards the 16.
std::string animationNames(const engine::SkeletonData& data) {
  std::string names;
  size_t listed = 0;
  for (const auto& a : data.animations) {
    if (a.name.find('/') != std::string::npos) continue;  // the overlays ("face/happy", "hold/fish")
    if (++listed > 16) return names + ", ...";
    names += (names.empty() ? "" : ", ") + a.name;
  }
  return names.empty() ? "none" : names;
}

// Serves a single run for a single level, since the stages, passes and checked clips pile up in
// its members. It keeps references to the root, the context and the fault list, so all three must
// outlive it.
class LevelChecker {
 public:
  LevelChecker(const engine::Object& root, const LevelWiringContext& context, ContentFaults& out)
      : root_(root), ctx_(context), out_(out) {}

  void run() {
    // The list may already hold faults of other levels; this mark lets followPlayOrder tell
    // whether the present level has added one.
    start_ = out_.size();
    level_ = root_.getComponent<LevelController>();
    if (!level_) {
      fault(node(root_), "no LevelController on the level's root object: the game cannot play this template");
      return;
    }
    if (!level_->cameraLevel.unchecked())
      fault(field(*level_, "cameraLevel"), "no camera: nothing of the level shows");
    // With introIdsKnown false the id is not judged: the set of ids could then be empty for
    // reasons that have nothing to do with this level.
    if (level_->isHaveIntroduction && ctx_.introIdsKnown && !ctx_.introIds.count(level_->idIntro))
      fault(field(*level_, "idIntro"), "no chapter introduction has Id " + std::to_string(level_->idIntro) +
                                           " (the game manager's ListIntroConfig has " + introList() + ")");
    // Looks at direct children only, and the order of the children is the order in which stages
    // are checked and reported.
    for (const auto& child : root_.children())
      if (auto* s = child->getComponent<StageControler>()) stages_.push_back(s);
    if (stages_.empty()) {
      fault(node(root_), "no stage: no direct child of the level's root carries a StageControler");
      return;
    }
    const int count = static_cast<int>(stages_.size());
    if (level_->countStageShowInLevel != count)
      fault(field(*level_, "countStageShowInLevel"), "is " + std::to_string(level_->countStageShowInLevel) +
                                                         ", but the level has " + std::to_string(count) +
                                                         " stages (one progress mark each)");
    // The first stage with an id keeps it, and a later one is reported against it: with ids 0, 1,
    // 1 the fault lies on the third stage and names the second.
    std::map<int32_t, const StageControler*> byId;
    for (const StageControler* s : stages_)
      if (auto [it, fresh] = byId.emplace(s->id, s); !fresh)
        fault(field(*s, "id"),
              "stage id " + std::to_string(s->id) + " is also the id of '" + name(*it->second) + "'");
    // Has to come before followPlayOrder, because checkStage fills passes_; with that map empty,
    // the walk would stop at the first stage.
    for (const StageControler* s : stages_) checkStage(*s);
    followPlayOrder(count);
    checkSteps();
  }

 private:
  const engine::Object& root_;
  const LevelWiringContext& ctx_;
  ContentFaults& out_;
  size_t start_ = 0;  // the faults before this level's
  const LevelController* level_ = nullptr;
  std::vector<const StageControler*> stages_;
  std::map<const StageControler*, std::vector<const ClipController*>> passes_;  // each stage's passing clips
  // An item's clip may be shared by several items; remembering it keeps its faults from being
  // reported twice.
  std::vector<const ClipController*> checkedClips_;

  void fault(SourceSpot where, std::string message) {
    out_.push_back({std::move(where), std::move(message)});
  }
  SourceSpot node(const engine::Object& o) const { return NodeSpot(ctx_, o); }
  SourceSpot field(const engine::Component& c, std::string_view f) const { return FieldSpot(ctx_, c, f); }
  std::string name(const engine::Component& c) const { return relativeName(c.object(), root_); }
  // Compares by identity, not by id, so a stage of another template with a matching id is refused,
  // as is null.
  bool isStageOfLevel(const StageControler* s) const {
    return s && std::find(stages_.begin(), stages_.end(), s) != stages_.end();
  }

  std::string introList() const {
    std::string ids;
    for (int32_t id : ctx_.introIds) ids += (ids.empty() ? "" : ", ") + std::to_string(id);
    return ids.empty() ? "none" : ids;
  }

  // A fault in the stage's start does not hold back the item checks, so one run reports both.
  // Without items there is nothing further to check, and it returns early.
  void checkStage(const StageControler& stage) {
    // How the stage begins: its own intro clip.
    const ClipController* intro = nullptr;
    // Takes the first entry that calls OnPlayClip on a clip; entries with other targets or
    // operations are ignored.
    for (const auto& e : stage.eventStartClip.entries())
      if (auto* c = dynamic_cast<const ClipController*>(e.target.unchecked());
          c && e.operation == "OnPlayClip") {
        intro = c;
        break;
      }
    // The tests run from the broadest fault to the narrowest, and only the first that applies is
    // reported. The clip's own steps are followed only once it is known to be this stage's Intro.
    if (stage.eventStartClip.empty()) {
      fault(field(stage, "eventStartClip"), "is empty: the stage never starts");
    } else if (!intro) {
      fault(field(stage, "eventStartClip"), "plays no clip: it must call its intro clip's OnPlayClip");
    } else if (intro->object().parent() != &stage.object()) {
      fault(field(stage, "eventStartClip"), "plays '" + name(*intro) + "', a clip of another stage");
    } else if (intro->clipType != ClipType::Intro) {
      fault(field(*intro, "clipType"), std::string("the clip the stage starts with is a ") +
                                           clipTypeName(intro->clipType) + " clip, not its Intro");
    } else {
      checkClip(*intro);
    }

    if (stage.lstChooseItem.empty()) {
      fault(field(stage, "lstChooseItem"), "offers no item: the stage cannot be played");
      return;
    }
    bool passing = false;
    // A missing picture still lets the item's clip be checked. A clip that is missing, not
    // directly under this stage or of the Intro type ends the item's turn, so it can neither count
    // as passing nor enter passes_.
    for (size_t i = 0; i < stage.lstChooseItem.size(); ++i) {
      const ChooseItem& item = stage.lstChooseItem[i];
      const SourceSpot at = field(stage, "lstChooseItem").at(i);
      if (!item.spriteItem) fault(at.at("spriteItem"), "no picture: the item's button would be blank");
      const ClipController* clip = item.clipControl.unchecked();
      if (!clip) {
        fault(at.at("clipControl"), "no clip: picking this item would do nothing");
        continue;
      }
      if (clip->object().parent() != &stage.object()) {
        fault(at.at("clipControl"), "'" + name(*clip) + "' is a clip of another stage");
        continue;
      }
      if (clip->clipType == ClipType::Intro) {
        fault(at.at("clipControl"),
              "'" + name(*clip) + "' is an Intro clip: an item's clip is a Pass or a Fail");
        continue;
      }
      if (clip->clipType == ClipType::Pass) {
        passing = true;
        // Two items may pick the same passing clip; listing it once keeps a bad nextStage from
        // being reported twice.
        auto& list = passes_[&stage];
        if (std::find(list.begin(), list.end(), clip) == list.end()) list.push_back(clip);
      }
      checkClip(*clip);
    }
    if (!passing) fault(field(stage, "lstChooseItem"), "no item passes: the stage can never be won");
  }

  // The stages in play order: from the one eventStartCallStage starts (id 0), each pass leads to the stage
  // with the next id, until the last stage's pass ends the level.
  void followPlayOrder(int count) {
    const StageControler* first = nullptr;
    for (const auto& e : level_->eventStartCallStage.entries())
      if (auto* s = dynamic_cast<const StageControler*>(e.target.unchecked());
          s && e.operation == "OnStartStage") {
        first = s;
        break;
      }
    if (level_->eventStartCallStage.empty()) {
      fault(field(*level_, "eventStartCallStage"), "is empty: the level never starts");
    } else if (!isStageOfLevel(first)) {
      fault(field(*level_, "eventStartCallStage"),
            "starts no stage of this level: it must call the first stage's OnStartStage");
      // Drops a stage from outside this level, so that the walk below does not start there and the
      // search for unplayed stages is skipped.
      first = nullptr;
    } else if (first->id != 0) {
      fault(field(*first, "id"), "the first stage (the one eventStartCallStage starts) has id " +
                                     std::to_string(first->id) + ": stage ids run from 0 in play order");
    }

    // With ids 0, 1 and 2 the walk goes 0, 1, 2 and stops without a fault: the last pass has no
    // nextStage, and its stage's id, 2, equals count - 1.
    std::vector<const StageControler*> reached;
    for (const StageControler* s = first;
         s && std::find(reached.begin(), reached.end(), s) == reached.end();) {
      reached.push_back(s);
      const StageControler* following = nullptr;
      // For a stage without a passing clip the lookup adds an empty list, the loop does nothing
      // and the walk ends there.
      for (const ClipController* pass : passes_[s]) {
        const StageControler* next = pass->nextStage.unchecked();
        const SourceSpot at = field(*pass, "nextStage");
        if (!next) {
          // An empty nextStage is right only on the last stage: with three stages, a pass of stage
          // 1 that names none is a fault, since 1 is not 2.
          if (s->id != count - 1)
            fault(at, "empty, so this pass ends the level at stage " + std::to_string(s->id) +
                          ", before its last stage (" + std::to_string(count - 1) +
                          "): name the stage that follows");
        } else if (!isStageOfLevel(next)) {
          fault(at, "'" + relativeName(next->object(), root_) + "' is no stage of this level");
        } else if (next->id != s->id + 1) {
          fault(at, "leads from stage " + std::to_string(s->id) + " to stage " + std::to_string(next->id) +
                        ": stage ids run from 0 in play order, so a pass leads to stage " +
                        std::to_string(s->id + 1));
        } else {
          // Every pass of the stage is checked, but the walk goes on through one stage only, the
          // one named by the last correct pass.
          following = next;
        }
      }
      s = following;
    }
    // A wire broken on the way already says why the later stages are not reached.
    if (first && out_.size() == start_)
      for (const StageControler* s : stages_)
        if (std::find(reached.begin(), reached.end(), s) == reached.end())
          fault(node(s->object()),
                "stage " + std::to_string(s->id) + " is never played: no pass leads to it");
  }

  // Follows the clip's chain of steps; a fault when no path reaches the clip's OnEndClip.
  void checkClip(const ClipController& clip) {
    if (std::find(checkedClips_.begin(), checkedClips_.end(), &clip) != checkedClips_.end()) return;
    checkedClips_.push_back(&clip);
    // Any enabled clip that names a next stage starts it when the stage-success display ends.
    if (clip.nextStage.unchecked() && clip.clipType != ClipType::Pass)
      fault(field(clip, "nextStage"), std::string("only a pass leads on: this ") +
                                          clipTypeName(clip.clipType) + " clip would start '" +
                                          relativeName(clip.nextStage.unchecked()->object(), root_) +
                                          "' too whenever a pass leads there");
    if (clip.eventStartCall.empty()) {
      fault(field(clip, "eventStartCall"), "is empty: the clip plays nothing and never ends");
      return;
    }
    // The values follow the order of Chain's members: the clip, no steps seen, no dead ends, end
    // not reached.
    Chain chain{clip, {}, {}, false};
    follow(chain, clip.eventStartCall);
    // One path to OnEndClip is enough, so dead ends on side branches are forgotten once the clip
    // can end.
    if (chain.ends) return;
    const std::string what =
        "the chain of steps of '" + name(clip) + "' stops here, never reaching its OnEndClip: ";
    // Reports only the first dead end met, which keeps a clip with many branches to a single
    // fault.
    if (!chain.deadEnds.empty()) {
      const DeadEnd& d = chain.deadEnds.front();
      fault(field(*d.step, d.field), what + d.why);
    } else {
      fault(field(clip, "eventStartCall"),
            "the chain of steps of '" + name(clip) + "' loops with no way out to its OnEndClip");
    }
  }

  // The field name is a plain pointer because visit fills it from string literals, which outlive
  // the record.
  struct DeadEnd {
    const ActionController* step;
    const char* field;
    std::string why;
  };
  // Passed by reference through the whole search of one clip, so a step reached along two branches
  // is examined once.
  struct Chain {
    const ClipController& clip;
    std::vector<const ActionController*> seen;
    std::vector<DeadEnd> deadEnds;
    bool ends;
  };

  // True when one of `calls` leads on: to the clip's OnEndClip, or to a step.
  bool follow(Chain& chain, const engine::CallbackList& calls) {
    // A step counts as leading on even if it is a dead end itself; visit records that at the step
    // where the chain really stops, not at its callers. The loop does not leave early, so every
    // branch is searched.
    bool leads = false;
    for (const auto& e : calls.entries()) {
      const engine::Component* target = e.target.unchecked();
      if (e.operation == "OnEndClip" && target == &chain.clip) {
        chain.ends = leads = true;
      } else if (auto* step = dynamic_cast<const ActionController*>(target);
                 step && e.operation == "OnAction") {
        leads = true;
        visit(chain, *step);
      }
    }
    return leads;
  }

  void visit(Chain& chain, const ActionController& step) {
    // This is what ends the search on a loop: if A calls B and B calls A, the second visit to A
    // returns at once.
    if (std::find(chain.seen.begin(), chain.seen.end(), &step) != chain.seen.end()) return;
    chain.seen.push_back(&step);
    if (!hasTargets(step)) {
      chain.deadEnds.push_back({&step, step.actionType == ActionType::Fade ? "LstSprite" : "goTarget",
                                "the step has no target, so it never calls back"});
      return;
    }
    // Targets were tested first, because a step that never calls back stops the chain however well
    // its CallBackEvent is wired.
    if (follow(chain, step.CallBackEvent)) return;
    std::string why = "nothing in it leads on";
    if (step.CallBackEvent.empty()) why = "it is empty";
    // An OnEndClip with a target found here must belong to another clip, since one for this clip
    // would have made follow return true. The more telling reason replaces the general one.
    for (const auto& e : step.CallBackEvent.entries())
      if (e.operation == "OnEndClip" && e.target.unchecked())
        why = "it ends '" + relativeName(e.target.unchecked()->object(), root_) + "', another clip";
    chain.deadEnds.push_back({&step, "CallBackEvent", why});
  }

  // Goes through the steps found under the root rather than along the chains, so a step that no
  // clip calls has its names checked too.
  void checkSteps() {
    std::vector<ActionController*> steps;
    root_.getComponentsInChildren<ActionController>(steps, true);
    for (const ActionController* step : steps) {
      if (step->actionType != ActionType::Anim) continue;
      const engine::SkeletonAnimation* skeleton = step->animationGO.unchecked();
      // Without a skeleton or its data there is no list of animations to compare with, so the step
      // is passed over.
      if (!skeleton || !skeleton->skeletonData) continue;
      const engine::SkeletonData& data = *skeleton->skeletonData.get();
      auto check = [&](const std::string& anim, const char* fieldName) {
        if (anim.empty())
          fault(field(*step, fieldName), "names no animation of '" + skeleton->skeletonData.path + "'");
        else if (!data.findAnimation(anim))
          fault(field(*step, fieldName), "no animation '" + anim + "' in '" + skeleton->skeletonData.path +
                                             "' (it has " + animationNames(data) + ")");
      };
      check(step->nameAnim, "nameAnim");
      // The track 1 name is judged only when the step uses it; a name left there with
      // HaveAnimTrack1 off is ignored.
      if (step->HaveAnimTrack1) check(step->nameAnimTrack1, "nameAnimTrack1");
    }
  }
};

}  // namespace

// An empty answer from the sources counts as not known and falls through to the object's path, so
// the spot always carries some text.
SourceSpot NodeSpot(const LevelWiringContext& context, const engine::Object& object) {
  if (context.sources)
    if (SourceSpot s = context.sources->node(&object); !s.empty()) return s;
  return SourceSpot{context.file, "object '" + object.path() + "'"};
}

SourceSpot FieldSpot(const LevelWiringContext& context, const engine::Component& component,
                     std::string_view field) {
  if (context.sources)
    if (SourceSpot s = context.sources->field(&component, field); !s.empty()) return s;
  return SourceSpot{context.file, "object '" + component.object().path() + "', " + component.typeName() +
                                      "." + std::string(field)};
}

// Appends to the list without clearing it, so one list can gather the faults of many levels.
void CheckLevelWiring(const engine::Object& root, const LevelWiringContext& context, ContentFaults& out) {
  LevelChecker(root, context, out).run();
}

}  // namespace Kaveli::Quarn
