/*
 * Opens and closes the list of premium stories and rebuilds its contents from the game manager's
 * records. Each opening stops a closing animation still under way, starts the entry animation and
 * then replaces the pages and cards. A card gets a pointer back to this popup and one to its
 * story's record. There are two ways out: an animated close, and an immediate one for when a card
 * was pressed.
 */
#include "game/ui/PremiumPopup.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/PagingView.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/ui/ChapterPaging.h"
#include "game/ui/ItemPremium.h"
#include "game/ui/Menu.h"
#include "game/ui/PopupFx.h"

namespace Kaveli::Quarn {

namespace fx = PopupFx;

void PremiumPopup::describe(engine::TypeBuilder<PremiumPopup>& t) {
  t.base<Popup>();
  t.field("scrollSnap", &PremiumPopup::scrollSnap)
      .field("goGroup", &PremiumPopup::goGroup)
      .field("tranContentGroup", &PremiumPopup::tranContentGroup)
      .field("goItem", &PremiumPopup::goItem)
      .field("ContentGO", &PremiumPopup::ContentGO);
  t.runtime("itemGroups", &PremiumPopup::itemGroups);
  t.op("LoadItemPopup", &PremiumPopup::LoadItemPopup);
}

void PremiumPopup::onCreate() {
  // The returned listener id is kept because onDestroy needs it to take this same listener off the
  // view again.
  if (auto* view = scrollSnap.get()) settledListener = ReportSettledPages(*view);
}

void PremiumPopup::onDestroy() {
  if (auto* view = scrollSnap.get()) StopReportingPages(*view, settledListener);
}

void PremiumPopup::OnOpen() {
  // Opened again while closing: the closing fade must not hide the new opening.
  closing.kill();
  Popup::OnOpen();
  if (Menu* menu = Menu::instance.get()) menu->SetCoinMode(CoinMode::DisplayOnly);

  fx::GrowAndFadeIn(*this, ContentGO.get(), 0.5f, engine::Ease::OutExpo, 0.3f, 0.2f);

  LoadItemPopup();
  if (auto* canvas = object().getComponent<engine::ui::Canvas>()) canvas->sortingOrder = 5;
}

void PremiumPopup::LoadItemPopup() {
  engine::Object* parent = tranContentGroup.get();
  engine::ui::PagingView* view = scrollSnap.get();
  auto* gm = GameManager::instance.get();
  // Leaves before anything is destroyed, so the existing pages stay when one of the three is
  // absent.
  if (!parent || !view || !gm) return;
  for (size_t i = parent->childCount(); i-- > 0;) parent->child(i)->destroy();

  const int32_t perPage = GameConfigManager::Current().premiumPerChapter;
  std::vector<PremiumObj>& stories = gm->premium.ListPremium;
  itemGroups.clear();
  // A page size of 0 or less would divide by zero: no pages then.
  if (perPage <= 0) return;
  // Rounds up so that a partly filled last page is counted: 7 stories at 3 per page give (7 + 3 -
  // 1) / 3 = 3 pages, and no stories give 2 / 3 = 0.
  const size_t pages = (stories.size() + static_cast<size_t>(perPage) - 1) / static_cast<size_t>(perPage);
  for (size_t p = 0; p < pages; ++p) {
    engine::Object* page = scene()->instantiate(std::string_view(goGroup), parent);
    if (!page) return;  // the content error is in the log
    page->setName("Page" + std::to_string(p + 1));
    view->addPage(*page);
    itemGroups.emplace_back(page);
  }

  for (size_t p = 0; p < itemGroups.size(); ++p)
    for (size_t a = 0; a < stories.size(); ++a) {
      // Whole division assigns the page: at 3 per page, stories 3 to 5 belong to page index 1.
      if (a / static_cast<size_t>(perPage) != p) continue;
      engine::Object* card = scene()->instantiate(std::string_view(goItem), itemGroups[p].get());
      if (!card) continue;
      card->setName(stories[a].GetNamePremium());
      if (auto* item = card->getComponent<ItemPremium>()) {
        item->popup = this;
        // The card points into ListPremium itself, so that vector must not grow, shrink or be
        // reordered while cards exist.
        item->premiumObj = &stories[a];
      }
    }
}

void PremiumPopup::OnClose() {
  // The tween is kept so that a new opening or a card press can stop it.
  closing = fx::ShrinkAndFadeOut(*this, ContentGO.get(), 0.25f, fx::CoinCounterInteractive);
}

void PremiumPopup::OnSelectLevelInLevelPopup() {
  // The animated close may already be running; it is stopped before the base class closes the
  // popup directly, bypassing this class's own OnClose.
  closing.kill();
  Popup::OnClose();
}

}  // namespace Kaveli::Quarn
