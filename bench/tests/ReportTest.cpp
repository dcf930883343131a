/*
 * Follows measured figures from benchmark JSON to the finished report. Parsed output is gathered
 * into Runs by addRuns; figure looks one number up there, evaluate sets a row's figures against
 * its goal, and formatTable and toJson present the outcome. The lookup and goal tests share one
 * sample, so its numbers decide the expected values in both. A figure that cannot be had leaves
 * the verdict empty, which keeps "not measured" apart from "measured and missed".
 */
#include <gtest/gtest.h>

#include "bench/Report.h"

namespace {

using bench::Compare;
using bench::FigureRef;
using bench::Goal;
using bench::RowPlan;

// Google Benchmark's output as written with --benchmark_repetitions: repetitions, then aggregates.
nlohmann::json output() {
  // The three BM_A/8 values differ (90, 120, 100) so that a lookup shows which entry it took. BM_B
  // and BM_S use other time units to exercise the conversion, and BM_Broken has a time that must
  // not be used.
  return nlohmann::json::parse(R"({"benchmarks": [
    {"name": "BM_A/8", "run_name": "BM_A/8", "run_type": "iteration", "cpu_time": 90, "time_unit": "ns"},
    {"name": "BM_A/8_mean", "run_name": "BM_A/8", "run_type": "aggregate", "aggregate_name": "mean",
     "cpu_time": 120, "time_unit": "ns"},
    {"name": "BM_A/8_median", "run_name": "BM_A/8", "run_type": "aggregate", "aggregate_name": "median",
     "cpu_time": 100, "time_unit": "ns"},
    {"name": "BM_B/8", "run_name": "BM_B/8", "run_type": "iteration", "cpu_time": 0.2, "time_unit": "us"},
    {"name": "BM_S/iterations:20/real_time", "run_name": "BM_S/iterations:20/real_time", "run_type": "iteration",
     "real_time": 3, "cpu_time": 1, "time_unit": "ms", "peak_rss_kb": 5000},
    {"name": "BM_Broken", "run_name": "BM_Broken", "run_type": "iteration", "error_occurred": true,
     "cpu_time": 1, "time_unit": "ns"}
  ]})");
}

TEST(Report, ReadsMediansInNanosecondsAndIgnoresFailedRuns) {
  bench::Runs runs;
  bench::addRuns(runs, output());
  EXPECT_EQ(bench::figure(runs, {"BM_A/8", "cpu_time"}), 100.0);  // the median, not the mean or a repetition
  // 0.2 us becomes 200 ns. With no median entry for this name, the single repetition serves.
  EXPECT_EQ(bench::figure(runs, {"BM_B/8", "cpu_time"}), 200.0);
  EXPECT_EQ(bench::figure(runs, {"BM_S", "real_time"}), 3e6);  // settings stripped from the name
  // A counter is not a time: the entry's unit is ms, yet 5000 comes back unscaled.
  EXPECT_EQ(bench::figure(runs, {"BM_S", "peak_rss_kb"}), 5000.0);
  // The entry does hold a cpu_time of 1, but its error flag rules it out.
  EXPECT_FALSE(bench::figure(runs, {"BM_Broken", "cpu_time"}));
  EXPECT_FALSE(bench::figure(runs, {"BM_S", "no_such_counter"}));
  EXPECT_FALSE(bench::figure(runs, {"BM_Missing", "cpu_time"}));
}

// Bare NaN and infinities are not valid JSON, so a strict parser would reject the whole output
// over one of them. They have to turn into null while strings and ordinary numbers stay as they
// were.
TEST(Report, ReadsTheBareNaNThatBenchmarkWritesForASpreadOfZeros) {
  const auto j = bench::parseBenchmarkOutput(
      R"({"benchmarks": [{"name": "BM_F_cv", "run_name": "BM_F", "label": "NaN inside a string stays",)"
      R"( "allocs": NaN, "a": -nan, "b": inf, "c": -Infinity, "d": 1e-3, "e": null, "f": [NaN, 2]}]})");
  const auto& b = j["benchmarks"][0];
  EXPECT_EQ(b["label"], "NaN inside a string stays");
  for (const char* k : {"allocs", "a", "b", "c", "e"}) EXPECT_TRUE(b[k].is_null()) << k;
  EXPECT_EQ(b["d"], 1e-3);
  EXPECT_TRUE(b["f"][0].is_null());
  // The number after a replaced NaN keeps its place in the array.
  EXPECT_EQ(b["f"][1], 2);
}

