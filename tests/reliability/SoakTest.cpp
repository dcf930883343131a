// The soak: one long run of the game playing by itself (autoplay, random picks, random ad outcomes), meant
// for the sanitizer build, where AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer stop it at
// the first report. At every level's end the save is read beside the running game and checked (its
// invariants, and that nothing went back), and the game's resident memory is taken; at the end the coins are
// checked against every change the run showed, and the memory must not have grown from level to level.
//
//   soak_test --quarn PATH --content DIR --work DIR [--levels N] [--seed S] [--growth-kib K]
//
// Memory: the figures at levels 10, 100 and 200 (those reached) and every tenth level are printed. Growth is
// judged in the second half of the run, once every level, screen and allocation size has been met: resident
// memory over the last tenth may exceed that over the tenth before the middle by at most K KiB (default
// 8192).

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "tests/reliability/Child.h"
#include "tests/reliability/Harness.h"
#include "tests/reliability/SaveRules.h"
#include "tests/reliability/SaveState.h"

namespace fs = std::filesystem;
using namespace quarn_reliability;
using std::chrono::milliseconds;

namespace {

struct Settings : HarnessOptions {
  int levels = 200;
  long growthKiB = 8192;
};

bool parse(int argc, char** argv, Settings& s) {
  const bool read = parseOptions(argc, argv, s, [&s](const std::string& a, const std::string& v) {
    if (a == "--levels")
      s.levels = std::stoi(v);
    else if (a == "--growth-kib")
      s.growthKiB = std::stol(v);
    else
      return false;
    return true;
  });
  return read && s.levels > 0;
}

// Progress and ownership only: the coins are judged at the end, once the run has stopped writing.
std::vector<std::string> withoutCoins(const SaveState& prev, SaveState next) {
  if (prev.user && next.user) next.user->Coin = prev.user->Coin;
  return compareStates(prev, next, CoinsSeen{}, CoinRules{});
}

}  // namespace

