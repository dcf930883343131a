/*
 * Opening and closing a popup switch its own object on and off, and describe registers these and
 * the level choice by name.
 */
#include "game/ui/Popup.h"

namespace Kaveli::Quarn {

void Popup::describe(engine::TypeBuilder<Popup>& t) {
  t.op("OnOpen", &Popup::OnOpen);
  t.op("OnClose", &Popup::OnClose);
  t.op("OnSelectLevelInLevelPopup", &Popup::OnSelectLevelInLevelPopup);
}

void Popup::OnOpen() {
  object().setActive(true);
}

void Popup::OnClose() {
  object().setActive(false);
}

bool Popup::IsOpening() const {
  return object().activeInHierarchy();
}

}  // namespace Kaveli::Quarn
