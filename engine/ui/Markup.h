#pragma once
// Text markup: <color=#rrggbb> (or #rrggbbaa, or a plain name: white, black, red, green, blue, yellow),
// <size=n> (interface units) and <b>, each closed by </color>, </size>, </b>. Tags nest; a tag left open runs
// to the end; anything that is not a well-formed tag (or a closing tag with nothing open) is shown as it is.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine::ui {

struct TextRun {
  std::string_view text;  // points into the source
  Color color;
  float size = 0;
  bool bold = false;
  bool operator==(const TextRun&) const = default;
};

struct RunStyle {
  Color color;
  float size = 14;
  bool bold = false;
};

// Splits `source` into runs of one style each (empty runs are left out); `out` is cleared first.
void parseMarkup(std::string_view source, const RunStyle& base, std::vector<TextRun>& out);
// Parses a colour as written in a tag ("#ca8f18", "#ca8f18ff", "red"); false when it is not one.
bool parseTagColor(std::string_view s, Color& out);
// Number of characters (code points) shown, tags left out.
size_t visibleLength(std::string_view source);
// The source cut after its first `count` shown characters, keeping every tag met before the cut, so that a
// typed reveal never shows half a tag.
std::string visiblePrefix(std::string_view source, size_t count);
// The text as shown, without tags.
std::string stripMarkup(std::string_view source);

}  // namespace engine::ui
