#include "bench/PeerOutput.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace bench {

namespace {

// A count as callgrind prints it: digits with thousands commas.
std::optional<double> countAfter(std::string_view log, std::string_view label) {
  const size_t at = log.rfind(label);
  if (at == std::string_view::npos) return std::nullopt;
  size_t i = at + label.size();
  while (i < log.size() && (log[i] == ' ' || log[i] == ':')) ++i;
  std::string digits;
  for (; i < log.size() && (std::isdigit(static_cast<unsigned char>(log[i])) || log[i] == ','); ++i)
    if (log[i] != ',') digits += log[i];
  if (digits.empty()) return std::nullopt;
  return std::strtod(digits.c_str(), nullptr);
}

}  // namespace

std::optional<double> callgrindInstructions(std::string_view log) {
  if (auto n = countAfter(log, "Collected")) return n;
  return countAfter(log, "I   refs");
}

PeerFigures peerFigures(std::string_view text) {
  PeerFigures out;
  std::istringstream lines{std::string(text)};
  std::string line;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream words(line);
    std::string tag, name, value;
    if (!(words >> tag) || tag != "QUARN_BENCH" || !(words >> name)) continue;
    words >> value;
    char* end = nullptr;
    const double v = value.empty() ? 0 : std::strtod(value.c_str(), &end);
    if (value.empty() || end != value.c_str() + value.size() || !std::isfinite(v)) {
      out.errors[name] = value.empty() ? "no value" : value;
      out.values.erase(name);
      continue;
    }
    out.values[name] = v;
    out.errors.erase(name);
  }
  return out;
}

}  // namespace bench
