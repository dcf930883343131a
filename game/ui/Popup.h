#pragma once
// The base of every popup. Opening shows the popup's own object and closing hides it; a popup with an
// animation overrides them and calls the base at once or when its animation ends. Popups are reached through
// the menu's fields and open one another through it.

#include "engine/core/Core.h"

namespace Kaveli::Quarn {

class Popup : public engine::Component {
  QUARN_COMPONENT(Popup)
 public:
  static void describe(engine::TypeBuilder<Popup>& t);

  // Shows the popup's object.
  virtual void OnOpen();
  // Hides the popup's object.
  virtual void OnClose();
  // A level was picked in the level select or premium story popup; nothing for the others.
  virtual void OnSelectLevelInLevelPopup() {}
  // The popup's object is active in the scene.
  virtual bool IsOpening() const;
};

}  // namespace Kaveli::Quarn
