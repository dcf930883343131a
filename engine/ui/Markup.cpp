/*
 * Separates inline style tags from the text they surround. A single scanner, walk, reports shown
 * stretches and accepted tags in source order; the public functions differ only in what they do
 * with the two callbacks, so styling, counting, cutting and stripping agree on what a tag is.
 * parseMarkup returns views into the source, which must outlive the runs, while visiblePrefix and
 * stripMarkup build new strings.
 */
#include "engine/ui/Markup.h"

#include <algorithm>
#include <charconv>

namespace engine::ui {

namespace {
enum class TagKind { None, Color, Size, Bold, EndColor, EndSize, EndBold };

// The length runs from '<' to '>' inclusive. A kind of None means the text is not a tag and is to
// be shown.
struct Tag {
  TagKind kind = TagKind::None;
  size_t length = 0;
  Color color;
  float size = 0;
};

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads the tag starting at s[0] == '<'.
Tag readTag(std::string_view s) {
  Tag t;
  const size_t close = s.find('>');
  if (close == std::string_view::npos) return t;
  const std::string_view body = s.substr(1, close - 1);
  t.length = close + 1;
  if (body == "b")
    t.kind = TagKind::Bold;
  else if (body == "/b")
    t.kind = TagKind::EndBold;
  else if (body == "/color")
    t.kind = TagKind::EndColor;
  else if (body == "/size")
    t.kind = TagKind::EndSize;
  else if (body.starts_with("color=")) {
    std::string_view v = body.substr(6);
    // Removes one pair of matching quotes. The length check stops a lone quote from serving as
    // both ends.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
      v = v.substr(1, v.size() - 2);
    if (parseTagColor(v, t.color)) t.kind = TagKind::Color;
  } else if (body.starts_with("size=")) {
    std::string_view v = body.substr(5);
    float f = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), f);
    // The number must use up the whole value and be positive, so "12px" and "0" are not sizes.
    if (ec == std::errc() && end == v.data() + v.size() && f > 0) {
      t.kind = TagKind::Size;
      t.size = f;
    }
  }
  return t;
}

// Walks the source, calling text(view) for shown stretches and tag(tag, view) for recognised tags.
template <class OnText, class OnTag>
void walk(std::string_view s, OnText&& onText, OnTag&& onTag) {
  // Open tags are counted per kind, and a closing tag is accepted only while its own kind is open.
  // Kinds may overlap: in <b><color=red>x</b></color> both closing tags count.
  int colors = 0, sizes = 0, bolds = 0;
  size_t start = 0, i = 0;
  while (i < s.size()) {
    if (s[i] == '<') {
      Tag t = readTag(s.substr(i));
      bool accept = t.kind != TagKind::None;
      if (t.kind == TagKind::EndColor) accept = colors > 0;
      if (t.kind == TagKind::EndSize) accept = sizes > 0;
      if (t.kind == TagKind::EndBold) accept = bolds > 0;
      if (accept) {
        // The text before a tag is reported first, so that it still gets the style in force before
        // the tag.
        if (i > start) onText(s.substr(start, i - start));
        switch (t.kind) {
          case TagKind::Color:
            ++colors;
            break;
          case TagKind::Size:
            ++sizes;
            break;
          case TagKind::Bold:
            ++bolds;
            break;
          case TagKind::EndColor:
            --colors;
            break;
          case TagKind::EndSize:
            --sizes;
            break;
          case TagKind::EndBold:
            --bolds;
            break;
          default:
            break;
        }
        onTag(t, s.substr(i, t.length));
        i += t.length;
        start = i;
        continue;
      }
    }
    // A '<' that starts no tag is passed by one character only, so a tag behind it is still found.
    // In "1 < 2 <b>" the first '<' reads as far as the '>' and fails, then the second one opens
    // bold.
    ++i;
  }
  if (start < s.size()) onText(s.substr(start));
}

// In UTF-8 the bytes after a character's first have the form 10xxxxxx; skipping them counts
// characters and not bytes.
bool isContinuation(unsigned char c) {
  return (c & 0xC0) == 0x80;
}
}  // namespace

