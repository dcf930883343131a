/*
 * Judges whether one saved state can follow another by the game's own rules. fromContent builds
 * the set of coin amounts the game pays or charges, CoinsSeen::take collects the balances a run
 * printed, and compareStates holds both against the saves before and after the run. It gathers
 * every fault as text instead of stopping at the first, so an empty list means the step was legal.
 */
#include "tests/reliability/SaveRules.h"

#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "engine/reflect/JsonText.h"
#include "engine/store/RecordJson.h"

namespace quarn_reliability {

namespace fs = std::filesystem;
using namespace Kaveli::Quarn;

namespace {

// Throws when the file cannot be opened; fromContent turns that into its error text.
nlohmann::json readContentJson(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::stringstream s;
  s << in.rdbuf();
  return engine::parseJsonText(s.str(), true);
}

// The coin prices of the decor choices, wherever the catalogue's template holds them.
void collectPrices(const nlohmann::json& j, std::set<int64_t>& prices) {
  if (j.is_object()) {
    constexpr int kPaidWithCoins = 2;
    // j is const, and operator[] on a const object needs the key to exist, so both contains checks
    // must come first.
    if (j.contains("typePriceRoom") && j.contains("Price") && j["typePriceRoom"] == kPaidWithCoins)
      prices.insert(j["Price"].get<int64_t>());
    // Goes on into the values of a priced object as well, so prices nested at any depth are found.
    for (const auto& [key, value] : j.items()) collectPrices(value, prices);
  } else if (j.is_array()) {
    for (const auto& value : j) collectPrices(value, prices);
  }
}

std::string coins(const SaveState& s) {
  return s.user ? std::to_string(s.user->Coin) : "none";
}

}  // namespace

// A missing file, a missing name or a value of the wrong type throws, and ends here as false with
// the reason in `error`. `out` may already be partly filled by then, so it is usable only after
// true.
bool CoinRules::fromContent(const fs::path& contentDir, CoinRules& out, std::string& error) {
  try {
    const auto config = readContentJson(contentDir / "0GameConfig" / "GameConfig.json");
    auto n = [&](const char* name) { return config.at(name).get<int64_t>(); };
    out.levelCount = static_cast<int>(n("LevelNormalCount"));
    // Amounts are signed as the balance moves: payments positive, charges negative. The video
    // bonus is only what comes on top of the win already paid: with a win of 50, a video amount of
    // 50 and a factor of 3, it is 50 * 3 - 50 = 100.
    out.amounts = {
        n("coinWinLevel"),                                                    // a won level
        n("coinVideoAdsOnWin") * n("numberWatchVideoX") - n("coinWinLevel"),  // its video bonus
        n("coinPremium"),                                                     // a won premium level
        n("coinPremium") * (n("numberWatchVideoX") - 1),                      // its video bonus
        n("counVideoAdsOnGetMore"),  // a video in the shop or the offer
        -n("coinContinueStage"),     // a continue for coins
    };
    std::set<int64_t> prices;
    collectPrices(readContentJson(contentDir / "Catalogues" / "RoomData.json"), prices);
    for (int64_t p : prices) out.amounts.insert(-p);  // a decor choice bought
    return true;
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
}

// Turns the account's coin lines into a chain of balances: "[ 1.5] coins 100" and then "[ 2.0]
// coins 100 -> 150" leave 100, 150. A change that does not start from the last balance is a fault,
// but its new balance is still added, so later lines are checked against the latest figure. Other
// lines are ignored.
void CoinsSeen::take(const std::string& line) {
  static const std::regex first(R"(^\[\s*[0-9.]+\] coins (-?[0-9]+)$)");
  static const std::regex change(R"(^\[\s*[0-9.]+\] coins (-?[0-9]+) -> (-?[0-9]+)$)");
  std::smatch m;
  if (std::regex_match(line, m, change)) {
    const int64_t from = std::stoll(m[1]), to = std::stoll(m[2]);
    if (!balances.empty() && balances.back() != from)
      faults.push_back("the account went from " + std::to_string(balances.back()) +
                       " coins to a change from " + std::to_string(from));
    if (balances.empty()) balances.push_back(from);
    balances.push_back(to);
  } else if (std::regex_match(line, m, first)) {
    // A plain balance counts only as the start of the chain; once there is one, it is passed over.
    if (balances.empty()) balances.push_back(std::stoll(m[1]));
  }
}

// `prev` is the state before the run and `next` the one after it. Apart from the check for lost
// records, records are compared only when both states hold them, so a new player's empty `prev`
// raises no fault for records that appear.
std::vector<std::string> compareStates(const SaveState& prev, const SaveState& next, const CoinsSeen& seen,
                                       const CoinRules& rules) {
  std::vector<std::string> faults = seen.faults;
  auto gone = [&](const char* what, bool before, bool after) {
    if (before && !after) faults.push_back(std::string("the ") + what + " record was there and is gone");
  };
  gone("coin", prev.user.has_value(), next.user.has_value());
  gone("level", prev.level.has_value(), next.level.has_value());
  gone("room", prev.room.has_value(), next.room.has_value());
  gone("premium", prev.premium.has_value(), next.premium.has_value());

  // Coins: the run starts from what was saved, every change it showed is one the game makes, and what is
  // saved at the end is the last balance shown, or one more change the kill came too soon to show.
  std::vector<int64_t> path = seen.balances;
  if (!path.empty() && prev.user && path.front() != prev.user->Coin)
    faults.push_back("the run started with " + std::to_string(path.front()) + " coins; the save held " +
                     coins(prev));
  for (size_t i = 1; i < path.size(); ++i)
    if (!rules.legal(path[i] - path[i - 1]))
      faults.push_back("the coins went from " + std::to_string(path[i - 1]) + " to " +
                       std::to_string(path[i]) + ", by an amount the game neither pays nor charges");
  // A run killed before it showed any balance is measured from the old save, so it too may differ
  // by one legal amount.
  if (path.empty() && prev.user) path.push_back(prev.user->Coin);
  if (next.user && !path.empty()) {
    const int64_t last = path.back(), saved = next.user->Coin;
    // With 150 last shown, a save of 150 passes, and one of 200 passes only if 50 is a legal
    // amount.
    if (saved != last && !rules.legal(saved - last))
      faults.push_back("the save holds " + std::to_string(saved) + " coins; the run last showed " +
                       std::to_string(last));
  }

  // These counters may stand still or grow; only a smaller value is a fault.
  if (prev.user && next.user) {
    if (next.user->FailCount < prev.user->FailCount)
      faults.push_back("the fail count went back from " + std::to_string(prev.user->FailCount) + " to " +
                       std::to_string(next.user->FailCount));
    if (next.user->playingTime < prev.user->playingTime)
      faults.push_back("the playing time went back from " + std::to_string(prev.user->playingTime) + " to " +
                       std::to_string(next.user->playingTime));
  }
  if (prev.level && next.level) {
    const LevelData &a = *prev.level, &b = *next.level;
    if (b.LastWin < a.LastWin || b.LastProcessing < a.LastProcessing)
      faults.push_back("progress went back: " + engine::toRecordJson(a) + " -> " + engine::toRecordJson(b));
  }
  if (prev.room && next.room) {
    // Keyed by slot and choice together, as the lookup below needs both. A choice missing from the
    // new save reads as false there, so an owned one that vanished is reported like one that was
    // locked again.
    std::map<std::pair<int32_t, int32_t>, bool> owned;
    for (const RoomObject& slot : next.room->roomObjects)
      for (const RoomValue& v : slot.ListValue) owned[{slot.IdObj, v.idValue}] = v.isActive;
    for (const RoomObject& slot : prev.room->roomObjects)
      for (const RoomValue& v : slot.ListValue)
        if (v.isActive && !owned[{slot.IdObj, v.idValue}])
          faults.push_back("the decor choice " + std::to_string(v.idValue) + " of slot " +
                           std::to_string(slot.IdObj) + " was owned and is not any more");
  }
  if (prev.premium && next.premium) {
    // Stories are matched by id, not by place, so a changed order in the list is no fault.
    for (const PremiumObj& a : prev.premium->ListPremium)
      for (const PremiumObj& b : next.premium->ListPremium) {
        if (a.id != b.id) continue;
        const std::string story = "premium story " + std::to_string(a.id);
        if (b.LastWinIndex < a.LastWinIndex)
          faults.push_back(story + ": its furthest win went back from " + std::to_string(a.LastWinIndex) +
                           " to " + std::to_string(b.LastWinIndex));
        if (a.isComplete && !b.isComplete) faults.push_back(story + " was complete and is not any more");
        // Levels are matched by place, as far as the shorter list goes.
        for (size_t i = 0; i < a.ListLevel.size() && i < b.ListLevel.size(); ++i)
          if (a.ListLevel[i].isActive && !b.ListLevel[i].isActive)
            faults.push_back(story + ": its level " + std::to_string(i + 1) +
                             " was open and is locked again");
      }
  }
  // The install keeps its identity: a new one would count the player as a new install.
  if (!prev.deviceId.empty() && next.deviceId != prev.deviceId)
    faults.push_back("the install's identity changed from '" + prev.deviceId + "' to '" + next.deviceId +
                     "'");
  // Only flags that were 1 are held to it; a missing key counts as lost, just like another value.
  for (const auto& [key, value] : prev.ints) {
    if (!oneWayFlag(key) || value != 1) continue;
    auto it = next.ints.find(key);
    if (it == next.ints.end() || it->second != 1)
      faults.push_back("the flag '" + key + "' was set and is not any more");
  }
  return faults;
}

}  // namespace quarn_reliability
