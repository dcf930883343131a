// How autoplay goes through the level select and the premium stories. At home, picking at random, it now and
// then opens the level select (and plays the current level from it) or the premium stories (and plays a
// story from its card). A premium win goes on with Next, or Finish at the end of a story, which leads back to
// the stories; picking at random it also takes the multiplier now and then and sometimes plays the level
// again (Restart). Picking pass or fail it keeps to the plain road: Play, Next, Finish, the first story that
// is not finished.

#include "app/Autoplay.h"
#include "app/Session.h"
#include "app/Transcript.h"
#include "engine/core/Core.h"

namespace quarn_app {

namespace {

// The first active object named `name` under `o`, depth first.
engine::Object* findActive(engine::Object& o, const std::string& name) {
  for (auto& child : o.children()) {
    if (!child->activeInHierarchy() || child->destroyRequested()) continue;
    if (child->name() == name) return child.get();
    if (engine::Object* found = findActive(*child, name)) return found;
  }
  return nullptr;
}

// The buttons of the premium win pop in from nothing; a press while one is still small misses it.
bool poppedIn(const std::optional<RefTarget>& t) {
  return t && t->object && t->object->transform().localScale().x >= 0.99f;
}

}  // namespace

bool Autoplay::actOnStoryPopup(const std::string& popup, bool& handled) {
  handled = true;
  if (popup == "WinPremiumPopup") return actOnPremiumWin();
  if (popup == "PremiumPopup") return actOnStories();
  if (popup == "LevelPopup") return actOnLevelSelect();
  handled = false;
  return false;
}

bool Autoplay::pressVideo(const std::string& ref, const std::string& what, int closeOneIn) {
  video_ = VideoAnswer::None;
  if (!pressIfReady(ref, what)) return false;
  video_ = videoAnswer(closeOneIn);
  videoAskedAt_ = now();
  return true;
}

bool Autoplay::actOnPremiumWin() {
  if (!isTrue("WinPremiumPopup.isShow")) return false;
  // The multiplier is offered from 2 s on, once per showing.
  if (!isTrue("WinPremiumPopup.isClickWatchADs") && canPress("WinPremiumPopup.gobtnX2Coin") &&
      choose("WinPremiumPopup.x2", {"skip", "skip", "video"}) == "video") {
    choices_["WinPremiumPopup.x2"] = "done";
    return pressVideo("WinPremiumPopup.gobtnX2Coin", "the premium coin multiplier (video)", 4);
  }
  if (!isTrue("WinPremiumPopup.isEnibleClick")) return false;
  // Home, Next or Finish and Restart pop in 4.5 s after the win, Restart the last.
  if (!poppedIn(find("WinPremiumPopup.gobtnRestart"))) return false;
  if (canPress("WinPremiumPopup.gobtnFinish"))
    return pressOnce("WinPremiumPopup", [this] {
      return pressIfReady("WinPremiumPopup.gobtnFinish", "Finish (the story is done)");
    });
  if (!canPress("WinPremiumPopup.gobtnNext")) return false;
  if (choose("WinPremiumPopup", {"next", "next", "next", "restart"}) == "restart")
    return pressOnce("WinPremiumPopup", [this] {
      return pressIfReady("WinPremiumPopup.gobtnRestart", "Restart (the story level again)");
    });
  return pressOnce("WinPremiumPopup",
                   [this] { return pressIfReady("WinPremiumPopup.gobtnNext", "Next story level"); });
}

bool Autoplay::actOnStories() {
  // The page in view (the popup opens on whichever page its view was on).
  int page = 0;
  if (auto settled = read("PremiumPopup.scrollSnap.settledPage"); settled && settled->is_number_integer())
    page = std::max(0, settled->get<int>());
  auto pageRef = find("PremiumPopup.itemGroups[" + std::to_string(page) + "]");
  engine::Object* cards = pageRef ? pageRef->object : nullptr;
  if (!cards || cards->childCount() == 0)
    return pressOnce("PremiumPopup", [this] { return pressPopupButton("PremiumPopup"); });
  auto perPage = read("GameConfigManager.gameconfig.premiumPerChapter");
  const size_t first = static_cast<size_t>(page) * (perPage ? perPage->get<size_t>() : 6);
  // Picking at random, one visit in three leaves the stories for home (else a run that entered them would
  // stay there, story after story).
  if (randomly() && choose("PremiumPopup", {"card", "card", "leave"}) == "leave")
    return pressOnce("PremiumPopup", [this] { return pressPopupButton("PremiumPopup"); });
  size_t pick = 0;
  if (randomly()) {
    pick = std::uniform_int_distribution<size_t>(0, cards->childCount() - 1)(rng_);
  } else {
    for (size_t k = 0; k < cards->childCount(); ++k)
      if (!isTrue("GameManager.premium.ListPremium[" + std::to_string(first + k) + "].isComplete")) {
        pick = k;
        break;
      }
  }
  engine::Object* card = cards->child(pick);
  return pressOnce("PremiumPopup", [this, card] {
    if (!clickObject(*card, card->path())) return false;
    transcript_.line(now(), "pressed the story card '" + card->name() + "'");
    return true;
  });
}

bool Autoplay::actOnLevelSelect() {
  // The popup opens on the current level's chapter; its button is the one in the current look.
  auto popup = find("LevelPopup");
  engine::Object* current = popup && popup->object ? findActive(*popup->object, "During") : nullptr;
  if (!current || !current->parent())
    return pressOnce("LevelPopup", [this] { return pressPopupButton("LevelPopup"); });
  engine::Object* button = current->parent();
  return pressOnce("LevelPopup", [this, button] {
    if (!clickObject(*button, button->path())) return false;
    transcript_.line(now(), "pressed level " + button->name() + " in the level select");
    return true;
  });
}

}  // namespace quarn_app
