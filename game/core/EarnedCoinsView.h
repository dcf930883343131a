#pragma once
// What shows coins being earned. The game manager reports every gain here and goes on with the balance at
// once; the interface's fly-to-counter effect registers itself as the view, so the core needs nothing of the
// interface. Without a view, a gain is simply not shown.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Kaveli::Quarn {

class EarnedCoinsView {
 public:
  virtual ~EarnedCoinsView() = default;
  virtual void ShowEarnedCoins(int32_t amount) = 0;

  // The view, kept while `owner` lives; a null owner clears it.
  static void Register(engine::Component* owner, EarnedCoinsView* view);
  // Clears the view if `owner` registered it.
  static void Unregister(const engine::Component* owner);
  // The registered view whose owner still lives, or null.
  static EarnedCoinsView* Current();
};

}  // namespace Kaveli::Quarn
