/*
 * Gates clicks and picks the tint of the target graphic. Both ask isInteractable, which joins the
 * button's own switch with the canvas groups above it.
 */
#include "engine/ui/Button.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

bool Button::isInteractable() const {
  return interactable && groupStateOf(object()).interactable;
}

void Button::click() {
  if (!isActiveAndEnabled() || !isInteractable()) return;
  onClick.invoke();
  listeners_.forEach([this](const Listener& fn) {
    if (scene())
      engine().guard(this, "onClick", fn);
    else
      fn();
  });
}

Graphic* Button::target() const {
  if (Graphic* g = targetGraphic.get()) return g;
  return object().getComponent<Graphic>();
}

void Button::onLateStep() {
  if (Graphic* g = target())
    g->tint = !isInteractable() ? disabledColor : (pressed_ ? pressedColor : normalColor);
}

// Clears the press too, so a button disabled while held does not come back looking pressed.
void Button::onDisable() {
  pressed_ = false;
  if (Graphic* g = target()) g->tint = normalColor;
}

}  // namespace engine::ui
