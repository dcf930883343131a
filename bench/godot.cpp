// A general-purpose engine on the same scenes: Godot 3, headless (Debian's godot3-server, which
// tools/bench.sh installs when missing), running the GDScript projects in bench/peers/ with --fixed-fps 60
// --disable-render-loop. Each project prints its figures as "QUARN_BENCH name value" lines (PeerOutput.h):
//   steady: the steady-frame scene of bench_frame, object for object; p50/p99 of a whole main-loop iteration
//           (--fixed-fps keeps Godot from waiting between frames, as our headless frames never wait);
//   level:  a scene built node for node from our level template's objects, with their names, transforms,
//           pictures, texts and component fields: PackedScene.instance() added to the running tree and freed
//           (a level load, as ours wakes the level in the running main scene), and instance() + free() alone;
//   empty:  an empty project's start-up to its first frame.
// Peak resident memory after the steady scene is built comes from a run that quits once it is warm, beside
// bench_frame doing the same (QUARN_BENCH_BUILD_ONLY). Without Godot every benchmark here reports why.
// Children are started with posix_spawn, whose child shares this process's memory until it runs the program:
// the programs measured for memory are spawned before this process has built anything large.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/BenchDir.h"
#include "bench/Child.h"
#include "bench/MainSceneMoments.h"
#include "bench/PeerOutput.h"
#include "engine/reflect/FieldCodecs.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

const std::string kPeers = QUARN_BENCH_PEERS;

std::string godot() {
  if (const char* g = std::getenv("QUARN_BENCH_GODOT"); g && *g) return g;
  return "godot3-server";
}

// Is the program on the PATH (or at its path)? Godot's --version exits with 255, so it is looked for instead.
bool installed(const std::string& program) {
  if (program.find('/') != std::string::npos) return access(program.c_str(), X_OK) == 0;
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "";
  for (size_t at = 0; at <= dirs.size();) {
    const size_t end = std::min(dirs.find(':', at), dirs.size());
    if (end > at && access((dirs.substr(at, end - at) + "/" + program).c_str(), X_OK) == 0) return true;
    at = end + 1;
  }
  return false;
}

bool godotMissing(benchmark::State& state) {
  if (installed(godot())) return false;
  state.SkipWithError("Godot 3 is not installed (godot3-server); tools/bench.sh installs it");
  return true;
}

// Runs a project and reads its figures; false (with the reason on the state) when it did not give the
// `needed` ones.
bool runProject(benchmark::State& state, const std::string& project, const std::vector<std::string>& extra,
                std::initializer_list<std::string_view> needed, bench::PeerFigures& figures,
                long* maxRssKb = nullptr) {
  std::vector<std::string> argv = {godot(),       "--path", kPeers + "/" + project,
                                   "--fixed-fps", "60",     "--disable-render-loop"};
  argv.insert(argv.end(), extra.begin(), extra.end());
  const bench::ChildRun run = bench::runChild(argv, true, 60);
  figures = bench::peerFigures(run.output);
  if (maxRssKb) *maxRssKb = run.maxRssKb;
  const std::string why =
      bench::whyNoFigures({run.started, run.timedOut, run.exitCode, run.output}, figures, needed);
  if (!why.empty()) {
    state.SkipWithError(("Godot's '" + project + "' project: " + why).c_str());
    return false;
  }
  return true;
}

