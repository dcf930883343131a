#pragma once
// A paging scroll view: pages side by side in a content object, one page in view at a time. Pages are added
// at the end; the view snaps to a page (animated), follows the player's swipe and snaps on release (to the
// next or previous page when the swipe went far enough, else back), and moves to the next or previous page on
// request.
//
// Every time it settles on a page it reports the page's index to its listeners and then runs `onPageSettled`:
// the page's position counted from the first page, taken modulo the number of pages and made non-negative. A
// looping view wraps around past either end; a non-looping one stops at the first and the last page.
//
// Its arrows (optional, any objects with a canvas group) stay pressable but fade to `endArrowAlpha` while
// there is no page their way: both on a view of one page, the previous one on the first page and the next one
// on the last page of a non-looping view.

#include <functional>
#include <utility>

#include "engine/core/Core.h"
#include "engine/input/Pointer.h"
#include "engine/ui/CodeListeners.h"

namespace engine::ui {

class RectTransform;

class PagingView : public Component, public PointerHandler {
  QUARN_COMPONENT(PagingView)
 public:
  Handle<RectTransform> content;  // the pages' parent; the view's first child when unset
  bool loop = false;
  float snapDuration = 0.3f;     // seconds of real time
  float swipeThreshold = 0.15f;  // fraction of a page width a swipe must cover to turn the page
  Handle<Object> previousArrow, nextArrow;
  float endArrowAlpha = 0.35f;
  CallbackList onPageSettled;

  static void describe(TypeBuilder<PagingView>& t) {
    t.field("content", &PagingView::content)
        .field("loop", &PagingView::loop)
        .field("snapDuration", &PagingView::snapDuration)
        .field("swipeThreshold", &PagingView::swipeThreshold)
        .field("previousArrow", &PagingView::previousArrow)
        .field("nextArrow", &PagingView::nextArrow)
        .field("endArrowAlpha", &PagingView::endArrowAlpha)
        .field("onPageSettled", &PagingView::onPageSettled)
        .runtime("settledPage", &PagingView::settledPage_)
        .op("NextPage", &PagingView::nextPage)
        .op("PreviousPage", &PagingView::previousPage)
        .op("GoToPage", &PagingView::goToPage);
  }

  // Adds `page` (moved under the content if it is elsewhere) as the last page.
  void addPage(Object& page);
  // Removes every page from the view (the pages' objects are destroyed).
  void clearPages();
  int pageCount() const;
  Object* page(int index) const;

  // Animated snap to the page at `index` (counted from the first page; a looping view takes any integer).
  void goToPage(int index);
  // Jumps to a page at once; it settles (and reports) at the next frame.
  void setPage(int index);
  void nextPage();
  void previousPage();

  // Where the view is, in pages from the first (fractional while moving).
  float position() const { return position_; }
  bool isMoving() const { return moving_ || dragging_; }
  // The page last settled on, or -1 before the first settle.
  int settledPage() const { return settledPage_; }

  // Listeners from code; a copy of the view starts with none (its onPageSettled list is copied and remapped).
  using SettledListener = std::function<void(int page)>;
  int addSettledListener(SettledListener fn) { return listeners_.add(std::move(fn)); }
  void removeSettledListener(int id) { listeners_.remove(id); }

  bool wantsDrag() const override { return true; }
  void onBeginDrag(const PointerEvent& e) override;
  void onDrag(const PointerEvent& e) override;
  void onEndDrag(const PointerEvent& e) override;

  void onEnable() override;
  void onLateStep() override;

  // Places the content and the pages for the current position.
  void arrange();

 private:
  RectTransform* contentRect() const;
  int wrapIndex(int index) const;
  int clampTarget(int index) const;
  void settle();
  void dimArrows();

  int target_ = 0;
  float position_ = 0, from_ = 0, elapsed_ = 0, dragStart_ = 0;
  bool moving_ = false, dragging_ = false;
  int settledPage_ = -1;
  CodeListeners<int> listeners_;
};

}  // namespace engine::ui
