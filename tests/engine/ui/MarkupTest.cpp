/*
 * Checks how tagged text is split into styled runs and how it is cut to a number of shown
 * characters. The table cases pass through parseMarkup with one base style, and each resulting run
 * is compared with the wanted text, colour, size and boldness. The last test covers counting,
 * cutting and stripping on one string.
 */
#include <gtest/gtest.h>

#include "engine/ui/Markup.h"

namespace {

using namespace engine;
using namespace engine::ui;

struct WantedRun {
  std::string text;
  Color color;
  float size;
  bool bold;
};

struct MarkupCase {
  const char* name;
  std::string source;
  std::vector<WantedRun> runs;
};

const Color kW{1, 1, 1, 1};
const Color kGold{0xCA / 255.0f, 0x8F / 255.0f, 0x18 / 255.0f, 1};

class Markup : public ::testing::TestWithParam<MarkupCase> {};

// Styles stack and a closing tag restores the one outside it: in the nested case R is red but
// keeps size 60 and bold from the tags around it.
TEST_P(Markup, SplitsIntoStyledRuns) {
  const MarkupCase& c = GetParam();
  std::vector<TextRun> runs;
  parseMarkup(c.source, RunStyle{kW, 40, false}, runs);
  // Stops on a different count, because the loop indexes both lists by the same number.
  ASSERT_EQ(runs.size(), c.runs.size());
  for (size_t i = 0; i < runs.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(std::string(runs[i].text), c.runs[i].text);
    EXPECT_EQ(runs[i].color, c.runs[i].color);
    EXPECT_EQ(runs[i].size, c.runs[i].size);
    EXPECT_EQ(runs[i].bold, c.runs[i].bold);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Markup,
    ::testing::Values(
        MarkupCase{"Plain", "关卡  5", {{"关卡  5", kW, 40, false}}},
        MarkupCase{"Colour",
                   "a<color=#CA8F18>b</color>c",
                   {{"a", kW, 40, false}, {"b", kGold, 40, false}, {"c", kW, 40, false}}},
        MarkupCase{
            "ColourWithAlpha", "<color=#ff000080>x</color>", {{"x", {1, 0, 0, 128 / 255.0f}, 40, false}}},
        MarkupCase{"Nested",
                   "<b>B<size=60>S<color=red>R</color></size></b>",
                   {{"B", kW, 40, true}, {"S", kW, 60, true}, {"R", {1, 0, 0, 1}, 60, true}}},
        MarkupCase{"LeftOpenRunsToTheEnd", "x<size=20>y", {{"x", kW, 40, false}, {"y", kW, 20, false}}},
        MarkupCase{"MalformedIsText",
                   "<color=#12>a</color> <size=big>b 1<2",
                   {{"<color=#12>a</color> <size=big>b 1<2", kW, 40, false}}},
        MarkupCase{"StrayClosingIsText", "a</b>", {{"a</b>", kW, 40, false}}},
        MarkupCase{"OnlyTags", "<b></b>", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MarkupReveal, CountsAndCutsShownCharactersNeverHalfATag) {
  const std::string s = "Hi <color=#ff0000>关卡</color>!";
  EXPECT_EQ(visibleLength(s), 6u);  // H, i, space, two ideographs, !
  EXPECT_EQ(visiblePrefix(s, 0), "");
  // An opening tag that follows the cut is included although its first character is not shown yet.
  EXPECT_EQ(visiblePrefix(s, 3), "Hi <color=#ff0000>");
  EXPECT_EQ(visiblePrefix(s, 4), "Hi <color=#ff0000>关");
  // The closing tag after the last coloured character comes along, so the colour does not stay
  // open.
  EXPECT_EQ(visiblePrefix(s, 5), "Hi <color=#ff0000>关卡</color>");
  EXPECT_EQ(visiblePrefix(s, 99), s);
  EXPECT_EQ(stripMarkup(s), "Hi 关卡!");
}

}  // namespace
