#pragma once
// One frame's drawing, as plain data: coloured, optionally textured triangles in screen pixels (origin at the
// upper left, y down, as the drawing backends want them), background clears and text boxes. The lists are
// cleared and refilled every frame, keeping their capacity, so a warm frame allocates nothing.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/reflect/EnumNames.h"

namespace engine {

struct Sprite;

// Laid out like SDL_Vertex, so the SDL backend hands the list over as it is.
struct DrawVertex {
  float x, y;
  uint8_t r, g, b, a;
  float u, v;
};

// Where the box of a text sits its lines.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
inline constexpr EnumName<TextAnchor> kTextAnchorNames[] = {
    {"UpperLeft", TextAnchor::UpperLeft},       {"UpperCenter", TextAnchor::UpperCenter},
    {"UpperRight", TextAnchor::UpperRight},     {"MiddleLeft", TextAnchor::MiddleLeft},
    {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
    {"LowerLeft", TextAnchor::LowerLeft},       {"LowerCenter", TextAnchor::LowerCenter},
    {"LowerRight", TextAnchor::LowerRight}};
constexpr std::span<const EnumName<TextAnchor>> enumNames(TextAnchor) {
  return kTextAnchorNames;
}

// A clip rectangle in drawing coordinates (upper left origin); `on` false draws everywhere.
struct ClipRect {
  bool on = false;
  float x = 0, y = 0, w = 0, h = 0;
  bool contains(float px, float py) const {
    return !on || (px >= x && px <= x + w && py >= y && py <= y + h);
  }
  ClipRect intersect(const ClipRect& o) const;
  bool operator==(const ClipRect&) const = default;
};

struct TextDraw {
  const std::string* text =
      nullptr;            // owned by the text component (or the label list) until the frame is painted
  std::string_view font;  // family name, found through fontconfig
  float x = 0, y = 0, w = 0, h = 0;  // the box, in drawing coordinates
  float pixelSize = 14;              // the font size on screen
  float scale = 1;                   // screen pixels per interface unit, for <size=n> tags
  Color color;                       // the text's own colour; <color> tags replace it
  float alpha = 1;                   // canvas-group alpha, applied to every colour of the text
  bool bold = false;
  bool richText = true;
  bool wrap = true;
  TextAnchor alignment = TextAnchor::UpperLeft;
};

enum class DrawOp : uint8_t { Clear, Triangles, Text };

struct DrawCommand {
  DrawOp op = DrawOp::Triangles;
  const Sprite* sprite = nullptr;  // null: untextured
  uint32_t firstIndex = 0, indexCount = 0;
  uint32_t text = 0;  // index into texts
  Color clear;
  ClipRect clip;
};

class DrawList {
 public:
  void clear() {
    vertices.clear();
    indices.clear();
    commands.clear();
    texts.clear();
  }
  void clearScreen(Color c);
  // Appends a vertex and returns its index.
  int vertex(float x, float y, Color c, float u, float v);
  // Adds the triangles of the indices just appended since `firstIndex`; merges with the last command when the
  // sprite and the clip are the same.
  void triangles(const Sprite* sprite, uint32_t firstIndex, const ClipRect& clip);
  // A quad from four corners (drawing coordinates) in the order lower-left, lower-right, upper-right,
  // upper-left of the picture, with their texture coordinates.
  void quad(const Sprite* sprite, const Vec2 p[4], const Vec2 uv[4], Color c, const ClipRect& clip);
  void text(const TextDraw& t, const ClipRect& clip);

  std::vector<DrawVertex> vertices;
  std::vector<int> indices;
  std::vector<DrawCommand> commands;
  std::vector<TextDraw> texts;
};

}  // namespace engine
