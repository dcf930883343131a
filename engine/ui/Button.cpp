#include "engine/ui/Button.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

int Button::addListener(Listener fn) {
  listeners_.push_back({nextId_, std::move(fn)});
  return nextId_++;
}

void Button::removeListener(int id) {
  std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
}

bool Button::isInteractable() const {
  return interactable && groupStateOf(object()).interactable;
}

void Button::click() {
  if (!isActiveAndEnabled() || !isInteractable()) return;
  onClick.invoke();
  // A listener may add or remove listeners: run over a copy.
  const std::vector<Entry> calls = listeners_;
  for (const Entry& e : calls) {
    if (!e.fn) continue;
    if (scene())
      engine().guard(this, "onClick", e.fn);
    else
      e.fn();
  }
}

Graphic* Button::target() const {
  if (Graphic* g = targetGraphic.get()) return g;
  return object().getComponent<Graphic>();
}

void Button::onLateStep() {
  if (Graphic* g = target())
    g->tint = !isInteractable() ? disabledColor : (pressed_ ? pressedColor : normalColor);
}

void Button::onDisable() {
  pressed_ = false;
  if (Graphic* g = target()) g->tint = normalColor;
}

}  // namespace engine::ui
