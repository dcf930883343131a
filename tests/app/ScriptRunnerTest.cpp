// The automation runner against its own small scene (tests/fixtures/automation).

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <regex>

#include <nlohmann/json.hpp>

#include "QuarnProcess.h"

namespace {

using namespace quarn_test;

// Keeps the path beside the result because the expected failure lines begin with it.
struct Scripted {
  Outcome run;
  std::string file;  // the script's path, as failure lines name it
};

// Writes the text to test.qs and runs it headless on the fixture scene. The script file is
// replaced on each call, but the data folder stays, so a second script in the same TempDir starts
// with whatever the first one saved. Options in extra go before --script.
Scripted runScript(const TempDir& dir, const std::string& text, std::vector<std::string> extra = {}) {
  Scripted s;
  s.file = write(dir / "test.qs", text);
  std::vector<std::string> args{"--headless", "--content", fixtureContent(), "--data-dir", dir / "data"};
  args.insert(args.end(), extra.begin(), extra.end());
  args.push_back("--script");
  args.push_back(s.file);
  s.run = quarn(args);
  return s;
}

// Every command that needs no pointer, renderer or ad network, with the fields it changes read back.
TEST(ScriptRunner, CommandsChangeAndReadTheScene) {
  TempDir dir("commands");
  // The probe counts frames: 30, then 0.5 s at 60 a second makes 60. Its counter starts at 1, so
  // adding 41 gives 42. Calls and reads take no frames, which is why steps is still 60 near the
  // end, after the wait whose condition held already. The colour's alpha, 0.50196, is 128/255
  // rounded. Save comes last, so the two keys hold the values set by the calls above.
  const Scripted s = runScript(dir, R"(# frames and waits advance whole frames of 1/60 s
frames 30
expect field AutomationProbe.steps 30
wait 0.5

expect field AutomationProbe.steps 60   # trailing comments are fine
call AutomationProbe Add 41
call AutomationProbe SetLabel "two words"
call AutomationProbe SetSpeed 0.25
call AutomationProbe SetFlag true
expect field AutomationProbe.counter 42
expect field AutomationProbe.label "two words"
expect field AutomationProbe.speed 0.25
expect field AutomationProbe.flag true
expect field AutomationProbe.values [10,20,30]
expect field AutomationProbe.values[2] 30
expect field AutomationProbe.entry.name first
expect field AutomationProbe.entries[1].count 4
expect field AutomationProbe.partner.label spare
expect field AutomationProbe.target "/Panel"
expect text AutomationProbe.label "two words"
expect text /Canvas/AddButton "Add five"
# a colour given as a list reads r g b a
expect field Text.color [1,0,0,0.50196]
expect active /Panel
expect active AutomationProbe.target
expect inactive AutomationProbe.partner
call AutomationProbe ToggleTarget
expect inactive /Panel
# a condition that holds already costs no frame
wait until inactive /Panel
expect field AutomationProbe.steps 60
call /Probe Save
expect key ProbeCounter 42
expect key ProbeCounterLabel "two words"
)");
  EXPECT_EQ(s.run.status, 0) << s.run.output;
}

TEST(ScriptRunner, SetAppliesDesignerFieldsBeforeStart) {
  TempDir dir("set");
  // The script runs no frame before it reads, so the values must be in place by the time its first
  // command runs.
  const Scripted ok = runScript(
      dir, "expect field AutomationProbe.counter 41\nexpect field AutomationProbe.label \"from set\"\n",
      {"--set", "AutomationProbe.counter=41", "--set", "AutomationProbe.label=from set"});
  EXPECT_EQ(ok.run.status, 0) << ok.run.output;

  const Scripted bad = runScript(dir, "frames 1\n", {"--set", "AutomationProbe.counter=many"});
  // A bad option ends with status 2, as a usage error does, while a script that fails ends with 1.
  EXPECT_EQ(bad.run.status, 2);
  EXPECT_NE(bad.run.output.find("--set AutomationProbe.counter=many"), std::string::npos) << bad.run.output;
}

TEST(ScriptRunner, SetWritesAFieldWhileTheSceneRuns) {
  TempDir dir("set-field");
  // No frame passes between a set and the read after it, so the write must take effect at once.
  // Quotes keep the two words one value, as they do for call and expect.
  const Scripted s =
      runScript(dir,
                "frames 1\nset AutomationProbe.counter 7\nexpect field AutomationProbe.counter 7\n"
                "set AutomationProbe.label \"two words\"\n"
                "expect text AutomationProbe.label \"two words\"\n");
  EXPECT_EQ(s.run.status, 0) << s.run.output;
}

// Each failure stops the script with one line naming the file and the line of the failing command.
TEST(ScriptRunner, FailuresNameTheLineWhatWasExpectedAndWhatWasFound) {
  // A script command that must fail, paired with the start of the message it must give.
  struct Case {
    const char* command;
    const char* line;  // what follows "FILE:3: "
  };
  // The messages rely on the fixture's starting state: counter 1, label "start", three values and
  // an active /Panel. 4294967297 is 2^32 + 1, which cut down to 32 bits would pass as 1, so the
  // range has to be checked before narrowing. 1e300 likewise fits a double but not a float. An
  // entry that ends in "got " leaves the rest of the line unchecked, because the match is on part
  // of the output.
  const Case cases[] = {
      {"expect field AutomationProbe.counter 2", "expected field AutomationProbe.counter 2, got 1"},
      {"expect text AutomationProbe.label \"begin\"",
       "expected text \"begin\" at AutomationProbe.label, got \"start\""},
      {"expect key Nothing 1", "expected key Nothing 1, got no key"},
      {"expect events analytics nothing Type=2 1", "expected 1 analytics 'nothing', got 0"},
      {"wait until inactive /Panel 0.5", "expected /Panel inactive within 0.5 s, got active"},
      {"expect events crashes nothing 1",
       "expected expect events analytics|attribution|links NAME [KEY=VALUE ...] COUNT, got 'crashes'"},
      {"expect events links https://example.org/ 1", "expected 1 links 'https://example.org/', got 0"},
      // Words that are not UTF-8 show as U+FFFD in the line.
      {"expect text AutomationProbe.label \"\xff\"",
       "expected text \"\uFFFD\" at AutomationProbe.label, got \"start\""},
      {"expect field AutomationProbe.label \xfe",
       "expected field AutomationProbe.label \"\uFFFD\", got \"start\""},
      {"expect inactive /Panel", "expected /Panel inactive, got active"},
      {"expect active /Nowhere", "expected a REF /Nowhere, got no object at /Nowhere"},
      {"expect field Missing.x 1", "expected a REF Missing.x, got no component type 'Missing'"},
      {"expect field AutomationProbe.nope 1",
       "expected a REF AutomationProbe.nope, got no field 'nope' in AutomationProbe at AutomationProbe"},
      {"expect field AutomationProbe.values[3] 1",
       "expected a REF AutomationProbe.values[3], got index 3 past the end of AutomationProbe.values (3 "
       "elements)"},
      {"expect field AutomationProbe.entry.size 1",
       "expected a REF AutomationProbe.entry.size, got no field 'size' in ProbeEntry at "
       "AutomationProbe.entry"},
      {"call AutomationProbe Jump", "expected an operation Jump of AutomationProbe, got none"},
      {"call AutomationProbe Add lots", "expected an integer argument for AutomationProbe.Add, got 'lots'"},
      {"call AutomationProbe Add 4294967297",
       "expected an integer from -2147483648 to 2147483647 for AutomationProbe.Add, got '4294967297'"},
      {"call AutomationProbe SetSpeed 1e300",
       "expected a number from -3.40282e+38 to 3.40282e+38 for AutomationProbe.SetSpeed, got '1e300'"},
      {"call AutomationProbe Throw",
       "expected AutomationProbe.Throw to return, got Exception in AutomationProbe.Throw"},
      {"wait soon", "expected wait SECONDS, got 'soon'"},
      {"set AutomationProbe.counter many", "expected a value for AutomationProbe.counter, got "},
      {"set /Panel 1", "expected a field to set at /Panel, got an object"},
      {"jump 3",
       "expected a command (wait, frames, click, call, set, ads, expect, dump, screenshot), got 'jump'"},
  };
  TempDir dir("failures");
  for (const Case& c : cases) {
    const Scripted s =
        runScript(dir, std::string("frames 1\n\n") + c.command + "\ncall AutomationProbe Save\n");
    EXPECT_EQ(s.run.status, 1) << c.command << "\n" << s.run.output;
    EXPECT_NE(s.run.output.find(s.file + ":3: " + c.line), std::string::npos) << c.command << "\n"
                                                                              << s.run.output;
    // Nothing after the failing line ran.
    EXPECT_EQ(quarn({"save", "get", "ProbeCounter", "--data-dir", dir / "data"}).status, 1) << c.command;
  }
}

// A saved text that is not UTF-8 (a damaged record kept for support) is shown, not thrown over.
TEST(ScriptRunner, StoredTextsThatAreNotUtf8AreShownWithReplacementCharacters) {
  TempDir dir("not-utf8");
  // Stored through the save tool in the folder the script will use, so the bad byte is there
  // before the game starts.
  ASSERT_EQ(quarn({"save", "set", "Data.damaged", "{\"Coin\":\xff}", "--data-dir", dir / "data"}).status, 0);
  // The dump comes first because the expect is meant to fail and ends the script; the file is then
  // there to read although the status is 1.
  const Scripted s = runScript(dir, "dump " + dir / "dump.json" + "\nexpect key Data.damaged \"x\"\n");
  EXPECT_EQ(s.run.status, 1);
  // The found text is shown quoted, with its own quotes escaped and the byte 0xff replaced by
  // U+FFFD.
  EXPECT_NE(s.run.output.find(s.file + ":2: expected key Data.damaged \"x\", got \"{\\\"Coin\\\":\uFFFD}\""),
            std::string::npos)
      << s.run.output;
  // The parser rejects invalid UTF-8, so getting a document at all shows that the byte was
  // replaced in the dump.
  const auto dump = nlohmann::json::parse(read(dir / "dump.json"));
  EXPECT_EQ(dump["store"]["Data.damaged"], "{\"Coin\":\uFFFD}");
}

// A type REF names the one live component of the type; with the only active probe hidden, two inactive ones
// are left and neither is "the" probe.
TEST(ScriptRunner, ATypeWithoutASingleLiveComponentIsAnUnknownRef) {
  TempDir dir("ambiguous");
  const Scripted s =
      runScript(dir, "call AutomationProbe.partner ToggleTarget\nexpect field AutomationProbe.counter 1\n");
  EXPECT_EQ(s.run.status, 1);
  EXPECT_NE(
      s.run.output.find(s.file + ":2: expected a REF AutomationProbe.counter, got 2 live AutomationProbe "
                                 "components in the scene (/Probe, /Spare)"),
      std::string::npos)
      << s.run.output;
}

TEST(ScriptRunner, DumpHoldsTheWholeState) {
  TempDir dir("dump");
  // Ninety frames of 1/60 s give the 1.5 s expected of the dump's time. SetLabel runs before Save
  // and LogError, since both the stored label and the log line must say "seen".
  const Scripted s = runScript(dir, R"(call AutomationProbe SetLabel seen
call AutomationProbe Save
call AutomationProbe LogError
frames 90
dump )" + dir / "dump.json" + "\n");
  ASSERT_EQ(s.run.status, 0) << s.run.output;
  const std::string text = read(dir / "dump.json");
  ASSERT_FALSE(text.empty());
  // An ordered_json keeps members as written; the plain json type sorts them by key, and the order
  // checked below would be lost.
  const auto j = nlohmann::ordered_json::parse(text);
  std::vector<std::string> members;
  for (auto it = j.begin(); it != j.end(); ++it) members.push_back(it.key());
  EXPECT_EQ(members, (std::vector<std::string>{"time", "store", "store_damaged", "analytics",
                                               "user_properties", "user_id", "attribution", "active_popups",
                                               "links_opened", "log", "ads"}));
  EXPECT_DOUBLE_EQ(j["time"].get<double>(), 1.5);
  EXPECT_EQ(j["store"]["ProbeCounter"], 1);
  EXPECT_EQ(j["store"]["ProbeCounterLabel"], "seen");
  // Of the members from here to the ad manager only the JSON kind is checked, except that no popup
  // may be open.
  EXPECT_TRUE(j["analytics"].is_array());
  EXPECT_TRUE(j["user_properties"].is_object());
  EXPECT_TRUE(j["user_id"].is_string());
  EXPECT_TRUE(j["attribution"].is_array());
  EXPECT_TRUE(j["active_popups"].is_array() && j["active_popups"].empty()) << j["active_popups"];
  EXPECT_TRUE(j["ads"]["network"]["units"].is_object());
  EXPECT_TRUE(j["ads"]["manager"].is_object());
  ASSERT_TRUE(j["log"].is_array());
  EXPECT_NE(std::find(j["log"].begin(), j["log"].end(), "ERROR: probe seen"), j["log"].end()) << j["log"];
}

// The ad account's key is a secret of the build: the dump, the run's output and every file the game writes in
// its data folder show at most its first four characters and its length.
TEST(ScriptRunner, TheAdKeyIsNeverWrittenWhole) {
  TempDir dir("ad-key");
  const std::string settings = read(std::string(QUARN_SOURCE_DIR) + "/content/Settings/Ads.json");
  // The match holds iterators into the settings text, so that string has to outlive it; the copy
  // made below does not depend on either.
  std::smatch m;
  // The key is taken from the settings by its shape, so no copy of it stands in the test. A key of
  // another length stops the test here instead of letting it pass with nothing to look for.
  ASSERT_TRUE(std::regex_search(settings, m, std::regex(R"re("MAX_SDK_KEY": "([A-Za-z0-9_-]{86})")re")));
  const std::string key = m[1];
  const std::string script = write(dir / "key.qs", "frames 300\ndump " + dir / "dump.json" + "\n");
  // Started without --content, unlike runScript, because the fixture scene would not bring in the
  // settings that hold the key.
  const Outcome run = quarn({"--headless", "--data-dir", dir / "data", "--script", script});
  ASSERT_EQ(run.status, 0) << run.output;
  const auto dump = nlohmann::json::parse(read(dir / "dump.json"));
  EXPECT_EQ(dump["ads"]["network"]["sdk_key"], key.substr(0, 4) + "... (86 characters)");
  // Any eight characters of it in a row would be too many.
  auto holdsPart = [&](const std::string& text) {
    // Tries each run of eight characters: 86 of them give 79 starting places, 0 to 78. The four
    // characters that the dump may show are too few to match.
    for (size_t at = 0; at + 8 <= key.size(); ++at)
      if (text.find(key.substr(at, 8)) != std::string::npos) return true;
    return false;
  };
  EXPECT_FALSE(holdsPart(run.output));
  EXPECT_FALSE(holdsPart(read(dir / "dump.json")));
  // Goes by what is in the folder and not by a list of names, so a new file there is checked
  // without a change here.
  for (const auto& e : std::filesystem::directory_iterator(dir.path() / "data"))
    EXPECT_FALSE(holdsPart(read(e.path().string()))) << e.path();
}

TEST(ScriptRunner, MalformedScriptsFailAtTheirLine) {
  TempDir dir("malformed");
  const Scripted s = runScript(dir, "frames 1\nexpect text AutomationProbe.label \"unclosed\n");
  EXPECT_EQ(s.run.status, 1);
  EXPECT_NE(s.run.output.find(s.file + ":2: expected a closing double quote"), std::string::npos)
      << s.run.output;

  const Outcome missing = quarn({"--headless", "--content", fixtureContent(), "--data-dir", dir / "data",
                                 "--script", dir / "absent.qs"});
  // A script that cannot be found counts as a failed run, status 1, not as a usage error.
  EXPECT_EQ(missing.status, 1);
}

}  // namespace

