#pragma once
// A one-line message that drifts up (or down) from where it is shown, fades out and hides itself. The menu
// owns the single notice and shows messages through DisplayNotice; a new message replaces the one on screen
// at once.

#include <string>

#include "engine/core/Core.h"
#include "engine/tween/Tween.h"

namespace engine::ui {
class Text;
}

namespace Kaveli::Quarn {

enum class NoticeFlyingDirection { Up = 0, Down = 1 };

class UIInfoNotice : public engine::Component {
  QUARN_COMPONENT(UIInfoNotice)
 public:
  static constexpr float END_Y_MULTIPLIER = 0.1f;
  static constexpr float FADE_DURATION_TIME = 0.5f;
  static constexpr float LONG_MOVE_DURATION_TIME = 3.0f;
  static constexpr float SHORT_DURATION_TIME = 1.0f;

  engine::Handle<engine::ui::Text> notice;
  engine::Sequence sequence;

  static void describe(engine::TypeBuilder<UIInfoNotice>& t);
  void onDestroy() override;

  // `notice` <- the first text on the notice's object or below it.
  void Init();
  // Shows `noticeText` at (startX, startY) in screen pixels, drifting a tenth of its height in `direction`
  // over `movingTime` seconds, then fading out over FADE_DURATION_TIME.
  void ShowNotice(float startX, float startY, const std::string& noticeText, NoticeFlyingDirection direction,
                  float movingTime);
  // From the screen's centre, upwards, over LONG_MOVE_DURATION_TIME.
  void ShowNotice(const std::string& noticeText);

 private:
  void OnSequenceEnd();
};

}  // namespace Kaveli::Quarn
