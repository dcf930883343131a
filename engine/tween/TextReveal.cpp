#include "engine/tween/TextReveal.h"

#include <algorithm>
#include <cstdint>

namespace engine {

namespace {

// The three kinds of tag and how many of each are open, so that a stray closing tag reads as plain text.
struct OpenTags {
  int bold = 0, color = 0, size = 0;
};

bool startsWith(std::string_view s, std::string_view p) {
  return s.substr(0, p.size()) == p;
}

// Length of the tag at the start of `s`, or 0 when `s` does not start with a well-formed tag.
size_t tagLength(std::string_view s, OpenTags& open) {
  if (s.empty() || s[0] != '<') return 0;
  if (startsWith(s, "<b>")) return ++open.bold, 3;
  if (startsWith(s, "</b>")) return open.bold > 0 ? (--open.bold, 4) : 0;
  if (startsWith(s, "</color>")) return open.color > 0 ? (--open.color, 8) : 0;
  if (startsWith(s, "</size>")) return open.size > 0 ? (--open.size, 7) : 0;
  for (auto [name, counter] : {std::pair{std::string_view("<color="), &open.color},
                               std::pair{std::string_view("<size="), &open.size}}) {
    if (!startsWith(s, name)) continue;
    size_t end = s.find_first_of("<>", name.size());
    if (end == std::string_view::npos || s[end] != '>' || end == name.size()) return 0;
    ++*counter;
    return end + 1;
  }
  return 0;
}

// Bytes of the UTF-8 code point that starts with `lead`.
size_t codePointLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;  // a stray continuation byte counts on its own
}

// Walks the shown characters of the text (tags show nothing), up to `limit` of them: where it stopped, past
// the tags that follow the last one, and how many it passed.
struct Walked {
  size_t pos, shown;
};

Walked walk(std::string_view text, size_t limit) {
  OpenTags open;
  size_t pos = 0, shown = 0;
  while (pos < text.size()) {
    if (size_t tag = tagLength(text.substr(pos), open)) {
      pos += tag;
      continue;
    }
    if (shown == limit) break;
    pos += codePointLength(static_cast<unsigned char>(text[pos]));
    ++shown;
  }
  return {std::min(pos, text.size()), shown};
}

}  // namespace

size_t revealCut(std::string_view text, size_t count) {
  return walk(text, count).pos;
}

size_t revealLength(std::string_view text) {
  return walk(text, SIZE_MAX).shown;
}

}  // namespace engine
