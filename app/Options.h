#pragma once
// The command line of `quarn`: how the game starts (window or headless, data folder, content, screen, seed)
// and what it does once started (a script, autoplay, recording, a screenshot), plus the `save` tool's own
// words.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quarn_app {

enum class PickPolicy { Random, Pass, Fail };

struct FieldAssignment {
  std::string typeName;   // "GameManager"
  std::string fieldPath;  // "IsTestApp" (dots allowed for members of records)
  std::string value;      // the text after '='
};

struct Options {
  bool headless = false;
  bool window = false;
  std::string dataDir;  // empty: the user's data folder
  std::string contentDir;
  std::optional<int> width, height;
  uint64_t seed = 1;
  bool seedGiven = false;
  std::string script;
  std::optional<int> autoplayLevels;
  PickPolicy pick = PickPolicy::Random;
  bool randomAds = false;  // autoplay: the ad network fails at random too
  std::string screenshot;
  std::vector<FieldAssignment> sets;
  std::string ads;
  std::string record;
  bool help = false;

  // `quarn check [--content DIR] [--play]`: the content checker.
  bool checkTool = false;
  bool checkPlay = false;

  // `quarn save ...`: the words after "save".
  bool saveTool = false;
  std::vector<std::string> saveArgs;

  // The options as given, for the header of a recorded script.
  std::vector<std::string> given;
};

struct ParseResult {
  Options options;
  std::string error;  // empty when the command line was understood
};

ParseResult parseOptions(int argc, const char* const* argv);
std::string usageText();
const char* pickName(PickPolicy p);

// "1080x1920" -> {1080, 1920}; false for anything else.
bool parseSize(const std::string& text, int& w, int& h);
// "GameManager.IsTestApp=true"; false when it is not of that shape.
bool parseAssignment(const std::string& text, FieldAssignment& out);

}  // namespace quarn_app
