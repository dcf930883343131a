#pragma once
// A decor choice for a test's catalogue: its id, how it is paid for, the level that unlocks it and its price.

#include "game/core/Catalogues.h"

namespace quarn_test {

inline Kaveli::Quarn::RoomValueConfig choice(int id, Kaveli::Quarn::TypePriceRoom type, int unlock = 0,
                                             int price = 0) {
  Kaveli::Quarn::RoomValueConfig k;
  k.IdValue = id;
  k.typePriceRoom = type;
  k.LevelUnlock = unlock;
  k.Price = price;
  return k;
}

}  // namespace quarn_test
