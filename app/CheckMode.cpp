// `quarn check [--content DIR] [--play]`: the content checker for designers and CI. Prints one line per fault
// ("FILE: JSON.PATH: what is wrong") and exits 1 when there is any, 0 when the content is sound, 2 when it
// cannot check at all.

#include <filesystem>
#include <iostream>
#include <set>

#include "app/Modes.h"
#include "engine/core/Core.h"
#include "game/check/ContentCheck.h"
#include "game/check/LevelPlaythrough.h"

#ifndef QUARN_DEFAULT_CONTENT
#define QUARN_DEFAULT_CONTENT "content"
#endif

namespace quarn_app {

int runCheckMode(const Options& options) {
  using namespace Kaveli::Quarn;
  const std::string content =
      options.contentDir.empty() ? std::string(QUARN_DEFAULT_CONTENT) : options.contentDir;
  std::error_code ec;
  if (!std::filesystem::is_directory(content, ec)) {
    std::cerr << "quarn check: no content folder at " << content << "\n";
    return 2;
  }
  engine::EngineOptions eo;
  eo.seed = options.seed;
  eo.headless = true;
  eo.contentRoot = content;
  engine::Engine engine(eo);
  PrepareCheckEngine(engine);

  ContentCheckReport report = CheckContent(engine);
  ContentFaults faults = report.faults;
  size_t played = 0;
  if (options.checkPlay) {
    // A level whose own file has a fault is not played: its fault is the news, and play would only repeat it.
    std::set<std::string> broken;
    for (const ContentFault& f : faults) broken.insert(f.where.file);
    std::vector<LevelRef> playable;
    for (const LevelRef& level : report.levels)
      if (!broken.count(level.path + ".json")) playable.push_back(level);
    played = playable.size();
    for (ContentFault& f : PlayLevels(engine, playable)) faults.push_back(std::move(f));
  }

  for (const ContentFault& f : faults) std::cout << f.line() << "\n";
  std::cout.flush();
  const std::string summary =
      std::to_string(report.files) + " files, " + std::to_string(report.levels.size()) + " levels" +
      (options.checkPlay ? ", " + std::to_string(played) + " played to a win and into a fail"
                         : std::string());
  if (!faults.empty()) {
    std::cerr << "quarn check: " << faults.size() << (faults.size() == 1 ? " fault" : " faults") << " in "
              << content << " (" << summary << ")\n";
    return 1;
  }
  std::cerr << "quarn check: " << content << " is sound (" << summary << ")\n";
  return 0;
}

}  // namespace quarn_app
