#pragma once
// The interface's reference pixels per world unit, which sizes the main camera. The game manager reads it at
// its creation; the menu, created before it, registers itself as the scale, so core needs nothing of the
// interface. Without a registered scale it reads 100.

#include "engine/core/Component.h"

namespace Kaveli::Quarn {

class InterfaceScale {
 public:
  virtual ~InterfaceScale() = default;
  virtual float ReferencePixelsPerUnit() const = 0;

  // The scale, kept while `owner` lives; a null owner clears it.
  static void Register(engine::Component* owner, const InterfaceScale* scale);
  // The registered scale's value while its owner lives, else 100.
  static float Current();
};

}  // namespace Kaveli::Quarn
