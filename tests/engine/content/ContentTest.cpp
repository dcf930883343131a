// Loading templates from the content folder: every kind of field, nested templates, callback lists, load
// errors named by file and JSON path, and resource paths that try to leave the content root.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Core.h"
#include "tests/support/TempDir.h"

namespace {

using namespace engine;

enum class Kind { Plain, Odd, Even };
constexpr EnumName<Kind> kKindNames[] = {{"Plain", Kind::Plain}, {"Odd", Kind::Odd}, {"Even", Kind::Even}};
// The argument's value is unused; its type picks this overload, which supplies the names that
// templates may use for a Kind and that the error for an unknown name lists.
constexpr std::span<const EnumName<Kind>> enumNames(Kind) {
  return kKindNames;
}

struct Note {
  int id = 0;
  std::string text;
  // A reference inside a plain struct, so the tests can check that references are bound within
  // nested values and lists, not only directly on a component.
  Handle<Object> at;
  static void describe(TypeBuilder<Note>& t) {
    t.field("id", &Note::id).field("text", &Note::text).field("at", &Note::at);
  }
};

struct Blob {
  std::string text;
};

// The component that the fixtures fill in. describe() gives each member the name used in the JSON,
// and the operations are what callback lists call by name. The tests compare members after
// loading, then invoke onDone and look at what the operations changed.
class Probe : public Component {
  QUARN_COMPONENT(Probe)
 public:
  int count = 0;
  float speed = 0;
  bool flag = false;
  std::string label;
  Kind kind = Kind::Plain;
  Vec3 offset;
  Color tint;
  std::vector<int> steps;
  Handle<Object> target;
  Handle<Probe> peer;
  Note note;
  std::vector<Note> notes;
  Asset<Blob> text;
  CallbackList onDone;
  // Counts calls of Ping, which lets a test tell whether a callback reached the copy or the
  // template it came from.
  int pings = 0;

