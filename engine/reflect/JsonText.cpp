/*
 * Parses JSON text under tighter limits than the library's own, and writes it with malformed UTF-8
 * replaced. One byte-level check, sequenceAt, serves both the UTF-8 test and the repair, so toUtf8
 * returns a text unchanged exactly when isUtf8 accepts it. Library parse errors and the extra
 * refusals both leave as JsonTextError.
 */
#include "engine/reflect/JsonText.h"

namespace engine {

namespace {
// The length of the well-formed UTF-8 sequence at `s[i]`, or 0 when the byte there does not start one
// (overlong forms, surrogates and code points past U+10FFFF are not well-formed).
size_t sequenceAt(std::string_view s, size_t i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char b = byte(i);
  if (b < 0x80) return 1;
  size_t n = 0;
  unsigned char lo = 0x80, hi = 0xBF;  // the allowed range of the second byte
  if (b >= 0xC2 && b <= 0xDF) {
    n = 2;
  } else if (b >= 0xE0 && b <= 0xEF) {
    n = 3;
    // E0 80 80 would be an overlong U+0000, and ED A0 80 would be U+D800, the first surrogate.
    if (b == 0xE0) lo = 0xA0;
    if (b == 0xED) hi = 0x9F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    n = 4;
    // F4 90 80 80 would be U+110000, just past the last code point.
    if (b == 0xF0) lo = 0x90;
    if (b == 0xF4) hi = 0x8F;
  } else {
    return 0;
  }
  // Must come before the reads below: a sequence cut off by the end of the text is malformed.
  if (i + n > s.size()) return 0;
  if (byte(i + 1) < lo || byte(i + 1) > hi) return 0;
  for (size_t k = 2; k < n; ++k)
    if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
  return n;
}

template <class Json>
std::string dumpAny(const Json& j, int indent) {
  return j.dump(indent, ' ', false, Json::error_handler_t::replace);
}
}  // namespace

nlohmann::json parseJsonText(std::string_view text, bool comments) {
  if (const size_t nul = text.find('\0'); nul != std::string_view::npos)
    throw JsonTextError("a NUL byte at offset " + std::to_string(nul) + "; a JSON text holds none");
  const auto depthLimit = [](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
    // The outermost container starts at depth 0, so 256 levels pass and the 257th start throws.
    if (depth >= kMaxJsonDepth && (event == nlohmann::json::parse_event_t::object_start ||
                                   event == nlohmann::json::parse_event_t::array_start))
      throw JsonTextError("nested more than " + std::to_string(kMaxJsonDepth) + " levels deep");
    return true;
  };
  try {
    return nlohmann::json::parse(text, depthLimit, true, comments);
  } catch (const nlohmann::json::exception& e) {
    throw JsonTextError(e.what());
  }
}

std::string dumpJson(const nlohmann::json& j, int indent) {
  return dumpAny(j, indent);
}
std::string dumpJson(const nlohmann::ordered_json& j, int indent) {
  return dumpAny(j, indent);
}

bool isUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const size_t n = sequenceAt(text, i);
    if (!n) return false;
    i += n;
  }
  return true;
}

std::string toUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    if (const size_t n = sequenceAt(text, i)) {
      out.append(text.substr(i, n));
      i += n;
    } else {
      // Only one byte is skipped, so what follows a broken lead byte survives: C3 41 becomes
      // U+FFFD and "A".
      out += "\xEF\xBF\xBD";
      ++i;
    }
  }
  return out;
}

}  // namespace engine
