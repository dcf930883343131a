#pragma once
// The engine: one clock, one random generator, the error log, the type registry, the resources, the services
// and the live scene, plus the fixed order of phases within a frame:
//
//   1 Input       pointer events reach the interface (system)
//   2 Start       queued onStart calls
//   3 Step        onStep of every started, active-and-enabled component
//   4 Routines    routines whose wait is over take one step
//   5 TimedCalls  timed self-calls that are due
//   6 Tweens      tweens and skeletal animations advance (systems)
//   7 LateStep    onLateStep
//   8 Draw        the frame is drawn (system)
//   9 EndOfFrame  objects destroyed during the frame are removed
//
// Systems (tweens, input, drawing, audio) attach to a phase and run after the phase's own scene work. A
// system that throws is logged like a component and the frame goes on.
//
// On destruction the engine shuts the scene down first: every live component is disabled and every created
// one gets onDestroy, while the services, the log and the resources are still there.

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/ErrorLog.h"
#include "engine/core/Random.h"
#include "engine/reflect/Reflect.h"

namespace engine {

class Scene;
class Component;
class Resources;
class AssetLoader;
class TemplateReader;

enum class Phase { Input, Start, Step, Routines, TimedCalls, Tweens, LateStep, Draw, EndOfFrame, Count };

class FrameSystem {
 public:
  virtual ~FrameSystem() = default;
  virtual void runPhase(Phase phase) = 0;
};

struct EngineOptions {
  uint64_t seed = 1;
  bool headless = true;
  std::string contentRoot;
};

class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  Clock& clock() { return clock_; }
  Random& random() { return random_; }
  ErrorLog& log() { return log_; }
  Registry& registry() { return registry_; }
  Resources& resources() { return *resources_; }
  AssetLoader& assets();
  Scene& scene() { return *scene_; }
  bool headless() const { return options_.headless; }
  const EngineOptions& options() const { return options_; }

  void addSystem(Phase phase, FrameSystem* system);
  void removeSystem(FrameSystem* system);

  // Runs one frame that lasted `realSeconds` (exactly 1/60 s headless).
  void frame(double realSeconds = Clock::kFixedStep);
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  Phase currentPhase() const { return phase_; }
  // True while frame() runs; scene changes asked for meanwhile wait for the end of the frame.
  bool inFrame() const { return inFrame_; }

  // Services: platform interfaces with a real and a headless implementation, chosen once by the app.
  template <class T>
  void setService(std::shared_ptr<T> service) {
    services_[typeid(T)] = std::move(service);
  }
  template <class T>
  T* service() const {
    auto it = services_.find(typeid(T));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

  // Runs `fn`, catching anything it throws; the failure is written to the log as
  // "Exception in TYPE.OPERATION on 'PATH': WHAT" and the frame goes on. Returns false on failure.
  template <class F>
  bool guard(const Component* where, std::string_view operation, F&& fn) {
    try {
      fn();
      return true;
    } catch (const std::exception& e) {
      reportException(where, operation, e.what());
    } catch (...) {
      reportException(where, operation, "unknown exception");
    }
    return false;
  }
  void reportException(const Component* where, std::string_view operation, std::string_view what);

 private:
  EngineOptions options_;
  Clock clock_;
  Random random_;
  ErrorLog log_;
  Registry registry_;
  std::unique_ptr<AssetLoader> assets_;
  std::unique_ptr<TemplateReader> templateReader_;
  std::unique_ptr<Resources> resources_;
  std::unique_ptr<Scene> scene_;
  std::vector<FrameSystem*> systems_[static_cast<int>(Phase::Count)];
  std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
  Phase phase_ = Phase::EndOfFrame;
  bool inFrame_ = false;
};

}  // namespace engine
