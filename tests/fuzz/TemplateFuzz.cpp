// Fuzzes the content template reader: the input is a template file beside the shipped content (so it may nest
// the game's own templates), read by an engine that knows every engine and game component type. Reading
// either fails with a content error or gives a prototype, which is then copied as instantiation copies it,
// and checked as the game checks a level before it plays one (any template read as a level must be
// checkable).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Core.h"
#include "game/check/LevelCheck.h"
#include "tests/fuzz/FuzzContent.h"

namespace {

// A copy of the shipped content with room for the input, made once per run.
const std::filesystem::path& root() {
  static const std::filesystem::path dir = [] {
    const auto d =
        std::filesystem::temp_directory_path() / ("quarn-fuzz-content-" + std::to_string(::getpid()));
    std::filesystem::remove_all(d);
    std::filesystem::copy(QUARN_SOURCE_DIR "/content", d, std::filesystem::copy_options::recursive);
    std::filesystem::create_directories(d / "Fuzz");
    std::atexit([] { std::filesystem::remove_all(root()); });
    return d;
  }();
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  root();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  {
    std::ofstream out(root() / "Fuzz/Input.json", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  auto engine = quarn_fuzz::contentEngine(root().string());
  std::string error;
  if (const engine::Object* prototype = engine->resources().tryLoadTemplate("Fuzz/Input", &error)) {
    prototype->cloneTree();
    Kaveli::Quarn::ContentFaults faults;
    Kaveli::Quarn::CheckLevelTemplate(*prototype, {nullptr, "Fuzz/Input.json", {1, 2, 3, 4}}, faults);
  } else if (error.empty()) {
    std::abort();
  }
  return 0;
}
