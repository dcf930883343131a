#include "engine/render/SvgSize.h"

#include <cstdlib>
#include <string>

namespace engine {

namespace {

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The value of attribute `name` in the tag text `tag`, if present; a name only counts after white space, so
// "stroke-width" is not "width".
std::optional<std::string_view> attribute(std::string_view tag, std::string_view name) {
  for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    if (at == 0 || !isSpace(tag[at - 1])) continue;
    size_t i = at + name.size();
    while (i < tag.size() && isSpace(tag[i])) ++i;
    if (i >= tag.size() || tag[i] != '=') continue;
    ++i;
    while (i < tag.size() && isSpace(tag[i])) ++i;
    if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) return std::nullopt;
    const char quote = tag[i++];
    const size_t end = tag.find(quote, i);
    if (end == std::string_view::npos) return std::nullopt;
    return tag.substr(i, end - i);
  }
  return std::nullopt;
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
  return s;
}

// A number, with a "px" unit or none; anything else is not a pixel length.
std::optional<double> pixels(std::string_view text) {
  text = trim(text);
  if (text.size() >= 2 && text.substr(text.size() - 2) == "px") text.remove_suffix(2);
  if (text.empty()) return std::nullopt;
  const std::string copy(text);  // strtod needs a terminated string; this runs once per picture
  char* end = nullptr;
  const double v = std::strtod(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size() || !(v > 0) || v > 1e6) return std::nullopt;
  return v;
}

}  // namespace

std::optional<SvgSize> svgSizeFromHeader(std::string_view head) {
  // The root element: the first tag that is not a declaration, a comment or a processing instruction.
  size_t at = 0;
  for (;;) {
    at = head.find('<', at);
    if (at == std::string_view::npos || at + 1 >= head.size()) return std::nullopt;
    const char next = head[at + 1];
    if (next != '?' && next != '!') break;
    const size_t close = head.find(next == '!' && head.substr(at, 4) == "<!--" ? "-->" : ">", at);
    if (close == std::string_view::npos) return std::nullopt;
    at = close + 1;
  }
  if (head.substr(at, 4) != "<svg" || at + 4 >= head.size() || !isSpace(head[at + 4])) return std::nullopt;
  const size_t close = head.find('>', at);
  if (close == std::string_view::npos) return std::nullopt;
  const std::string_view tag = head.substr(at + 4, close - at - 4);

  const auto w = attribute(tag, "width"), h = attribute(tag, "height");
  if (w || h) {
    const auto pw = w ? pixels(*w) : std::nullopt, ph = h ? pixels(*h) : std::nullopt;
    if (!pw || !ph) return std::nullopt;
    return SvgSize{*pw, *ph};
  }
  // No size given: the view box's.
  const auto box = attribute(tag, "viewBox");
  if (!box) return std::nullopt;
  double v[4];
  std::string rest(*box);
  const char* p = rest.c_str();
  for (double& x : v) {
    while (*p == ',' || isSpace(*p)) ++p;
    char* end = nullptr;
    x = std::strtod(p, &end);
    if (end == p) return std::nullopt;
    p = end;
  }
  if (!(v[2] > 0) || !(v[3] > 0)) return std::nullopt;
  return SvgSize{v[2], v[3]};
}

}  // namespace engine
