#pragma once
// JSON text in and out where the bytes come from outside: files, the store, script words. Reading refuses
// what the JSON library would let through (a NUL byte ends its input, so anything after one was ignored);
// writing never throws on a text that is not UTF-8, it writes U+FFFD for each invalid byte.

#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class JsonTextError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Arrays and objects nest at most this deep; deeper text is refused (writing or comparing it would recurse as
// deep). Content nests about 15 levels, saved records 5.
inline constexpr int kMaxJsonDepth = 256;

// The one JSON value of `text`, with `//` and `/* */` comments when `comments`. Throws JsonTextError on a
// syntax error, on anything after the value, on a NUL byte anywhere and on nesting past kMaxJsonDepth.
nlohmann::json parseJsonText(std::string_view text, bool comments = false);

// As nlohmann's dump, with invalid UTF-8 replaced instead of thrown.
std::string dumpJson(const nlohmann::json& j, int indent = -1);
std::string dumpJson(const nlohmann::ordered_json& j, int indent = -1);

bool isUtf8(std::string_view text);
// `text` with every byte that is not part of a well-formed UTF-8 sequence replaced by U+FFFD.
std::string toUtf8(std::string_view text);

}  // namespace engine
