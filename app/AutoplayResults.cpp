// How autoplay goes on from the popups that end a level. Picking at random it tries every way a player has:
// the win's video multiplier now and then before Next; the fail popup's continue for coins, for a video, or
// the countdown; the gift for a video or "no, thanks"; a star rating; and a video watched to its reward or
// closed early. Picking pass or fail it takes the plain way on (Next, the countdown, "no, thanks").

#include <algorithm>

#include "app/Autoplay.h"
#include "app/Session.h"
#include "app/Transcript.h"
#include "engine/core/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace quarn_app {

namespace {
// The unlock offer's play starts a premium level, whose win needs the premium win popup; autoplay lets the
// offer go until that popup is in the build.
constexpr const char* kPremiumWinPopup = "Menu.winPremiumPopup";
}  // namespace

bool Autoplay::canPress(const std::string& ref) const {
  auto t = find(ref);
  engine::Object* o = t ? t->object : nullptr;
  if (!o || !o->activeInHierarchy()) return false;
  const auto* button = o->getComponent<engine::ui::Button>();
  return button && button->isInteractable();
}

bool Autoplay::pressIfReady(const std::string& ref, const std::string& what) {
  if (!canPress(ref) || !clickRef(ref, what)) return false;
  transcript_.line(now(), "pressed " + what);
  return true;
}

const std::string& Autoplay::choose(const std::string& popup, const std::vector<std::string>& options) {
  auto it = choices_.find(popup);
  if (it != choices_.end()) return it->second;
  const size_t pick = randomly() ? std::uniform_int_distribution<size_t>(0, options.size() - 1)(rng_) : 0;
  return choices_[popup] = options[pick];
}

bool Autoplay::resultPopupUp() const {
  for (const std::string& p : popups_)
    if (p == "WinPopup" || p == "FailPopup" || p == "GiftPopup" || p == "RatingPopup" ||
        p == "UnlockPremiumPopup")
      return true;
  return false;
}

bool Autoplay::actOnResultPopup(const std::string& popup, bool& handled) {
  handled = true;
  if (popup == "WinPopup") return actOnWin();
  if (popup == "FailPopup") return actOnFail();
  if (popup == "GiftPopup") return actOnGift();
  if (popup == "RatingPopup") return actOnRating();
  if (popup == "UnlockPremiumPopup") return actOnUnlock();
  // Next led past the last level: the win popup stays under the coming-soon popup, and is left for Home.
  if (popup == "CommingSoonPopup" && std::find(popups_.begin(), popups_.end(), "WinPopup") != popups_.end())
    choices_["WinPopup.soon"] = "seen";
  handled = false;
  return false;
}

bool Autoplay::actOnWin() {
  // The stage-success display goes on by itself.
  if (!isTrue("WinPopup.isShow")) return false;
  // The multiplier is offered from 2 s on, once per opening; a third of the wins take it.
  if (!isTrue("WinPopup.isClickX2Ads") && canPress("WinPopup.gobtnX2Coin") &&
      choose("WinPopup.x2", {"skip", "skip", "video"}) == "video") {
    choices_["WinPopup.x2"] = "done";
    video_ = VideoAnswer::None;
    if (!pressIfReady("WinPopup.gobtnX2Coin", "the coin multiplier (video)")) return false;
    video_ = videoAnswer(4);
    videoAskedAt_ = now();
    return true;
  }
  if (!isTrue("WinPopup.isEnibleClick")) return false;
  if (choices_.count("WinPopup.soon"))
    return pressOnce("WinPopup",
                     [this] { return pressIfReady("WinPopup.gobtnHome", "Home (no next level)"); });
  // Picking at random, one win in five goes home (to the room, the shop, ...) rather than on.
  if (choose("WinPopup", {"next", "next", "next", "next", "home"}) == "home")
    return pressOnce("WinPopup", [this] { return pressIfReady("WinPopup.gobtnHome", "Home"); });
  return pressOnce("WinPopup", [this] { return pressIfReady("WinPopup.gobtnNext", "Next level"); });
}

