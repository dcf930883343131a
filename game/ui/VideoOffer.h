#pragma once
// The offer the gift and premium-unlock popups make over a won level: a button that asks for a rewarded
// video, which reacts from 1 s after the opening on and pulses while a video can be shown, and a let-it-go
// button that comes in at 4.5 s. A failed video, whichever popup asked for it, closes the offer.

#include "engine/core/Core.h"
#include "engine/tween/Tween.h"

namespace Kaveli::Quarn {
class Popup;
}

namespace Kaveli::Quarn::VideoOffer {

// Plans the two buttons' entries on the popup. At 1 s the video button reacts and pulses up to `peak` (one
// pulse at a time, kept in `pulse`), unless no video can be shown or `taken` says the player took the offer
// meanwhile: it stays greyed then. At 4.5 s the let-it-go button grows and fades in (0.25 s).
void Schedule(Popup& popup, const engine::Handle<engine::Object>& videoButton,
              const engine::Handle<engine::Object>& letGoButton, const bool& taken, engine::Tween& pulse,
              float peak);
// A video became ready: the video button reacts, unless the offer was taken.
void OnVideoReady(engine::Object* videoButton, bool taken);
// A video failed to show: the fade panel darkens fully and the popup closes 0.15 s later.
void OnVideoFailed(Popup& popup);

}  // namespace Kaveli::Quarn::VideoOffer