void BM_Godot_SteadyFrame(benchmark::State& state) {
  if (godotMissing(state)) return;
  bench::PeerFigures f;
  for (auto _ : state)
    if (!runProject(state, "steady", {}, {"frame_p50_ns", "frame_p99_ns", "objects", "tweens"}, f)) return;
  for (const char* k : {"frame_p50_ns", "frame_p99_ns", "objects", "tweens"})
    if (f.values.count(k)) state.counters[k] = f.values.at(k);
}
BENCHMARK(BM_Godot_SteadyFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Godot_SteadyMemory(benchmark::State& state) {
  if (godotMissing(state)) return;
  bench::PeerFigures f;
  long rss = 0;
  for (auto _ : state)
    if (!runProject(state, "steady", {"build-only"}, {"built"}, f, &rss)) return;
  state.counters["peak_rss_kb"] = static_cast<double>(rss);
}
BENCHMARK(BM_Godot_SteadyMemory)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_Ours_SteadyMemory(benchmark::State& state) {
  setenv("QUARN_BENCH_BUILD_ONLY", "1", 1);
  long rss = 0;
  for (auto _ : state) {
    const bench::ChildRun run = bench::runChild({QUARN_BENCH_FRAME});
    if (!run.ok()) {
      state.SkipWithError("bench_frame failed");
      break;
    }
    rss = std::max(rss, run.maxRssKb);
  }
  unsetenv("QUARN_BENCH_BUILD_ONLY");
  state.counters["peak_rss_kb"] = static_cast<double>(rss);
}
BENCHMARK(BM_Ours_SteadyMemory)->Iterations(3)->Unit(benchmark::kMillisecond);

// Our level template as the peer's description, one JSON record per object in tree order: its depth, the
// Godot node that stands for what it draws (a sprite, a skeleton, a label...), its name and transform, the
// picture or text that node shows, and every other component's designer fields as they stand, which the peer
// keeps as the node's metadata. So Godot's copy carries what ours copies.
struct NodeKind {
  const char* component;
  const char* node;
  bool ownProperties;  // the node's own properties hold what the component's fields say (picture, text, box)
};
constexpr NodeKind kNodeKinds[] = {{"SkeletonAnimation", "Skeleton2D", false},
                                   {"SkeletonGraphic", "Skeleton2D", false},
                                   {"SpriteRenderer", "Sprite", true},
                                   {"Text", "Label", true},
                                   {"Button", "Button", false},
                                   {"Image", "TextureRect", true},
                                   {"RectTransform", "Control", true}};

void describe(const engine::Object& o, int depth, nlohmann::json& out) {
  const NodeKind* kind = nullptr;
  for (const NodeKind& k : kNodeKinds)
    if (o.getComponentByTypeName(k.component)) {
      kind = &k;
      break;
    }
  nlohmann::json node = {{"depth", depth}, {"type", kind ? kind->node : "Node2D"}, {"name", o.name()}};
  const engine::Vec3 p = o.transform().localPosition(), sc = o.transform().localScale();
  node["position"] = {p.x, p.y};
  node["scale"] = {sc.x, sc.y};
  if (auto* sr = o.getComponent<engine::SpriteRenderer>()) node["texture"] = sr->sprite.path;
  if (auto* img = o.getComponent<engine::ui::Image>()) node["texture"] = img->sprite.path;
  if (auto* text = o.getComponent<engine::ui::Text>()) node["text"] = text->text;
  nlohmann::json meta = nlohmann::json::object();
  for (const auto& c : o.components()) {
    const engine::TypeInfo& info = c->typeInfo();
    if (kind && kind->ownProperties && info.name == kind->component) continue;
    engine::JsonWriter w;
    engine::writeRecordFields(c.get(), info, w);
    meta[info.name] = nlohmann::json::parse(w.out());
  }
  node["meta"] = std::move(meta);
  out.push_back(std::move(node));
  for (auto& c : o.children()) describe(*c, depth + 1, out);
}

void BM_Godot_LevelLoad(benchmark::State& state) {
  if (godotMissing(state)) return;
  const auto file = bench::scratchDir() / "level-description.json";
  int objects = 0;
  {
    bench::MainScene s(QUARN_BENCH_CONTENT);
    nlohmann::json nodes = nlohmann::json::array();
    describe(s.engine.resources().loadTemplate("LevelNormal/Level30"), 0, nodes);
    objects = static_cast<int>(nodes.size());
    std::ofstream(file) << nodes.dump();
  }
  bench::PeerFigures f;
  for (auto _ : state)
    if (!runProject(state, "level", {file.string()}, {"load_ns", "copy_ns", "nodes"}, f)) return;
  state.counters["load_ns"] = f.values["load_ns"];
  state.counters["copy_ns"] = f.values["copy_ns"];
  state.counters["nodes"] = f.values["nodes"];
  state.counters["objects"] = objects;
}
BENCHMARK(BM_Godot_LevelLoad)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Godot_Startup(benchmark::State& state) {
  if (godotMissing(state)) return;
  const std::vector<std::string> argv = {godot(),       "--path", kPeers + "/empty",
                                         "--fixed-fps", "60",     "--disable-render-loop"};
  // Warm (the binary in the page cache), and checked: it must reach its first frame.
  const bench::ChildRun first = bench::runChild(argv, true, 60);
  const std::string why = bench::whyNoFigures({first.started, first.timedOut, first.exitCode, first.output},
                                              bench::peerFigures(first.output), {"first_frame"});
  if (!why.empty()) {
    state.SkipWithError(("Godot's 'empty' project: " + why).c_str());
    return;
  }
  long rss = 0;
  for (auto _ : state) {
    const bench::ChildRun run = bench::runChild(argv, false, 60);
    if (!run.ok()) {
      state.SkipWithError("Godot's 'empty' project failed on a later run");
      return;
    }
    rss = std::max(rss, run.maxRssKb);
  }
  state.counters["peak_rss_kb"] = static_cast<double>(rss);
}
BENCHMARK(BM_Godot_Startup)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
