#pragma once
// The coin multiplier of the two win popups: a button that asks for a rewarded video for more coins, beside
// the banner of the coins the win pays. The button pulses while a video can be shown; once the video has paid
// it greys out and the banner goes. The popup keeps the state (whether the video paid in this opening, the
// pulse) and lends it with its two parts for each call; it forwards its ad events here.

#include <cstdint>

#include "engine/core/Core.h"
#include "engine/tween/Tween.h"

namespace Kaveli::Quarn {

class CoinMultiplier {
 public:
  CoinMultiplier(const engine::Component& owner, engine::Object* button, engine::Object* banner, bool& paid,
                 engine::Tween& pulse)
      : owner_(owner), button_(button), banner_(banner), paid_(paid), pulse_(pulse) {}

  // At opening: nothing paid yet; the button shown, reacting and pulsing when a video can be shown, greyed
  // when not; the banner shown.
  void Offer();
  // The video paid: `bonus` coins (held to what one coin change can carry) are earned, the banner goes, the
  // button greys and stops pulsing; the analytics hear of it (`earnType` of the earning, the video watched
  // and its attribution).
  void Pay(int64_t bonus, int earnType);
  // A video became ready: the button reacts and pulses gently, unless the video has paid already.
  void OnVideoReady();
  // A video failed to show: the button may ask again, pulsing gently, while a video can be shown.
  void OnVideoFailed();

 private:
  // One pulse at a time: a pulse left from an earlier opening would fight this one over the scale.
  void StartPulse(float peak);

  const engine::Component& owner_;
  engine::Object* button_;
  engine::Object* banner_;
  bool& paid_;
  engine::Tween& pulse_;
};

}  // namespace Kaveli::Quarn
