/*
 * Shows one page at a time from a row of pages and slides between them by drag or by call.
 * position_ is the place in the row measured in pages, with fractions between two pages, and
 * arrange turns it into the positions of the content and its pages. A drag writes position_
 * directly and hands over to goToPage on release; onLateStep then eases it to target_, and settle
 * ends the move and tells the listeners. Pages with a requested destruction are left out of
 * counts, indices and layout.
 */
#include "engine/ui/PagingView.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

RectTransform* PagingView::contentRect() const {
  // The assigned content wins; without one the first child serves as the content.
  if (RectTransform* c = content.get()) return c;
  Object* first = object().child(0);
  return first ? first->getComponent<RectTransform>() : nullptr;
}

int PagingView::pageCount() const {
  RectTransform* c = contentRect();
  if (!c) return 0;
  int n = 0;
  for (auto& ch : c->object().children())
    if (!ch->destroyRequested()) ++n;
  return n;
}

Object* PagingView::page(int index) const {
  RectTransform* c = contentRect();
  if (!c || index < 0) return nullptr;
  int n = 0;
  for (auto& ch : c->object().children()) {
    if (ch->destroyRequested()) continue;
    if (n++ == index) return ch.get();
  }
  return nullptr;
}

void PagingView::addPage(Object& p) {
  RectTransform* c = contentRect();
  if (!c) return;
  // A page already in the content moves to the last place, so adding it again changes its order
  // and makes no second entry.
  if (p.parent() != &c->object())
    p.setParent(&c->object(), false);
  else
    p.setSiblingIndex(static_cast<int>(c->object().childCount()) - 1);
  if (!p.getComponent<RectTransform>()) p.addComponent<RectTransform>();
  arrange();
}

void PagingView::clearPages() {
  RectTransform* c = contentRect();
  if (!c) return;
  for (auto& ch : c->object().children()) ch->destroy();
}

int PagingView::wrapIndex(int index) const {
  const int n = pageCount();
  if (n <= 0) return 0;
  // In C++ the remainder keeps the sign of the index, so n is added and the remainder taken again:
  // for 3 pages, -1 gives -1, then 2.
  return ((index % n) + n) % n;
}

int PagingView::clampTarget(int index) const {
  // A looping target stays unwrapped so that the move keeps its direction: from page 2 of 3,
  // target 3 slides forward to the first page. settle wraps it afterwards.
  if (loop) return index;
  const int n = pageCount();
  return std::clamp(index, 0, std::max(0, n - 1));
}

void PagingView::goToPage(int index) {
  target_ = clampTarget(index);
  // Starts from the present position, so a call in the middle of a move or drag continues from
  // there without a jump.
  from_ = position_;
  elapsed_ = 0;
  moving_ = true;
  dragging_ = false;
}

void PagingView::setPage(int index) {
  target_ = clampTarget(index);
  position_ = from_ = static_cast<float>(target_);
  // The time counts as used up, so the page is in place at once, and the next onLateStep settles
  // it and notifies the listeners.
  elapsed_ = snapDuration;
  moving_ = true;
  arrange();
}

void PagingView::nextPage() {
  // Counts from the target and not from the position, so two quick calls advance two pages.
  goToPage(target_ + 1);
}
void PagingView::previousPage() {
  goToPage(target_ - 1);
}

void PagingView::onBeginDrag(const PointerEvent&) {
  dragging_ = true;
  moving_ = false;
  dragStart_ = position_;
}

void PagingView::onDrag(const PointerEvent& e) {
  if (!dragging_) return;
  const float width =
      object().getComponent<RectTransform>() ? object().getComponent<RectTransform>()->rect().w : 0;
  const float scale = object().transform().worldMatrix().scale().x;
  if (width <= 0 || scale <= 0) return;
  // The world scale brings the view's width to the pointer's units. With a width of 400 and a
  // scale of 2, moving 200 to the left adds 0.25 of a page.
  float p = dragStart_ - (e.position.x - e.pressPosition.x) / (width * scale);
  // Without looping, a drag may pull at most 0.3 of a page past either end.
  if (!loop) p = std::clamp(p, -0.3f, std::max(0, pageCount() - 1) + 0.3f);
  position_ = p;
  arrange();
}

