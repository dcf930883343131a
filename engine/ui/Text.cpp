/*
 * Turns a text component's fields into one draw request for its local rectangle, and emits nothing
 * for an empty string.
 */
#include "engine/ui/Text.h"

namespace engine::ui {

void Text::emitDraw(UiEmitter& out) const {
  if (text.empty()) return;
  TextDraw t;
  t.text = &text;
  t.font = font;
  t.pixelSize = static_cast<float>(fontSize);
  t.color = drawColor();
  t.bold = bold;
  t.richText = richText;
  t.wrap = wrap;
  t.alignment = alignment;
  out.text(t, localRect());
}

}  // namespace engine::ui
