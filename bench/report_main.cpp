// bench_report OUT.json IN.json...: prints the table of our figures beside their peers and writes it as JSON.
// Exits 0 whatever the goals say: a missed goal is a finding, not a failed run.

#include <chrono>
#include <fstream>
#include <iostream>
#include <sstream>

#include "bench/Report.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: bench_report OUT.json BENCHMARK_OUTPUT.json...\n";
    return 2;
  }
  bench::Runs runs;
  nlohmann::json contexts = nlohmann::json::array();
  for (int i = 2; i < argc; ++i) {
    std::ifstream in(argv[i]);
    if (!in) {
      std::cerr << "bench_report: cannot read " << argv[i] << "\n";
      continue;
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
      const auto j = bench::parseBenchmarkOutput(text.str());
      bench::addRuns(runs, j);
      if (j.contains("context")) contexts.push_back(j["context"]);
    } catch (const std::exception& e) {
      std::cerr << "bench_report: " << argv[i] << ": " << e.what() << "\n";
    }
  }
  std::vector<bench::RowResult> rows;
  for (const auto& plan : bench::reportRows()) rows.push_back(bench::evaluate(plan, runs));
  std::cout << bench::formatTable(rows);

  nlohmann::json out;
  out["generated_unix"] =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  out["rows"] = bench::toJson(rows);
  if (!contexts.empty()) out["context"] = contexts.front();
  std::ofstream file(argv[1]);
  file << out.dump(2) << "\n";
  if (!file) {
    std::cerr << "bench_report: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
