#include "app/Session.h"

#include <cmath>
#include <filesystem>

#include "app/Ref.h"
#include "engine/core/Core.h"
#include "engine/store/FolderLock.h"
#include "engine/store/SqliteStore.h"
#include "engine/store/StoreRecovery.h"

#ifndef QUARN_DEFAULT_CONTENT
#define QUARN_DEFAULT_CONTENT "content"
#endif

namespace quarn_app {

std::string dataDirOf(const Options& options) {
  return options.dataDir.empty() ? engine::SqliteStore::defaultDataDir() : options.dataDir;
}

std::string saveFileIn(const std::string& dataDir) {
  return (std::filesystem::path(dataDir) / "save.db").string();
}

Session::Session(const Options& options, bool headless) : options_(options), headless_(headless) {
  if (options.width)
    width_ = *options.width, height_ = *options.height;
  else if (!headless)
    width_ = 540, height_ = 960;
}

Session::~Session() {
  // The scene goes before the services and the store it may still reach while it is destroyed.
  engine_.reset();
  services_.reset();
  platform_.reset();
}

engine::Object& Session::sceneRoot() {
  return engine_->scene().root();
}

bool Session::start(std::string& error) {
  dataDir_ = dataDirOf(options_);
  std::error_code ec;
  std::filesystem::create_directories(dataDir_, ec);
  if (ec) {
    error = "cannot create the data folder " + dataDir_ + ": " + ec.message();
    return false;
  }
  // One game at a time on a save, from before it is read until the run ends.
  lock_ = engine::FolderLock::take(dataDir_, error);
  if (!lock_) return false;
  const std::string file = saveFileIn(dataDir_);
  std::string recovered;  // the log line of a damaged save that was replaced
  try {
    // A broken file must not lock the player out: what can be read goes into a fresh save.
    store_ = engine::openSaveStore(file, recovered);
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }

  engine::EngineOptions eo;
  eo.seed = options_.seed;
  eo.headless = headless_;
  eo.contentRoot = options_.contentDir.empty() ? std::string(QUARN_DEFAULT_CONTENT) : options_.contentDir;
  if (!std::filesystem::is_directory(eo.contentRoot)) {
    error = "no content folder at " + eo.contentRoot;
    return false;
  }
  engine_ = std::make_unique<engine::Engine>(eo);
  engine_->log().openFile((std::filesystem::path(dataDir_) / "error.log").string());
  if (!recovered.empty()) engine_->log().write(recovered);
  // The store is owned here; the engine hands it out without owning it.
  engine_->setService<engine::KeyValueStore>(
      std::shared_ptr<engine::KeyValueStore>(store_.get(), [](auto*) {}));

  registerTypes(*engine_);
  platform_ = installPlatform(*engine_, PlatformSetup{headless_, width_, height_}, error);
  if (!platform_) return false;
  services_ = installServices(*engine_, dataDir_, options_.ads, error);
  if (!services_) return false;

  auto applySets = [this](engine::Object& prototype, std::string& err) {
    for (const FieldAssignment& f : options_.sets) {
      const std::string ref = f.typeName + "." + f.fieldPath;
      RefResult r = resolveRef(prototype, engine_->registry(), ref);
      if (!r.ok) {
        err = "--set " + ref + ": " + r.error;
        return false;
      }
      std::string why;
      if (!assignValue(r.target, wordValue(f.value, false), why)) {
        err = "--set " + ref + "=" + f.value + ": " + why;
        return false;
      }
    }
    return true;
  };
  return loadMainScene(*engine_, applySets, error);
}

void Session::frame() {
  platform_->frame();
}

void Session::frames(int n) {
  for (int i = 0; i < n; ++i) frame();
}

void Session::wait(double seconds) {
  const long long frames = std::llround(seconds * 60.0);
  if (headless_) {
    this->frames(static_cast<int>(frames));
    return;
  }
  const engine::Clock& clock = engine_->clock();
  const double end = clock.realTime() + static_cast<double>(frames) / 60.0;
  // Half a frame short counts as there: a wait of whole frames ends on the frame that reaches it.
  while (pump() && clock.realTime() + engine::Clock::kFixedStep / 2 < end) frame();
}

bool Session::pump() {
  return platform_->pump();
}

}  // namespace quarn_app
