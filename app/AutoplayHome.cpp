// How autoplay goes on at home and through the popups opened from it. Picking at random it now and then opens
// the level select, the premium stories, the room, the shop or the settings instead of Play; in the room it
// taps a few slots and choices (a choice may be bought for coins, which opens the get-coin offer when they do
// not reach, or for a video), the shop and the get-coin offer are asked for a video or two, the settings
// switch sound or music. Picking pass or fail it keeps to Play, and leaves each popup the plain way.
//
// With random ads the network is unreliable as well: now and then it has no fill or the device no internet
// for a while, and a video may fail to show.

#include "app/Autoplay.h"
#include "app/Session.h"
#include "app/Transcript.h"
#include "engine/core/Core.h"

namespace quarn_app {

namespace {

constexpr const char* kRoomClose = "/Canvas/RoomPopup/Dock/Content/ButtonClose";
constexpr const char* kShopClose = "/Canvas/ShopPopup/Content/ButtonClose";
constexpr const char* kGetCoinClose = "/Canvas/GetCoinPopup/Content/ButtonClose";
constexpr const char* kSettingsClose = "/Canvas/SettingPopup/Content/ButtonClose";
constexpr const char* kSoundSwitch = "/Canvas/SettingPopup/Content/Sound/Switch";
constexpr const char* kMusicSwitch = "/Canvas/SettingPopup/Content/Music/Switch";

}  // namespace

bool Autoplay::actAtHome() {
  if (!randomly()) return false;
  const int roll = std::uniform_int_distribution<int>(0, 9)(rng_);
  if ((roll == 0 || roll == 1) && canPress("Menu.ButtonPremiumGO"))
    return pressIfReady("Menu.ButtonPremiumGO", "the premium stories");
  if (roll == 2 && canPress("Menu.ButtonLstLevelGO"))
    return pressIfReady("Menu.ButtonLstLevelGO", "the level select");
  if ((roll == 3 || roll == 4) && canPress("Menu.ButtonRoom"))
    return pressIfReady("Menu.ButtonRoom", "the room");
  if (roll == 5 && canPress("Menu.ButtonCoinGO")) return pressIfReady("Menu.ButtonCoinGO", "the shop");
  if (roll == 6 && canPress("Menu.ButtonSettingGO"))
    return pressIfReady("Menu.ButtonSettingGO", "the settings");
  return false;
}

bool Autoplay::actOnHomePopup(const std::string& popup, bool& handled) {
  handled = true;
  if (popup == "RoomPopup") return actOnRoom();
  if (popup == "ShopPopup") return actOnShop();
  if (popup == "GetCoinPopup") return actOnGetCoin();
  if (popup == "SettingPopup") return actOnSettings();
  handled = false;
  return false;
}

// The tutorial gift leads into the room popup's decor tutorial, which only its pointed-at choice ends. Any
// other time, picking at random, a few taps on slots and choices before closing; else the room is left as it
// is.
bool Autoplay::actOnRoom() {
  for (int i = 0;; ++i) {
    const std::string item = "RoomPopup.ListitemRoomValues[" + std::to_string(i) + "]";
    auto hand = find(item + ".goTutorial");
    if (!hand) break;
    if (hand->object && hand->object->activeInHierarchy())
      return pressOnce("RoomPopup.tutorial",
                       [this, item] { return pressIfReady(item, "the decor tutorial's choice"); });
  }
  const std::string& plan = choose("RoomPopup", {"1", "2", "3", "4"});
  const int taps = randomly() ? std::stoi(plan) : 0;
  const int done = choices_.count("RoomPopup.taps") ? std::stoi(choices_["RoomPopup.taps"]) : 0;
  if (done < taps) {
    auto values = find("RoomPopup.ListitemRoomValues");
    auto slots = find("RoomPopup.ListitemRoomObjects");
    const size_t nValues = values && values->isValue() ? values->type->size(values->value) : 0;
    const size_t nSlots = slots && slots->isValue() ? slots->type->size(slots->value) : 0;
    if (nValues + nSlots == 0) return false;
    // Two taps in three on a choice of the slot shown, else on another slot.
    const bool onValue = nSlots == 0 || (nValues > 0 && std::uniform_int_distribution<int>(0, 2)(rng_) != 0);
    const size_t n = onValue ? nValues : nSlots;
    const size_t k = std::uniform_int_distribution<size_t>(0, n - 1)(rng_);
    const std::string ref =
        std::string(onValue ? "RoomPopup.ListitemRoomValues[" : "RoomPopup.ListitemRoomObjects[") +
        std::to_string(k) + "]";
    // A choice that shows a video price asks for a video.
    auto price = find(ref + ".goPriceAds");
    const bool video = onValue && price && price->object && price->object->activeInHierarchy();
    choices_["RoomPopup.taps"] = std::to_string(done + 1);
    if (!pressIfReady(
            ref, std::string(onValue ? "the room's choice " : "the room's slot ") + std::to_string(k + 1)))
      return false;
    if (video) {
      video_ = videoAnswer(4);
      videoAskedAt_ = now();
    }
    return true;
  }
  return pressOnce("RoomPopup", [this] { return pressIfReady(kRoomClose, "close the room"); });
}

bool Autoplay::actOnShop() {
  const std::string& plan = choose("ShopPopup", {"0", "1", "1", "2"});
  const int videos = randomly() ? std::stoi(plan) : 0;
  const int asked = choices_.count("ShopPopup.videos") ? std::stoi(choices_["ShopPopup.videos"]) : 0;
  if (asked < videos && canPress("ShopPopup.buttonGetit")) {
    choices_["ShopPopup.videos"] = std::to_string(asked + 1);
    if (!pressIfReady("ShopPopup.buttonGetit", "a video for coins in the shop")) return false;
    video_ = videoAnswer(4);
    videoAskedAt_ = now();
    return true;
  }
  // No video to be had (no fill, no internet) ends the visit as well.
  return pressOnce("ShopPopup", [this] { return pressIfReady(kShopClose, "close the shop"); });
}

bool Autoplay::actOnGetCoin() {
  if (randomly() && choose("GetCoinPopup", {"video", "video", "no"}) == "video" &&
      canPress("GetCoinPopup.buttonGetit")) {
    choices_["GetCoinPopup"] = "asked";
    if (!pressIfReady("GetCoinPopup.buttonGetit", "a video for coins (not enough for the choice)"))
      return false;
    video_ = videoAnswer(4);
    videoAskedAt_ = now();
    return true;
  }
  return pressOnce("GetCoinPopup", [this] { return pressIfReady(kGetCoinClose, "close the coin offer"); });
}

bool Autoplay::actOnSettings() {
  if (randomly() && !choices_.count("SettingPopup.switched")) {
    const std::string& which = choose("SettingPopup", {"sound", "music", "none"});
    if (which != "none") {
      choices_["SettingPopup.switched"] = which;
      const bool sound = which == "sound";
      return pressIfReady(sound ? kSoundSwitch : kMusicSwitch,
                          sound ? "the sound switch" : "the music switch");
    }
  }
  return pressOnce("SettingPopup", [this] { return pressIfReady(kSettingsClose, "close the settings"); });
}

Autoplay::VideoAnswer Autoplay::videoAnswer(int closeOneIn) {
  if (settings_.randomAds && std::uniform_int_distribution<int>(0, 4)(rng_) == 0) return VideoAnswer::Fail;
  if (randomly() && closeOneIn > 0 && std::uniform_int_distribution<int>(0, closeOneIn - 1)(rng_) == 0)
    return VideoAnswer::Close;
  return VideoAnswer::Reward;
}

void Autoplay::adWeather() {
  if (!settings_.randomAds || now() < nextWeatherLook_) return;
  nextWeatherLook_ = now() + 1;
  std::string error;
  if (!weather_.empty()) {
    if (now() < weatherUntil_) return;
    const bool fill = weather_ == "no fill";
    if (session_.services().adsCommand({fill ? "ready" : "internet", "on"}, error))
      transcript_.line(now(), fill ? "ads: filled again" : "internet: back");
    weather_.clear();
    return;
  }
  // About one second in sixty starts a spell of 5 to 30 s: a fifth of a run or so is without ads or internet.
  if (std::uniform_int_distribution<int>(0, 59)(rng_) != 0) return;
  const bool fill = std::uniform_int_distribution<int>(0, 1)(rng_) == 0;
  const int seconds = std::uniform_int_distribution<int>(5, 30)(rng_);
  if (!session_.services().adsCommand({fill ? "ready" : "internet", "off"}, error)) return;
  weather_ = fill ? "no fill" : "no internet";
  weatherUntil_ = now() + seconds;
  transcript_.line(now(),
                   (fill ? "ads: no fill for " : "internet: off for ") + std::to_string(seconds) + " s");
}

}  // namespace quarn_app
