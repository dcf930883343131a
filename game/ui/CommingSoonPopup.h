#pragma once
// "Coming soon": the level asked for is not built yet (or its template could not be read). It pops in over
// everything and leaves through its button.

#include "engine/core/Core.h"
#include "engine/tween/Tween.h"
#include "game/ui/Popup.h"

namespace Kaveli::Quarn {

class CommingSoonPopup : public Popup {
  QUARN_COMPONENT(CommingSoonPopup)
 public:
  engine::Handle<engine::Object> ContentGO;  // the message panel (with a canvas group)

  static void describe(engine::TypeBuilder<CommingSoonPopup>& t);

  void OnOpen() override;
  void OnClose() override;

 private:
  engine::Tween closing;  // the fade that hides the popup when it ends
};

}  // namespace Kaveli::Quarn
