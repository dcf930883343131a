#pragma once
// Interface texts: a line (or wrapped lines) of text in the rect transform's rectangle, with markup for
// colour, size and bold (see Markup.h). Fonts are family names found through fontconfig; characters the font
// lacks (the interface's Chinese labels) come from a CJK fallback font.

#include <string>

#include "engine/ui/Graphic.h"

namespace engine::ui {

class Text : public Graphic {
  QUARN_COMPONENT(Text)
 public:
  std::string text;
  std::string font = "DejaVu Sans";
  int fontSize = 40;
  bool bold = false;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool richText = true;
  bool wrap = true;

  static void describe(TypeBuilder<Text>& t) {
    t.base<Graphic>()
        .field("text", &Text::text)
        .field("font", &Text::font)
        .field("fontSize", &Text::fontSize)
        .field("bold", &Text::bold)
        .field("alignment", &Text::alignment)
        .field("richText", &Text::richText)
        .field("wrap", &Text::wrap)
        .op("SetText", &Text::setText);
  }

  void setText(std::string s) { text = std::move(s); }

  void emitDraw(UiEmitter& out) const override;
};

}  // namespace engine::ui