  static void describe(TypeBuilder<Probe>& t) {
    t.field("count", &Probe::count).field("speed", &Probe::speed).field("flag", &Probe::flag);
    t.field("label", &Probe::label).field("kind", &Probe::kind).field("offset", &Probe::offset);
    t.field("tint", &Probe::tint).field("steps", &Probe::steps).field("target", &Probe::target);
    t.field("peer", &Probe::peer).field("note", &Probe::note).field("notes", &Probe::notes);
    t.field("text", &Probe::text).field("onDone", &Probe::onDone);
    t.runtime("pings", &Probe::pings);
    // SetCount, SetKind and SetSpeed take an integer, an enumeration and a float, so that
    // arguments of each type can be checked while a template loads.
    t.op("Ping", &Probe::Ping).op("SetCount", &Probe::SetCount).op("SetKind", &Probe::SetKind);
    t.op("SetSpeed", &Probe::SetSpeed);
  }
  void Ping() { ++pings; }
  void SetCount(int n) { count = n; }
  void SetSpeed(float s) { speed = s; }
  void SetKind(Kind k) { kind = k; }
};

std::string fixtureRoot() {
  return std::string(QUARN_SOURCE_DIR) + "/tests/fixtures/content";
}

// An engine on a chosen content root, with echo off because many tests provoke errors on purpose.
// Probe and the Blob loader are registered in the constructor, before a test can load anything: a
// template that names an unregistered component type is a load error.
struct ContentEngine : Engine {
  explicit ContentEngine(std::string root = fixtureRoot()) : Engine(EngineOptions{1, true, std::move(root)}) {
    log().setEcho(false);
    registry().add<Probe>();
    // The text is read through Resources rather than straight from disk, so a Blob path goes
    // through the same readText checks that the path tests exercise.
    assets().registerLoader<Blob>([](const std::string& path, Resources& r) {
      return std::make_shared<Blob>(Blob{r.readText(path, ".txt")});
    });
  }
};

TEST(Content, ReadsEveryKindOfFieldAndWiresTheInstance) {
  ContentEngine e;
  const Object& t = e.resources().loadTemplate("Good/Level");
  auto* p = t.getComponent<Probe>();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(t.name(), "Level");
  // These checks read the template itself; the copy made from it is examined further down.
  EXPECT_EQ(t.transform().localPosition(), (Vec3{1, 2, 3}));
  EXPECT_EQ(t.transform().localScale(), (Vec3{2, 2, 2}));
  EXPECT_EQ(p->count, 7);
  EXPECT_EQ(p->speed, 0.5f);
  EXPECT_TRUE(p->flag);
  EXPECT_EQ(p->label, "hello");
  EXPECT_EQ(p->kind, Kind::Even);
  EXPECT_EQ(p->offset, (Vec3{1, -1, 0.5f}));
  // The alpha is one byte of 255 scaled to a float, 128 / 255 or about 0.502, not exactly one
  // half.
  EXPECT_EQ(p->tint, (Color{1, 0, 0, 128 / 255.0f}));
  EXPECT_EQ(p->steps, (std::vector<int>{3, 1, 2}));
  ASSERT_TRUE(p->text);
  EXPECT_EQ(p->text->text, "Hello from the content folder");
  // Stage2 is an inactive object, while Stage1 is looked up for a disabled component: two separate
  // switches, both kept by the load.
  EXPECT_FALSE(t.find("Stage2")->activeSelf());
  EXPECT_FALSE(t.find("Stage1")->getComponent<Probe>()->enabled());
  EXPECT_EQ(t.find("Door")->getComponent<Probe>()->count, 5) << "override of the nested template's root";
  EXPECT_EQ(t.find("Door/Knob")->getComponent<Probe>()->label, "k");

  // Each reference must point into this copy. One left pointing at the template would fail the
  // comparisons below, as they look up their expected objects from level.
  Object* level = e.scene().instantiate(t);
  auto* lp = level->getComponent<Probe>();
  EXPECT_EQ(lp->target.get(), level->find("Stage2"));
  EXPECT_EQ(lp->peer.get(), level->find("Stage1")->getComponent<Probe>());
  EXPECT_EQ(lp->note.at.get(), level->find("Door/Knob"));
  ASSERT_EQ(lp->notes.size(), 2u);
  EXPECT_EQ(lp->notes[0].at.get(), level);
  EXPECT_EQ(lp->notes[1].at.get(), level->find("Stage1"));
  EXPECT_EQ(level->find("Door")->getComponent<Probe>()->target.get(), level->find("Door/Knob"))
      << "references inside the nested template follow the copy too";

  // The calls run on the copy's objects: Stage1 gets its count and the copy's Knob one ping, while
  // the template's Knob stays at 0.
  lp->onDone.invoke();
  EXPECT_EQ(level->find("Stage1")->getComponent<Probe>()->count, 3);
  EXPECT_EQ(level->find("Door/Knob")->getComponent<Probe>()->pings, 1);
  EXPECT_EQ(t.find("Door/Knob")->getComponent<Probe>()->pings, 0);
}

// Names for enumerations, references relative to the node holding them, and overrides that pose a shared
// part.
TEST(Content, NamesRelativeReferencesAndPoses) {
  ContentEngine e;
  const Object& t = e.resources().loadTemplate("Good/Forms");
  Object* root = e.scene().instantiate(t);
  Object* panel = root->find("Panel");
  Object* title = root->find("Panel/Title");
  auto* rp = root->getComponent<Probe>();
  auto* pp = panel->getComponent<Probe>();
  EXPECT_EQ(rp->kind, Kind::Odd);
  // The target was written relative to Panel, the node that holds the component, yet it binds to
  // the Title beneath it.
  EXPECT_EQ(pp->target.get(), title);
  EXPECT_EQ(pp->peer.get(), title->getComponent<Probe>());
  ASSERT_EQ(pp->notes.size(), 1u);
  EXPECT_EQ(pp->notes[0].at.get(), root);
  // One callback reaches from the root's component to the one on Panel and passes an enumeration
  // value.
  rp->onDone.invoke();
  EXPECT_EQ(panel->getComponent<Probe>()->kind, Kind::Even) << "a callback target and argument by name";
  EXPECT_EQ(title->layer(), 3) << "on its parent's layer";
  EXPECT_EQ(root->layer(), 0);

  Object* arm = root->find("Arm");
  Object* knob = root->find("Arm/Knob");
  // The position, angles and scale come from the override in Forms, not from the part's file; the
  // last lines of the test show that the part itself still sits at the origin.
  EXPECT_EQ(arm->transform().localPosition(), (Vec3{1, 2, 0}));
  EXPECT_EQ(arm->transform().localEuler(), (Vec3{0, 0, 30}));
  EXPECT_EQ(arm->transform().localScale(), (Vec3{2, 1, 1}));
  EXPECT_FALSE(knob->activeSelf());
  EXPECT_EQ(knob->transform().localScale(), (Vec3{3, 3, 3}));
  EXPECT_EQ(knob->getComponent<Probe>()->kind, Kind::Even);
  EXPECT_EQ(knob->getComponent<Probe>()->target.get(), title) << "relative to the overridden node";
  // Two references in one part resolve from different places: the one set by the override leads
  // out to Title, while the one written in the part still leads to its own Knob.
  EXPECT_EQ(arm->getComponent<Probe>()->target.get(), knob) << "the part's own reference is untouched";

  // The shared part itself keeps its own pose.
  const Object& part = e.resources().loadTemplate("Good/Part");
  // Loaded after Forms was instantiated, so an override that had written into the shared part
  // would show here.
  EXPECT_EQ(part.transform().localPosition(), (Vec3{}));
  EXPECT_TRUE(part.find("Knob")->activeSelf());
}

// A second reading of a list of references (or of calls) in the same file replaces the first while the first
// one's references are still waiting to be bound; they must not land in freed memory.
TEST(Content, AListReadTwiceInOneFileKeepsTheLastReading) {
  ContentEngine e;
  e.log().setEcho(false);
  Object* root = e.scene().instantiate("Good/Reposed");
  // Instantiating by path reports a failure as a null object and a log line, so the first line is
  // printed to explain a failed load. The empty check avoids indexing a log that has none.
  ASSERT_NE(root, nullptr) << (e.log().lines().empty() ? "" : e.log().lines()[0]);
  Object* door = root->find("Door");
  Object* knob = root->find("Door/Knob");
  auto* probe = door->getComponent<Probe>();
  ASSERT_EQ(probe->notes.size(), 4u);
  // Listed in the order of the notes, whose ids run from 2 to 5. Checking the id along with the
  // reference shows that each reference landed in its own element and not in a neighbour's.
  const Object* expected[] = {knob, root, door, root->find("Spot")};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(probe->notes[i].id, static_cast<int>(i) + 2);
    EXPECT_EQ(probe->notes[i].at.get(), expected[i]) << "note " << i;
  }
  // Exactly three calls: a ping and a count of 6 for Knob, and a ping for Door's own probe. Calls
  // left over from the first reading would raise the size or the ping counts.
  ASSERT_EQ(probe->onDone.size(), 3u);
  probe->onDone.invoke();
  EXPECT_EQ(knob->getComponent<Probe>()->pings, 1);
  EXPECT_EQ(knob->getComponent<Probe>()->count, 6);
  EXPECT_EQ(probe->pings, 1);
}

