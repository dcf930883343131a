/*
 * Turns the output of the benchmark programs into judged report rows. parseBenchmarkOutput makes
 * the text valid JSON, addRuns files its entries in a Runs map under names stripped of settings,
 * and evaluate looks up both sides of a RowPlan there to fill a RowResult, which formatTable
 * prints and toJson exports. reportRows supplies the plans; they meet the results only through the
 * benchmark and metric strings, so a name that differs from the stripped one reads as a missing
 * side. The runs must all be added before a row is evaluated, since evaluate judges what the map
 * holds at that moment.
 */
#include "bench/Report.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace bench {

namespace {

// "BM_Startup_Quarn/iterations:20/real_time" -> "BM_Startup_Quarn": the settings are not part of the name.
std::string baseName(const std::string& name) {
  // Splits at '/' and joins the kept parts again, so arguments survive:
  // "BM_TextLayout_Ours/1/real_time" gives "BM_TextLayout_Ours/1", and the /0 and /1 runs stay
  // separate entries.
  std::string out;
  std::stringstream parts(name);
  std::string part;
  while (std::getline(parts, part, '/')) {
    // BM_Autoplay40Pass is registered with Iterations(1) and UseRealTime(), which Google Benchmark
    // appends to its name; dropping those parts here lets the report row ask for the plain name.
    if (part.rfind("iterations:", 0) == 0 || part == "real_time" || part == "manual_time" ||
        part.rfind("repeats:", 0) == 0 || part.rfind("min_time:", 0) == 0)
      continue;
    // The slash goes before every kept part but the first, so a dropped part leaves no double or
    // trailing slash.
    if (!out.empty()) out += '/';
    out += part;
  }
  return out;
}

// The factor that brings a time in `unit` to nanoseconds. "ns" has no case of its own: it falls
// through to 1, as does any unit not listed.
double nanosPer(const std::string& unit) {
  if (unit == "us") return 1e3;
  if (unit == "ms") return 1e6;
  if (unit == "s") return 1e9;
  return 1;
}

// Prints with a set number of decimals, without an exponent. snprintf keeps within buf, so a text
// longer than 63 characters is cut short.
std::string fixed(double v, int digits) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", digits, v);
  return buf;
}

// The "result" cell. The tests go from most to least specific: a missing side with a known reason,
// then no verdict, then the verdict. A row without a goal shows "-", while one with a goal but
// nothing to judge, such as a ratio goal against a peer of 0, shows "not measured".
std::string compareText(const RowResult& r) {
  if (!r.note.empty() && (!r.ours || !r.peer)) return "not measured: " + r.note;
  if (!r.met) return r.plan.goal.compare == Compare::None ? "-" : "not measured";
  return *r.met ? "met" : "MISSED";
}

}  // namespace

// Copies the text character by character, swapping the bare words for null, and then parses the
// copy. Strings are copied untouched, so a benchmark name or message that contains "inf" keeps it.
nlohmann::json parseBenchmarkOutput(const std::string& text) {
  // Outside strings, a value that starts with a letter other than true/false/null is one of the bare words.
  std::string clean;
  clean.reserve(text.size());
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      clean += c;
      // An escape is copied together with the character after it; otherwise the quote in \" would
      // seem to end the string and the rest of it would be searched for bare words.
      if (c == '\\' && i + 1 < text.size())
        clean += text[++i];
      else if (c == '"')
        inString = false;
      continue;
    }
    if (c == '"') inString = true;
    // A sign counts as part of a word only when a letter follows: "-inf" becomes null as a whole,
    // while "-5" is copied as a number. Leaving the sign behind would give "-null", which does not
    // parse.
    const bool sign = (c == '-' || c == '+') && i + 1 < text.size() &&
                      std::isalpha(static_cast<unsigned char>(text[i + 1]));
    // Only these letters can start one of the words. The n of a real null gets in too, but the
    // word read is "null", which is not in the list, so it is copied like any other text.
    if (sign || c == 'N' || c == 'n' || c == 'I' || c == 'i') {
      size_t j = sign ? i + 1 : i;
      size_t k = j;
      while (k < text.size() && std::isalpha(static_cast<unsigned char>(text[k]))) ++k;
      // The whole run of letters is compared, not a prefix, so a longer word that merely starts
      // with "inf" is not replaced.
      const std::string word = text.substr(j, k - j);
      if (word == "NaN" || word == "nan" || word == "inf" || word == "Infinity" || word == "infinity") {
        clean += "null";
        // Stops on the word's last letter, because the loop's ++i then moves to the character
        // after it.
        i = k - 1;
        continue;
      }
    }
    clean += c;
  }
  // Throws nlohmann's parse_error when the text is still not JSON, for instance when it is empty
  // or was cut off because the program stopped halfway.
  return nlohmann::json::parse(clean);
}

