// Playing levels headless in the real main scene: the fixture's two-stage level (tests/fixtures/check) plays
// to a win and into a fail; copies of it that are wired right but stop on the way, or can never be lost, are
// named by the stage or clip where they stop. The levels stand in for the first shipped ones in a copy of the
// shipped content.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Core.h"
#include "game/check/ContentCheck.h"
#include "game/check/LevelPlaythrough.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using namespace Kaveli::Quarn;

const fs::path kSource = fs::path(QUARN_SOURCE_DIR);

std::string readFile(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

TEST(LevelPlaythrough, NamesWhereALevelStopsOrThatItCannotBeLost) {
  quarn_test::TempDir dir("play");
  const fs::path root = dir.path() / "content";
  fs::copy(kSource / "content", root, fs::copy_options::recursive);
  const fs::path fixture = kSource / "tests/fixtures/check";
  for (const char* part : {"Characters/Bob.json", "Pictures"})
    fs::copy(fixture / part, root / part, fs::copy_options::recursive);
  const std::string level = readFile(fixture / "LevelNormal/Level1.json");
  const struct {
    int number;
    std::string text;
    const char* expected;  // the start of its fault, or null for none
  } cases[] = {
      {1, level, nullptr},
      {6, readFile(kSource / "docs/examples/Level41.json"), nullptr},
      {2,
       replaced(level, R"("valueVectorTo": [1, 0, 0], "timeAction": 0.5)",
                R"("valueVectorTo": [1, 0, 0], "timeAction": 500)"),
       "LevelNormal/Level2.json: children[2].children[0]: playing to a win, stage 0 did not offer its items "
       "within 60 s"},
      {3,
       replaced(level, R"("valueVectorTo": [1.2, 1.2, 1], "timeAction": 0.3)",
                R"("valueVectorTo": [1.2, 1.2, 1], "timeAction": 300)"),
       "LevelNormal/Level3.json: children[2].children[1]: playing to a win, item 1 of stage 0 (its pass "
       "clip) did not "
       "lead to the next stage or to WinEvent within 60 s"},
      {4,
       replaced(level, R"("valueVectorTo": [0, 0, 20], "timeAction": 0.3)",
                R"("valueVectorTo": [0, 0, 20], "timeAction": 300)"),
       "LevelNormal/Level4.json: children[2].children[2]: playing into a fail, item 2 of stage 0 (its fail "
       "clip) did "
       "not lead to LoseEvent within 60 s"},
      {5,
       replaced(replaced(level, R"(, {"clipControl": "./Fail", "spriteItem": "Pictures/Dot"})", ""),
                R"({"clipControl": "./Fail", "spriteItem": "Pictures/Dot"}, )", ""),
       "LevelNormal/Level5.json: $: no stage offers a failing item: the level can never be lost"},
  };
  std::vector<LevelRef> levels;
  for (const auto& c : cases) {
    const std::string path = "LevelNormal/Level" + std::to_string(c.number);
    if (c.expected) {
      ASSERT_NE(c.text, level) << "the fixture no longer has what case " << c.number << " changes";
    }
    std::ofstream(root / (path + ".json"), std::ios::trunc)
        << replaced(c.text, "\"Level1\"", '"' + path.substr(12) + '"');
    levels.push_back({path, false, c.number});
  }

  engine::Engine engine(engine::EngineOptions{1, true, root.string()});
  PrepareCheckEngine(engine);
  // Wired right, every one of them: only playing shows what is wrong.
  for (const ContentFault& f : CheckContent(engine).faults)
    for (const LevelRef& l : levels) EXPECT_NE(f.where.file, l.path + ".json") << f.line();
  const ContentFaults faults = PlayLevels(engine, levels);
  std::string all;
  for (const ContentFault& f : faults) all += "  " + f.line() + "\n";
  for (const auto& c : cases) {
    const std::string file = "LevelNormal/Level" + std::to_string(c.number) + ".json";
    size_t found = 0;
    bool named = false;
    for (const ContentFault& f : faults)
      if (f.where.file == file) {
        ++found;
        named |= c.expected && f.line().rfind(c.expected, 0) == 0;
      }
    if (c.expected)
      EXPECT_TRUE(named && found == 1) << "expected only\n  " << c.expected << "\ngot\n" << all;
    else
      EXPECT_EQ(found, 0u) << all;
  }
}

}  // namespace
