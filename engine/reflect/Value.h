#pragma once
// A constant: an operation's argument in a callback list or an automation script, or a field's value as read
// back.

#include <cstdint>
#include <string>

namespace engine {

struct Value {
  enum class Kind { None, Int, Float, Bool, String };
  Kind kind = Kind::None;
  int64_t i = 0;
  double f = 0;
  bool b = false;
  std::string s;

  static Value ofInt(int64_t v) { return {Kind::Int, v, static_cast<double>(v), v != 0, {}}; }
  static Value ofFloat(double v) { return {Kind::Float, static_cast<int64_t>(v), v, v != 0, {}}; }
  static Value ofBool(bool v) { return {Kind::Bool, v ? 1 : 0, v ? 1.0 : 0.0, v, {}}; }
  static Value ofString(std::string v) { return {Kind::String, 0, 0, !v.empty(), std::move(v)}; }

  int asInt() const { return static_cast<int>(kind == Kind::Float ? static_cast<int64_t>(f) : i); }
  float asFloat() const {
    return static_cast<float>(kind == Kind::Int || kind == Kind::Bool ? static_cast<double>(i) : f);
  }
  bool asBool() const {
    return kind == Kind::Bool ? b : (kind == Kind::String ? s == "true" : i != 0 || f != 0);
  }
  const std::string& asString() const { return s; }
};

}  // namespace engine
