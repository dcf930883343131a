// Reading what the benchmarks' child programs print: callgrind's instruction total and the peer's figures.

#include <gtest/gtest.h>

#include "bench/PeerOutput.h"

namespace {

// Only lines that carry a count may yield a total. Text without one has to come back as a result
// that tests false, so a failed profiler run cannot pass for a measurement.
TEST(PeerOutput, ReadsCallgrindsTotalWithItsThousandsCommas) {
  EXPECT_EQ(bench::callgrindInstructions("==81== Callgrind, a call-graph generating cache profiler\n"
                                         "==81== Events    : Ir\n==81== Collected : 1,234,567\n==81==\n"
                                         "==81== I   refs:      1,234,567\n"),
            1234567.0);
  EXPECT_EQ(bench::callgrindInstructions("==9== I   refs:      296,848,776\n"), 296848776.0);
  EXPECT_FALSE(bench::callgrindInstructions("==9== valgrind: failed to start tool 'callgrind'\n"));
  // The label is there but no digits follow it, so there is still no total.
  EXPECT_FALSE(bench::callgrindInstructions("==9== Collected : \n"));
}

// The listing is sorted by count, largest first, and one name can be part of another or come back
// as a recursion entry, so the cases pin down which single row answers.
TEST(PeerOutput, ReadsAFunctionsInclusiveCountFromCallgrindsListing) {
  const std::string listing =
      "--------------------------------------------------------------------------------\n"
      "Ir                   file:function\n"
      "347,334,432 (100.0%)  PROGRAM TOTALS\n"
      "286,211,687 (82.40%)  ???:(below main) [/bin/quarn]\n"
      " 48,882,552 (14.07%)  ./elf/./elf/rtld.c:dl_main [/usr/lib/ld-linux-x86-64.so.2]\n"
      " 17,009,593 ( 4.90%)  ???:engine::Sprite::pixels() const [/bin/quarn]\n"
      "  2,000,000 ( 0.50%)  ???:engine::Sprite::pixels() const'2 [/bin/quarn]\n"
      "    120,000 ( 0.03%)  ./elf/dl-open.c:_dl_main_map_setup [/usr/lib/ld-linux-x86-64.so.2]\n";
  EXPECT_EQ(bench::callgrindInclusive(listing, "dl_main"), 48882552.0);  // the first, largest match
  // The recursion entry ending in '2 is not added: the answer is 17,009,593, not 19,009,593.
  EXPECT_EQ(bench::callgrindInclusive(listing, "engine::Sprite::pixels() const"), 17009593.0);
  EXPECT_FALSE(bench::callgrindInclusive(listing, "quarn"));  // the object in brackets is not the name
  EXPECT_FALSE(bench::callgrindInclusive(listing, "FcInitLoadConfigAndFonts"));
  EXPECT_FALSE(bench::callgrindInclusive("valgrind: no such file\n", "dl_main"));
}

// Numbers land in values and unusable entries in errors, both keyed by figure name. Leading spaces
// and a carriage return before the newline do not spoil a line.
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
  // Three names for four good lines, since objects came twice. The QUARN_BENCH_OTHER line adds
  // nothing: the marker has to be a whole word, not just a prefix.
  EXPECT_EQ(f.values.size(), 3u);
  EXPECT_EQ(f.values.at("frame_p99_ns"), 41250.5);
  EXPECT_EQ(f.values.at("load_ns"), 1.5e6);
  EXPECT_EQ(f.values.at("objects"), 501.0);
  // Many number parsers accept nan, but here it counts as an error, and its text is kept so that
  // the report can quote it.
  EXPECT_EQ(f.errors.at("frame_p50_ns"), "nan");
  EXPECT_EQ(f.errors.at("built"), "no value");
  EXPECT_TRUE(bench::peerFigures("").values.empty());
}

// Each way a Godot run can end without its figures, and the words the report's row gets for it.
TEST(PeerOutput, SaysWhyARunGaveNoFigures) {
  const std::string banner = "Godot Engine v3.2.3.stable.custom_build - https://godotengine.org\n";
  const std::string good = banner + "QUARN_BENCH frame_p99_ns 265000\nQUARN_BENCH objects 500\n";
  const struct {
    const char* what;
    // These flags outrank the exit code: the not started, overstayed and killed cases all carry -1
    // and differ only here, yet each gets its own wording.
    bool started, timedOut;
    int exitCode;
    // Where the output explains the failure, the reason quotes one line of it: the SCRIPT ERROR
    // line without its "At:" line, or for a crash the last line that is not blank.
    std::string output;
    std::string want;  // empty: every figure is there
  } cases[] = {
      {"every figure", true, false, 0, good, ""},
      {"not started", false, false, -1, "", "it could not be started"},
      {"overstayed", true, true, -1, banner, "it ran too long and was stopped"},
      {"script error, though it exited 0", true, false, 0,
       banner + "SCRIPT ERROR: Parse Error: Identifier 'tw' is not declared in the current scope.\n"
                "   At: res://Main.gd:44.\n",
       "its script failed: SCRIPT ERROR: Parse Error: Identifier 'tw' is not declared in the current scope."},
      {"its own error line", true, false, 0, banner + "QUARN_BENCH error no-description\n",
       "it reported an error: no-description"},
      {"crashed", true, false, 139, banner + "handle_crash: Program crashed with signal 11\n\n",
       "it exited with status 139 (last line: handle_crash: Program crashed with signal 11)"},
      {"killed, silent", true, false, -1, "", "it was killed"},
      {"a figure missing", true, false, 0, banner + "QUARN_BENCH objects 500\n",
       "its output has no 'frame_p99_ns' figure"},
      {"cut off mid-line", true, false, 0, banner + "QUARN_BENCH objects 500\nQUARN_BENCH frame_p99",
       "its output has no 'frame_p99_ns' figure"},
      {"a figure that is not a number", true, false, 0,
       banner + "QUARN_BENCH frame_p99_ns 26a5\nQUARN_BENCH objects 500\n",
       "its frame_p99_ns is '26a5', not a number"},
  };
  for (const auto& c : cases) {
    const bench::PeerRun run{c.started, c.timedOut, c.exitCode, c.output};
    // Both names are required. In the case cut off mid-line the output ends in "frame_p99", which
    // is a different name, so frame_p99_ns is reported as missing rather than as having no value.
    EXPECT_EQ(bench::whyNoFigures(run, bench::peerFigures(c.output), {"frame_p99_ns", "objects"}), c.want)
        << c.what;
  }
}

}  // namespace
