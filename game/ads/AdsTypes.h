#pragma once
// Registers the coin-offer popups for the content loader.

#include "engine/reflect/Reflect.h"

namespace Kaveli::Quarn {

void registerCoinOfferComponents(engine::Registry& registry);

}  // namespace Kaveli::Quarn
