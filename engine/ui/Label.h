#pragma once
// The immediate-mode label: call it during a frame (a component's step) and the text is drawn on top of
// everything in that frame only. The rectangle is in screen pixels measured from the upper left corner, y
// down.

#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {
class Engine;
}

namespace engine::ui {

struct LabelStyle {
  int fontSize = 14;  // screen pixels
  Color color{1, 1, 1, 1};
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool bold = false;
  bool richText = true;
  bool wrap = true;
  std::string_view font = "DejaVu Sans";
};

void label(Engine& engine, Rect screenRect, std::string_view text, const LabelStyle& style = {});

}  // namespace engine::ui
