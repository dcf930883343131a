// Reading what the benchmarks' child programs print: callgrind's instruction total and the peer's figures.

#include <gtest/gtest.h>

#include "bench/PeerOutput.h"

namespace {

TEST(PeerOutput, ReadsCallgrindsTotalWithItsThousandsCommas) {
  EXPECT_EQ(bench::callgrindInstructions("==81== Callgrind, a call-graph generating cache profiler\n"
                                         "==81== Events    : Ir\n==81== Collected : 1,234,567\n==81==\n"
                                         "==81== I   refs:      1,234,567\n"),
            1234567.0);
  EXPECT_EQ(bench::callgrindInstructions("==9== I   refs:      296,848,776\n"), 296848776.0);
  EXPECT_FALSE(bench::callgrindInstructions("==9== valgrind: failed to start tool 'callgrind'\n"));
  EXPECT_FALSE(bench::callgrindInstructions("==9== Collected : \n"));
}

TEST(PeerOutput, TakesTheBenchLinesOfAGodotRunAndSkipsTheRest) {
  const auto f = bench::peerFigures(
      "Godot Engine v3.2.3.stable.custom_build - https://godotengine.org\n"
      "WARNING: ... ALSA lib confmisc.c:767:(parse_card) cannot find card '0'\n"
      "QUARN_BENCH frame_p99_ns 41250.5\n"
      "QUARN_BENCH load_ns 1.5e6\r\n"
      "QUARN_BENCH objects 500\n"
      "QUARN_BENCH objects 501\n"  // a later line wins
      "QUARN_BENCH_OTHER nothing 1\n"
      "  QUARN_BENCH frame_p50_ns nan\n"
      "QUARN_BENCH built\n");
  EXPECT_EQ(f.values.size(), 3u);
  EXPECT_EQ(f.values.at("frame_p99_ns"), 41250.5);
  EXPECT_EQ(f.values.at("load_ns"), 1.5e6);
  EXPECT_EQ(f.values.at("objects"), 501.0);
  EXPECT_EQ(f.errors.at("frame_p50_ns"), "nan");
  EXPECT_EQ(f.errors.at("built"), "no value");
  EXPECT_TRUE(bench::peerFigures("").values.empty());
}

}  // namespace
