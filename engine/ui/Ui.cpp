/*
 * Adds the interface's component types to the given registry; Graphic, the base of Text, is not
 * added itself.
 */
#include "engine/ui/Ui.h"

namespace engine::ui {

void registerUiComponents(Registry& r) {
  r.add<RectTransform>();
  r.add<Canvas>();
  r.add<CanvasScaler>();
  r.add<CanvasGroup>();
  r.add<RectMask>();
  r.add<Image>();
  r.add<Text>();
  r.add<Button>();
  r.add<HorizontalLayoutGroup>();
  r.add<VerticalLayoutGroup>();
  r.add<GridLayoutGroup>();
  r.add<PagingView>();
}

}  // namespace engine::ui