// Can be called once per program's output to gather them in one map. Where names collide, the
// later entry replaces the earlier one, except that a single run never replaces a stored median.
void addRuns(Runs& runs, const nlohmann::json& output) {
  if (!output.contains("benchmarks")) return;
  for (const auto& b : output["benchmarks"]) {
    // In an aggregate entry "name" carries a suffix such as "_median" while "run_name" does not.
    // Preferring run_name puts the median and its repetitions under the same key.
    const std::string runName = b.value("run_name", b.value("name", std::string()));
    const std::string name = baseName(runName);
    const std::string type = b.value("run_type", std::string("iteration"));
    if (type == "aggregate") {
      // Mean, standard deviation and other aggregates are dropped here; storing one would put a
      // different statistic in the median's place.
      if (b.value("aggregate_name", std::string()) == "median") runs[name] = b;
    } else if (!runs.count(name) || runs[name].value("run_type", std::string()) != "aggregate") {
      runs[name] = b;  // a single run, or the first repetition until the median arrives
    }
  }
}

// Works on entries filed by addRuns, so ref.benchmark must be the name without settings. An empty
// result carries no reason; evaluate works that out separately for the row's note.
std::optional<double> figure(const Runs& runs, const FigureRef& ref) {
  auto it = runs.find(ref.benchmark);
  if (it == runs.end()) return std::nullopt;
  const auto& b = it->second;
  // A failed benchmark's entry may still hold numbers, so the flag is checked before any of them
  // is read.
  if (b.value("error_occurred", false)) return std::nullopt;
  // The type check matters because parseBenchmarkOutput turns NaN and inf into null: such a metric
  // is present but has no number, and counts as missing.
  if (!b.contains(ref.metric) || !b[ref.metric].is_number()) return std::nullopt;
  double v = b[ref.metric].get<double>();
  // Just these two metrics follow the entry's time_unit: a real_time of 2.5 in "ms" becomes 2.5e6.
  // Counters are taken as they stand, so one like "p99_ns" has to be in nanoseconds already.
  if (ref.metric == "cpu_time" || ref.metric == "real_time")
    v *= nanosPer(b.value("time_unit", std::string("ns")));
  return v;
}

// The message of a benchmark that failed or skipped itself, if it did.
std::string errorOf(const Runs& runs, const FigureRef& ref) {
  auto it = runs.find(ref.benchmark);
  if (it == runs.end() || !it->second.value("error_occurred", false)) return {};
  // The fallback text keeps a failure that came without a message from looking like no failure, as
  // evaluate takes an empty string to mean none.
  return it->second.value("error_message", std::string("it failed"));
}

// Fills a row step by step: both figures, the reason if one is missing, the ratio, then the
// verdict. Ratio and verdict stay empty when their inputs are, so a missing side never counts as a
// missed goal.
RowResult evaluate(const RowPlan& plan, const Runs& runs) {
  // The initializers follow the field order of RowResult: plan, ours, peer, ratio, met, note. A
  // field added in the middle of the struct shifts them.
  RowResult r{plan, figure(runs, plan.ours), std::nullopt, std::nullopt, std::nullopt, {}};
  r.note = errorOf(runs, plan.ours);
  // Our own message comes first; the peer's is looked up only when our side reported none, so the
  // note holds a single reason.
  if (r.note.empty() && plan.peer) r.note = errorOf(runs, *plan.peer);
  if (plan.peer)
    r.peer = figure(runs, *plan.peer);
  else
    r.peer = plan.peerValue;
  if (r.note.empty()) {  // a side with no result and no message: its program did not get to it
    // The peer can be the lost side only if the plan names a measured one. A row with a fixed peer
    // value, or with no peer at all, gets no note on that account.
    const FigureRef* lost = !r.ours ? &plan.ours : (plan.peer && !r.peer) ? &*plan.peer : nullptr;
    if (lost && !runs.count(lost->benchmark))
      r.note = "no result from " + lost->benchmark + " (its program failed or was stopped; see its log)";
    else if (lost)
      r.note = lost->benchmark + " has no '" + lost->metric + "' figure";
  }
  // A peer of 0 gives no ratio instead of a division by zero. The figures still show, but a goal
  // on the ratio is then left unjudged.
  if (r.ours && r.peer && *r.peer > 0) r.ratio = *r.ours / *r.peer;
  const Goal& g = plan.goal;
  if (g.compare != Compare::None) {
    // With onRatio false the goal is held against our figure alone, which lets a row be judged
    // even when it has no peer or its peer is 0.
    const std::optional<double> judged = g.onRatio ? r.ratio : r.ours;
    // Equal allows for rounding, by 1e-9 for limits up to 1 and in proportion above that. AtMost
    // and Below compare exactly and differ only at the limit itself.
    if (judged)
      r.met = g.compare == Compare::AtMost  ? *judged <= g.limit
              : g.compare == Compare::Below ? *judged < g.limit
                                            : std::fabs(*judged - g.limit) <= 1e-9 * std::max(1.0, g.limit);
  }
  return r;
}

