#include "engine/reflect/JsonWriter.h"

#include <cmath>

namespace engine {

namespace {
template <class F>
void appendFloat(std::string& out, F v) {
  if (!std::isfinite(v)) {  // JSON has no infinities; a saved record never holds one on purpose
    out += "0";
    return;
  }
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  std::string_view text(buf, r.ptr - buf);
  out += text;
  // Keep whole floats recognisable as floats ("30.0" rather than "30") only where it costs nothing to
  // readers: the readers accept both, so the shortest form is written as is.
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

void JsonWriter::string(std::string_view s) {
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
