#pragma once
// First-run guidance: a content panel with a speech box and a pointing hand, or a second content panel.
// Nothing in the code opens it; the designer wires OnOpen, OnOpen2 and OnClose into scene callback lists.

#include "engine/core/Core.h"
#include "game/ui/Popup.h"

namespace Kaveli::Quarn {

class TutorialController : public Popup {
  QUARN_COMPONENT(TutorialController)
 public:
  engine::Handle<engine::Object> goContent, goContent2;
  engine::Handle<engine::Object> goHand;
  engine::Handle<engine::Object> goBoxTalk;  // with a canvas group

  static void describe(engine::TypeBuilder<TutorialController>& t);

  void OnOpen() override;
  void OnOpen2();
  // Hides at once; the shrink and fade run on the hidden popup, so the next opening fades in from nothing.
  void OnClose() override;
};

}  // namespace Kaveli::Quarn
