#pragma once
// How the saved data may move from one state to the next as the game's rules move it: coins change only by
// the amounts the game pays or charges, progress never goes back, what was bought stays bought, a flag once
// set stays set, a record once written stays there.

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tests/reliability/SaveState.h"

namespace quarn_reliability {

// Every amount one step of play changes the coins by, from the shipped configuration and decor catalogue.
struct CoinRules {
  std::set<int64_t> amounts;
  int levelCount = 40;

  // Reads content/0GameConfig/GameConfig.json and content/Catalogues/RoomData.json; false with a reason.
  static bool fromContent(const std::filesystem::path& contentDir, CoinRules& out, std::string& error);
  bool legal(int64_t change) const { return amounts.count(change) != 0; }
};

// The balances one run showed, in order: its first reading and every change after ("coins 150",
// "coins 150 -> 200" in autoplay's account).
struct CoinsSeen {
  std::vector<int64_t> balances;
  std::vector<std::string> faults;  // a change whose start is not the balance shown before it

  // Takes one line of autoplay's account; lines that are not about coins are ignored.
  void take(const std::string& line);
};

// What is wrong with `next` following `prev` through one run that showed `seen`.
std::vector<std::string> compareStates(const SaveState& prev, const SaveState& next, const CoinsSeen& seen,
                                       const CoinRules& rules);

}  // namespace quarn_reliability
