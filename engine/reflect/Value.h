#pragma once
// A constant: an operation's argument in a callback list or an automation script, or a field's value as read
// back.

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>

namespace engine {

// The conversions below never leave the range of their result: a number too big for it becomes the nearest
// value it can hold (NaN becomes 0). Where an argument must arrive unchanged, OpInfo::argumentInRange refuses
// the ones that would not.
struct Value {
  enum class Kind { None, Int, Float, Bool, String };
  Kind kind = Kind::None;
  int64_t i = 0;
  double f = 0;
  bool b = false;
  std::string s;

  static Value ofInt(int64_t v) { return {Kind::Int, v, static_cast<double>(v), v != 0, {}}; }
  static Value ofFloat(double v) { return {Kind::Float, saturate<int64_t>(v), v, v != 0, {}}; }
  static Value ofBool(bool v) { return {Kind::Bool, v ? 1 : 0, v ? 1.0 : 0.0, v, {}}; }
  static Value ofString(std::string v) { return {Kind::String, 0, 0, !v.empty(), std::move(v)}; }

  int asInt() const { return kind == Kind::Float ? saturate<int>(f) : saturate<int>(i); }
  float asFloat() const {
    return saturate<float>(kind == Kind::Int || kind == Kind::Bool ? static_cast<double>(i) : f);
  }
  bool asBool() const {
    return kind == Kind::Bool ? b : (kind == Kind::String ? s == "true" : i != 0 || f != 0);
  }
  const std::string& asString() const { return s; }

  // `v` as a T, held to T's range.
  template <class T, class From>
  static T saturate(From v) {
    using L = std::numeric_limits<T>;
    if constexpr (std::is_floating_point_v<From>) {
      if (!(v == v)) return T(0);
      if constexpr (std::is_floating_point_v<T>) {
        if (v > static_cast<From>(L::max())) return L::max();
        if (v < static_cast<From>(L::lowest())) return L::lowest();
      } else {
        // 2^digits is the first whole number past T's largest, and exact as a double.
        if (v >= std::ldexp(From(1), L::digits)) return L::max();
        if (v < static_cast<From>(L::min())) return L::min();
      }
      return static_cast<T>(v);
    } else {
      if (std::cmp_greater(v, L::max())) return L::max();
      if (std::cmp_less(v, L::min())) return L::min();
      return static_cast<T>(v);
    }
  }
};

}  // namespace engine
