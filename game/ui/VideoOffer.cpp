/*
 * Times the buttons of a rewarded-video offer and reacts to the video becoming ready or failing.
 * It keeps no state of its own: the popup, the taken flag and the pulse tween belong to the
 * caller.
 */
#include "game/ui/VideoOffer.h"

#include "game/ads/AdManagerFactory.h"
#include "game/core/TaskUtil.h"
#include "game/ui/Menu.h"
#include "game/ui/Popup.h"
#include "game/ui/PopupFx.h"

namespace Kaveli::Quarn::VideoOffer {

namespace fx = PopupFx;

namespace {
bool VideoAvailable() {
  return Ads::AdManagerFactory::GetAdManager().IsRewardedVideoAvailable();
}
}  // namespace

// The timers keep references to popup, taken and pulse, which must therefore outlive the call by
// up to 4.5 s; the button handles are copied.
void Schedule(Popup& popup, const engine::Handle<engine::Object>& videoButton,
              const engine::Handle<engine::Object>& letGoButton, const bool& taken, engine::Tween& pulse,
              float peak) {
  TaskUtil::Schedule(
      popup,
      [&popup, videoButton, &taken, &pulse, peak] {
        // Both conditions are read when the timer fires, so a choice made during the first second
        // counts.
        if (taken || !VideoAvailable()) {
          fx::SetInteractable(videoButton.get(), false);
          return;
        }
        fx::SetInteractable(videoButton.get(), true);
        // One pulse at a time: one left from an earlier opening would fight this one over the scale.
        if (pulse) pulse.kill();
        pulse = fx::Pulse(fx::Tweens(popup), videoButton.get(), peak);
      },
      1);
  TaskUtil::Schedule(
      popup, [&popup, letGoButton] { fx::Reveal(fx::Tweens(popup), letGoButton.get(), 0.25f); }, 4.5f);
}

void OnVideoReady(engine::Object* videoButton, bool taken) {
  fx::SetInteractable(videoButton, !taken && VideoAvailable());
}

void OnVideoFailed(Popup& popup) {
  if (Menu* menu = Menu::instance.get()) menu->FadeInPanel(1);
  // The close goes through the virtual OnClose, so the popup's own closing steps run as well.
  TaskUtil::Schedule(
      popup, [&popup] { popup.OnClose(); }, 0.15f);
}

}  // namespace Kaveli::Quarn::VideoOffer
