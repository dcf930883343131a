#pragma once
// Compact JSON writing for saved records: no white space between tokens, members in field order, floats as
// the shortest decimal text that reads back to the same single-precision float.

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class JsonWriter {
 public:
  std::string& out() { return out_; }
  std::string take() { return std::move(out_); }

  void beginObject() { separate(), out_ += '{', first_ = true; }
  void endObject() { out_ += '}', first_ = false; }
  void beginArray() { separate(), out_ += '[', first_ = true; }
  void endArray() { out_ += ']', first_ = false; }
  void key(std::string_view k) {
    separate();
    string(k);
    out_ += ':';
    first_ = true;  // the value follows without a comma
  }
  void value(int64_t v) {
    separate();
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out_.append(buf, r.ptr);
  }
  void value(int v) { value(static_cast<int64_t>(v)); }
  void value(float v);
  void value(double v);
  void value(bool v) { separate(), out_ += v ? "true" : "false"; }
  void value(std::string_view s) { separate(), string(s); }
  void value(const char* s) { value(std::string_view(s)); }  // not the bool overload
  void value(const std::string& s) { value(std::string_view(s)); }
  void null() { separate(), out_ += "null"; }
  // Appends already-encoded JSON.
  void raw(std::string_view json) { separate(), out_ += json; }

 private:
  void separate() {
    if (!first_) out_ += ',';
    first_ = false;
  }
  void string(std::string_view s);
  std::string out_;
  bool first_ = true;
};

}  // namespace engine
