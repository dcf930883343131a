#pragma once
// What the benchmarks read from the output of programs they run as children: callgrind's count of executed
// instructions, and the figures that a peer prints as "QUARN_BENCH name value" lines (the Godot scenes).

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace bench {

// The "Collected : N" (or "I   refs: N") total of a callgrind log; empty when the log has none.
std::optional<double> callgrindInstructions(std::string_view log);

// Every "QUARN_BENCH <name> <number>" line of `text`, by name (a later line of a name wins). Lines that are
// anything else (the engine's banner, warnings) are skipped; a QUARN_BENCH line without a number is an error
// kept under its name with no value.
struct PeerFigures {
  std::map<std::string, double> values;
  std::map<std::string, std::string> errors;  // name -> what the line said instead of a number
};
PeerFigures peerFigures(std::string_view text);

}  // namespace bench
