/*
 * Forwards a paging view's settled page to the signal hub; the id returned on hooking up is what
 * unhooks it.
 */
#include "game/ui/ChapterPaging.h"

#include "engine/ui/PagingView.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Events.h"
#include "game/core/Signals.h"

namespace Kaveli::Quarn {

int ReportSettledPages(engine::ui::PagingView& view) {
  return view.addSettledListener([](int page) { Signals::Get<OnChangeValueNameChapterr>().Dispatch(page); });
}

void StopReportingPages(engine::ui::PagingView& view, int listener) {
  // An id of 0 means nothing was hooked up.
  if (listener) view.removeSettledListener(listener);
}

}  // namespace Kaveli::Quarn