// Writes `out` only on success, so a caller's colour survives a failed parse. Names are matched
// exactly, lower case only.
bool parseTagColor(std::string_view v, Color& out) {
  struct Named {
    std::string_view name;
    Color color;
  };
  static constexpr Named kNames[] = {{"white", {1, 1, 1, 1}}, {"black", {0, 0, 0, 1}},
                                     {"red", {1, 0, 0, 1}},   {"green", {0, 1, 0, 1}},
                                     {"blue", {0, 0, 1, 1}},  {"yellow", {1, 0.92f, 0.016f, 1}}};
  for (const Named& n : kNames)
    if (v == n.name) {
      out = n.color;
      return true;
    }
  // Seven characters are '#' and three pairs, nine add a pair for alpha; with seven, alpha stays
  // 1.
  if (v.size() != 7 && v.size() != 9) return false;
  if (v[0] != '#') return false;
  float ch[4] = {1, 1, 1, 1};
  for (size_t k = 0; k < (v.size() - 1) / 2; ++k) {
    const int hi = hexDigit(v[1 + 2 * k]), lo = hexDigit(v[2 + 2 * k]);
    if (hi < 0 || lo < 0) return false;
    // "ca" is 12 * 16 + 10 = 202, about 0.79 of full.
    ch[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  out = {ch[0], ch[1], ch[2], ch[3]};
  return true;
}

void parseMarkup(std::string_view source, const RunStyle& base, std::vector<TextRun>& out) {
  out.clear();
  constexpr int kDepth = 16;  // deeper nesting keeps the innermost styles it can
  Color colors[kDepth];
  float sizes[kDepth];
  int nc = 0, ns = 0, nb = 0;
  auto current = [&](std::string_view text) {
    TextRun r;
    r.text = text;
    // The last stored entry is in force. Past 16 levels new values are counted but not stored, so
    // a 17th colour shows as the 16th, and the closing tags still match their opening ones.
    r.color = nc > 0 ? colors[std::min(nc, kDepth) - 1] : base.color;
    r.size = ns > 0 ? sizes[std::min(ns, kDepth) - 1] : base.size;
    r.bold = base.bold || nb > 0;
    if (!out.empty() && out.back().color == r.color && out.back().size == r.size &&
        out.back().bold == r.bold && out.back().text.data() + out.back().text.size() == text.data())
      out.back().text = std::string_view(out.back().text.data(), out.back().text.size() + text.size());
    else
      out.push_back(r);
  };
  walk(source, current, [&](const Tag& t, std::string_view) {
    switch (t.kind) {
      case TagKind::Color:
        if (nc < kDepth) colors[nc] = t.color;
        ++nc;
        break;
      case TagKind::Size:
        if (ns < kDepth) sizes[ns] = t.size;
        ++ns;
        break;
      case TagKind::Bold:
        ++nb;
        break;
      // walk passes on a closing tag only when one of its kind is open, so these counters cannot
      // fall below zero.
      case TagKind::EndColor:
        --nc;
        break;
      case TagKind::EndSize:
        --ns;
        break;
      case TagKind::EndBold:
        --nb;
        break;
      default:
        break;
    }
  });
}

size_t visibleLength(std::string_view source) {
  size_t n = 0;
  walk(
      source,
      [&](std::string_view text) {
        for (char c : text)
          if (!isContinuation(static_cast<unsigned char>(c))) ++n;
      },
      [](const Tag&, std::string_view) {});
  return n;
}

std::string visiblePrefix(std::string_view source, size_t count) {
  std::string out;
  size_t shown = 0;
  bool done = false;
  walk(
      source,
      [&](std::string_view text) {
        if (done) return;
        size_t i = 0;
        for (; i < text.size(); ++i) {
          if (!isContinuation(static_cast<unsigned char>(text[i]))) {
            // The cut is made when a further character begins, not when the last wanted one is
            // counted. That keeps all bytes of the last character and the tags right behind it:
            // "<b>Hi</b> all" cut at 2 gives "<b>Hi</b>". A cut at 1 gives "<b>H", with the tag
            // left open.
            if (shown == count) {
              done = true;
              break;
            }
            ++shown;
          }
        }
        out.append(text.substr(0, i));
      },
      [&](const Tag&, std::string_view tag) {
        if (!done) out.append(tag);
      });
  return out;
}

std::string stripMarkup(std::string_view source) {
  std::string out;
  walk(
      source, [&](std::string_view text) { out.append(text); }, [](const Tag&, std::string_view) {});
  return out;
}

}  // namespace engine::ui
