/*
 * Shows a short message as one sequence: move, fade, then hide. Init must have found the text
 * first, otherwise nothing is shown. The single sequence member marks a message in progress, and
 * it is finished early when another message arrives or the component is destroyed.
 */
#include "game/ui/UIInfoNotice.h"

#include "engine/render/Screen.h"
#include "engine/tween/DrawableTweens.h"
#include "engine/ui/Text.h"

namespace Kaveli::Quarn {

void UIInfoNotice::describe(engine::TypeBuilder<UIInfoNotice>& t) {
  t.runtime("notice", &UIInfoNotice::notice);
  t.op("Init", &UIInfoNotice::Init);
  // The name is overloaded, so the cast selects the version that takes only the text.
  t.op("ShowNotice", static_cast<void (UIInfoNotice::*)(const std::string&)>(&UIInfoNotice::ShowNotice));
}

void UIInfoNotice::Init() {
  notice = object().getComponentInChildren<engine::ui::Text>(true);
}

void UIInfoNotice::ShowNotice(float startX, float startY, const std::string& noticeText,
                              NoticeFlyingDirection direction, float movingTime) {
  // The old sequence is finished before the new message is set up; its end callback switches the
  // object off and would otherwise hide the new one.
  if (sequence.active()) {
    sequence.complete();
    sequence = {};
  }
  auto* text = notice.get();
  if (!text) return;
  text->setText(noticeText);
  object().transform().setPosition({startX, startY, 0});
  // The previous showing faded the text to alpha 0, so it is made opaque again.
  text->color = {0, 0, 0, 1};
  object().setActive(true);

  auto& tw = engine::tweens(engine());
  // The distance grows with the starting height: from 500, Up ends at 550 and Down at 450.
  const float endY =
      startY * (direction == NoticeFlyingDirection::Up ? 1 + END_Y_MULTIPLIER : 1 - END_Y_MULTIPLIER);
  engine::Handle<UIInfoNotice> self(this);
  sequence = tw.sequence()
                 .append(tw.moveY(&object(), endY, movingTime))
                 .append(engine::fade(tw, text, 0, FADE_DURATION_TIME))
                 .appendCallback([self] {
                   if (auto* n = self.get()) n->OnSequenceEnd();
                 });
}

// On a 1920 x 1080 screen the message starts at (960, 540), rises to 594 in 3 s and then fades for
// 0.5 s.
void UIInfoNotice::ShowNotice(const std::string& noticeText) {
  const auto& screen = engine::screenOf(engine());
  ShowNotice(static_cast<float>(screen.width()) * 0.5f, static_cast<float>(screen.height()) * 0.5f,
             noticeText, NoticeFlyingDirection::Up, LONG_MOVE_DURATION_TIME);
}

void UIInfoNotice::OnSequenceEnd() {
  // Finished early because the notice is going away: leave the dying object as it is.
  if (!object().destroyRequested()) object().setActive(false);
  sequence = {};
}

void UIInfoNotice::onDestroy() {
  if (sequence.active()) sequence.complete();
  sequence = {};
}

}  // namespace Kaveli::Quarn