// Each row is a positional aggregate in the order of RowPlan: row, ours, peerLabel, peer,
// peerValue, unit, goal. The bare {} before the unit is thus an empty peerValue, used when the
// peer is measured.
std::vector<RowPlan> reportRows() {
  std::vector<RowPlan> rows;
  auto time = [](std::string name) { return FigureRef{std::move(name), "cpu_time"}; };
  // Goals limit ours / peer, so "five times faster" is a limit of 1/5: 40 ns against 250 ns is
  // 0.16 and meets it. The text is only shown, never parsed, and has to be changed along with the
  // limit.
  const Goal fiveTimesFaster{Compare::AtMost, 0.2, true, "ours <= 0.2x (5x faster)"};
  const Goal faster{Compare::Below, 1.0, true, "ours < 1x (faster)"};
  // The default Goal has Compare::None: the row is printed with its ratio but never judged.
  const Goal none{};

  for (int n : {1, 8, 64}) {
    // Google Benchmark appends an argument as "/8", and baseName keeps it, so the same suffix
    // finds the run for that handler count.
    const std::string arg = "/" + std::to_string(n);
    const std::string row = "hub dispatch, " + std::to_string(n) + (n == 1 ? " handler" : " handlers");
    const FigureRef ours = time("BM_HubDispatch_Ours" + arg);
    rows.push_back(
        {row, ours, "Boost.Signals2", time("BM_HubDispatch_Signals2" + arg), {}, "ns", fiveTimesFaster});
    rows.push_back({row, ours, "sigc++", time("BM_HubDispatch_Sigc" + arg), {}, "ns", faster});
    // A single handler is allowed 3 times the bare loop, 8 and 64 handlers 1.5 times. The goal's
    // text is built from this same number, so the two cannot drift apart.
    const double loopLimit = n == 1 ? 3.0 : 1.5;
    rows.push_back({row,
                    ours,
                    "vector<std::function> loop",
                    time("BM_HubDispatch_FunctionLoop" + arg),
                    {},
                    "ns",
                    Goal{Compare::AtMost, loopLimit, true, "ours <= " + fixed(loopLimit, 1) + "x"}});
  }
  const std::string churn = "hub subscribe+unsubscribe";
  rows.push_back({churn,
                  time("BM_HubChurn_Ours"),
                  "Boost.Signals2",
                  time("BM_HubChurn_Signals2"),
                  {},
                  "ns",
                  fiveTimesFaster});
  rows.push_back({churn, time("BM_HubChurn_Ours"), "sigc++", time("BM_HubChurn_Sigc"), {}, "ns", faster});
  rows.push_back({churn,
                  time("BM_HubChurn_Ours"),
                  "vector<std::function> loop",
                  time("BM_HubChurn_FunctionLoop"),
                  {},
                  "ns",
                  none});

  const Goal twiceFaster{Compare::AtMost, 0.5, true, "ours <= 0.5x (2x faster)"};
  for (int n : {1000, 10000}) {
    const std::string arg = "/" + std::to_string(n);
    rows.push_back({"tween step, " + std::to_string(n) + " running",
                    time("BM_TweenStep_Ours" + arg),
                    "tweeny",
                    time("BM_TweenStep_Tweeny" + arg),
                    {},
                    "ns",
                    twiceFaster});
  }
  // The argument is spelled out in the name; it is the same number as kStartFinishCount in
  // TweenFixture.h.
  rows.push_back({"tween start+finish, 10000 short",
                  time("BM_TweenStartFinish_Ours/10000"),
                  "tweeny",
                  time("BM_TweenStartFinish_Tweeny/10000"),
                  {},
                  "ns",
                  none});
  // The limit of 0 is on our own count (onRatio is false). The peer's count is shown for
  // comparison and has no say in the verdict.
  rows.push_back({"heap allocations per started tween (warm)",
                  {"BM_TweenStartFinish_Ours/10000", "allocs_per_tween"},
                  "tweeny",
                  FigureRef{"BM_TweenStartFinish_Tweeny/10000", "allocs_per_tween"},
                  {},
                  "",
                  Goal{Compare::AtMost, 0, false, "ours = 0"}});

  // The budget is 1e9 / 60, about 16,666,667 ns, so the limit of 0.01 means a p99 below about
  // 166.7 us. A p99 of 120,000 ns gives 0.0072 and meets it.
  rows.push_back({"logic of a steady frame, p99 (500 obj, 100 tweens, 20 routines, 20 calls)",
                  {"BM_SteadyFrame", "p99_ns"},
                  "16.7 ms frame budget",
                  std::nullopt,
                  1e9 / 60.0,
                  "ns",
                  Goal{Compare::Below, 0.01, true, "ours < 0.01x (1% of budget)"}});
  // Checks the scene behind the row above. The claimed 100 is a fixed peer, so 100 counted tweens
  // give a ratio of 1 and pass, while 97 give 0.97 and miss.
  rows.push_back({"running tweens in that frame (counted)",
                  {"BM_SteadyFrame", "tweens"},
                  "the row's claim",
                  std::nullopt,
                  100,
                  "",
                  Goal{Compare::Equal, 1.0, true, "= 100"}});
  // Neither a measured nor a fixed peer is given, so there is never a ratio. The goal must
  // therefore keep onRatio false, or the row could never be judged.
  rows.push_back({"heap allocations per logic frame",
                  {"BM_SteadyFrame", "allocs_per_frame"},
                  "none",
                  std::nullopt,
                  std::nullopt,
                  "",
                  Goal{Compare::AtMost, 0, false, "ours = 0"}});

  const struct {
    const char* benchmark;
    const char* moment;
  } scenes[] = {{"BM_MainScene_Home", "at home, the room's character idling"},
                {"BM_MainScene_LevelClip", "during a level's clip"},
                {"BM_MainScene_StageSuccess", "stage-success display, coins flying"}};
  // Every scene gets the same pair of rows, frame time and allocations, read from one benchmark's
  // counters. Another scene needs only an entry in the array above.
  for (const auto& s : scenes) {
    rows.push_back({std::string("main scene frame p99, ") + s.moment,
                    {s.benchmark, "p99_ns"},
                    "16.7 ms frame budget",
                    std::nullopt,
                    1e9 / 60.0,
                    "ns",
                    Goal{Compare::Below, 0.01, true, "ours < 0.01x (1% of budget)"}});
    rows.push_back({std::string("heap allocations per main scene frame, ") + s.moment,
                    {s.benchmark, "allocs_per_frame"},
                    "none",
                    std::nullopt,
                    std::nullopt,
                    "",
                    Goal{Compare::AtMost, 0, false, "ours = 0"}});
  }

  // Both sides are counters of the same benchmark, so if it fails, both figures are missing and
  // the row shows its message.
  rows.push_back({"painted frame 1080x1920 (home + level popup + 500 sprites)",
                  {"BM_PaintedFrame", "ours_ns"},
                  "plain SDL_RenderCopyEx, same textures",
                  FigureRef{"BM_PaintedFrame", "peer_ns"},
                  {},
                  "ns",
                  Goal{Compare::AtMost, 1.3, true, "ours <= 1.3x"}});
  rows.push_back({"heap allocations per painted frame",
                  {"BM_PaintedFrame", "allocs_per_frame"},
                  "none",
                  std::nullopt,
                  std::nullopt,
                  "",
                  Goal{Compare::AtMost, 0, false, "ours = 0"}});
  rows.push_back({"picture decoding, every shipped picture",
                  time("BM_PictureDecode_Ours"),
                  "librsvg directly",
                  time("BM_PictureDecode_Librsvg"),
                  {},
                  "ns",
                  Goal{Compare::AtMost, 1.1, true, "ours <= 1.1x"}});
  rows.push_back({"level load + destroy in the running scene (LevelNormal/Level30, 212 objects)",
                  time("BM_LevelLoad"),
                  "Godot 3 PackedScene.instance(), add_child, free()",
                  FigureRef{"BM_Godot_LevelLoad", "load_ns"},
                  {},
                  "ns",
                  Goal{Compare::AtMost, 0.25, true, "ours <= 0.25x"}});
  rows.push_back({"level tree copy + delete, outside the scene",
                  time("BM_LevelCopy"),
                  "Godot 3 PackedScene.instance() + free(), outside the tree",
                  FigureRef{"BM_Godot_LevelLoad", "copy_ns"},
                  {},
                  "ns",
                  none});
  // Used as a fixed peer in rows without a goal, where the ratio reads as the share of a frame
  // that one operation takes.
  const double budget = 1e9 / 60.0;
  rows.push_back({"skeleton step, one character (Mia, 18 bones)", time("BM_SkeletonStep"),
                  "16.7 ms frame budget", std::nullopt, budget, "ns", none});
  rows.push_back({"text layout + paint, a label",
                  time("BM_TextLayout_Ours/0"),
                  "SDL_ttf size + one ready copy",
                  time("BM_TextLayout_Sdl/0"),
                  {},
                  "ns",
                  none});
  rows.push_back({"text layout + paint, a rich-text paragraph",
                  time("BM_TextLayout_Ours/1"),
                  "SDL_ttf size + one ready copy",
                  time("BM_TextLayout_Sdl/1"),
                  {},
                  "ns",
                  none});
  rows.push_back({"hit test, one point (home + level popup)", time("BM_HitTest"), "16.7 ms frame budget",
                  std::nullopt, budget, "ns", none});

  // Godot 3 headless on the same scenes.
  rows.push_back({"logic frame p99 vs a general-purpose engine",
                  {"BM_SteadyFrame", "p99_ns"},
                  "Godot 3 frame p99, same scene",
                  FigureRef{"BM_Godot_SteadyFrame", "frame_p99_ns"},
                  {},
                  "ns",
                  Goal{Compare::AtMost, 0.15, true, "ours <= 0.15x"}});
  // Memory rows leave the unit empty, so formatValue prints the plain number; the KiB is stated in
  // the row's title only.
  rows.push_back({"peak memory with the steady scene built (KiB)",
                  {"BM_Ours_SteadyMemory", "peak_rss_kb"},
                  "Godot 3, same scene",
                  FigureRef{"BM_Godot_SteadyMemory", "peak_rss_kb"},
                  {},
                  "",
                  Goal{Compare::AtMost, 0.5, true, "ours <= 0.5x"}});
  rows.push_back({"start-up to first frame, headless, vs a general-purpose engine",
                  {"BM_Startup_Headless_Quarn", "real_time"},
                  "Godot 3, empty project",
                  FigureRef{"BM_Godot_Startup", "real_time"},
                  {},
                  "ns",
                  Goal{Compare::AtMost, 0.5, true, "ours <= 0.5x"}});

  // Wall time: the durable write waits on the disk, and that wait is part of what the player's phone pays.
  rows.push_back({"write one saved record (encode + store)",
                  {"BM_SaveRecord", "ours_ns"},
                  "raw SQLite upsert",
                  FigureRef{"BM_SaveRecord", "raw_ns"},
                  {},
                  "ns",
                  Goal{Compare::AtMost, 1.5, true, "ours <= 1.5x"}});

  // Shared by the painted start-up's time, instruction and peak memory rows; a change here moves
  // all three.
  const Goal painted{Compare::AtMost, 1.5, true, "ours <= 1.5x"};
  rows.push_back({"start-up to first painted frame (offscreen driver)",
                  {"BM_Startup_Painted_Quarn", "real_time"},
                  "SDL2 program: one picture, sound open",
                  FigureRef{"BM_Startup_Painted_Sdl", "real_time"},
                  {},
                  "ns",
                  painted});
  rows.push_back({"start-up to first painted frame, instructions (callgrind)",
                  {"BM_StartupInstructions_Painted_Quarn", "instructions"},
                  "SDL2 program: one picture, sound open",
                  FigureRef{"BM_StartupInstructions_Painted_Sdl", "instructions"},
                  {},
                  "",
                  painted});
  // What sets the two counts apart.
  const struct {
    const char* part;
    const char* counter;
  } shared[] = {{"loading the libraries (dynamic loader)", "loading_instructions"},
                {"creating the renderer (software GL stack)", "renderer_instructions"}};
  // The same counter name is looked up in both programs' entries, so each part is set against its
  // counterpart.
  for (const auto& p : shared)
    rows.push_back({std::string("start-up painted, instructions ") + p.part,
                    {"BM_StartupInstructions_Painted_Quarn", p.counter},
                    "the SDL2 program's",
                    FigureRef{"BM_StartupInstructions_Painted_Sdl", p.counter},
                    {},
                    "",
                    none});
  const struct {
    const char* part;
    const char* counter;
  } ours[] = {{"reading the main scene", "scene_instructions"},
              {"starting fontconfig", "font_instructions"},
              {"decoding pictures", "picture_instructions"}};
  // Here the peer is our own total instruction count, so the ratio is a share of start-up: 30
  // million of 120 million shows as 0.25x.
  for (const auto& p : ours)
    rows.push_back({std::string("start-up painted, instructions ") + p.part,
                    {"BM_StartupInstructions_Painted_Quarn", p.counter},
                    "all of our start-up's",
                    FigureRef{"BM_StartupInstructions_Painted_Quarn", "instructions"},
                    {},
                    "",
                    none});
  rows.push_back({"start-up to first painted frame, peak memory (KiB)",
                  {"BM_Startup_Painted_Quarn", "peak_rss_kb"},
                  "SDL2 program: one picture, sound open",
                  FigureRef{"BM_Startup_Painted_Sdl", "peak_rss_kb"},
                  {},
                  "",
                  painted});
  // Takes the same figure of ours as the painted start-up row further up, but against a smaller
  // SDL program, hence the looser limit.
  rows.push_back({"start-up of the full main scene to its first frame (window, offscreen driver)",
                  {"BM_Startup_Painted_Quarn", "real_time"},
                  "minimal SDL2 program: clear + present, same driver",
                  FigureRef{"BM_Startup_Minimal_Sdl", "real_time"},
                  {},
                  "ns",
                  Goal{Compare::AtMost, 2.0, true, "ours <= 2x"}});
  rows.push_back({"start-up to first frame, headless",
                  {"BM_Startup_Headless_Quarn", "real_time"},
                  "minimal SDL2 program (dummy driver)",
                  FigureRef{"BM_Startup_Headless_Sdl", "real_time"},
                  {},
                  "ns",
                  none});
  rows.push_back({"start-up headless, peak memory (KiB)",
                  {"BM_Startup_Headless_Quarn", "peak_rss_kb"},
                  "minimal SDL2 program (dummy driver)",
                  FigureRef{"BM_Startup_Headless_Sdl", "peak_rss_kb"},
                  {},
                  "",
                  none});
  rows.push_back({"start-up headless, instructions (callgrind)",
                  {"BM_StartupInstructions_Headless_Quarn", "instructions"},
                  "minimal SDL2 program (dummy driver)",
                  FigureRef{"BM_StartupInstructions_Headless_Sdl", "instructions"},
                  {},
                  "",
                  none});
  rows.push_back({"start-up headless, instructions loading the libraries (dynamic loader)",
                  {"BM_StartupInstructions_Headless_Quarn", "loading_instructions"},
                  "the SDL2 program's",
                  FigureRef{"BM_StartupInstructions_Headless_Sdl", "loading_instructions"},
                  {},
                  "",
                  none});
  // Wall time from spawn to exit, start-up included, beside the game time the run plays.
  rows.push_back({"autoplay 40 levels (--pick pass), headless, fresh data folder",
                  {"BM_Autoplay40Pass", "real_time"},
                  "game time it plays",
                  FigureRef{"BM_Autoplay40Pass", "game_time_ns"},
                  {},
                  "ns",
                  Goal{Compare::AtMost, 0.001, true, "ours <= 0.001x (1000x faster)"}});
  return rows;
}

