#pragma once
// The premium stories: a card per saved story, premiumPerChapter cards to a page, one page in view at a time
// in a paging view. A card shows the story's picture, name and a progress dot per level, and starts the
// story's current level when pressed. The pages and cards are made afresh at every opening.

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/tween/Tween.h"
#include "game/ui/Popup.h"

namespace engine::ui {
class PagingView;
}

namespace Kaveli::Quarn {

class PremiumPopup : public Popup {
  QUARN_COMPONENT(PremiumPopup)
 public:
  // ---- set in the interface editor ----
  engine::Handle<engine::ui::PagingView> scrollSnap;
  std::string goGroup;                              // page template
  engine::Handle<engine::Object> tranContentGroup;  // the pages' parent: the paging view's content
  std::string goItem;                               // card template (carries ItemPremium)
  engine::Handle<engine::Object> ContentGO;         // the animated content (with a canvas group)

  // ---- run time ----
  std::vector<engine::Handle<engine::Object>> itemGroups;  // the pages of this opening, in order

  static void describe(engine::TypeBuilder<PremiumPopup>& t);
  void onCreate() override;
  void onDestroy() override;

  void OnOpen() override;
  void OnClose() override;
  // A card was pressed: hidden at once, the story's level starts behind it.
  void OnSelectLevelInLevelPopup() override;

  void LoadItemPopup();

 private:
  engine::Tween closing;
  int settledListener = 0;
};

}  // namespace Kaveli::Quarn