int main(int argc, char** argv) {
  Settings s;
  if (!parse(argc, argv, s)) {
    std::cerr << "usage: soak_test --quarn PATH --content DIR --work DIR [--levels N] [--seed S] "
                 "[--growth-kib K]\n";
    return 2;
  }
  CoinRules rules;
  std::string error;
  fs::path data;
  if (!prepareWork(s, rules, data, error)) {
    std::cerr << "soak_test: " << error << "\n";
    return 2;
  }
  const fs::path work = s.work;

  // The sanitizers stop the run at their first report; leaks are reported when it ends.
  Child game(s.quarn,
             {"--headless", "--autoplay", std::to_string(s.levels), "--pick", "random", "--random-ads",
              "--seed", std::to_string(s.seed), "--data-dir", data.string(), "--content", s.content},
             {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
              "ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:quarantine_size_mb=16",
              "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"});
  if (!game.started()) {
    std::cerr << "soak_test: cannot start " << s.quarn << "\n";
    return 2;
  }
  static const std::regex ended(R"(\(([0-9]+) of [0-9]+ ended\)$)");
  LogMarks marks;
  SaveState first, prev;
  bool haveFirst = false;
  CoinsSeen seen;
  std::vector<std::string> faults, lines;
  std::map<int, long> rss;  // KiB at the end of each level
  while (auto line = game.nextLine(milliseconds(600000))) {
    lines.push_back(*line);
    seen.take(*line);
    std::smatch m;
    if (!std::regex_search(*line, m, ended)) continue;
    const int level = std::stoi(m[1]);
    rss[level] = residentKiB(game.pid());
    SaveState now = readSaveState(data, {rules.levelCount, {}, /*live=*/true}, marks);
    for (const auto& f : now.faults) faults.push_back("at level " + std::to_string(level) + ": " + f);
    if (haveFirst)
      for (const auto& f : withoutCoins(prev, now))
        faults.push_back("at level " + std::to_string(level) + ": " + f);
    if (!haveFirst) first = now, haveFirst = true;
    prev = std::move(now);
    if (level % 50 == 0)
      std::cout << "soak_test: " << level << " levels, " << rss[level] / 1024 << " MiB\n" << std::flush;
  }
  const int status = game.wait();
  for (auto& l : game.rest()) lines.push_back(std::move(l));
  if (status != 0) faults.push_back("the game ended with status " + std::to_string(status));
  for (const auto& l : lines)
    if (l.find("Sanitizer") != std::string::npos || l.find("runtime error:") != std::string::npos)
      faults.push_back("a sanitizer report: " + l);

  // The whole run's coins: from the first level's end to the last, every change shown was one the game
  // makes, and the save holds the last balance shown.
  SaveState last = readSaveState(data, {rules.levelCount, work / "check"}, marks);
  for (const auto& f : last.faults) faults.push_back("at the end: " + f);
  SaveState start;  // the run began on an empty folder
  for (const auto& f : compareStates(start, last, seen, rules)) faults.push_back("over the run: " + f);
  std::map<std::string, int> notes;
  sortErrorLines(last.errorLines, faults, notes);
  for (const auto& [line, count] : notes)
    std::cout << "soak_test: the game logged " << count << "x: " << line << "\n";

  // What the run went through, from autoplay's account.
  std::map<std::string, int> did;
  const std::pair<const char*, const char*> kinds[] = {
      {" won (", "wins"},
      {" failed (", "fails"},
      {"(premium)", "premium level ends"},
      {"in the level select", "replays chosen"},
      {"video watched to its reward", "videos rewarded"},
      {"video closed before its reward", "videos closed early"},
      {"video failed to show", "videos failing"},
      {"ads: no fill for", "spells without fill"},
      {"internet: off for", "spells without internet"},
      {"pressed the room's choice", "decor taps"},
      {"pressed a video for coins", "coin videos asked for"},
      {"pressed continue for", "continues"},
  };
  for (const auto& l : lines)
    for (const auto& [mark, name] : kinds) did[name] += l.find(mark) != std::string::npos;
  std::cout << "soak_test: the run:";
  for (const auto& [mark, name] : kinds) std::cout << " " << did[name] << " " << name << ";";
  std::cout << "\n";

  const int reached = rss.empty() ? 0 : rss.rbegin()->first;
  if (reached < s.levels)
    faults.push_back("only " + std::to_string(reached) + " of " + std::to_string(s.levels) + " levels ended");
  std::cout << "soak_test: " << reached << " levels ended; resident memory";
  for (int at : {10, 100, 200})
    if (rss.count(at)) std::cout << " at level " << at << ": " << rss[at] / 1024 << " MiB;";
  std::cout << "\n";
  std::cout << "soak_test: resident MiB every 10 levels:";
  for (const auto& [at, kib] : rss)
    if (at % 10 == 0) std::cout << " " << kib / 1024;
  std::cout << "\n";
  // Growth in the steady half of the run: the median of the last tenth against that of the tenth before the
  // middle (medians, so that one sample taken while a level loads does not decide).
  if (reached >= 20) {
    auto median = [&](int from, int to) {
      std::vector<long> v;
      for (const auto& [at, kib] : rss)
        if (at > from && at <= to) v.push_back(kib);
      std::sort(v.begin(), v.end());
      return v.empty() ? 0L : v[v.size() / 2];
    };
    const int mid = reached / 2, tenth = reached / 10;
    const long growth = median(reached - tenth, reached) - median(mid - tenth, mid);
    std::cout << "soak_test: from levels " << mid - tenth + 1 << "-" << mid << " to " << reached - tenth + 1
              << "-" << reached << " resident memory grew by " << growth << " KiB\n";
    if (growth > s.growthKiB)
      faults.push_back("resident memory grew by " + std::to_string(growth) +
                       " KiB in the second half of the run");
  }
  if (!faults.empty()) {
    std::cout << "soak_test: FAULTS (seed " << s.seed << ", data folder " << data << "):\n";
    for (const auto& f : faults) std::cout << "  " << f << "\n";
    std::cout << "  the run's last lines:\n";
    printTail(std::cout, lines, 40);
    return 1;
  }
  std::cout << "soak_test: no sanitizer report, the invariants held\n";
  return 0;
}
