#pragma once
// The level select and premium story screens: the level select popup and its buttons, the premium stories
// and their cards, the premium win popup.

namespace engine {
class Registry;
}

namespace Kaveli::Quarn {

void registerSelectComponents(engine::Registry& registry);

}  // namespace Kaveli::Quarn
