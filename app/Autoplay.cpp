#include "app/Autoplay.h"

#include <algorithm>
#include <filesystem>

#include "app/Session.h"
#include "app/StateDump.h"
#include "app/Transcript.h"
#include "engine/core/Core.h"

namespace quarn_app {

namespace {

// What the player presses on each popup, in order of preference. The stage choice popup, the win popup and
// the fail popup have their own rules below; every other popup is left the way a player leaves it.
const std::vector<std::string> kLeaveButtons = {"btnX",        "btnClose", "buttonClose", "btnOk",
                                                "btnContinue", "btnNext",  "btnHome",     "nextButton"};

const std::vector<std::string> kPopupBusyFlags = {"isPlayingAnimShow"};
constexpr double kHomeSettleSeconds = 1.5;

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

bool pressable(const engine::Object& o) {
  for (auto& c : o.components()) {
    for (const engine::TypeInfo* t = &c->typeInfo(); t; t = t->base)
      if (t->name == "Button" || t->name == "BaseButton") return c->enabled();
  }
  return false;
}

// The first active, pressable object under `o` whose name suggests leaving; else the first pressable one.
engine::Object* leaveButtonUnder(engine::Object& o) {
  std::vector<engine::Object*> stack{&o}, found;
  while (!stack.empty()) {
    engine::Object* cur = stack.back();
    stack.pop_back();
    if (!cur->activeInHierarchy() || cur->destroyRequested()) continue;
    if (cur != &o && pressable(*cur)) found.push_back(cur);
    for (auto it = cur->children().rbegin(); it != cur->children().rend(); ++it) stack.push_back(it->get());
  }
  for (const char* hint : {"close", "btnx", "ok", "continue", "next", "skip"})
    for (engine::Object* f : found)
      if (lower(f->name()).find(hint) != std::string::npos) return f;
  return found.empty() ? nullptr : found.front();
}

std::string shown(const nlohmann::json& v, int offset) {
  if (v.is_number_integer()) return std::to_string(v.get<int64_t>() + offset);
  if (v.is_string()) return v.get<std::string>();
  return v.dump();
}

}  // namespace

Autoplay::Autoplay(Session& session, Transcript& transcript, AutoplaySettings settings)
    : session_(session), transcript_(transcript), settings_(std::move(settings)), rng_(settings_.seed) {
  watches_.push_back({"level", {"GameManager.levelDataNormal.Current"}, 1, {}});
  watches_.push_back({"stage", {"GamePlayController.currentLevel.currentStage"}, 1, {}});
  watches_.push_back({"coins", {"GameManager.userData.Coin"}, 0, {}});
  if (!settings_.screenshotDir.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(settings_.screenshotDir, ec);
  }
}

// Real time, not game time: a paused screen stops the game clock, and autoplay must still settle, act and
// give up there.
double Autoplay::now() const {
  return session_.engine().clock().realTime();
}

std::optional<RefTarget> Autoplay::find(const std::string& ref) const {
  RefResult r = resolveRef(session_.sceneRoot(), session_.engine().registry(), ref, &starts_);
  if (!r.ok) return std::nullopt;
  return r.target;
}

std::optional<nlohmann::json> Autoplay::read(const std::string& ref) const {
  auto t = find(ref);
  if (!t || !t->isValue()) return std::nullopt;
  return valueJson(*t);
}

bool Autoplay::isTrue(const std::string& ref) const {
  auto v = read(ref);
  return v && v->is_boolean() && v->get<bool>();
}

bool Autoplay::clickObject(engine::Object& o, const std::string& what) {
  std::string error;
  if (!session_.platform().click(o, error)) {
    result_.ok = false;
    result_.error = "autoplay cannot click " + what + ": " + error;
    done_ = true;
    return false;
  }
  lastActionAt_ = now();
  lastProgressAt_ = now();
  return true;
}

bool Autoplay::clickRef(const std::string& ref, const std::string& what) {
  auto t = find(ref);
  if (!t || !t->object || !t->object->activeInHierarchy()) return false;
  return clickObject(*t->object, what);
}

void Autoplay::watchValues() {
  for (Watch& w : watches_) {
    std::optional<nlohmann::json> v;
    for (const std::string& ref : w.refs)
      if ((v = read(ref))) break;
    if (!v || (w.last && *w.last == *v)) continue;
    if (w.last)
      transcript_.line(now(), w.label + " " + shown(*w.last, w.offset) + " -> " + shown(*v, w.offset));
    else
      transcript_.line(now(), w.label + " " + shown(*v, w.offset));
    w.last = v;
  }
}

void Autoplay::watchPopups() {
  std::vector<std::string> current = activePopups(session_.sceneRoot());
  for (const std::string& p : current)
    if (std::find(popups_.begin(), popups_.end(), p) == popups_.end()) {
      lastProgressAt_ = now();
      // The stage-success display between two stages is the win popup opened without its win.
      if (p == "WinPopup" && !isTrue("WinPopup.isShow")) {
        transcript_.line(now(), "stage passed: stage-success display");
        quietPopups_.push_back(p);
        continue;
      }
      transcript_.line(now(), "popup " + p + " opened");
      if (p == "WinPopup" || p == "FailPopup" || p == "WinPremiumPopup") {
        ++result_.levelsEnded;
        std::string level = levelPlayed_.empty() ? "" : " " + levelPlayed_;
        // A premium level: named by its template, and on a win by its story and place in it.
        if (auto state = read("GameManager.currentState"); state && *state == 2) {
          const auto played = read("GamePlayController.currentLevel");
          const std::string path = played && played->is_string() ? played->get<std::string>() : "";
          level = " " + path.substr(path.find_last_of('/') + 1) + " (premium)";
          auto story = read("WinPremiumPopup.currentPremium.id");
          auto index = read("WinPremiumPopup.currentPremium.CurrentIndex");
          if (p == "WinPremiumPopup" && story && index)
            level += ", level " + shown(*index, 1) + " of story " + shown(*story, 0);
        }
        transcript_.line(now(), "level" + level + (p == "FailPopup" ? " failed" : " won") + " (" +
                                    std::to_string(result_.levelsEnded) + " of " +
                                    std::to_string(settings_.levels) + " ended)");
      }
    }
  for (const std::string& p : popups_)
    if (std::find(current.begin(), current.end(), p) == current.end()) {
      pressedAt_.erase(p);
      // The choices made for this opening ("WinPopup", "WinPopup.x2", ...).
      for (auto c = choices_.begin(); c != choices_.end();)
        c = c->first == p || c->first.rfind(p + ".", 0) == 0 ? choices_.erase(c) : std::next(c);
      auto quiet = std::find(quietPopups_.begin(), quietPopups_.end(), p);
      if (quiet != quietPopups_.end())
        quietPopups_.erase(quiet);
      else
        transcript_.line(now(), "popup " + p + " closed");
    }
  popups_ = std::move(current);
}

void Autoplay::watchScreen() {
  std::string key;
  for (const char* view : {"Menu.UIMenu", "Menu.UIGamePlay"}) {
    auto t = find(view);
    if (t && t->object && t->object->activeInHierarchy()) key += std::string(view + 5) + "+";
  }
  for (const std::string& p : popups_) key += p + "+";
  if (key.empty()) key = "screen+";
  key.pop_back();
  if (key != screenKey_) {
    screenKey_ = key;
    screenSince_ = now();
    screenShot_ = false;
  }
  if (settings_.screenshotDir.empty() || screenShot_ || now() - screenSince_ < settings_.settleSeconds)
    return;
  screenShot_ = true;
  char name[32];
  std::snprintf(name, sizeof name, "%03d-", result_.screenshots + 1);
  const std::string file = (std::filesystem::path(settings_.screenshotDir) / (name + key + ".png")).string();
  std::string error;
  if (session_.platform().screenshot(file, error)) {
    ++result_.screenshots;
    transcript_.line(now(), "screenshot " + file);
  }
}

bool Autoplay::pickItem() {
  const std::string list = "ChooseStagePopup.lstItemChoose";
  auto items = find(list);
  if (!items || !items->isValue() || !isTrue("ChooseStagePopup.isShow") || isTrue("ChooseStagePopup.isClick"))
    return false;
  const size_t count = items->type->size(items->value);
  if (count == 0) return false;
  std::vector<size_t> pass, fail;
  for (size_t i = 0; i < count; ++i) {
    auto kind = read(list + "[" + std::to_string(i) + "].chooseItem.clipControl.clipType");
    if (kind && *kind == 2)
      fail.push_back(i);
    else
      pass.push_back(i);
  }
  size_t pick = 0;
  if (settings_.pick == PickPolicy::Pass && !pass.empty())
    pick = pass.front();
  else if (settings_.pick == PickPolicy::Fail && !fail.empty())
    pick = fail.front();
  else if (pass.empty() || fail.empty())
    pick = std::uniform_int_distribution<size_t>(0, count - 1)(rng_);
  else {
    // A player mostly tries to get it right: two picks in three go to a passing item, so a run of a few
    // levels sees wins, gifts and the later levels as well as failures and continues.
    const std::vector<size_t>& from = std::uniform_int_distribution<int>(0, 2)(rng_) != 0 ? pass : fail;
    pick = from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(rng_)];
  }
  const bool isFail = std::find(fail.begin(), fail.end(), pick) != fail.end();
  // What comes after the clip must be there, or autoplay would wait for ever.
  if (isFail ? !needPopup("failPopup", "the fail popup", "a fail clip ends in")
             : !needPopup("winPopup", "the win popup", "a pass clip ends in"))
    return false;
  const std::string ref = list + "[" + std::to_string(pick) + "]";
  if (!clickRef(ref, "item " + std::to_string(pick + 1))) return false;
  if (!watches_.empty() && watches_[0].last) levelPlayed_ = shown(*watches_[0].last, watches_[0].offset);
  transcript_.line(now(), "picked item " + std::to_string(pick + 1) + " of " + std::to_string(count) + " (" +
                              (isFail ? "fail" : "pass") + ")");
  return true;
}

