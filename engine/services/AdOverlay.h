#pragma once
// What the player sees of a full-screen ad in the window: a dark screen over everything, the ad's title, a
// countdown to the reward and a close control. Closing before the countdown has run out forfeits the reward.
// The local ad network puts one up when it shows an ad with a window, and it removes itself when the ad ends.

#include <string>

#include "engine/core/Core.h"

namespace engine {

// How the overlay dresses its words and its close control, so that it reads as part of the game that shows
// it: the game names its own font and its close button's picture (none: a plain light square with an X).
struct AdOverlayLook {
  std::string font = "DejaVu Sans";
  bool bold = false;
  std::string closeSprite;
};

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
