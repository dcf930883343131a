#include "engine/reflect/JsonWriter.h"

#include <cmath>

#include "engine/reflect/JsonText.h"

namespace engine {

namespace {
template <class F>
void appendFloat(std::string& out, F v) {
  if (!std::isfinite(v)) {  // JSON has no infinities; a saved record never holds one on purpose
    out += "0";
    return;
  }
  // A JSON reader takes "-0" for the integer 0; "-0.0" keeps the sign.
  if (v == 0 && std::signbit(v)) {
    out += "-0.0";
    return;
  }
  // The shortest text that reads back to the same value; whole numbers without a fraction ("30").
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, r.ptr);
}
}  // namespace

void JsonWriter::value(float v) {
  separate();
  appendFloat(out_, v);
}

void JsonWriter::value(double v) {
  separate();
  appendFloat(out_, v);
}

void JsonWriter::string(std::string_view text) {
  // A text that is not UTF-8 would make the whole record unreadable; its invalid bytes become U+FFFD.
  std::string repaired;
  std::string_view s = text;
  if (!isUtf8(text)) s = repaired = toUtf8(text);
  out_ += '"';
  for (unsigned char c : s) {
    switch (c) {
      case '"':
        out_ += "\\\"";
        break;
      case '\\':
        out_ += "\\\\";
        break;
      case '\n':
        out_ += "\\n";
        break;
      case '\r':
        out_ += "\\r";
        break;
      case '\t':
        out_ += "\\t";
        break;
      case '\b':
        out_ += "\\b";
        break;
      case '\f':
        out_ += "\\f";
        break;
      default:
        if (c < 0x20) {
          static const char* hex = "0123456789abcdef";
          out_ += "\\u00";
          out_ += hex[c >> 4];
          out_ += hex[c & 15];
        } else {
          out_ += static_cast<char>(c);
        }
    }
  }
  out_ += '"';
}

}  // namespace engine
