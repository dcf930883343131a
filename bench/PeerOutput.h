#pragma once
// What the benchmarks read from the output of programs they run as children: callgrind's count of executed
// instructions, and the figures that a peer prints as "QUARN_BENCH name value" lines (the Godot scenes).

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace bench {

// The "Collected : N" (or "I   refs: N") total of a callgrind log; empty when the log has none.
std::optional<double> callgrindInstructions(std::string_view log);

// The inclusive count of the first function in a `callgrind_annotate --inclusive=yes` listing whose name
// holds `function` (the listing is sorted, so the first is the largest); empty when none does. The name is
// what follows the "file:" part of a line, up to the object in brackets.
std::optional<double> callgrindInclusive(std::string_view listing, std::string_view function);

// Every "QUARN_BENCH <name> <number>" line of `text`, by name (a later line of a name wins). Lines that are
// anything else (the engine's banner, warnings) are skipped; a QUARN_BENCH line without a number is an error
// kept under its name with no value.
struct PeerFigures {
  std::map<std::string, double> values;
  std::map<std::string, std::string> errors;  // name -> what the line said instead of a number
};
PeerFigures peerFigures(std::string_view text);

// How a peer's run ended, as far as its figures go.
struct PeerRun {
  bool started = false;
  bool timedOut = false;
  int exitCode = -1;        // -1: it did not exit normally
  std::string_view output;  // what it printed (standard output and error)
};

// Why the run did not give every one of the `needed` figures, in a few words for the report's row; empty when
// it gave them all. The first fault found wins: not started, stopped for overstaying, a script error, an
// error the peer reported itself ("QUARN_BENCH error WHAT"), a failed exit, then each needed figure missing
// or not a number.
std::string whyNoFigures(const PeerRun& run, const PeerFigures& figures,
                         std::initializer_list<std::string_view> needed);

}  // namespace bench
