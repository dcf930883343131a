#pragma once
// The program's seams to the rest of the game: the platform (window or headless drawing, pointer input,
// screenshots), the outside services (simulated ad network, analytics and attribution clients) and the game's
// own start-up. Each is one small file, so that the runner, autoplay and the demo never see backend details.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace quarn_app {

// ---- platform ----
struct PlatformSetup {
  bool headless = true;
  int width = 1080;
  int height = 1920;
};

// A click the player made, as the input layer saw it: where, and the object that took it (null when nothing
// did).
struct ObservedClick {
  double gameTime = 0;
  engine::Object* object = nullptr;
};

class Platform {
 public:
  virtual ~Platform() = default;
  // Pumps window events; false once the player closed the window. Headless: always true.
  virtual bool pump() = 0;
  // Runs one frame: exactly 1/60 s headless; in the window, as long as it really took, painted.
  virtual void frame() = 0;
  // Presses and releases the pointer at the centre of the object, through the input layer; the click lands
  // during the next frame's input phase.
  virtual bool click(engine::Object& object, std::string& error) = 0;
  virtual bool screenshot(const std::string& file, std::string& error) = 0;
  // Calls `fn` for every click the input layer takes from now on (recording).
  virtual void observeClicks(std::function<void(const ObservedClick&)> fn) = 0;
};

std::unique_ptr<Platform> installPlatform(engine::Engine& engine, const PlatformSetup& setup,
                                          std::string& error);

// ---- outside services ----
struct ServiceReports {
  nlohmann::json analytics = nlohmann::json::array();        // [{"event", "params"}]
  nlohmann::json userProperties = nlohmann::json::object();  // name -> text
  std::string userId;
  nlohmann::json attribution = nlohmann::json::array();  // [{"event", "values"}]
  nlohmann::json ads = nlohmann::json::object();         // the simulated ad network's units, video and banner
};

class Services {
 public:
  virtual ~Services() = default;
  // `ads ready on|off`, `ads reward`, `ads close`, `ads fail`, `ads banner on|off` (the words after "ads").
  virtual bool adsCommand(const std::vector<std::string>& words, std::string& error) = 0;
  virtual ServiceReports reports() const = 0;
};

// Reports of analytics and attribution are also appended to files in the data folder.
std::unique_ptr<Services> installServices(engine::Engine& engine, const std::string& dataDir,
                                          const std::string& adsSettings, std::string& error);

// ---- the game ----
// Registers every component type (engine, game, and the runner's test probe).
void registerTypes(engine::Engine& engine);
// The resource path of the scene the game starts in.
const char* mainScenePath();
// Puts the main scene's objects into the live scene. `beforeStart` runs on the scene's template before
// anything of it is created, so designer fields set there are seen by every lifecycle hook.
bool loadMainScene(engine::Engine& engine,
                   const std::function<bool(engine::Object& prototype, std::string& error)>& beforeStart,
                   std::string& error);

}  // namespace quarn_app
