#pragma once
// What the player sees of a full-screen ad in the window: a dark screen over everything, the ad's title, a
// countdown to the reward and a close control. Closing before the countdown has run out forfeits the reward.
// The local ad network puts one up when it shows an ad with a window, and it removes itself when the ad ends.

#include "engine/core/Core.h"

namespace engine {

class LocalAdNetwork;
namespace ui {
class Text;
}

class AdOverlay : public Component {
  QUARN_COMPONENT(AdOverlay)
 public:
  // Builds the overlay's objects at the top of the scene for the network's current ad.
  static AdOverlay* show(Engine& engine, LocalAdNetwork& network);

  void onStep() override;

 private:
  LocalAdNetwork* network_ = nullptr;
  Handle<ui::Text> countdown_;
  int shownSeconds_ = -1;
};

}  // namespace engine
