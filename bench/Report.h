#pragma once
// The benchmark report: reads the JSON that the Google Benchmark programs wrote, sets each of our figures
// beside its peer, and judges the ratio against the goal. Ratios, not absolute times, are the results: the
// machines are shared and noisy, but both sides of a row run in the same program a moment apart.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace bench {

// One measured figure: a benchmark's time in nanoseconds (per iteration) or one of its counters.
struct FigureRef {
  std::string benchmark;  // name as registered, with arguments: "BM_HubDispatch_Ours/8"
  std::string metric;     // "cpu_time", "real_time" or a counter name
};

enum class Compare { None, AtMost, Below, Equal };

struct Goal {
  Compare compare = Compare::None;
  double limit = 0;
  bool onRatio = true;  // false: the goal is on our figure itself (allocation counts)
  std::string text;
};

struct RowPlan {
  std::string row;
  FigureRef ours;
  std::string peerLabel;
  std::optional<FigureRef> peer;    // a measured peer...
  std::optional<double> peerValue;  // ...or a fixed one (the frame budget)
  std::string unit;                 // "ns" (times) or "" (counts, kilobytes)
  Goal goal;
};

struct RowResult {
  RowPlan plan;
  std::optional<double> ours;
  std::optional<double> peer;
  std::optional<double> ratio;  // ours / peer
  std::optional<bool> met;      // empty when there is no goal or a side is missing
  std::string note;             // why a side is missing, when its benchmark said (Godot not installed)
};

// Benchmark name -> its result object. With repetitions, the median aggregate stands for the name.
using Runs = std::map<std::string, nlohmann::json>;
void addRuns(Runs& runs, const nlohmann::json& benchmarkOutput);
// Parses a benchmark program's JSON output. Google Benchmark writes NaN and inf as bare words (the spread of
// a counter that is 0 in every repetition is NaN), which JSON does not have; they read as null.
nlohmann::json parseBenchmarkOutput(const std::string& text);

// A time in nanoseconds or a counter; empty when the benchmark or the counter is missing or it failed.
std::optional<double> figure(const Runs& runs, const FigureRef& ref);

RowResult evaluate(const RowPlan& plan, const Runs& runs);

// Every row of the report, in the order printed.
std::vector<RowPlan> reportRows();

std::string formatValue(double v, const std::string& unit);
std::string formatTable(const std::vector<RowResult>& rows);
nlohmann::json toJson(const std::vector<RowResult>& rows);

}  // namespace bench
