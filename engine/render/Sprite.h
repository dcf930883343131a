#pragma once
// Sprites: a picture with its size in pixels, how many pixels make one world unit, and the pivot it is placed
// by. Pixels are decoded on first use, so a headless run that never draws knows every sprite's size without
// paying for its rasterisation.

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Engine;

// Memory for pixels that comes zeroed from the system (calloc, which for a large picture maps fresh pages
// that are zero already) instead of being cleared again by hand: cairo draws a picture over cleared pixels,
// and a full-screen background has millions of them. Growing a buffer by resize() leaves the new elements
// as the memory has them, so a buffer to draw into is made at its size, never grown back after shrinking.
template <class T>
struct ZeroedAllocator {
  using value_type = T;
  ZeroedAllocator() = default;
  template <class U>
  ZeroedAllocator(const ZeroedAllocator<U>&) {}
  T* allocate(size_t n) {
    if (void* p = std::calloc(n, sizeof(T))) return static_cast<T*>(p);
    throw std::bad_alloc();
  }
  void deallocate(T* p, size_t) { std::free(p); }
  template <class U>
  void construct(U*) {}  // value-initialised: already zero
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
  template <class U>
  bool operator==(const ZeroedAllocator<U>&) const {
    return true;
  }
};
using PixelBuffer = std::vector<uint8_t, ZeroedAllocator<uint8_t>>;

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
  const PixelBuffer& pixels() const;

  // Decodes the pixels into `out` (width * height * 4 bytes) when first asked.
  std::function<bool(PixelBuffer& out)> decode;

  static std::shared_ptr<Sprite> fromPixels(int width, int height, std::vector<uint8_t> rgba);
  static std::shared_ptr<Sprite> solid(int width, int height, Color color);

 private:
  mutable PixelBuffer pixels_;
  mutable bool decoded_ = false;
};

// Sprite files: SVG (rasterised with librsvg at its own pixel size) or PNG. Throw std::runtime_error on
// failure.
std::shared_ptr<Sprite> loadSpriteFile(const std::string& file);
// Registers the sprite loader on the engine's assets: "Demo/Ball" is Demo/Ball.svg or Demo/Ball.png.
void installSpriteLoader(Engine& engine);

}  // namespace engine
