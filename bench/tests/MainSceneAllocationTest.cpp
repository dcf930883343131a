// The steady frames of the real main scene allocate nothing: at home (with the playing time saved every 30
// s), during a level's clip (action chains, callback lists), and in the stage-success display with coins
// flying.

#include <gtest/gtest.h>

#include "bench/MainSceneMoments.h"

namespace {

TEST(MainSceneAllocations, SteadyFramesOfEveryMomentAllocateNothing) {
  const struct {
    const char* name;
    bench::Moment (*moment)(bench::MainScene&);
    int frames;
  } moments[] = {{"at home", bench::atHome, 2000},  // past a playing-time save
                 {"level clip", bench::levelClip, 720},
                 {"stage success", bench::stageSuccess, 600}};
  for (const auto& m : moments) {
    SCOPED_TRACE(m.name);
    bench::MainScene scene(QUARN_SOURCE_DIR "/content");
    const bench::Moment moment = m.moment(scene);
    int steady = 0;
    uint64_t allocations = 0;
    bench::runMoment(scene, moment, m.frames, [&](double, uint64_t n) {
      ++steady;
      allocations += n;
    });
    EXPECT_GT(steady, m.frames / 2);
    EXPECT_EQ(allocations, 0u) << "rerun bench_scene with QUARN_BENCH_TRACE_ALLOCS=1 to see where";
  }
}

}  // namespace
