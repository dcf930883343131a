/*
 * Builds the level pages at each opening and keeps the chapter title in step with the page in
 * view. OnOpen starts listening before it builds the pages and turns to one, so a report of that
 * page can reach changeNameChapter. There are two ways out: OnClose stops listening and fades,
 * while OnSelectLevelInLevelPopup hides without a fade and leaves the listener for the next
 * opening or onDestroy to remove.
 */
#include "game/ui/LevelPopup.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/PagingView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Events.h"
#include "game/core/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/core/Signals.h"
#include "game/play/LevelManager.h"
#include "game/ui/ChapterPaging.h"
#include "game/ui/ItemLevel.h"
#include "game/ui/Menu.h"
#include "game/ui/PopupFx.h"

namespace Kaveli::Quarn {

namespace fx = PopupFx;

void LevelPopup::describe(engine::TypeBuilder<LevelPopup>& t) {
  t.base<Popup>();
  t.field("scrollSnap", &LevelPopup::scrollSnap)
      .field("goGroupLevel", &LevelPopup::goGroupLevel)
      .field("tranContentGrouplevel", &LevelPopup::tranContentGrouplevel)
      .field("goItemLevel", &LevelPopup::goItemLevel)
      .field("goItemLevelSpecial", &LevelPopup::goItemLevelSpecial)
      .field("TextChapter", &LevelPopup::TextChapter)
      .field("ContentGO", &LevelPopup::ContentGO);
  t.runtime("itemGroupLevels", &LevelPopup::itemGroupLevels);
  t.op("changeNameChapter", &LevelPopup::changeNameChapter).op("LoadLevelItems", &LevelPopup::LoadLevelItems);
}

void LevelPopup::onCreate() {
  // The number returned here is what onDestroy needs to take this reporter off the same view.
  if (auto* view = scrollSnap.get()) settledListener = ReportSettledPages(*view);
}

void LevelPopup::onDestroy() {
  Listen(false);
  if (auto* view = scrollSnap.get()) StopReportingPages(*view, settledListener);
}

void LevelPopup::Listen(bool on) {
  auto& event = Signals::Get<OnChangeValueNameChapterr>();
  // Never twice: an opening after a level was picked (no animated closing) finds it still listening.
  event.RemoveListener<&LevelPopup::changeNameChapter>(this);
  if (on) event.AddListener<&LevelPopup::changeNameChapter>(this);
}

void LevelPopup::OnOpen() {
  // Opened again while closing: the closing fade must not hide the new opening.
  closing.kill();
  Popup::OnOpen();
  Listen(true);
  if (Menu* menu = Menu::instance.get()) menu->SetCoinMode(CoinMode::DisplayOnly);

  fx::GrowAndFadeIn(*this, ContentGO.get(), 0.75f, engine::Ease::OutExpo, 0.5f, 0.25f);

  LoadLevelItems();

  const int32_t perChapter = GameConfigManager::Current().levelPerChapter;
  const auto* gm = GameManager::instance.get();
  // Integer division picks the page: with 10 levels per chapter, Current 23 gives page 2, the
  // third. The pages must exist by now, so this follows LoadLevelItems.
  if (auto* view = scrollSnap.get(); view && perChapter > 0)
    view->goToPage((gm ? gm->levelDataNormal.Current : 0) / perChapter);

  if (auto* canvas = object().getComponent<engine::ui::Canvas>()) canvas->sortingOrder = 5;
}

void LevelPopup::LoadLevelItems() {
  engine::Object* parent = tranContentGrouplevel.get();
  engine::ui::PagingView* view = scrollSnap.get();
  LevelManager* manager = LevelManager::Instance(scene());
  if (!parent || !view || !manager) return;
  // Counting down keeps the remaining indexes valid even if a destroyed child leaves the list at
  // once.
  for (size_t i = parent->childCount(); i-- > 0;) parent->child(i)->destroy();

  const std::vector<Level>& levels = manager->Levels();
  const int32_t perChapter = GameConfigManager::Current().levelPerChapter;
  itemGroupLevels.clear();
  // A chapter size of 0 or less would divide by zero: no pages then.
  if (perChapter <= 0) return;
  // Rounds up, so a part-filled chapter gets a page: 23 levels at 10 each give 32 / 10 = 3, 20
  // give 29 / 10 = 2, and no levels give 0.
  const size_t pages =
      (levels.size() + static_cast<size_t>(perChapter) - 1) / static_cast<size_t>(perChapter);
  for (size_t p = 0; p < pages; ++p) {
    engine::Object* page = scene()->instantiate(std::string_view(goGroupLevel), parent);
    if (!page) return;  // the content error is in the log
    page->setName("Chapter" + std::to_string(p + 1));
    view->addPage(*page);
    itemGroupLevels.emplace_back(page);
  }

  for (size_t p = 0; p < itemGroupLevels.size(); ++p) {
    engine::Object* page = itemGroupLevels[p].get();
    for (size_t a = 0; a < levels.size(); ++a) {
      // Page and button kind follow from the position in the list, not from the id: at 10 per
      // chapter, position 19 lands on page 1 and, as 19 % 10 is 9, takes the special button.
      if (a / static_cast<size_t>(perChapter) != p) continue;
      // The tenth button of a chapter is the special one, whatever the chapter's size.
      const bool special = a % static_cast<size_t>(perChapter) == 9;
      engine::Object* holder = page->child(special ? 1 : 0);
      if (!holder) continue;
      engine::Object* button =
          scene()->instantiate(std::string_view(special ? goItemLevelSpecial : goItemLevel), holder);
      if (!button) continue;
      button->setName(std::to_string(levels[a].id + 1));
      if (auto* item = button->getComponent<ItemLevel>()) {
        // ItemLevel draws itself from currentLevel in its onStart, so the level is filled in right
        // after creation.
        item->currentLevel = levels[a];
        item->popup = this;
      }
    }
  }
}

void LevelPopup::changeNameChapter(int32_t idchapter) {
  engine::ui::Text* text = TextChapter.get();
  if (!text) return;
  text->setText(GameConfigManager::Current().ChapterName(idchapter));
}

void LevelPopup::OnClose() {
  Listen(false);
  // The tween is kept so that a new opening or a level pick can stop it.
  closing = fx::ShrinkAndFadeOut(*this, ContentGO.get(), 0.25f, fx::CoinCounterInteractive);
}

void LevelPopup::OnSelectLevelInLevelPopup() {
  closing.kill();
  // Calls the base version, because this class's own OnClose would start the fade.
  Popup::OnClose();
}

}  // namespace Kaveli::Quarn
