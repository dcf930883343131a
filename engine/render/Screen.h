#pragma once
// The screen the game draws to, in pixels. The platform keeps it up to date (window resizes); headless runs
// use a fixed size, 1080 x 1920 unless told otherwise. Screen coordinates have their origin at the lower
// left, y up.

namespace engine {

class Engine;

class Screen {
 public:
  Screen(int width = 1080, int height = 1920) : width_(width), height_(height) {}
  int width() const { return width_; }
  int height() const { return height_; }
  float aspect() const {
    return height_ > 0 ? static_cast<float>(width_) / static_cast<float>(height_) : 1.0f;
  }
  void setSize(int width, int height) {
    width_ = width > 0 ? width : 1;
    height_ = height > 0 ? height : 1;
  }

 private:
  int width_, height_;
};

// The engine's screen; a default 1080 x 1920 one when no platform was installed.
const Screen& screenOf(const Engine& engine);

}  // namespace engine
