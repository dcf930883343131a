/*
 * Executes parsed script commands against a live session and turns the first unmet expectation
 * into a failure line. run hands the commands in order to runCommand, which picks a branch by the
 * command's first word. The helpers check the word count, resolve references and convert words,
 * and they stop a command by throwing a Failure from any depth. runCommand catches it and adds the
 * script's file and line. Frames advance only through the session, so a command that runs none,
 * such as `call` or `expect`, acts on the state the previous one left.
 */
#include "app/ScriptRunner.h"

#include <charconv>
#include <cmath>

#include "app/Ref.h"
#include "app/Session.h"
#include "app/StateDump.h"
#include "engine/core/Core.h"
#include "engine/reflect/JsonText.h"
#include "engine/store/KeyValueStore.h"

namespace quarn_app {

namespace {

// Thrown inside one command to stop it with "expected …, got …".
struct Failure {
  std::string expected, got;
};

// Being noreturn, it lets the callers use a checked pointer or number right after the test, with
// no else branch.
[[noreturn]] void fail(std::string expected, std::string got) {
  throw Failure{std::move(expected), std::move(got)};
}

// A script word or a stored text in a failure line; bytes that are not UTF-8 show as U+FFFD.
std::string jsonQuoted(const std::string& s) {
  return engine::dumpJson(nlohmann::json(s));
}

// Rebuilds the command for a failure line. Words that were quoted in the script get quotes again,
// so a text with blanks still reads as one word.
std::string joined(const Command& c) {
  std::string s;
  for (const Word& w : c.words) {
    if (!s.empty()) s += ' ';
    s += w.quoted ? jsonQuoted(w.text) : w.text;
  }
  return s;
}

// The whole word has to be the number: "12a" is refused because parsing stops before its end, "+5"
// because from_chars takes no plus sign, and a number too large for 64 bits through the error
// code. `out` may already be written when this returns false, as with "12a".
bool parseInt64(const std::string& s, int64_t& out) {
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return !s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Goes through the JSON parser, so a word that parses as something other than a number, such as
// true, is refused just like one that does not parse.
bool parseDouble(const std::string& s, double& out) {
  try {
    const auto j = engine::parseJsonText(s);
    if (!j.is_number()) return false;
    out = j.get<double>();
    return true;
  } catch (const engine::JsonTextError&) {
    return false;
  }
}

// `min` and `max` count the words after the command's name, subcommands included: `expect active
// REF` has 2. Callers run this before they index c.words, and that order keeps the indexes in
// range.
void arity(const Command& c, size_t min, size_t max, const char* shape) {
  const size_t n = c.words.size() - 1;
  if (n < min || n > max) fail(shape, "'" + joined(c) + "'");
}

RefTarget resolve(Session& s, const std::string& ref) {
  RefResult r = resolveRef(s.sceneRoot(), s.engine().registry(), ref);
  if (!r.ok) fail("a REF " + ref, r.error);
  return r.target;
}

// A reference can resolve and still lead to no object, so this is checked apart from resolve.
engine::Object& objectOf(const RefTarget& t, const std::string& ref) {
  if (!t.object) fail("an object at " + ref, t.isValue() ? "a value, not an object" : "an empty reference");
  return *t.object;
}

// Walks from the component's own type up through its bases, so an operation declared on a derived
// type hides one of the same name further up.
const engine::OpInfo* findOp(const engine::TypeInfo& type, const std::string& name) {
  for (const engine::TypeInfo* t = &type; t; t = t->base)
    if (const engine::OpInfo* op = t->findOp(name)) return op;
  return nullptr;
}

// Converts the word to the kind the operation declares. Quotes mark a text, so "5" in quotes is
// refused for the two number kinds, while the Bool and String cases look at the text alone. An
// operation that takes nothing falls through to the final failure.
engine::Value argumentFor(const engine::OpInfo& op, const Word& w, const std::string& where) {
  switch (op.arg) {
    case engine::ArgKind::Int: {
      int64_t v = 0;
      if (w.quoted || !parseInt64(w.text, v)) fail("an integer argument for " + where, "'" + w.text + "'");
      const engine::Value arg = engine::Value::ofInt(v);
      // The range test needs the converted value, so a word can fail in two ways: not an integer,
      // or an integer the operation does not allow.
      if (!op.argumentInRange(arg))
        fail("an integer " + op.argumentRange() + " for " + where, "'" + w.text + "'");
      return arg;
    }
    case engine::ArgKind::Float: {
      double v = 0;
      if (w.quoted || !parseDouble(w.text, v)) fail("a number argument for " + where, "'" + w.text + "'");
      const engine::Value arg = engine::Value::ofFloat(v);
      if (!op.argumentInRange(arg))
        fail("a number " + op.argumentRange() + " for " + where, "'" + w.text + "'");
      return arg;
    }
    case engine::ArgKind::Bool:
      if (w.text == "true" || w.text == "1") return engine::Value::ofBool(true);
      if (w.text == "false" || w.text == "0") return engine::Value::ofBool(false);
      fail("true or false for " + where, "'" + w.text + "'");
    case engine::ArgKind::String:
      return engine::Value::ofString(w.text);
    case engine::ArgKind::None:
      break;
  }
  fail("no argument for " + where, "'" + w.text + "'");
}

void doCall(Session& s, const Command& c) {
  arity(c, 2, 3, "call REF OPERATION [ARG]");
  const std::string& ref = c.words[1].text;
  const std::string& opName = c.words[2].text;
  RefTarget t = resolve(s, ref);
  engine::Component* comp = t.component;
  const engine::OpInfo* op = nullptr;
  // A reference to a component looks up the operation on just that component, with no search among
  // its siblings.
  if (comp && !t.isValue()) {
    op = findOp(comp->typeInfo(), opName);
  } else if (t.object && !t.isValue()) {
    // An object path: the first of its components that has the operation.
    for (auto& candidate : t.object->components())
      if ((op = findOp(candidate->typeInfo(), opName))) {
        comp = candidate.get();
        break;
      }
  } else if (comp) {
    // The reference leads to a value but also carries a component, so the operation is looked up
    // on that component.
    op = findOp(comp->typeInfo(), opName);
  }
  // Past this test comp is not null: the object search sets it only together with an operation,
  // and the other two branches start from a component. The next check can therefore ask it for its
  // type name.
  if (!comp && !op)
    fail("a component at " + ref, t.isValue() ? "a value" : "an object without that operation");
  if (!op) fail("an operation " + opName + " of " + comp->typeName(), "none");
  const std::string where = comp->typeName() + "." + opName;
  engine::Value arg;
  const bool hasArg = c.words.size() > 3;
  if (hasArg)
    arg = argumentFor(*op, c.words[3], where);
  else if (op->arg != engine::ArgKind::None)
    fail("an argument for " + where, "none");
  // The log length is taken before the call so that the failure quotes the last log line only if
  // the call added one; otherwise an older, unrelated line would be blamed.
  const size_t logBefore = s.engine().log().lines().size();
  const bool ok =
      s.engine().guard(comp, opName, [&] { op->call(static_cast<void*>(comp), hasArg ? &arg : nullptr); });
  if (!ok)
    fail(where + " to return",
         s.engine().log().lines().size() > logBefore ? s.engine().log().lines().back() : "an exception");
}

// `wait until active|inactive REF [SECONDS]`: frames run until the object is (or is no longer) active, at
// most SECONDS of game time (30 when not given); the wait ends on the first frame that shows it.
void doWaitUntil(Session& s, const Command& c) {
  const char* usage = "wait until active|inactive REF [SECONDS]";
  arity(c, 3, 4, usage);
  const std::string& what = c.words[2].text;
  if (what != "active" && what != "inactive") fail(usage, "'" + joined(c) + "'");
  const std::string& ref = c.words[3].text;
  double limit = 30;
  if (c.words.size() > 4 && (!parseDouble(c.words[4].text, limit) || limit < 0 || limit > 1e6))
    fail(usage, "'" + c.words[4].text + "'");
  // Game time runs at 60 frames a second, so a limit of 0.5 gives 30 frames. The cap of 1e6
  // seconds gives 60,000,000 frames, which still fits an int.
  const int frames = static_cast<int>(std::llround(limit * 60.0));
  // The state is tested before each frame and once more after the last, so 30 frames mean up to 31
  // tests and a condition that already holds runs no frame. The reference is resolved again on
  // each pass because frames can create or remove objects.
  for (int i = 0;; ++i) {
    // A REF that does not resolve (an object not made yet) counts as inactive.
    const RefResult r = resolveRef(s.sceneRoot(), s.engine().registry(), ref);
    const bool active = r.ok && r.target.object && r.target.object->activeInHierarchy();
    if (active == (what == "active")) return;
    if (i >= frames)
      fail(ref + " " + what + " within " + (c.words.size() > 4 ? c.words[4].text : "30") + " s",
           active ? "active" : "inactive");
    s.frame();
  }
}

// `expect events analytics|attribution NAME [KEY=VALUE ...] COUNT`: how many of this run's reports of that
// service, as a dump lists them, have the name and every given parameter (compared as text).
// `expect events links URL COUNT`: how many times the game asked the platform to open that link.
void doExpectEvents(Session& s, const Command& c) {
  const char* usage = "expect events analytics|attribution|links NAME [KEY=VALUE ...] COUNT";
  // Five words are the least that fill expect, events, service, NAME and COUNT, so words[3] and
  // the last word can be read below.
  if (c.words.size() < 5) fail(usage, "'" + joined(c) + "'");
  const std::string& service = c.words[2].text;
  if (service == "links") {
    arity(c, 4, 4, "expect events links URL COUNT");
    int64_t want = 0;
    if (!parseInt64(c.words[4].text, want))
      fail("a COUNT at the end of expect events links URL COUNT", joined(c));
    const nlohmann::ordered_json state = stateJson(s);
    int64_t got = 0;
    // Links are compared as whole strings, so a URL that differs only in its query does not count.
    for (const auto& url : state.at("links_opened")) got += url == c.words[3].text ? 1 : 0;
    if (got != want) fail(std::to_string(want) + " links '" + c.words[3].text + "'", std::to_string(got));
    return;
  }
  // The two services keep their parameters under different member names; null marks an unknown
  // service.
  const char* members = service == "analytics" ? "params" : service == "attribution" ? "values" : nullptr;
  if (!members) fail(usage, "'" + service + "'");
  const std::string& name = c.words[3].text;
  std::vector<std::pair<std::string, std::string>> wanted;
  // The bound leaves out the last word, which is COUNT. In `expect events analytics win level=3 2`
  // only index 4 is read as a pair.
  for (size_t i = 4; i + 1 < c.words.size(); ++i) {
    const std::string& kv = c.words[i].text;
    // The split is at the first '=', so `u=a=b` asks for key u with value a=b. An empty value is
    // allowed, an empty key is not.
    const size_t eq = kv.find('=');
    if (eq == std::string::npos || eq == 0) fail("KEY=VALUE", "'" + kv + "'");
    wanted.emplace_back(kv.substr(0, eq), kv.substr(eq + 1));
  }
  int64_t want = 0;
  if (!parseInt64(c.words.back().text, want)) fail("a COUNT at the end of " + std::string(usage), joined(c));
  const nlohmann::ordered_json state = stateJson(s);
  int64_t got = 0;
  for (const auto& report : state.at(service)) {
    if (report.value("event", std::string()) != name) continue;
    const nlohmann::ordered_json given = report.value(members, nlohmann::ordered_json::object());
    // Starts true, so a command without pairs counts each report with the right name. Parameters a
    // report has beyond the wanted ones do not matter.
    bool match = true;
    for (const auto& [key, value] : wanted) {
      const auto it = given.find(key);
      // Strings are compared without JSON quotes and other values by their JSON text, so level=3
      // matches both the number 3 and the string "3".
      match = match && it != given.end() && (it->is_string() ? it->get<std::string>() : it->dump()) == value;
    }
    got += match ? 1 : 0;
  }
  if (got != want) fail(std::to_string(want) + " " + service + " '" + name + "'", std::to_string(got));
}

void doExpect(Session& s, const Command& c) {
  if (c.words.size() < 2) fail("expect active|inactive|text|key|field …", "'" + joined(c) + "'");
  const std::string& what = c.words[1].text;
  if (what == "active" || what == "inactive") {
    arity(c, 2, 2, "expect active|inactive REF");
    const std::string& ref = c.words[2].text;
    engine::Object& o = objectOf(resolve(s, ref), ref);
    const bool active = o.activeInHierarchy();
    if (active != (what == "active")) fail(ref + " " + what, active ? "active" : "inactive");
  } else if (what == "text") {
    arity(c, 3, 3, "expect text REF \"TEXT\"");
    const std::string& ref = c.words[2].text;
    const std::string& want = c.words[3].text;
    std::string shown;
    if (!shownText(resolve(s, ref), shown))
      fail("text " + jsonQuoted(want) + " at " + ref, "nothing that shows text");
    if (shown != want) fail("text " + jsonQuoted(want) + " at " + ref, jsonQuoted(shown));
  } else if (what == "key") {
    arity(c, 3, 3, "expect key KEY VALUE");
    const std::string& key = c.words[2].text;
    const Word& v = c.words[3];
    auto& store = s.store();
    std::string got;
    // `got` is only for the failure line; the comparisons below ask the store again for the kind
    // the script wants.
    if (auto i = store.getInt(key))
      got = std::to_string(*i);
    else if (auto t = store.getText(key))
      got = jsonQuoted(*t);
    else
      got = "no key";
    // Quotes choose the kind: `expect key coins 5` looks for an integer, `expect key coins "5"`
    // for a text.
    if (v.quoted) {
      auto t = store.getText(key);
      if (!t || *t != v.text) fail("key " + key + " " + jsonQuoted(v.text), got);
    } else {
      int64_t want = 0;
      if (!parseInt64(v.text, want)) fail("an integer or a \"text\" for key " + key, "'" + v.text + "'");
      auto i = store.getInt(key);
      if (!i || *i != want) fail("key " + key + " " + v.text, got);
    }
  } else if (what == "field") {
    arity(c, 3, 3, "expect field REF VALUE");
    const std::string& ref = c.words[2].text;
    RefTarget t = resolve(s, ref);
    // Only a reference that ends in a value can be compared; one that stops at an object or
    // component is reported as such.
    if (!t.isValue()) fail("a field at " + ref, t.component ? "a component" : "an object");
    const nlohmann::json actual = valueJson(t);
    // Whether the word was quoted is passed along, since the text alone cannot tell 5 from "5".
    const nlohmann::json want = wordValue(c.words[3].text, c.words[3].quoted);
    if (!valueMatches(actual, want))
      fail("field " + ref + " " + engine::dumpJson(want), engine::dumpJson(actual));
  } else if (what == "events") {
    doExpectEvents(s, c);
  } else {
    fail("expect active|inactive|text|key|field|events", "'expect " + what + "'");
  }
}

}  // namespace

// The command must hold at least one word, as parseScript ensures. `result` is written only on
// failure, so the caller passes in a fresh one. Only Failure is caught here; any other exception
// leaves through run.
bool ScriptRunner::runCommand(const Script& script, const Command& c, RunResult& result) {
  try {
    const std::string& name = c.name();
    // Has to come before the plain wait, which would take "until" for its SECONDS and fail.
    if (name == "wait" && c.words.size() > 1 && c.words[1].text == "until") {
      doWaitUntil(session_, c);
    } else if (name == "wait") {
      arity(c, 1, 1, "wait SECONDS");
      double seconds = 0;
      // The upper bound keeps the frame count, 60 times the seconds, inside the int that
      // Session::wait converts it to.
      if (!parseDouble(c.words[1].text, seconds) || seconds < 0 || seconds > 1e6)
        fail("wait SECONDS", "'" + c.words[1].text + "'");
      session_.wait(seconds);
    } else if (name == "frames") {
      arity(c, 1, 1, "frames N");
      int64_t n = 0;
      // Checked on the 64-bit value, because the cast to int below could otherwise change the
      // number.
      if (!parseInt64(c.words[1].text, n) || n < 0 || n > 100000000)
        fail("frames N", "'" + c.words[1].text + "'");
      session_.frames(static_cast<int>(n));
    } else if (name == "click") {
      arity(c, 1, 1, "click REF");
      const std::string& ref = c.words[1].text;
      engine::Object& o = objectOf(resolve(session_, ref), ref);
      if (!o.activeInHierarchy()) fail("an active object to click at " + ref, "an inactive one");
      std::string error;
      if (!session_.platform().click(o, error)) fail("a click on " + ref, error);
      // Runs one frame so that the commands after the click see a game that has had a chance to
      // react to it.
      session_.frame();
    } else if (name == "call") {
      doCall(session_, c);
    } else if (name == "set") {
      // A value the run would otherwise only have from content or the save (a chapter's name, say).
      arity(c, 2, 2, "set REF VALUE");
      const std::string& ref = c.words[1].text;
      RefTarget t = resolve(session_, ref);
      // Checked before assigning, so a reference to a whole object or component gets its own
      // message.
      if (!t.isValue()) fail("a field to set at " + ref, t.component ? "a component" : "an object");
      std::string error;
      if (!assignValue(t, wordValue(c.words[2].text, c.words[2].quoted), error))
        fail("a value for " + ref, error);
    } else if (name == "ads") {
      if (c.words.size() < 2)
        fail("ads ready on|off, ads reward, ads close, ads fail, ads banner on|off or ads internet on|off",
             "'ads'");
      // Passes on the words after `ads`, so `ads banner on` arrives as banner, on. Their form is
      // not checked here; a refusal comes back from adsCommand as the error.
      std::vector<std::string> words;
      for (size_t i = 1; i < c.words.size(); ++i) words.push_back(c.words[i].text);
      std::string error;
      if (!session_.services().adsCommand(words, error))
        fail("'" + joined(c) + "' to reach the ad network", error);
    } else if (name == "expect") {
      doExpect(session_, c);
    } else if (name == "dump") {
      arity(c, 1, 1, "dump FILE");
      std::string error;
      if (!writeDump(session_, c.words[1].text, error)) fail("a dump in " + c.words[1].text, error);
    } else if (name == "screenshot") {
      arity(c, 1, 1, "screenshot FILE");
      std::string error;
      if (!session_.platform().screenshot(c.words[1].text, error))
        fail("a screenshot in " + c.words[1].text, error);
    } else {
      fail("a command (wait, frames, click, call, set, ads, expect, dump, screenshot)", "'" + name + "'");
    }
  } catch (const Failure& f) {
    result.ok = false;
    result.failure =
        script.file + ":" + std::to_string(c.line) + ": expected " + f.expected + ", got " + f.got;
    return false;
  }
  return true;
}

// A script without commands passes, since the result starts as ok. After a failure the remaining
// commands are not run, and the session stays as the failed command left it.
RunResult ScriptRunner::run(const Script& script) {
  RunResult result;
  for (const Command& c : script.commands)
    if (!runCommand(script, c, result)) break;
  return result;
}

}  // namespace quarn_app
