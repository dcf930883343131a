#pragma once
// The pixel size of an SVG picture, read from its root element alone: a start-up that never draws a picture
// should not pay for parsing all of it. Plain numbers and "px" lengths only; anything else (other units,
// percentages, an unusual header) answers "don't know", and the caller asks the full SVG parser.

#include <optional>
#include <string_view>

namespace engine {

struct SvgSize {
  double width = 0, height = 0;
};

// `head` is the start of the file (the root element must be within it).
std::optional<SvgSize> svgSizeFromHeader(std::string_view head);

}  // namespace engine
