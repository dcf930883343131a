#pragma once
// One item a stage offers in the stage choice popup: the clip it plays when picked (its clip type decides
// pass or fail) and its picture on the button.

#include "engine/core/Core.h"
#include "game/core/SpriteRef.h"
#include "game/play/ClipController.h"

namespace Kaveli::Quarn {

struct ChooseItem {
  engine::Handle<ClipController> clipControl;
  SpriteAsset spriteItem;

  static void describe(engine::TypeBuilder<ChooseItem>& t) {
    t.field("clipControl", &ChooseItem::clipControl).field("spriteItem", &ChooseItem::spriteItem);
  }
};

}  // namespace Kaveli::Quarn
