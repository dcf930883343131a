#include "game/ui/Menu.h"

namespace Kaveli::Quarn {

engine::Handle<Menu> Menu::instance;

void Menu::describe(engine::TypeBuilder<Menu>& t) {
  t.field("canvasScaler", &Menu::canvasScaler);
}

void Menu::onCreate() {
  instance = this;
}

float Menu::ReferencePixelsPerUnit() const {
  if (auto* s = canvasScaler.get()) return s->referencePixelsPerUnit;
  return 100.0f;
}

void registerMenuComponents(engine::Registry& registry) {
  registry.add<Menu>();
}

}  // namespace Kaveli::Quarn