bool Autoplay::needPopup(const std::string& field, const std::string& what, const std::string& when) {
  auto t = find("Menu." + field);
  if (t && t->object) return true;
  result_.ok = false;
  result_.error =
      "autoplay stops: " + when + " " + what + " (Menu." + field + "), which this build does not have yet";
  transcript_.line(now(), result_.error);
  done_ = true;
  return false;
}

bool Autoplay::pressPopupButton(const std::string& popup) {
  for (const std::string& field : kLeaveButtons)
    if (clickRef(popup + "." + field, popup + "." + field)) {
      transcript_.line(now(), "pressed " + popup + "." + field);
      return true;
    }
  auto t = find(popup);
  if (!t || !t->object) return false;
  if (engine::Object* b = leaveButtonUnder(*t->object)) {
    if (!clickObject(*b, b->path())) return false;
    transcript_.line(now(), "pressed " + b->path());
    return true;
  }
  return false;
}

bool Autoplay::inGameplay() const {
  auto t = find("Menu.UIGamePlay");
  return t && t->object && t->object->activeInHierarchy();
}

bool Autoplay::pressOnce(const std::string& popup, const std::function<bool()>& press) {
  // A press starts the popup's own closing or its next screen; pressing again would do it twice. Only a popup
  // still up long after the press gets another.
  auto it = pressedAt_.find(popup);
  if (it != pressedAt_.end() && now() - it->second < 5) return false;
  if (!press()) return false;
  pressedAt_[popup] = now();
  return true;
}