// Only "ns" values are scaled; any other unit is printed as a bare number.
std::string formatValue(double v, const std::string& unit) {
  // Whole numbers and values from 100 up lose their decimals, and the rest keep three: 3 gives
  // "3", 0.25 gives "0.250", 123.4 gives "123".
  if (unit != "ns") return std::fabs(v) >= 100 || v == std::floor(v) ? fixed(v, 0) : fixed(v, 3);
  // The unit is chosen before rounding: 16,666,667 falls below 1e9 and prints as "16.67 ms", but
  // 999.96 still counts as ns and prints as "1000.0 ns".
  if (v < 1e3) return fixed(v, 1) + " ns";
  if (v < 1e6) return fixed(v / 1e3, 2) + " us";
  if (v < 1e9) return fixed(v / 1e6, 2) + " ms";
  return fixed(v / 1e9, 2) + " s";
}

std::string formatTable(const std::vector<RowResult>& rows) {
  // The header is the first line of cells, so it takes part in the column widths. Each row below
  // must push its cells in this same order and number.
  std::vector<std::vector<std::string>> cells{
      {"row", "ours", "peer", "peer value", "ratio", "goal", "result"}};
  for (const auto& r : rows) {
    // Ratios under 0.1 get four decimals, since 0.0072 would otherwise print as 0.01 and look as
    // if it sat on the 1% limit.
    cells.push_back({r.plan.row, r.ours ? formatValue(*r.ours, r.plan.unit) : "not measured",
                     r.plan.peerLabel, r.peer ? formatValue(*r.peer, r.plan.unit) : "-",
                     r.ratio ? fixed(*r.ratio, *r.ratio < 0.1 ? 4 : 2) + "x" : "-",
                     r.plan.goal.compare == Compare::None ? "reported" : r.plan.goal.text, compareText(r)});
  }
  // The widest cell of each column. All lines must be measured before the first is written, hence
  // the separate pass; lengths are counted in bytes.
  std::vector<size_t> width(cells[0].size(), 0);
  for (auto& line : cells)
    for (size_t i = 0; i < line.size(); ++i) width[i] = std::max(width[i], line[i].size());
  std::string out;
  for (size_t l = 0; l < cells.size(); ++l) {
    for (size_t i = 0; i < cells[l].size(); ++i) {
      out += cells[l][i];
      // Pads to the column's width plus a gap of two: a 4-character cell in a column of width 6
      // gets 4 spaces. The last column gets none, so lines do not end in blanks.
      if (i + 1 < cells[l].size()) out += std::string(width[i] - cells[l][i].size() + 2, ' ');
    }
    out += '\n';
    // The rule of dashes under the header uses the same widths and the same gap of two, which
    // keeps it in line with the columns.
    if (l == 0) {
      for (size_t i = 0; i < width.size(); ++i)
        out += std::string(width[i], '-') + (i + 1 < width.size() ? "  " : "");
      out += '\n';
    }
  }
  return out;
}

