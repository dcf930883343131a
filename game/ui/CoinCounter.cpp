/*
 * Sets the coin object's visibility, click receiver and badge together from one mode, so each call
 * leaves no part in an earlier mode's state.
 */
#include "game/ui/CoinCounter.h"

#include "engine/core/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace Kaveli::Quarn {

void SetCoinMode(engine::Object* coin, CoinMode mode) {
  if (!coin) return;
  coin->setActive(mode != CoinMode::Hidden);
  if (auto* click = coin->getComponent<engine::ui::Button>())
    click->setEnabled(mode == CoinMode::Interactive);
  // The badge is the second child, so the order of the coin's children matters.
  if (auto* badge = coin->child(1))
    if (auto* image = badge->getComponent<engine::ui::Image>())
      image->setEnabled(mode == CoinMode::Interactive);
}

}  // namespace Kaveli::Quarn
