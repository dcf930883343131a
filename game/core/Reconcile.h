#pragma once
// Fresh saved records for a first run, and the reconciliation of saved room and premium records with
// catalogues that may have grown or shrunk since the records were written (an update of the game).

#include <vector>

#include "game/core/Catalogues.h"
#include "game/core/SavedRecords.h"

namespace Kaveli::Quarn::Reconcile {

// A new choice entry: owned from the start exactly when the choice is free.
RoomValue NewRoomValue(const RoomValueConfig& config);
// A new slot entry showing choice 0, with one entry per choice in catalogue order.
RoomObject NewRoomObject(const RoomObjectConfig& config);
Room NewRoom(const std::vector<RoomObjectConfig>& catalogue);

// Fewer saved slots than the catalogue: the missing slots are appended. More: slots whose id left the
// catalogue are removed. Equal counts: each catalogue slot's first saved partner has its choices reconciled;
// a stale saved slot stays and a new catalogue slot is not added. Surviving entries keep what was saved.
void ReconcileRoom(Room& room, const std::vector<RoomObjectConfig>& catalogue);

// A new story entry: every level locked, at its first level.
PremiumObj NewPremiumObj(const PremiumDataConfig& config);
Premium NewPremium(const std::vector<PremiumDataConfig>& catalogue);

// Stories are added or removed as slots are; with equal counts each story's level list is cut or grown
// (locked) to the catalogue's length, by position. Afterwards every story's CurrentIndex and LastWinIndex lie
// inside its list.
void ReconcilePremium(Premium& premium, const std::vector<PremiumDataConfig>& catalogue);

}  // namespace Kaveli::Quarn::Reconcile
