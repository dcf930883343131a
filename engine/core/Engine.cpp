#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/content/AssetLoader.h"
#include "engine/content/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateReader.h"

namespace engine {

Engine::Engine(EngineOptions options)
    : options_(std::move(options)),
      random_(options_.seed),
      assets_(std::make_unique<AssetLoader>()),
      templateReader_(std::make_unique<ObjectTemplateReader>()),
      resources_(std::make_unique<Resources>(options_.contentRoot, registry_, *assets_)),
      scene_(std::make_unique<Scene>(*this)) {
  assets_->setResources(resources_.get());
  resources_->setTemplateReader(templateReader_.get());
}

Engine::~Engine() {
  // The scene goes first: components may still reach services and the log while they are destroyed.
  scene_->shutdown();
  scene_.reset();
}

AssetLoader& Engine::assets() {
  return *assets_;
}

void Engine::addSystem(Phase phase, FrameSystem* system) {
  systems_[static_cast<int>(phase)].push_back(system);
}

void Engine::removeSystem(FrameSystem* system) {
  // During a frame a phase may be walking its list: the entry is emptied there and the lists compacted at
  // the end of the frame, so that the next system of the phase still runs.
  for (auto& list : systems_) {
    if (inFrame_)
      std::replace(list.begin(), list.end(), system, static_cast<FrameSystem*>(nullptr));
    else
      std::erase(list, system);
  }
}

void Engine::frame(double realSeconds) {
  clock_.advance(options_.headless ? Clock::kFixedStep : realSeconds);
  Scene& s = *scene_;
  inFrame_ = true;
  for (int p = 0; p < static_cast<int>(Phase::Count); ++p) {
    phase_ = static_cast<Phase>(p);
    switch (phase_) {
      case Phase::Start:
        s.runStarts();
        break;
      case Phase::Step:
        s.runSteps();
        break;
      case Phase::Routines:
        s.runRoutines();
        break;
      case Phase::TimedCalls:
        s.runTimedCalls();
        break;
      case Phase::LateStep:
        s.runLateSteps();
        break;
      case Phase::EndOfFrame:
        s.runEndOfFrame();
        break;
      default:
        break;
    }
    auto& list = systems_[p];
    for (size_t i = 0; i < list.size(); ++i) {  // by index: a system may add or remove systems
      FrameSystem* sys = list[i];
      if (sys) guard(nullptr, "system", [&] { sys->runPhase(phase_); });
    }
  }
  inFrame_ = false;
  for (auto& list : systems_) std::erase(list, nullptr);
}

void Engine::reportException(const Component* where, std::string_view operation, std::string_view what) {
  std::string line = "Exception in ";
  if (where) {
    line += where->typeName();
    line += '.';
  }
  line += operation;
  if (where && where->objectPtr()) line += " on '" + where->object().path() + "'";
  line += ": ";
  line += what;
  log_.write(line);
}

}  // namespace engine
