#pragma once
// The opening of a chapter: its background, two pictures that drop and slide in, and a text that types
// itself out. The tap on "continue" starts the level behind the popup and shows the chapter's title, which
// pops, waits and flies off before the popup closes. The content is fitted to the screen once per run.

#include <cstdint>
#include <string>

#include "engine/core/Core.h"
#include "game/ui/Popup.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace Kaveli::Quarn {

class IntroductionPopup : public Popup {
  QUARN_COMPONENT(IntroductionPopup)
 public:
  engine::Handle<engine::Object> content;           // the introduction page
  engine::Handle<engine::Object> content10DayLeft;  // the title page; its first child is a text
  engine::Handle<engine::ui::Image> imageBg, imageItem1, imageItem2;
  engine::Handle<engine::Object> goBoxchat;  // the speech box (with a canvas group)
  engine::Handle<engine::ui::Text> txtInfo;
  engine::Handle<engine::Object> nextButton, gobutton2;  // shown once the text is complete
  float currentScale = 1;
  bool hasAdjustedContent = false;

  static void describe(engine::TypeBuilder<IntroductionPopup>& t);

  using Popup::OnOpen;
  void OnOpen(int32_t valueChapter);
  void OnClickButtonClose();
  // Hides, then lets the menu show the banner again.
  void OnClose() override;

  // Wider screens than 9:16 scale the content up so its width fills the screen.
  void RescaleContent();
  void RelocateObjects();

 private:
  // The title page names the chapter being opened: in its text as designed, "{chapter}" becomes the chapter's
  // number and "{name}" its name from the configuration's chapter names (one popup serves every chapter).
  void WriteChapterTitle(int32_t chapter);
  std::string titlePattern;  // the title's text as designed, read at the first opening
  bool hasTitlePattern = false;
};

}  // namespace Kaveli::Quarn