TEST(Content, ExistsAnswersWithoutLoading) {
  ContentEngine e;
  EXPECT_TRUE(e.resources().exists("Good/Level"));
  EXPECT_TRUE(e.resources().exists("Bad/Syntax")) << "a broken template still exists";
  EXPECT_FALSE(e.resources().exists("Good/Nothing"));
  EXPECT_FALSE(e.resources().exists("Good")) << "a folder is not a template";
  EXPECT_FALSE(e.resources().exists("Text/Hello")) << "nor is a text asset";
}

// Holds borrowed pointers, so a string passed through c_str() must outlive the case.
struct LoadErrorCase {
  const char* path;
  const char* file;  // the file the error names
  const char* jsonPath;
  const char* message;  // part of the message
};

// Loading the case's template fails with a content fault that names its file and JSON path, first the file.
void expectLoadFault(ContentEngine& e, const LoadErrorCase& c) {
  try {
    e.resources().loadTemplate(c.path);
    // This records a failure without throwing, so the function returns normally. An exception
    // other than ContentError is not caught here and fails the calling test.
    ADD_FAILURE() << "loaded";
  } catch (const ContentError& err) {
    EXPECT_EQ(err.file(), c.file);
    EXPECT_EQ(err.jsonPath(), c.jsonPath);
    EXPECT_NE(std::string(err.what()).find(c.message), std::string::npos) << err.what();
    // rfind with position 0 can match only at the start, so this tests that the message begins
    // with the file name and a colon.
    EXPECT_EQ(std::string(err.what()).rfind(std::string(c.file) + ": ", 0), 0u) << err.what();
  }
}