bool Autoplay::act() {
  if (now() - lastActionAt_ < settings_.settleSeconds || now() - screenSince_ < settings_.settleSeconds)
    return false;
  // A rewarded video covers the screen until it is answered.
  if (answerVideo()) return true;
  // The player deals with the popup on top; popups_ lists them back to front.
  for (auto it = popups_.rbegin(); it != popups_.rend(); ++it) {
    const std::string& p = *it;
    if (p == "ChooseStagePopup") return pickItem();  // false while the picked item's clip plays
    bool handled = false;
    bool acted = actOnResultPopup(p, handled);
    if (!handled) acted = actOnStoryPopup(p, handled);
    if (!handled) acted = actOnHomePopup(p, handled);
    if (handled) return acted;
    return pressOnce(p, [this, &p] { return pressPopupButton(p); });
  }
  // A level with an introduction waits for the introduction popup before its first stage.
  if (inGameplay() && isTrue("GamePlayController.currentLevel.isHaveIntroduction") &&
      !isTrue("GameManager.isFailRestartLevel") && now() - lastActionAt_ > 3 &&
      !needPopup("introductionPopup", "the introduction popup", "the level opens with"))
    return false;
  // Nothing on screen at all: the way on is a screen this build does not have yet.
  if (screenKey_ == "screen" && now() - screenSince_ > 2 && find("Menu")) {
    result_.ok = false;
    result_.error = "autoplay stops: nothing is on screen (no view, no popup) since " +
                    std::to_string(static_cast<int>(screenSince_)) +
                    " s; the way on is a screen this build does not have yet";
    transcript_.line(now(), result_.error);
    done_ = true;
    return false;
  }
  if (!inGameplay()) {
    for (const std::string& flag : kPopupBusyFlags)
      if (isTrue("Menu." + flag)) return false;
    // The home view's entrance ignores taps for a moment after it is shown, and begins only once the fade
    // to it has ended; a tap that soon would be lost.
    if (now() - screenSince_ < kHomeSettleSeconds) return false;
    if (actAtHome()) return true;
    if (clickRef("Menu.ButtonStartGO", "the play button")) {
      transcript_.line(now(), "pressed Play");
      return true;
    }
  }
  return false;
}

bool Autoplay::step() {
  if (done_) return false;
  watchValues();
  watchPopups();
  watchScreen();
  if (result_.levelsEnded >= settings_.levels && !resultPopupUp()) {
    // Let the last screen be photographed before stopping.
    if (settings_.screenshotDir.empty() || screenShot_) done_ = true;
    return !done_;
  }
  adWeather();
  act();
  if (!done_ && now() - lastProgressAt_ > settings_.idleLimit) {
    result_.ok = false;
    result_.error = "autoplay found nothing to do for " +
                    std::to_string(static_cast<int>(settings_.idleLimit)) + " s on the screen '" +
                    screenKey_ + "'";
    done_ = true;
  }
  return !done_;
}

AutoplayResult Autoplay::run() {
  if (settings_.levels <= 0) return result_;
  while (step()) session_.frame();
  return result_;
}

}  // namespace quarn_app
