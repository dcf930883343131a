#pragma once
// Autoplay: plays as a player would until a number of levels have ended (a level ends at its win or its fail
// popup). Each frame it looks at the screen the way a player does (which popups are up, which buttons can be
// pressed), acts through real clicks, and writes what happened to the transcript: level, stage, item picked,
// outcome, popups, coins. Optionally it saves one screenshot per screen.
//
// What it knows of the game is names only (popup classes, their button fields, the game manager's records),
// reached through REFs; a name the running build does not have is simply never seen.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/Ref.h"

namespace quarn_app {

class Session;
class Transcript;

struct AutoplaySettings {
  int levels = 1;
  PickPolicy pick = PickPolicy::Random;
  uint64_t seed = 1;
  std::string screenshotDir;   // empty: no screenshots
  double settleSeconds = 0.6;  // a screen must hold this long before autoplay acts on it or photographs it
  double idleLimit = 120;      // real seconds without anything to do before autoplay gives up
  // The ad network's outcomes at random too: videos that fail to show, and now and then a while with no fill
  // or no internet (picking at random or not).
  bool randomAds = false;
};

struct AutoplayResult {
  bool ok = true;
  int levelsEnded = 0;
  int screenshots = 0;
  std::string error;
};

class Autoplay {
 public:
  Autoplay(Session& session, Transcript& transcript, AutoplaySettings settings);
  // Headless: runs frames until done.
  AutoplayResult run();
  // One look and at most one action; call once per frame (the window's loop). False once finished.
  bool step();
  const AutoplayResult& result() const { return result_; }

 private:
  enum class VideoAnswer { None, Reward, Close, Fail };

  struct Watch {
    std::string label;
    std::vector<std::string> refs;  // the first that resolves is read
    int offset = 0;                 // shown as value + offset (levels count from 1 on screen)
    std::optional<nlohmann::json> last;
  };

  std::optional<RefTarget> find(const std::string& ref) const;
  std::optional<nlohmann::json> read(const std::string& ref) const;
  bool isTrue(const std::string& ref) const;
  bool clickRef(const std::string& ref, const std::string& what);
  bool clickObject(engine::Object& o, const std::string& what);
  void watchValues();
  void watchPopups();
  void watchScreen();
  bool act();
  bool pickItem();
  bool pressPopupButton(const std::string& popup);
  // True when the menu has the popup; otherwise autoplay ends, saying what `when` needed.
  bool needPopup(const std::string& field, const std::string& what, const std::string& when);
  bool inGameplay() const;
  // Runs `press` unless this popup was pressed a moment ago; true when it pressed.
  bool pressOnce(const std::string& popup, const std::function<bool()>& press);

  // ---- the result popups (AutoplayResults.cpp) ----
  // The popup's own rule when it has one; `handled` false for a popup without one.
  bool actOnResultPopup(const std::string& popup, bool& handled);
  bool actOnWin();
  bool actOnFail();
  bool actOnGift();
  bool actOnRating();
  bool actOnUnlock();
  // ---- home and the popups opened from it (AutoplayHome.cpp) ----
  bool actOnHomePopup(const std::string& popup, bool& handled);
  bool actOnRoom();
  bool actOnShop();
  bool actOnGetCoin();
  bool actOnSettings();
  // With random ads: now and then the network has no fill, or the device no internet, for a while.
  void adWeather();
  // How a video asked for now is to be answered: picking at random one in `closeOneIn` is closed before it
  // pays (0: never); with random ads one in five fails to show.
  VideoAnswer videoAnswer(int closeOneIn);
  // ---- the level select and the premium stories (AutoplayStories.cpp) ----
  bool actOnStoryPopup(const std::string& popup, bool& handled);
  bool actOnPremiumWin();
  bool actOnStories();
  bool actOnLevelSelect();
  // At home, picking at random: now and then the level select, the premium stories, the room, the shop or the
  // settings instead of Play (AutoplayHome.cpp).
  bool actAtHome();
  // Asks for a video from the button at `ref` and decides how the video will be answered.
  bool pressVideo(const std::string& ref, const std::string& what, int closeOneIn);
  // A rewarded video on screen is watched to its reward and closed (or, picking at random, now and then
  // closed before it pays); true when it did something.
  bool answerVideo();
  // Presses the button at `ref` when it is shown and reacts; `what` goes to the transcript.
  bool pressIfReady(const std::string& ref, const std::string& what);
  bool canPress(const std::string& ref) const;
  // The choice made for this opening of the popup, made once from `options` (at random when picking at
  // random, else the first).
  const std::string& choose(const std::string& popup, const std::vector<std::string>& options);
  bool randomly() const { return settings_.pick == PickPolicy::Random; }
  // Some popup of the level's end is still up (the last level ended is played out through them).
  bool resultPopupUp() const;
  double now() const;

  Session& session_;
  Transcript& transcript_;
  AutoplaySettings settings_;
  AutoplayResult result_;
  std::mt19937_64 rng_;
  mutable RefStarts starts_;  // the components its REFs start from, found once
  std::vector<Watch> watches_;
  std::vector<std::string> popups_;
  std::vector<std::string> quietPopups_;     // open, but told as something else (the stage-success display)
  std::map<std::string, double> pressedAt_;  // popups pressed during this opening, and when
  std::map<std::string, std::string> choices_;  // what autoplay chose for each popup's opening
  VideoAnswer video_ = VideoAnswer::None;       // a video button was pressed: how to answer the video
  double videoAskedAt_ = 0;
  bool videoRewarded_ = false;
  std::string levelPlayed_;  // the level of the last pick, as shown
  std::string weather_;      // with random ads: "no fill" or "no internet" while it lasts
  double weatherUntil_ = 0;
  double nextWeatherLook_ = 0;
  double screenSince_ = 0;
  double lastActionAt_ = -1e9;
  double lastProgressAt_ = 0;
  std::string screenKey_;
  bool screenShot_ = false;
  bool done_ = false;
};

}  // namespace quarn_app
