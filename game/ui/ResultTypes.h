#pragma once
// The popups that close a level: win, fail, rating and premium unlock.

namespace engine {
class Registry;
}

namespace Kaveli::Quarn {

void registerResultComponents(engine::Registry& registry);

}  // namespace Kaveli::Quarn