namespace {

TEST(ScriptRunner, ClickPressesAtTheObjectsCentreThroughTheInput) {
  TempDir dir("click");
  // The button adds 5 to a counter that starts at 1, giving 6 and then 11. The first expect
  // follows with no frame between, so the click command must finish the whole press before it
  // returns. The second click lands on the caption, a child with its own path, and must still work
  // the button above it.
  const Scripted s = runScript(dir, R"(click /Canvas/AddButton
expect key ProbeCounter 6
wait 0.25
click /Canvas/AddButton/Caption
expect field AutomationProbe.counter 11
)");
  EXPECT_EQ(s.run.status, 0) << s.run.output;

  const Scripted hidden = runScript(dir, "click /Spare\n");
  EXPECT_NE(hidden.run.output.find(hidden.file +
                                   ":1: expected an active object to click at /Spare, got an inactive one"),
            std::string::npos)
      << hidden.run.output;
  // A REF may name a field as well as an object, but a number has no place on the screen to press.
  const Scripted value = runScript(dir, "click AutomationProbe.counter\n");
  EXPECT_NE(
      value.run.output.find(value.file + ":1: expected an object at AutomationProbe.counter, got a value"),
      std::string::npos)
      << value.run.output;
}

// Where siblings share a name, "[i]" after it picks the i-th of them; a child named so itself still wins.
TEST(ScriptRunner, PathsPickOneOfTheSiblingsThatShareAName) {
  TempDir dir("twins");
  // Starting from 1, the second twin adds 1000 and the first adds 100: 1001, 1101, 1201. A plain
  // name therefore means the same sibling as [0].
  const Scripted s = runScript(dir, R"(click /Canvas/Twin[1]
frames 1
expect field AutomationProbe.counter 1001
click /Canvas/Twin
frames 1
expect field AutomationProbe.counter 1101
click /Canvas/Twin[0]
frames 1
expect field AutomationProbe.counter 1201
)");
  EXPECT_EQ(s.run.status, 0) << s.run.output;

  // An index past the last sibling, or [1] on a name that occurs once, is an object that does not
  // exist. Brackets holding no number are reported as malformed instead.
  const struct {
    const char* ref;
    const char* got;
  } faults[] = {
      {"/Canvas/Twin[2]", "no object at /Canvas/Twin[2]"},
      {"/Canvas/AddButton[1]", "no object at /Canvas/AddButton[1]"},
      {"/Canvas/Twin[x]", "a malformed index in 'Twin[x]'"},
      {"/Canvas/Twin[]", "a malformed index in 'Twin[]'"},
  };
  for (const auto& f : faults) {
    const Scripted bad = runScript(dir, std::string("click ") + f.ref + "\n");
    EXPECT_NE(bad.run.output.find(bad.file + ":1: expected a REF " + f.ref + ", got " + f.got),
              std::string::npos)
        << f.ref << ": " << bad.run.output;
  }
}

// Reads the width from the header of a PNG, or gives 0 for text that is too short or lacks the PNG
// mark. After the 8-byte signature come the first chunk's length and type, 4 bytes each, so the
// width starts at byte 16.
uint32_t pngWidth(const std::string& png) {
  if (png.size() < 24 || png.compare(1, 3, "PNG") != 0) return 0;
  // Goes through unsigned char first: where char is signed, a byte of 0x80 or more would otherwise
  // widen to a huge number and spoil the other bytes.
  auto b = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(png[i])); };
  // Most significant byte first: 540 is stored as 0, 0, 2, 28, and 2 * 256 + 28 = 540.
  return b(16) << 24 | b(17) << 16 | b(18) << 8 | b(19);
}

