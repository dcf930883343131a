// The kill test: the game plays by itself (autoplay, random picks, random ad outcomes) and is killed with
// SIGKILL at a random moment, again and again, on the same data folder, as a phone kills an app in the
// background. After every kill the folder is checked: the save opens, every record reads as the game wrote
// it, the numbers keep their invariants, they moved only as the game's rules move them since the kill
// before, and the report logs have no torn line but possibly their last. The next run then starts on what the
// kill left.
//
//   kill_test --quarn PATH --content DIR --work DIR [--kills N] [--seed S] [--longest-run-ms M]
//             [--fresh-every K]   (a new player on an empty folder every K kills)
//
// Half the kills come at a random moment of a run, half a few milliseconds after the game made a change it
// saves (coins, a level's end), where a kill is most likely to find a write under way. Exit status 0 when
// every kill was survived; otherwise the first fault is printed with what is needed to see it again.

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "tests/reliability/Child.h"
#include "tests/reliability/Harness.h"
#include "tests/reliability/SaveRules.h"
#include "tests/reliability/SaveState.h"

namespace fs = std::filesystem;
using namespace quarn_reliability;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

namespace {

struct Settings : HarnessOptions {
  int kills = 100;
  int longestRunMs = 1200;
  int freshEvery = 0;  // a new player (an empty data folder) every this many kills; 0: one player throughout
};

bool parse(int argc, char** argv, Settings& s) {
  const bool read = parseOptions(argc, argv, s, [&s](const std::string& a, const std::string& v) {
    if (a == "--kills")
      s.kills = std::stoi(v);
    else if (a == "--longest-run-ms")
      s.longestRunMs = std::stoi(v);
    else if (a == "--fresh-every")
      s.freshEvery = std::stoi(v);
    else
      return false;
    return true;
  });
  return read && s.kills > 0;
}

// A line of autoplay's account that marks a change the game saves at once.
bool savesSomething(const std::string& line) {
  return line.find("] coins ") != std::string::npos || line.find(" won (") != std::string::npos ||
         line.find(" failed (") != std::string::npos ||
         line.find("pressed the room's choice") != std::string::npos ||
         line.find("take the gift") != std::string::npos;
}

}  // namespace