TEST(Content, LoadErrorsNameTheFileAndTheJsonPath) {
  // Each entry gives the template to load, the file and JSON path to be blamed, and a piece of the
  // message. The two differ where the fault lies deeper: InnerFault loads one file, but the error
  // names the nested WrongType.json. The numeric arguments test the edges: 4294967297 is 2^32 + 1,
  // which would become 1 if cut to 32 bits, and 18446744073709551615 is 2^64 - 1, too large for a
  // signed 64-bit integer.
  const LoadErrorCase cases[] = {
      {"Bad/UnknownType", "Bad/UnknownType.json", "children[0].components[0].type",
       "unknown component type 'Nope'"},
      {"Bad/UnknownField", "Bad/UnknownField.json", "components[0].fields.cuont",
       "unknown field 'cuont' of Probe"},
      {"Bad/UnknownOp", "Bad/UnknownOp.json", "components[0].fields.onDone[0]",
       "unknown operation 'Fly' of Probe"},
      {"Bad/WrongType", "Bad/WrongType.json", "components[0].fields.count",
       "expected an integer, got string"},
      {"Bad/WrongElement", "Bad/WrongElement.json", "components[0].fields.steps[2]", "expected an integer"},
      {"Bad/Dangling", "Bad/Dangling.json", "components[0].fields.notes[1].at",
       "dangling reference 'Nowhere/Else'"},
      {"Bad/NoSuchComponent", "Bad/NoSuchComponent.json", "components[0].fields.peer",
       "has no component Probe"},
      {"Bad/WrongArgument", "Bad/WrongArgument.json", "components[0].fields.onDone[0]", "takes an integer"},
      {"Bad/ArgumentTooBig", "Bad/ArgumentTooBig.json", "components[0].fields.onDone[0]",
       "operation 'SetCount' of Probe takes an integer from -2147483648 to 2147483647, got 4294967297"},
      {"Bad/ArgumentPastAFloat", "Bad/ArgumentPastAFloat.json", "components[0].fields.onDone[0]",
       "operation 'SetSpeed' of Probe takes a number from -3.40282e+38 to 3.40282e+38, got 1e+300"},
      {"Bad/ArgumentNotWhole", "Bad/ArgumentNotWhole.json", "components[0].fields.onDone[0]",
       "operation 'SetCount' of Probe takes an integer"},
      {"Bad/ArgumentPastSixtyFourBits", "Bad/ArgumentPastSixtyFourBits.json",
       "components[0].fields.onDone[0]", "\"arg\" 18446744073709551615 is out of range"},
      {"Bad/Syntax", "Bad/Syntax.json", "", "invalid JSON"},
      {"Bad/MissingNested", "Bad/MissingNested.json", "children[0].template",
       "no template at 'Good/Nothing'"},
      {"Bad/InnerFault", "Bad/WrongType.json", "components[0].fields.count", "expected an integer"},
      {"Bad/UnknownMember", "Bad/UnknownMember.json", "colour", "unknown member 'colour'"},
      {"Bad/MissingAsset", "Bad/MissingAsset.json", "components[0].fields.text", "asset 'Text/Missing'"},
      {"Good/Nothing", "Good/Nothing.json", "", "not found"},
      {"Bad/UnknownEnumName", "Bad/UnknownEnumName.json", "components[0].fields.kind",
       "unknown name 'Weird' (one of Plain, Odd, Even)"},
      {"Bad/UnknownEnumArgument", "Bad/UnknownEnumArgument.json", "components[0].fields.onDone[0]",
       "unknown name 'Weird'"},
      {"Bad/LeavesTemplate", "Bad/LeavesTemplate.json", "children[0].components[0].fields.target",
       "reference '../../Up' leaves the template"},
      {"Bad/DanglingRelative", "Bad/DanglingRelative.json", "children[0].components[0].fields.target",
       "dangling reference './Nope'"},
      {"Bad/WrongPose", "Bad/WrongPose.json", "children[0].override.Knob.position", "expected a vector"},
      {"Bad/WrongLayer", "Bad/WrongLayer.json", "children[0].layer", "a layer is a number from 0 to 31"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    // A new engine for each case starts with an empty log, which the count of exactly one line
    // below relies on. That count also shows that the direct load, which throws, writes no line of
    // its own.
    ContentEngine e;
    expectLoadFault(e, c);
    // Through the scene, the same fault is a log line and no object.
    EXPECT_EQ(e.scene().instantiate(std::string_view(c.path)), nullptr);
    ASSERT_EQ(e.log().lines().size(), 1u);
    EXPECT_NE(e.log().lines()[0].find(c.file), std::string::npos);
    // A failed instantiation must leave no half-built object in the scene.
    EXPECT_EQ(e.scene().root().childCount(), 0u);
  }
}

TEST(Content, PathsThatLeaveTheContentRootAreRefused) {
  ContentEngine e;
  // The file outside the root has to exist; otherwise the refusals below could be mistaken for a
  // file that is simply missing.
  ASSERT_TRUE(std::filesystem::exists(fixtureRoot() + "/../Outside.json"));
  // Covers parent steps, absolute paths, backslashes, a drive letter and the empty path.
  // "./Good/Level" and "Good//Level" would lead to a real template on disk, but they are refused
  // too, so a template has one accepted spelling.
  const char* paths[] = {"../Outside",   "Good/../../Outside", "/etc/passwd", "Good\\..\\..\\Outside",
                         "./Good/Level", "Good//Level",        "C:/Outside",  ""};
  for (const char* p : paths) {
    SCOPED_TRACE(p);
    // For a refused path exists() answers false, loadTemplate() and readText() throw, and
    // instantiate() returns null.
    EXPECT_FALSE(e.resources().exists(p));
    EXPECT_THROW(e.resources().loadTemplate(p), ContentError);
    EXPECT_THROW(e.resources().readText(p, ".json"), ContentError);
    EXPECT_EQ(e.scene().instantiate(std::string_view(p)), nullptr);
  }
  // The loop has already shown that this throws; here the wording is checked, so that a refusal is
  // told apart from a template that was not found.
  try {
    e.resources().loadTemplate("../Outside");
  } catch (const ContentError& err) {
    EXPECT_NE(std::string(err.what()).find("refused"), std::string::npos);
  }
}

// Objects `levels` deep, one child a level, the last one holding `inner`.
std::string nestedNodes(int levels, const std::string& inner = "") {
  // The loops add levels - 1 wrappers around the innermost object. For 3 levels the result is
  // {"children": [{"children": [{}]}]}.
  std::string s;
  for (int i = 1; i < levels; ++i) s += R"({"children": [)";
  s += inner.empty() ? "{}" : inner;
  for (int i = 1; i < levels; ++i) s += "]}";
  return s;
}

std::string repeated(const std::string& part, int times) {
  std::string s;
  for (int i = 0; i < times; ++i) s += part;
  return s;
}

// Content a hostile or careless hand could ship: each is refused with its file and JSON path, before it can
// run the reader out of stack or memory.
TEST(Content, HostileFilesAreRefusedWithTheFileAndTheJsonPath) {
  quarn_test::TempDir root("hostile-content");
  auto put = [&](const std::string& name, const std::string& text) {
    // Names may hold a folder, as "Chain/0.json" does, and an ofstream does not create missing
    // folders.
    std::filesystem::create_directories((root.path() / name).parent_path());
    std::ofstream(root / name, std::ios::binary) << text;
  };
  const int limit = Resources::kMaxNesting;
  // One level over the limit, while the next file sits exactly on it and must load, so together
  // they pin the boundary.
  put("Deep.json", nestedNodes(limit + 1));
  put("JustDeepEnough.json", nestedNodes(limit));
  put("Inner.json", nestedNodes(30));
  // Neither file is too deep alone. The nesting node is at level 40, 39 steps below the root, and
  // its template brings 30 levels, so the two together reach 69.
  put("Outer.json", nestedNodes(40, R"({"template": "Inner"})"));
  // Files 0 to 64 each name the next, and 65 ends the chain. Files 0 to 63 make up the 64
  // templates allowed, so the error names Chain/64.json.
  for (int i = 0; i <= limit; ++i)
    put("Chain/" + std::to_string(i) + ".json", R"({"template": "Chain/)" + std::to_string(i + 1) + R"("})");
  put("Chain/" + std::to_string(limit + 1) + ".json", "{}");
  // 300 brackets exceed the limit of 256 on JSON nesting, which is separate from the limit on
  // nested objects. The error has no JSON path, only the file.
  put("DeepField.json", R"({"components": [{"type": "Probe", "fields": {"steps": )" + repeated("[", 300) +
                            repeated("]", 300) + "}}]}");
  // The explicit length keeps the NUL in the string; the constructor without one would stop there
  // and leave a valid "{}". The NUL follows two bytes, hence offset 2 in the message.
  put("AfterNul.json", std::string("{}\0{\"name\": \"garbage\"}", 21));
  put("TwoValues.json", "{} {}");
  // The link itself lies inside the root and has an ordinary name, so only following it to its
  // target reveals that it leads outside.
  std::filesystem::create_symlink(std::string(QUARN_SOURCE_DIR) + "/tests/fixtures/Outside.json",
                                  root / "Link.json");
  std::filesystem::create_symlink(root / "JustDeepEnough.json", root / "Inside.json");
  put("Big.json", "{}");
  // Growing the file to one byte over the limit avoids building the text in memory. It began as
  // valid JSON, and the expected error is about its size.
  std::filesystem::resize_file(root / "Big.json", Resources::kMaxJsonFileBytes + 1);

  // The root is level 1, so 64 child steps lead to level 65, the first one refused.
  const std::string tooDeep = repeated("children[0].", limit - 1) + "children[0]";
  // 25 steps lead to level 26 inside Inner. With the 39 levels above it that makes 65, so the path
  // counts from the root of Inner.json and the message adds the outer depth.
  const std::string innerTooDeep = repeated("children[0].", 24) + "children[0]";
  const LoadErrorCase cases[] = {
      {"Deep", "Deep.json", tooDeep.c_str(), "objects nested more than 64 levels deep"},
      {"Outer", "Inner.json", innerTooDeep.c_str(),
       "objects nested more than 64 levels deep (this template is nested 39 levels down)"},
      {"Chain/0", "Chain/64.json", "", "templates nested more than 64 deep"},
      {"DeepField", "DeepField.json", "", "nested more than 256 levels deep"},
      {"AfterNul", "AfterNul.json", "", "a NUL byte at offset 2"},
      {"TwoValues", "TwoValues.json", "", "invalid JSON"},
      {"Link", "Link.json", "", "it leads out of the content root"},
      {"Big", "Big.json", "", "content files hold at most 4 MiB"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    // A new engine keeps templates loaded by one case from affecting the next. The Outer case
    // depends on this, as its error changes once Inner has been loaded.
    ContentEngine e(root.str());
    expectLoadFault(e, c);
  }
  ContentEngine e(root.str());
  // Must come before Outer is loaded in this same engine. With Inner already loaded, its whole
  // depth is known at the nesting node, so the error names Outer.json and the "template" member
  // there instead of a place inside Inner.json.
  EXPECT_NO_THROW(e.resources().loadTemplate("Inner")) << "fine on its own";
  try {
    e.resources().loadTemplate("Outer");
    ADD_FAILURE() << "loaded";
  } catch (const ContentError& err) {
    EXPECT_EQ(err.file(), "Outer.json");
    // 39 child steps reach the node at level 40 that names the template.
    EXPECT_EQ(err.jsonPath(), repeated("children[0].", 39) + "template");
    EXPECT_NE(std::string(err.what()).find("with those of 'Inner'"), std::string::npos) << err.what();
  }
  EXPECT_NO_THROW(e.resources().loadTemplate("JustDeepEnough"));
  EXPECT_NO_THROW(e.resources().loadTemplate("Inside")) << "a link that stays inside is followed";
  EXPECT_FALSE(e.resources().exists("Link"));
}

TEST(Content, AssetFilesThatLeadOutOfTheRootOrAreTooLargeAreRefused) {
  quarn_test::TempDir root("hostile-assets");
  std::filesystem::create_directories(root.path() / "Room");
  // The link only needs a target outside the root that is present on the machine; the lookup must
  // refuse it, not return it.
  std::filesystem::create_symlink("/etc/passwd", root / "Room/Rug0.svg");
  std::ofstream(root / "Room/Huge.wav") << "RIFF";
  std::filesystem::resize_file(root / "Room/Huge.wav", Resources::kMaxAssetFileBytes + 1);
  // Four bytes are no playable sound, but findFile is asked only to locate the file, not to decode
  // it.
  std::ofstream(root / "Room/Fine.wav") << "RIFF";
  ContentEngine e(root.str());
  EXPECT_THROW(e.resources().findFile("Room/Rug0", {".svg", ".png"}), ContentError);
  EXPECT_THROW(e.resources().readText("Room/Rug0", ".svg"), ContentError);
  EXPECT_THROW(e.resources().findFile("Room/Huge", {".wav"}), ContentError);
  EXPECT_TRUE(e.resources().findFile("Room/Fine", {".wav"}));
  // An absent file is an ordinary empty answer, while a file that breaks a rule throws, so callers
  // can tell the two apart.
  EXPECT_FALSE(e.resources().findFile("Room/Absent", {".wav"}));
}

}  // namespace

namespace {

TEST(Content, ForgottenTemplatesAreReadAgainFromTheirFiles) {
  quarn_test::TempDir dir("forget");
  const auto root = dir.path();
  std::filesystem::create_directories(root / "Lvl");
  auto write = [&](const char* name) {
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the next load. Opening it again replaces the earlier contents.
    std::ofstream(root / "Lvl" / "One.json") << "{\"name\": \"" << name << "\"}";
  };
  write("First");
  {
    Engine e(EngineOptions{1, true, root.string()});
    e.log().setEcho(false);
    EXPECT_EQ(e.resources().loadTemplate("Lvl/One").name(), "First");
    write("Edited");
    // The file already says "Edited", so getting "First" shows that the second load did not read
    // it again.
    EXPECT_EQ(e.resources().loadTemplate("Lvl/One").name(), "First") << "kept until forgotten";
    e.resources().forgetTemplates();
    EXPECT_EQ(e.resources().loadTemplate("Lvl/One").name(), "Edited");
  }
}

// Kept sources name each part of a loaded tree the way a load error would: a node where it is written (a
// nested template's root at its nesting node, its inside in its own file), a field where it was last set
// (its component, or an override), and a field left at its default where it would go.
TEST(Content, SourcesNameWhereEachPartOfATreeIsWritten) {
  ContentEngine e;
  EXPECT_EQ(e.resources().sources(), nullptr) << "off unless asked for";
  // Turned on before the template is loaded; from here sources() returns an object, which is
  // dereferenced below.
  e.resources().keepSources();
  const Object& t = e.resources().loadTemplate("Good/Level");
  const ContentSources& s = *e.resources().sources();
  // An empty path stands for the root of the tree, whose own component is wanted.
  auto probe = [&](const char* path) { return (*path ? t.find(path) : &t)->getComponent<Probe>(); };
  // Door shows the split: its count was set by the nesting file's override, so that file is named,
  // while its target was left as written in Part.json. An override of the nested root has an empty
  // node name, hence the two dots in "override..Probe.count"; one for Knob has the name between
  // them.
  const struct {
    SourceSpot got;
    const char* file;
    const char* path;
  } cases[] = {
      {s.node(&t), "Good/Level.json", ""},
      {s.node(t.find("Stage1")), "Good/Level.json", "children[0]"},
      {s.node(t.find("Door")), "Good/Level.json", "children[2]"},
      {s.node(t.find("Door/Knob")), "Good/Part.json", "children[0]"},
      {s.component(probe("Stage1")), "Good/Level.json", "children[0].components[0]"},
      {s.field(probe(""), "onDone"), "Good/Level.json", "components[0].fields.onDone"},
      {s.field(probe("Door"), "count"), "Good/Level.json", "children[2].override..Probe.count"},
      {s.field(probe("Door"), "target"), "Good/Part.json", "components[0].fields.target"},
      {s.field(probe("Door/Knob"), "label"), "Good/Level.json", "children[2].override.Knob.Probe.label"},
      {s.field(probe("Stage1"), "count"), "Good/Level.json", "children[0].components[0].fields.count"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.got.file, c.file) << c.path;
    EXPECT_EQ(c.got.path, c.path);
  }
  // A spot can be extended by an element index and a member name, which turns the place of a whole
  // list into that of one reference in it. text() joins file and path with a colon.
  EXPECT_EQ(s.field(probe(""), "notes").at(1).at("at").text(),
            "Good/Level.json: components[0].fields.notes[1].at");
  e.resources().forgetTemplates();
  // Only the address of t is passed as a key; the test reads nothing through the reference once
  // the templates are forgotten.
  EXPECT_TRUE(s.node(&t).empty()) << "forgotten with the templates";
}

}  // namespace