TEST(Report, JudgesGoalsOnTheRatioOrOnOurFigure) {
  bench::Runs runs;
  bench::addRuns(runs, output());
  struct Case {
    const char* what;
    RowPlan plan;
    std::optional<double> ratio;
    // Three outcomes: true, false, or empty when there is no goal or no figure to judge.
    std::optional<bool> met;
  };
  // From the sample, a is 100 ns and b is 200 ns, so a against b gives 0.5 and b against a gives
  // 2.
  const FigureRef a{"BM_A/8", "cpu_time"}, b{"BM_B/8", "cpu_time"}, missing{"BM_Missing", "cpu_time"};
  // Limits are tried at their exact edge: 0.5 passes AtMost 0.5, while 100 / 1e4 = 0.01 fails
  // Below 0.01. A goal on our own figure needs no peer: 100 is judged against 0 and the ratio
  // stays empty.
  const Case cases[] = {
      {"within the limit", {"r", a, "B", b, {}, "ns", {Compare::AtMost, 0.5, true, ""}}, 0.5, true},
      {"strictly faster fails on a tie",
       {"r", a, "A", a, {}, "ns", {Compare::Below, 1.0, true, ""}},
       1.0,
       false},
      {"over the limit", {"r", b, "A", a, {}, "ns", {Compare::AtMost, 1.5, true, ""}}, 2.0, false},
      {"fixed peer value",
       {"r", a, "budget", std::nullopt, 1e4, "ns", {Compare::Below, 0.01, true, ""}},
       0.01,
       false},
      {"goal on our own figure",
       {"r", a, "-", std::nullopt, std::nullopt, "", {Compare::AtMost, 0, false, ""}},
       std::nullopt,
       false},
      {"our side not built yet",
       {"r", missing, "B", b, {}, "ns", {Compare::AtMost, 2, true, ""}},
       std::nullopt,
       std::nullopt},
      {"no goal", {"r", a, "B", b, {}, "ns", Goal{}}, 0.5, std::nullopt},
      {"a count as claimed",
       {"r", a, "claim", std::nullopt, 100, "", {Compare::Equal, 1, true, ""}},
       1.0,
       true},
      {"a count short of its claim",
       {"r", a, "claim", std::nullopt, 101, "", {Compare::Equal, 1, true, ""}},
       100.0 / 101,
       false},
  };
  for (const auto& c : cases) {
    const auto r = bench::evaluate(c.plan, runs);
    // Compared exactly, without a tolerance, so an expected ratio has to come from the same
    // division, as 100.0 / 101 does.
    EXPECT_EQ(r.ratio, c.ratio) << c.what;
    EXPECT_EQ(r.met, c.met) << c.what;
  }
}

TEST(Report, ARowWhosePeerCouldNotRunSaysWhy) {
  bench::Runs runs;
  bench::addRuns(runs, nlohmann::json::parse(R"J({"benchmarks": [
    {"name": "BM_Ours", "run_name": "BM_Ours", "run_type": "iteration", "cpu_time": 5, "time_unit": "ns"},
    {"name": "BM_Godot", "run_name": "BM_Godot", "run_type": "iteration", "error_occurred": true,
     "error_message": "Godot 3 is not installed (godot3-server)"}]})J"));
  const RowPlan plan{"r",
                     {"BM_Ours", "cpu_time"},
                     "Godot",
                     FigureRef{"BM_Godot", "cpu_time"},
                     {},
                     "ns",
                     Goal{Compare::AtMost, 0.15, true, "ours <= 0.15x"}};
  const auto r = bench::evaluate(plan, runs);
  // This checks that the optional is empty, not that the goal was missed.
  EXPECT_FALSE(r.met);
  const std::string table = bench::formatTable({r});
  EXPECT_NE(table.find("not measured: Godot 3 is not installed (godot3-server)"), std::string::npos) << table;
  EXPECT_EQ(bench::toJson({r})[0]["note"], "Godot 3 is not installed (godot3-server)");

  // A program stopped before it wrote a benchmark, and one that wrote it without the counter asked for.
  RowPlan lost = plan;
  lost.peer = FigureRef{"BM_NeverRan", "cpu_time"};
  EXPECT_EQ(bench::evaluate(lost, runs).note,
            "no result from BM_NeverRan (its program failed or was stopped; see its log)");
  // Our own benchmark stands in as the peer here: it ran, but load_ns was not among its fields,
  // and the note says so instead of claiming that it never ran.
  lost.peer = FigureRef{"BM_Ours", "load_ns"};
  EXPECT_EQ(bench::evaluate(lost, runs).note, "BM_Ours has no 'load_ns' figure");
}

TEST(Report, EveryRowReachesTheTableAndTheJson) {
  std::vector<bench::RowResult> rows;
  // With no runs at all, each plan still has to produce a row.
  for (const auto& plan : bench::reportRows()) rows.push_back(bench::evaluate(plan, {}));
  const auto json = bench::toJson(rows);
  ASSERT_EQ(json.size(), rows.size());
  const std::string table = bench::formatTable(rows);
  for (const auto& r : rows) EXPECT_NE(table.find(r.plan.row), std::string::npos) << r.plan.row;
  EXPECT_TRUE(json[0]["met"].is_null());  // nothing measured: no verdict, not a pass
}

}  // namespace
