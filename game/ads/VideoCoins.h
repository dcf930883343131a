#pragma once
// The rewarded video for coins that the shop and the get-coin offer both sell (the "WatchAdForMoney"
// reward): what one video pays, from the configuration, and its payment.

namespace engine::ui {
class Text;
}

namespace Kaveli::Quarn::VideoCoins {

// "+<n>", what one video pays, into the offer's label.
void ShowAmount(engine::ui::Text* text);
// Pays one video's coins and tells the analytics: the video watched at the current level, the rewarded
// view's attribution, coins earned from a video. False, nothing paid, without a game manager or a
// configuration.
bool Pay();

}  // namespace Kaveli::Quarn::VideoCoins
