#pragma once
// One mark of the progress bar: the picture of a stage not yet played, passed or failed.

#include <cstdint>

#include "engine/core/Core.h"
#include "engine/ui/Image.h"
#include "game/core/Events.h"
#include "game/core/SpriteRef.h"

namespace Kaveli::Quarn {

class ProcessBarItem : public engine::Component {
  QUARN_COMPONENT(ProcessBarItem)
 public:
  SpriteAsset imageNormal, imagePass, imageFail;
  engine::Handle<engine::ui::Image> image;
  int32_t id = 0;  // the stage id the mark stands for

  static void describe(engine::TypeBuilder<ProcessBarItem>& t) {
    t.field("imageNormal", &ProcessBarItem::imageNormal)
        .field("imagePass", &ProcessBarItem::imagePass)
        .field("imageFail", &ProcessBarItem::imageFail)
        .field("image", &ProcessBarItem::image)
        .runtime("id", &ProcessBarItem::id);
  }

  void OnChangeValue(ProcessBarItemType type) {
    engine::ui::Image* target = image.get();
    if (!target) return;
    switch (type) {
      case ProcessBarItemType::Normal:
        target->sprite = imageNormal;
        break;
      case ProcessBarItemType::Pass:
        target->sprite = imagePass;
        break;
      case ProcessBarItemType::Fail:
        target->sprite = imageFail;
        break;
    }
  }
};

}  // namespace Kaveli::Quarn
