#pragma once
// The paging views of the level select and premium popups tell the game which page they settled on through
// the hub: every settle, whether asked for by index, at the end of a swipe or by an arrow, dispatches
// OnChangeValueNameChapterr with the page's index.

namespace engine::ui {
class PagingView;
}

namespace Kaveli::Quarn {

// Hooks the view up; returns the listener id to pass to StopReportingPages.
int ReportSettledPages(engine::ui::PagingView& view);
void StopReportingPages(engine::ui::PagingView& view, int listener);

}  // namespace Kaveli::Quarn