bool Autoplay::actOnFail() {
  // The continue panel comes 2 s in; at the first stage the level restarts by itself.
  auto panel = find("FailPopup.ParentContinue");
  if (!panel || !panel->object || !panel->object->activeInHierarchy()) return false;
  std::vector<std::string> options{"countdown"};
  if (canPress("FailPopup.useCoinButton")) options.push_back("coins");
  if (canPress("FailPopup.buttonContinueReward")) options.push_back("video");
  const std::string& how = choose("FailPopup", options);
  if (how == "coins")
    return pressOnce("FailPopup",
                     [this] { return pressIfReady("FailPopup.useCoinButton", "continue for coins"); });
  if (how == "video")
    return pressOnce("FailPopup", [this] {
      if (!pressIfReady("FailPopup.buttonContinueReward", "continue for a video")) return false;
      video_ = videoAnswer(3);
      videoAskedAt_ = now();
      return true;
    });
  return false;  // the countdown restarts the level
}

bool Autoplay::actOnGift() {
  if (find("GiftPopup.buttonGetIt") && canPress("GiftPopup.buttonGetIt"))
    return pressOnce("GiftPopup", [this] { return pressIfReady("GiftPopup.buttonGetIt", "take the gift"); });
  const std::string& how = choose("GiftPopup", {"no thanks", "video"});
  if (how == "video" && canPress("GiftPopup.buttonVideoAds"))
    return pressOnce("GiftPopup", [this] {
      if (!pressIfReady("GiftPopup.buttonVideoAds", "the gift for a video")) return false;
      video_ = videoAnswer(4);
      videoAskedAt_ = now();
      return true;
    });
  // "No, thanks" comes 4.5 s in (and a video refused falls back to it).
  return pressOnce("GiftPopup",
                   [this] { return pressIfReady("GiftPopup.buttonLoseIt", "no thanks to the gift"); });
}

bool Autoplay::actOnRating() {
  // Five stars open the store page; in a window that is the player's browser, so only headless runs give
  // five.
  const int top = session_.engine().headless() ? 4 : 3;
  const int star = randomly() ? std::uniform_int_distribution<int>(0, top)(rng_) : top;
  return pressOnce("RatingPopup", [this, star] {
    return pressIfReady("RatingPopup.ListButton[" + std::to_string(star) + "]",
                        std::to_string(star + 1) + " star(s)");
  });
}

bool Autoplay::actOnUnlock() {
  if (find(kPremiumWinPopup) && randomly() && canPress("UnlockPremiumPopup.buttonAdsPlay") &&
      choose("UnlockPremiumPopup", {"later", "play"}) == "play")
    return pressOnce("UnlockPremiumPopup", [this] {
      if (!pressIfReady("UnlockPremiumPopup.buttonAdsPlay", "play the new story (video)")) return false;
      video_ = videoAnswer(0);
      videoAskedAt_ = now();
      return true;
    });
  return pressOnce("UnlockPremiumPopup",
                   [this] { return pressIfReady("UnlockPremiumPopup.buttonLoseIt", "the new story later"); });
}

bool Autoplay::answerVideo() {
  if (video_ == VideoAnswer::None) return false;
  std::string error;
  if (video_ == VideoAnswer::Fail) {
    if (session_.services().adsCommand({"fail"}, error)) {
      transcript_.line(now(), "video failed to show");
      video_ = VideoAnswer::None;
      lastActionAt_ = lastProgressAt_ = now();
      return true;
    }
  } else if (video_ == VideoAnswer::Reward && !videoRewarded_) {
    if (session_.services().adsCommand({"reward"}, error)) {
      videoRewarded_ = true;
      transcript_.line(now(), "video watched to its reward");
      lastActionAt_ = lastProgressAt_ = now();
      return true;
    }
  } else if (session_.services().adsCommand({"close"}, error)) {
    transcript_.line(now(), videoRewarded_ ? "video closed" : "video closed before its reward");
    video_ = VideoAnswer::None;
    videoRewarded_ = false;
    lastActionAt_ = lastProgressAt_ = now();
    return true;
  }
  // No video came (none was ready, or it failed to show): the popup goes on without it.
  if (now() - videoAskedAt_ > 3) {
    video_ = VideoAnswer::None;
    videoRewarded_ = false;
  }
  return false;
}

}  // namespace quarn_app
