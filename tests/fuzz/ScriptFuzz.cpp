// Fuzzes the automation script reader and the REF parser: every command's words are resolved as REFs against
// the real main scene (as loaded, before it runs) and read as values, as the runner does; a word written back
// into a script reads back as the same word.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/Ref.h"
#include "app/Script.h"
#include "engine/core/Core.h"
#include "game/Boot.h"
#include "tests/fuzz/FuzzContent.h"

namespace {

struct Scene {
  std::unique_ptr<engine::Engine> engine;
  engine::Object* root = nullptr;
};

Scene& scene() {
  static Scene s = [] {
    Scene made;
    made.engine = quarn_fuzz::contentEngine(QUARN_SOURCE_DIR "/content");
    made.root =
        const_cast<engine::Object*>(&made.engine->resources().loadTemplate(Kaveli::Quarn::MAIN_SCENE));
    return made;
  }();
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  scene();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  quarn_app::Script script;
  std::string error;
  if (!quarn_app::parseScript("fuzz.qs", text, script, error)) return 0;
  Scene& s = scene();
  for (const auto& command : script.commands) {
    for (const auto& word : command.words) {
      const quarn_app::RefResult r = quarn_app::resolveRef(*s.root, s.engine->registry(), word.text);
      const nlohmann::json value = quarn_app::wordValue(word.text, word.quoted);
      if (r.ok && r.target.isValue()) quarn_app::valueMatches(quarn_app::valueJson(r.target), value);
      std::string shown;
      if (r.ok) quarn_app::shownText(r.target, shown);

      std::vector<quarn_app::Word> back;
      if (!quarn_app::splitLine(quarn_app::quoteWord(word.text), back, error) || back.size() != 1 ||
          back[0].text != word.text)
        std::abort();
    }
  }
  return 0;
}
