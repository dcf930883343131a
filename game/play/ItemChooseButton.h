#pragma once
// One item of the stage choice popup: its picture, the pressed overlay and the right or wrong mark. Pressing
// it plays the item's clip, once per opening of the popup.

#include <cstdint>

#include "engine/core/Core.h"
#include "engine/ui/Image.h"
#include "game/play/ChooseItem.h"

namespace Kaveli::Quarn {

class ChooseStagePopup;

class ItemChooseButton : public engine::Component {
  QUARN_COMPONENT(ItemChooseButton)
 public:
  int32_t ID = 0;  // the item's index in its stage
  ChooseItem chooseItem;
  engine::Handle<ChooseStagePopup> currentPopup;
  engine::Handle<engine::ui::Image> imageCurent;  // shows the item's picture
  engine::Handle<engine::Object> maskBlur;        // the pressed overlay
  engine::Handle<engine::Object> FailCollect;     // the wrong-choice mark
  engine::Handle<engine::Object> SuccessCollect;  // the right-choice mark

  static void describe(engine::TypeBuilder<ItemChooseButton>& t);
  void onStart() override;

  void OnButtonClick();
  void OnChooseFail();
  void OnChooseSuccess();
};

}  // namespace Kaveli::Quarn
