/*
 * Turns the command line into an Options value or one error message. The parser walks the
 * arguments once, left to right, and stops at the first error; small helpers check numbers, sizes
 * and field assignments. Nothing is printed and the process is not ended here, so the caller acts
 * on the error, the help flag and the tool flags. Accepted options are also collected as words in
 * `given`.
 */
#include "app/Options.h"

#include <charconv>

namespace quarn_app {

namespace {

// The whole text must be one number: "12x" stops short of the end and fails, as do a leading space
// or plus sign and a value too big for long long. `out` may already be written when this returns
// false.
bool parseInt(const std::string& s, long long& out) {
  if (s.empty()) return false;
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

}  // namespace

const char* pickName(PickPolicy p) {
  switch (p) {
    case PickPolicy::Pass:
      return "pass";
    case PickPolicy::Fail:
      return "fail";
    default:
      return "random";
  }
}

// Splits at the first 'x', so "1080x1920" gives 1080 and 1920, while "1x2x3" fails because "2x3"
// is not a number. w and h are written only on success.
bool parseSize(const std::string& text, int& w, int& h) {
  const size_t x = text.find('x');
  if (x == std::string::npos) return false;
  long long a = 0, b = 0;
  if (!parseInt(text.substr(0, x), a) || !parseInt(text.substr(x + 1), b)) return false;
  // Checked while still long long, so the casts to int below cannot lose anything.
  if (a <= 0 || b <= 0 || a > 16384 || b > 16384) return false;
  w = static_cast<int>(a);
  h = static_cast<int>(b);
  return true;
}

// Cuts at the first '=' and then at the first dot before it: "A.b.c=x=1" gives type "A", field
// path "b.c" and value "x=1". The value may be empty, but the type and the path may not.
bool parseAssignment(const std::string& text, FieldAssignment& out) {
  const size_t eq = text.find('=');
  if (eq == std::string::npos) return false;
  const std::string ref = text.substr(0, eq);
  const size_t dot = ref.find('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 >= ref.size()) return false;
  out.typeName = ref.substr(0, dot);
  out.fieldPath = ref.substr(dot + 1);
  out.value = text.substr(eq + 1);
  return true;
}

std::string usageText() {
  return "usage: quarn [options]\n"
         "       quarn save list | get KEY | set KEY VALUE | delete KEY | export FILE | import FILE "
         "[--data-dir DIR]\n"
         "       quarn check [--content DIR] [--play]   list the content's faults, one line each; --play "
         "also\n"
         "                                              plays every level to a win and into a fail\n"
         "options:\n"
         "  --headless               run without a window (the default when there is no display)\n"
         "  --window                 open the game's window\n"
         "  --data-dir DIR           saved data, analytics and logs (default: the user's data folder)\n"
         "  --content DIR            the game's content folder\n"
         "  --size WxH               screen pixels (default 1080x1920 headless, 540x960 in a window)\n"
         "  --seed N                 seed of the random generator\n"
         "  --script FILE            run an automation script\n"
         "  --autoplay N             play until N levels have ended, printing what happens\n"
         "  --pick pass|fail|random  which items autoplay picks (default random under the seed)\n"
         "  --random-ads             autoplay: videos also fail to show, and now and then there is no fill\n"
         "                           or no internet for a while\n"
         "  --screenshot FILE        write the screen as PNG after the script or autoplay\n"
         "  --set Type.field=VALUE   set a designer field of the scene's component of that type before "
         "start\n"
         "  --ads SETTINGS           settings of the simulated ad network (e.g. ready=0,latency=2)\n"
         "  --record FILE            write the session as an automation script that replays it\n";
}

// `save` and `check` count as tools only as the very first argument. When an error is returned,
// the options hold whatever was read up to then, so look at the error first.
ParseResult parseOptions(int argc, const char* const* argv) {
  ParseResult r;
  Options& o = r.options;
  // Keeps the first message, so a later complaint that follows from the same mistake cannot
  // replace it.
  auto fail = [&](std::string message) {
    if (r.error.empty()) r.error = std::move(message);
  };
  int i = 1;
  if (argc > 1 && std::string(argv[1]) == "save") {
    o.saveTool = true;
    i = 2;
  } else if (argc > 1 && std::string(argv[1]) == "check") {
    o.checkTool = true;
    i = 2;
  }
  for (; i < argc && r.error.empty(); ++i) {
    const std::string a = argv[i];
    // Steps `i` onto the value, so the loop does not read it as an option. Whatever comes next is
    // taken, even a word starting with "--". With nothing left it records the error and returns an
    // empty string.
    auto next = [&]() -> std::string {
      if (i + 1 >= argc) {
        fail(a + " needs a value");
        return {};
      }
      return argv[++i];
    };
    // The name and its value go in as separate words; plain flags pass "" and add only their name.
    auto remember = [&](const std::string& value) {
      o.given.push_back(a);
      if (!value.empty()) o.given.push_back(value);
    };
    if (a == "--data-dir") {
      o.dataDir = next();
      // An empty folder name would quietly mean the player's own data folder.
      if (r.error.empty() && o.dataDir.empty()) fail("--data-dir needs a folder, got ''");
      remember(o.dataDir);
    } else if (o.saveTool) {
      // --data-dir is tested above this, so it works anywhere after `save`; every other word goes
      // to the tool in order, --help included.
      o.saveArgs.push_back(a);
    } else if (o.checkTool && a != "--content" && a != "--play" && a != "--help" && a != "-h") {
      fail("quarn check takes --content DIR and --play, got '" + a + "'");
    } else if (a == "--play" && o.checkTool) {
      // Without `check` this does not match and --play ends up as an unknown option.
      o.checkPlay = true;
    } else if (a == "--headless") {
      o.headless = true;
      remember("");
    } else if (a == "--window") {
      o.window = true;
      remember("");
    } else if (a == "--content") {
      o.contentDir = next();
      remember(o.contentDir);
    } else if (a == "--size") {
      const std::string v = next();
      int w = 0, h = 0;
      if (!r.error.empty()) break;
      if (!parseSize(v, w, h)) fail("--size expects WxH, e.g. 1080x1920, got '" + v + "'");
      o.width = w, o.height = h;
      remember(v);
    } else if (a == "--seed") {
      const std::string v = next();
      long long s = 0;
      if (!r.error.empty()) break;
      // The sign is tested before the cast, which would turn -1 into a huge unsigned seed.
      if (!parseInt(v, s) || s < 0) fail("--seed expects a non-negative integer, got '" + v + "'");
      o.seed = static_cast<uint64_t>(s);
      o.seedGiven = true;
      remember(v);
    } else if (a == "--script") {
      o.script = next();
      remember(o.script);
    } else if (a == "--autoplay") {
      const std::string v = next();
      long long n = 0;
      if (!r.error.empty()) break;
      // Zero is accepted, and the upper bound keeps the cast to int exact.
      if (!parseInt(v, n) || n < 0 || n > 100000)
        fail("--autoplay expects a number of levels, got '" + v + "'");
      o.autoplayLevels = static_cast<int>(n);
      remember(v);
    } else if (a == "--pick") {
      const std::string v = next();
      // A missing value matches none of the names, and the last test then leaves the error from
      // next() in place.
      if (v == "pass")
        o.pick = PickPolicy::Pass;
      else if (v == "fail")
        o.pick = PickPolicy::Fail;
      else if (v == "random")
        o.pick = PickPolicy::Random;
      else if (r.error.empty())
        fail("--pick expects pass, fail or random, got '" + v + "'");
      remember(v);
    } else if (a == "--random-ads") {
      o.randomAds = true;
      remember("");
    } else if (a == "--screenshot") {
      o.screenshot = next();
      remember(o.screenshot);
    } else if (a == "--set") {
      const std::string v = next();
      FieldAssignment f;
      if (!r.error.empty()) break;
      if (!parseAssignment(v, f)) fail("--set expects Type.field=VALUE, got '" + v + "'");
      o.sets.push_back(f);
      remember(v);
    } else if (a == "--ads") {
      o.ads = next();
      remember(o.ads);
    } else if (a == "--record") {
      o.record = next();
      remember(o.record);
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else {
      fail("unknown option '" + a + "'");
    }
  }
  // Tested after the loop because the two options may come in either order.
  if (r.error.empty() && o.headless && o.window) fail("--headless and --window exclude each other");
  // autoplayLevels is tested for presence, not for its number, so --autoplay 0 conflicts with a
  // script too.
  if (r.error.empty() && !o.script.empty() && o.autoplayLevels)
    fail("--script and --autoplay exclude each other");
  return r;
}

}  // namespace quarn_app
