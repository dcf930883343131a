#pragma once
// Going from a saved decor slot or choice to its catalogue entry. Every search takes the first match in list
// order; ids need not be unique. The member look-ups of RoomObject and RoomValue (SavedRecords.h) read the
// game manager's catalogue through these.

#include <cstdint>
#include <vector>

#include "game/core/Catalogues.h"

namespace Kaveli::Quarn::RoomLookups {

// The first slot config with this id; null when none.
const RoomObjectConfig* FindObjectConfig(const std::vector<RoomObjectConfig>& catalogue, int32_t idObj);
// The first choice with `idValue` in the first slot config with `idObj` (a later slot with the same id is not
// searched); null when none.
const RoomValueConfig* FindValueConfig(const std::vector<RoomObjectConfig>& catalogue, int32_t idObj,
                                       int32_t idValue);
// Some slot config with this id (any of them, not only the first) has a free choice.
bool HasDefaultValue(const std::vector<RoomObjectConfig>& catalogue, int32_t idObj);

// The game manager's decor catalogue (empty when there is none).
const std::vector<RoomObjectConfig>& Catalogue();

}  // namespace Kaveli::Quarn::RoomLookups
