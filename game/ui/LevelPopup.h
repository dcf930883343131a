#pragma once
// The level select popup: every normal level in pages of one chapter each (levelPerChapter levels), one page
// in view at a time in a paging view the player swipes or turns with the arrows, the chapter's name above.
// It opens on the chapter of the current level. The pages and their buttons are made afresh at every opening
// from templates: a page (goGroupLevel), an ordinary button and the button of a chapter's tenth level.
//
// The paging view reports every page it settles on through the hub (OnChangeValueNameChapterr); the popup
// listens from its opening to its animated closing and shows that chapter's name.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/tween/Tween.h"
#include "game/ui/Popup.h"

namespace engine::ui {
class PagingView;
class Text;
}  // namespace engine::ui

namespace Kaveli::Quarn {

class LevelPopup : public Popup {
  QUARN_COMPONENT(LevelPopup)
 public:
  // ---- set in the interface editor ----
  engine::Handle<engine::ui::PagingView> scrollSnap;
  std::string goGroupLevel;                              // page template (carries ItemGroupLevel)
  engine::Handle<engine::Object> tranContentGrouplevel;  // the pages' parent: the paging view's content
  std::string goItemLevel;                               // ordinary level button (carries ItemLevel)
  std::string goItemLevelSpecial;                        // the tenth level of a chapter (carries ItemLevel)
  engine::Handle<engine::ui::Text> TextChapter;
  engine::Handle<engine::Object> ContentGO;  // the animated content (with a canvas group)

  // ---- run time ----
  std::vector<engine::Handle<engine::Object>> itemGroupLevels;  // the pages of this opening, in order

  static void describe(engine::TypeBuilder<LevelPopup>& t);
  void onCreate() override;
  void onDestroy() override;

  void OnOpen() override;
  void OnClose() override;
  // A level button was pressed: hidden at once, the level starts behind it.
  void OnSelectLevelInLevelPopup() override;

  void changeNameChapter(int32_t idchapter);
  void LoadLevelItems();

 private:
  void Listen(bool on);
  engine::Tween closing;
  int settledListener = 0;
};

}  // namespace Kaveli::Quarn
