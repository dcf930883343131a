// The platform seam: the headless and window backends, pointer input and screenshots.

#include <stdexcept>

#include "app/Bridges.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace quarn_app {

namespace {

class EnginePlatform final : public Platform {
 public:
  EnginePlatform(engine::Engine& engine, engine::Platform& platform) : engine_(engine), platform_(platform) {}

  bool pump() override { return !platform_.quitRequested(); }
  void frame() override {
    if (platform_.headless())
      engine_.frame();
    else
      platform_.run(engine_, 1);
  }

  bool click(engine::Object& object, std::string& error) override {
    auto* input = engine_.service<engine::InputSystem>();
    if (!input) {
      error = "no pointer input";
      return false;
    }
    engine::Vec2 centre;
    if (!engine::screenCenterOf(object, centre)) {
      error = "no place on the screen for " + object.path();
      return false;
    }
    input->click(centre);
    return true;
  }

  bool screenshot(const std::string& file, std::string& error) override {
    return engine::saveScreenshot(engine_, file, &error);
  }

  // Clicks are seen where the input layer delivers them, so the player's own clicks in the window and the
  // runner's `click` commands are recorded alike.
  void observeClicks(std::function<void(const ObservedClick&)> fn) override {
    observer_ = std::move(fn);
    auto* input = engine_.service<engine::InputSystem>();
    if (!input) return;
    input->setClickObserver([this](engine::Object* target) {
      if (!observer_) return;
      ObservedClick c;
      c.gameTime = engine_.clock().time();
      c.object = target;
      observer_(c);
    });
  }

 private:
  engine::Engine& engine_;
  engine::Platform& platform_;
  std::function<void(const ObservedClick&)> observer_;
};

}  // namespace

std::unique_ptr<Platform> installPlatform(engine::Engine& engine, const PlatformSetup& setup,
                                          std::string& error) {
  try {
    if (setup.headless) {
      engine::HeadlessOptions o;
      o.width = setup.width;
      o.height = setup.height;
      return std::make_unique<EnginePlatform>(engine, engine::installHeadlessPlatform(engine, o));
    }
    engine::SdlOptions o;
    o.width = setup.width;
    o.height = setup.height;
    o.maxAspect = 3.0f / 4.0f;  // the tablet's shape is the widest the game's screens are laid out for
    o.icon = "UI/AppIcon";
    return std::make_unique<EnginePlatform>(engine, engine::installSdlPlatform(engine, o));
  } catch (const std::exception& e) {
    error = std::string("cannot open the window: ") + e.what();
    return nullptr;
  }
}

}  // namespace quarn_app