void PagingView::onEndDrag(const PointerEvent&) {
  if (!dragging_) return;
  dragging_ = false;
  const float moved = position_ - dragStart_;
  const int from = static_cast<int>(std::lround(dragStart_));
  int to = static_cast<int>(std::lround(position_));
  // Past the threshold, a drag turns at least one page even where rounding would return to the
  // start. With a threshold of 0.2, going from 1 to 1.3 leads to page 2; a longer drag keeps its
  // farther page.
  if (moved > swipeThreshold)
    to = std::max(to, from + 1);
  else if (moved < -swipeThreshold)
    to = std::min(to, from - 1);
  goToPage(to);
}

void PagingView::onEnable() {
  arrange();
}

void PagingView::onLateStep() {
  if (moving_) {
    elapsed_ += engine().clock().unscaledDeltaTime();
    const float t = snapDuration > 0 ? clamp01(elapsed_ / snapDuration) : 1.0f;
    // Fast at first, then slowing: at half the time the move is 0.875 done.
    const float e = 1 - (1 - t) * (1 - t) * (1 - t);  // out-cubic
    position_ = lerp(from_, static_cast<float>(target_), e);
    if (t >= 1) settle();
  }
  // Runs on steps without a move too, so a resized view or a changed set of pages is picked up.
  arrange();
}

void PagingView::settle() {
  moving_ = false;
  const int index = wrapIndex(target_);
  if (loop) target_ = index;  // the same picture, counted from the first page again
  position_ = static_cast<float>(target_);
  settledPage_ = index;
  // The state is final before the listeners run, so one of them can start a new move without
  // settle overwriting it.
  listeners_.forEach(
      [&](const SettledListener& fn) { engine().guard(this, "onPageSettled", [&] { fn(index); }); });
  onPageSettled.invoke();
}

// Judged by the target and not the position, so the arrows change as soon as a move begins. An
// arrow without a canvas group is left alone.
void PagingView::dimArrows() {
  const int n = pageCount();
  const bool before = loop ? n > 1 : target_ > 0;
  const bool after = loop ? n > 1 : target_ < n - 1;
  if (Object* a = previousArrow.get())
    if (auto* group = a->getComponent<CanvasGroup>()) group->alpha = before ? 1.0f : endArrowAlpha;
  if (Object* a = nextArrow.get())
    if (auto* group = a->getComponent<CanvasGroup>()) group->alpha = after ? 1.0f : endArrowAlpha;
}

void PagingView::arrange() {
  dimArrows();
  RectTransform* view = object().getComponent<RectTransform>();
  RectTransform* c = contentRect();
  if (!view || !c) return;
  const Rect vr = view->rect();
  c->anchorMin = c->anchorMax = {0.5f, 0.5f};
  c->sizeDelta = {vr.w, vr.h};
  c->anchoredPosition = {-position_ * vr.w, 0};
  const int n = pageCount();
  int i = 0;
  for (auto& ch : c->object().children()) {
    if (ch->destroyRequested()) continue;
    auto* rt = ch->getComponent<RectTransform>();
    float slot = static_cast<float>(i);
    // With 3 pages and a position of 2.9, page 0 gets 0 + 3 * round(0.97) = 3 and stands to the
    // right of page 2, ready to slide in.
    if (loop && n > 0) slot = i + n * std::round((position_ - i) / n);  // the nearest copy of a wrapped page
    // Counted before the check below, so a page without a rect transform still holds its slot and
    // indices agree with page().
    ++i;
    if (!rt) continue;
    rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
    rt->sizeDelta = {vr.w, vr.h};
    rt->anchoredPosition = {slot * vr.w, 0};
  }
}

}  // namespace engine::ui
