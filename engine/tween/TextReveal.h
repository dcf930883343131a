#pragma once
// Typed reveal of a text with markup: which part of the source shows the first n characters. A character is a
// code point; the tags <b>, <color=..>, <size=..> and their closings are never counted and never cut, and a
// closing tag with nothing open is shown as written. Every tag met before the cut is kept, so the style is
// right from the first character on; nothing is allocated.

#include <cstddef>
#include <string_view>

namespace engine {

// Number of characters shown, tags left out.
size_t revealLength(std::string_view text);
// Length in bytes of the prefix of `text` that shows its first `count` characters (all of it when count is
// large).
size_t revealCut(std::string_view text, size_t count);

}  // namespace engine