TEST(ScriptRunner, ScreenshotsArePngsOfTheScreenSize) {
  TempDir dir("shot");
  // Takes one picture by a script command and one by the --screenshot option; both must follow the
  // size given to --size.
  const Scripted s = runScript(dir, "frames 1\nscreenshot " + dir / "a.png" + "\n",
                               {"--size", "540x960", "--screenshot", dir / "after.png"});
  ASSERT_EQ(s.run.status, 0) << s.run.output;
  EXPECT_EQ(pngWidth(read(dir / "a.png")), 540u);
  EXPECT_EQ(pngWidth(read(dir / "after.png")), 540u);
}

TEST(ScriptRunner, AdsCommandsDriveTheSimulatedNetwork) {
  TempDir dir("ads");
  // Checks only that each command and the latency setting are accepted; what the network does with
  // them is not read back.
  const Scripted s =
      runScript(dir, "ads ready off\nads ready on\nads banner on\nads banner off\n", {"--ads", "latency=2"});
  EXPECT_EQ(s.run.status, 0) << s.run.output;
  // Nothing is showing, so there is nothing to reward.
  const Scripted none = runScript(dir, "frames 1\nads reward\n");
  EXPECT_EQ(none.run.status, 1);
  EXPECT_NE(none.run.output.find(none.file + ":2: expected 'ads reward' to reach the ad network, got "),
            std::string::npos)
      << none.run.output;
  const Scripted badSettings = runScript(dir, "frames 1\n", {"--ads", "nonsense"});
  EXPECT_EQ(badSettings.run.status, 2) << badSettings.run.output;
}

