#pragma once
// One run of the game: the engine, the save database in the data folder, the error log file, the platform and
// the outside services, and the main scene with the --set fields applied before anything of it starts.

#include <memory>
#include <string>

#include "app/Bridges.h"
#include "app/Options.h"

namespace engine {
class Engine;
class FolderLock;
class KeyValueStore;
class Object;
}  // namespace engine

namespace quarn_app {

class Session {
 public:
  Session(const Options& options, bool headless);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Takes the data folder's lock, opens the save (replacing a damaged one by what can still be read of it,
  // with a line in the log), builds everything and loads the main scene; false with `error` (one readable
  // line) when it cannot, for instance when another game runs on the same data folder.
  bool start(std::string& error);

  engine::Engine& engine() { return *engine_; }
  engine::KeyValueStore& store() { return *store_; }
  engine::Object& sceneRoot();
  Platform& platform() { return *platform_; }
  Services& services() { return *services_; }
  const Options& options() const { return options_; }
  bool headless() const { return headless_; }
  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& dataDir() const { return dataDir_; }

  // One frame: fixed 1/60 s headless; in the window, as long as the last one really took.
  void frame();
  void frames(int n);
  // Runs frames for `seconds`: headless, that many seconds' worth of 1/60 s frames; in the window, until that
  // much real time went by, however long its frames take, or the window closed.
  void wait(double seconds);
  // False once the player closed the window.
  bool pump();

 private:
  Options options_;
  bool headless_;
  int width_ = 1080, height_ = 1920;
  std::string dataDir_;
  std::unique_ptr<engine::FolderLock> lock_;  // let go of last, after the store is closed
  std::unique_ptr<engine::KeyValueStore> store_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<Platform> platform_;
  std::unique_ptr<Services> services_;
};

// The data folder the options name, or the user's default one.
std::string dataDirOf(const Options& options);
std::string saveFileIn(const std::string& dataDir);

}  // namespace quarn_app
