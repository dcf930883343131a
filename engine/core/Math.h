/*
 * Plain aggregates passed by value, with arithmetic done component by component and exact float
 * comparison, plus two scalar helpers for blending and limiting.
 */
#pragma once
// Small value types shared by the whole engine: vectors, colours, rectangles.

#include <cmath>

namespace engine {

struct Vec2 {
  float x = 0, y = 0;
  Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  Vec2 operator*(float s) const { return {x * s, y * s}; }
  bool operator==(const Vec2&) const = default;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  Vec3& operator+=(Vec3 o) {
    x += o.x, y += o.y, z += o.z;
    return *this;
  }
  bool operator==(const Vec3&) const = default;
  float length() const { return std::sqrt(x * x + y * y + z * z); }
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
};

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;  // x, y: the lower left corner
  // All four edges count as inside, so a point on the border of two touching rectangles is in
  // both. A negative w or h contains nothing.
  bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  bool operator==(const Rect&) const = default;
};

// t is not limited: lerp(2, 6, 1.5f) gives 8. Pass it through clamp01 first to stay between a and
// b.
inline float lerp(float a, float b, float t) {
  return a + (b - a) * t;
}
inline float clamp01(float t) {
  return t < 0 ? 0 : (t > 1 ? 1 : t);
}

}  // namespace engine
