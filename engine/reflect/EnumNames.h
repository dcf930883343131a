#pragma once
// Names of an enumeration's values, so that content can say "alignment": "MiddleCenter" as well as 4. The
// names sit next to the enumeration, in a function that argument-dependent lookup finds:
//
//   enum class ImageType { Simple = 0, Filled = 1, Sliced = 2 };
//   inline constexpr engine::EnumName<ImageType> kImageTypeNames[] = {
//       {"Simple", ImageType::Simple}, {"Filled", ImageType::Filled}, {"Sliced", ImageType::Sliced}};
//   constexpr std::span<const engine::EnumName<ImageType>> enumNames(ImageType) { return kImageTypeNames; }
//
// Fields and operation arguments of a named enumeration then take either form; saved records keep writing
// the integer. An enumeration without names takes integers only.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

template <class E>
struct EnumName {
  std::string_view name;
  E value;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
  { enumNames(e) } -> std::convertible_to<std::span<const EnumName<E>>>;
};

// An enumeration's names with their values as integers, for code that does not know the type.
using EnumTable = std::vector<std::pair<std::string_view, int64_t>>;

template <NamedEnum E>
const EnumTable& enumTableOf() {
  static const EnumTable table = [] {
    EnumTable t;
    for (const EnumName<E>& n : std::span<const EnumName<E>>(enumNames(E{})))
      t.emplace_back(n.name, static_cast<int64_t>(n.value));
    return t;
  }();
  return table;
}

// The value of a name (exact spelling), or nothing.
inline std::optional<int64_t> enumValueOf(const EnumTable& table, std::string_view name) {
  for (const auto& [n, v] : table)
    if (n == name) return v;
  return std::nullopt;
}

// "Simple, Filled, Sliced", for error lines.
inline std::string enumNameList(const EnumTable& table) {
  std::string out;
  for (const auto& [n, v] : table) {
    if (!out.empty()) out += ", ";
    out += n;
  }
  return out;
}

}  // namespace engine
