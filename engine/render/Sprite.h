#pragma once
// Sprites: a picture with its size in pixels, how many pixels make one world unit, and the pivot it is placed
// by. Pixels are decoded on first use, so a headless run that never draws knows every sprite's size without
// paying for its rasterisation.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Engine;

struct Sprite {
  Sprite();

  uint64_t id;  // unique for the run; keys the drawing backend's texture cache
  int width = 0, height = 0;
  float pixelsPerUnit = 100;
  Vec2 pivot{0.5f, 0.5f};  // 0..1 from the lower left
  std::string source;      // the file it came from, for error lines

  Vec2 sizeInUnits() const { return {width / pixelsPerUnit, height / pixelsPerUnit}; }
  // RGBA, 8 bits per channel, straight alpha, top row first; decoded on first call (empty when decoding
  // fails).
  const std::vector<uint8_t>& pixels() const;

  // Decodes the pixels into `out` (width * height * 4 bytes) when first asked.
  std::function<bool(std::vector<uint8_t>& out)> decode;

  static std::shared_ptr<Sprite> fromPixels(int width, int height, std::vector<uint8_t> rgba);
  static std::shared_ptr<Sprite> solid(int width, int height, Color color);

 private:
  mutable std::vector<uint8_t> pixels_;
  mutable bool decoded_ = false;
};

// Sprite files: SVG (rasterised with librsvg at its own pixel size) or PNG. Throw std::runtime_error on
// failure.
std::shared_ptr<Sprite> loadSpriteFile(const std::string& file);
// Registers the sprite loader on the engine's assets: "Demo/Ball" is Demo/Ball.svg or Demo/Ball.png.
void installSpriteLoader(Engine& engine);

}  // namespace engine
