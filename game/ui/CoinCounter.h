#pragma once
// The three ways the coin counter is shown. Every screen that touches the counter picks one of them, so its
// click receiver and its "+" badge never disagree with whether it is on screen.
//   Interactive  shown, clickable, badge (the image of its second child) shown
//   DisplayOnly  shown, not clickable, badge hidden
//   Hidden       hidden, not clickable, badge hidden

namespace engine {
class Object;
}

namespace Kaveli::Quarn {

enum class CoinMode { Interactive = 0, DisplayOnly = 1, Hidden = 2 };

void SetCoinMode(engine::Object* coin, CoinMode mode);

}  // namespace Kaveli::Quarn
