#pragma once
// The menu: the one interface controller of the game. It registers itself when created, so that the game
// manager can read its canvas scaler at start-up.

#include "engine/core/Core.h"
#include "engine/ui/Canvas.h"

namespace Kaveli::Quarn {

class Menu : public engine::Component {
  QUARN_COMPONENT(Menu)
 public:
  static engine::Handle<Menu> instance;

  engine::Handle<engine::ui::CanvasScaler> canvasScaler;  // the interface canvas's scaler

  static void describe(engine::TypeBuilder<Menu>& t);
  void onCreate() override;

  // The scaler's reference pixels per world unit (100 when the menu has no scaler).
  float ReferencePixelsPerUnit() const;
};

void registerMenuComponents(engine::Registry& registry);

}  // namespace Kaveli::Quarn