// A session recorded from the input path replays, in a fresh data folder, to the same state.
TEST(Recorder, ARecordedSessionReplaysToTheSameState) {
  TempDir dir("record");
  // Three clicks on the add button, one of them through its caption, and one on the second twin
  // take the counter from 1 to 1 + 3 * 5 + 1000 = 1016. The uneven pauses between them give the
  // recording times to get right.
  const std::string session = write(dir / "session.qs", R"(frames 7
click /Canvas/AddButton
wait 1.5
click /Canvas/AddButton
frames 3
click /Canvas/AddButton/Caption
frames 2
click /Canvas/Twin[1]
wait 0.1
)");
  const std::string recording = dir / "recorded.qs";
  const Outcome recorded = quarn({"--headless", "--seed", "7", "--content", fixtureContent(), "--data-dir",
                                  dir / "first", "--script", session, "--record", recording});
  ASSERT_EQ(recorded.status, 0) << recorded.output;
  const std::string text = read(recording);
  EXPECT_NE(text.find("seed 7"), std::string::npos) << text;
  EXPECT_EQ(text.find("frames"), std::string::npos) << "a recording waits in seconds";
  // The index has to be kept in the recorded path, since the plain name would replay on the first
  // twin and add 100 instead of 1000.
  EXPECT_NE(text.find("click /Canvas/Twin[1]\n"), std::string::npos) << "the second of two like buttons";

  // The state at the end of each run, from the same dump command.
  write(session, read(session) + "dump " + dir / "first.json" + "\n");
  // The session runs again to get its dump, because the recorded run made none. It needs a folder
  // of its own, as the first one already holds saved keys, and the same seed.
  quarn({"--headless", "--seed", "7", "--content", fixtureContent(), "--data-dir", dir / "first-again",
         "--script", session});
  write(recording, text + "dump " + dir / "replay.json" + "\n");
  // The dump was added to the end of the recording, so it is taken only after every recorded step
  // has played.
  const Outcome replayed = quarn({"--headless", "--seed", "7", "--content", fixtureContent(), "--data-dir",
                                  dir / "second", "--script", recording});
  ASSERT_EQ(replayed.status, 0) << replayed.output << text;
  const auto first = nlohmann::json::parse(read(dir / "first.json"));
  const auto replay = nlohmann::json::parse(read(dir / "replay.json"));
  // The whole dumps are compared, time included, so the recorded waits must add up to the length
  // of the session.
  EXPECT_EQ(replay, first) << text;
  // Two runs in which no click landed would also be equal; the known total rules that out.
  EXPECT_EQ(first["store"]["ProbeCounter"], 1016);
}

// Characters nest in the main scene's templates, so skeleton files must load while the scene is read.
TEST(ScriptRunner, AMainSceneWithASkeletonLoads) {
  TempDir dir("skeleton");
  // Half a second of frames runs before the check, so the skeleton is played and not merely
  // loaded.
  const std::string script = write(dir / "walk.qs", "wait 0.5\nexpect active /Walker\n");
  const Outcome run =
      quarn({"--headless", "--content", std::string(QUARN_SOURCE_DIR) + "/tests/fixtures/skeletonscene",
             "--data-dir", dir / "data", "--script", script});
  EXPECT_EQ(run.status, 0) << run.output;
}

}  // namespace