int main(int argc, char** argv) {
  Settings s;
  if (!parse(argc, argv, s)) {
    std::cerr << "usage: kill_test --quarn PATH --content DIR --work DIR [--kills N] [--seed S] "
                 "[--longest-run-ms M] [--fresh-every K]\n";
    return 2;
  }
  CoinRules rules;
  std::string error;
  fs::path data;
  if (!prepareWork(s, rules, data, error)) {
    std::cerr << "kill_test: " << error << "\n";
    return 2;
  }
  const fs::path work = s.work;
  std::mt19937_64 rng(s.seed);
  LogMarks marks;
  SaveState prev;
  int atSave = 0, levelsEnded = 0, coinChanges = 0, players = 1;
  std::map<std::string, int> notes;  // what the game logged that is not an error, and how often
  const auto began = Clock::now();

  auto fail = [&](int kill, uint64_t runSeed, const std::vector<std::string>& faults,
                  const std::vector<std::string>& lines) {
    std::cout << "kill_test: FAULT after kill " << kill << " (run seed " << runSeed << ", data folder "
              << data << "):\n";
    for (const auto& f : faults) std::cout << "  " << f << "\n";
    std::cout << "  the run's last lines:\n";
    printTail(std::cout, lines, 25);
    std::cout << "  to see it again: kill_test --seed " << s.seed
              << " (kills are timed, so it may take a few)\n";
    return 1;
  };

  for (int kill = 1; kill <= s.kills; ++kill) {
    // The first levels, their tutorials and first offers come once in a player's life: a long run takes
    // several players through them.
    if (s.freshEvery > 0 && kill > 1 && (kill - 1) % s.freshEvery == 0) {
      fs::remove_all(data);
      fs::create_directories(data);
      prev = SaveState{};
      marks = LogMarks{};
      ++players;
    }
    const uint64_t runSeed = s.seed * 100003 + static_cast<uint64_t>(kill);
    Child child(s.quarn,
                {"--headless", "--autoplay", "100000", "--pick", "random", "--random-ads", "--seed",
                 std::to_string(runSeed), "--data-dir", data.string(), "--content", s.content},
                {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"});
    if (!child.started()) {
      std::cerr << "kill_test: cannot start " << s.quarn << "\n";
      return 2;
    }
    // When to kill: at a random moment, or right after the k-th change the game saves.
    const bool afterSave = std::uniform_int_distribution<int>(0, 1)(rng) == 1;
    const auto deadline =
        Clock::now() + milliseconds(std::uniform_int_distribution<int>(20, s.longestRunMs)(rng));
    int savesToWait = std::uniform_int_distribution<int>(1, 6)(rng);
    const auto saveDelay = milliseconds(std::uniform_int_distribution<int>(0, 12)(rng));
    std::vector<std::string> lines;
    CoinsSeen seen;
    bool endedByItself = false, killedAtSave = false;
    const auto cap = Clock::now() + milliseconds(s.longestRunMs * 4);
    while (true) {
      const auto now = Clock::now();
      if (!afterSave && now >= deadline) break;
      if (afterSave && now >= cap) break;
      auto line =
          child.nextLine(std::chrono::duration_cast<milliseconds>((afterSave ? cap : deadline) - now));
      if (!line) {
        if (child.outputEnded()) endedByItself = true;
        if (endedByItself) break;
        continue;
      }
      lines.push_back(*line);
      seen.take(*line);
      if (afterSave && savesSomething(*line) && --savesToWait == 0) {
        std::this_thread::sleep_for(saveDelay);
        killedAtSave = true;
        break;
      }
    }
    int status = 0;
    if (endedByItself)
      status = child.wait();
    else
      child.kill();
    for (auto& line : child.rest()) {
      seen.take(line);
      lines.push_back(std::move(line));
    }
    if (endedByItself)
      return fail(kill, runSeed,
                  {"quarn ended by itself (status " + std::to_string(status) + ") before the kill"}, lines);
    atSave += killedAtSave;
    for (const auto& l : lines) {
      levelsEnded += l.find(" ended)") != std::string::npos;
      coinChanges += l.find("] coins ") != std::string::npos && l.find("->") != std::string::npos;
    }

    SaveState next = readSaveState(data, {rules.levelCount, work / "check"}, marks);
    std::vector<std::string> faults = next.faults;
    for (const auto& f : compareStates(prev, next, seen, rules)) faults.push_back(f);
    sortErrorLines(next.errorLines, faults, notes);
    if (!faults.empty()) return fail(kill, runSeed, faults, lines);
    prev = std::move(next);
    if (kill % 50 == 0 || kill == s.kills)
      std::cout << "kill_test: " << kill << " kills survived (" << atSave << " right after a save), "
                << levelsEnded << " levels ended, " << coinChanges << " coin changes, level "
                << (prev.level ? prev.level->LastProcessing + 1 : 1) << " reached, "
                << std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - began).count() << " s\n"
                << std::flush;
  }

  // After the last kill the player goes on: one level to its end and a clean exit.
  Child last(s.quarn,
             {"--headless", "--autoplay", "1", "--pick", "pass", "--data-dir", data.string(), "--content",
              s.content},
             {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"});
  CoinsSeen seen;
  std::vector<std::string> lines;
  while (auto line = last.nextLine(milliseconds(60000))) {
    seen.take(*line);
    lines.push_back(*line);
  }
  const int status = last.wait();
  SaveState end = readSaveState(data, {rules.levelCount, work / "check"}, marks);
  std::vector<std::string> faults = end.faults;
  for (const auto& f : compareStates(prev, end, seen, rules)) faults.push_back(f);
  if (status != 0)
    faults.push_back("the run after the last kill ended with status " + std::to_string(status));
  if (!faults.empty()) return fail(s.kills + 1, 0, faults, lines);
  std::cout << "kill_test: all " << s.kills << " kills survived (" << players
            << " player(s) from a first run); torn report lines seen: " << marks.tornLines
            << "; the game went on after the last\n";
  for (const auto& [line, count] : notes)
    std::cout << "kill_test: the game logged " << count << "x: " << line << "\n";
  return 0;
}
