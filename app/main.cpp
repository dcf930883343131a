// quarn: the game for players (a window), designers and tests (headless runs, scripts, autoplay), and support
// (the save tool).

#include <filesystem>
#include <iostream>
#include <utility>

#include "app/Display.h"
#include "app/Modes.h"
#include "app/Options.h"
#include "app/SaveTool.h"
#include "app/Session.h"

int main(int argc, char** argv) {
  using namespace quarn_app;
  ParseResult parsed = parseOptions(argc, argv);
  if (!parsed.error.empty()) {
    std::cerr << "quarn: " << parsed.error << "\n" << usageText();
    return 2;
  }
  const Options& o = parsed.options;
  if (o.help) {
    std::cout << usageText();
    return 0;
  }
  if (o.saveTool) return runSaveTool(dataDirOf(o), o.saveArgs, std::cout, std::cerr);
  if (o.checkTool) return runCheckMode(o);
  // Files written at the end of a run: a missing folder is found now rather than after a long session.
  for (const auto& [option, file] :
       {std::pair{"--record", o.record}, std::pair{"--screenshot", o.screenshot}}) {
    const std::filesystem::path dir = std::filesystem::path(file).parent_path();
    std::error_code ec;
    if (!file.empty() && !dir.empty() && !std::filesystem::is_directory(dir, ec)) {
      std::cerr << "quarn: " << option << " " << file << ": no folder " << dir.string() << "\n";
      return 2;
    }
  }

  const bool display = displayPresent();
  if (o.window && !display && !videoDriverChosen()) {
    std::cerr << "quarn: --window needs a display (neither DISPLAY nor WAYLAND_DISPLAY is set)\n";
    return 2;
  }
  const bool headless = o.headless || (!o.window && !display);
  if (!headless) return runWindow(o);
  if (!o.script.empty()) return runScriptMode(o);
  if (o.autoplayLevels) return runAutoplayMode(o);
  if (!display && !o.headless)
    std::cout << "No display (neither DISPLAY nor WAYLAND_DISPLAY is set): running the headless demo.\n";
  return runDemo(o);
}