// Exports the figures unrounded, with times in nanoseconds, in the order of the rows given.
nlohmann::json toJson(const std::vector<RowResult>& rows) {
  nlohmann::json out = nlohmann::json::array();
  // A missing figure is written as null, so every row has the same keys and a reader can tell "not
  // measured" from 0.
  auto opt = [](const std::optional<double>& v) { return v ? nlohmann::json(*v) : nlohmann::json(nullptr); };
  for (const auto& r : rows) {
    // "met" has three states: true, false, and null for a row that was not judged. An empty unit
    // is written as "count", which includes the memory rows.
    out.push_back({{"row", r.plan.row},
                   {"ours_benchmark", r.plan.ours.benchmark},
                   {"metric", r.plan.ours.metric},
                   {"unit", r.plan.unit.empty() ? std::string("count") : r.plan.unit},
                   {"ours", opt(r.ours)},
                   {"peer", r.plan.peerLabel},
                   {"peer_value", opt(r.peer)},
                   {"ratio", opt(r.ratio)},
                   {"goal", r.plan.goal.compare == Compare::None ? nlohmann::json(nullptr)
                                                                 : nlohmann::json(r.plan.goal.text)},
                   {"met", r.met ? nlohmann::json(*r.met) : nlohmann::json(nullptr)},
                   {"note", r.note.empty() ? nlohmann::json(nullptr) : nlohmann::json(r.note)}});
  }
  return out;
}

}  // namespace bench
