/*
 * Turns what callgrind and the peer programs print into numbers, or into a readable reason why
 * there are none. Two functions pick instruction counts out of callgrind's log and its
 * per-function listing. peerFigures sorts QUARN_BENCH lines into values and errors, and
 * whyNoFigures weighs these together with how the process ended. A count that is not found comes
 * back as nullopt, not 0, so it cannot pass for a measurement.
 */
#include "bench/PeerOutput.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace bench {

namespace {

// A count as callgrind prints it: digits with thousands commas.
std::optional<double> countAfter(std::string_view log, std::string_view label) {
  // The last occurrence of the label wins. From "Collected : 17,009,593" the spaces and the colon
  // are skipped and the commas dropped, which gives 17009593.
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
  // Used when the log has no readable "Collected" count; the label must match with its three
  // spaces.
  return countAfter(log, "I   refs");
}

std::optional<double> callgrindInclusive(std::string_view listing, std::string_view function) {
  size_t at = 0;
  while (at < listing.size()) {
    size_t end = listing.find('\n', at);
    if (end == std::string_view::npos) end = listing.size();
    const std::string_view line = listing.substr(at, end - at);
    // Moved on before the checks below, so that each `continue` goes to the next line.
    at = end + 1;
    // "  17,009,593 ( 4.90%)  ???:engine::Sprite::pixels() const [/path/quarn]"
    const size_t percent = line.find("%)");
    // The search starts at the percentage, so this is the colon between source file and function;
    // the colons inside engine::Sprite come later.
    const size_t colon = line.find(':', percent == std::string_view::npos ? 0 : percent);
    if (percent == std::string_view::npos || colon == std::string_view::npos) continue;
    // Cuts off the binary's path, so a folder or program name that contains `function` does not
    // match.
    size_t close = line.rfind(" [");
    if (close == std::string_view::npos || close < colon) close = line.size();
    // A substring is enough, so a longer name containing `function` matches too, and the first
    // matching line with a count is taken.
    if (line.substr(colon + 1, close - colon - 1).find(function) == std::string_view::npos) continue;
    std::string digits;
    // Only the text before the first parenthesis is read, which keeps the digits of "( 4.90%)" out
    // of the count.
    for (char c : line.substr(0, line.find('(')))
      if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    if (!digits.empty()) return std::strtod(digits.c_str(), nullptr);
  }
  return std::nullopt;
}

PeerFigures peerFigures(std::string_view text) {
  PeerFigures out;
  std::istringstream lines{std::string(text)};
  std::string line;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream words(line);
    std::string tag, name, value;
    // "QUARN_BENCH frame_ns 125.5" sets values["frame_ns"] to 125.5; words after the third are
    // ignored, and a tag without a name is skipped.
    if (!(words >> tag) || tag != "QUARN_BENCH" || !(words >> name)) continue;
    words >> value;
    char* end = nullptr;
    const double v = value.empty() ? 0 : std::strtod(value.c_str(), &end);
    // The whole word must be a finite number: "12ms" stops at the m and "nan" is not finite, so
    // both go to the errors with their text.
    if (value.empty() || end != value.c_str() + value.size() || !std::isfinite(v)) {
      out.errors[name] = value.empty() ? "no value" : value;
      // A name is held in either values or errors, not both, and its latest line decides which.
      out.values.erase(name);
      continue;
    }
    out.values[name] = v;
    out.errors.erase(name);
  }
  return out;
}

namespace {

// The first line holding `mark`, trimmed; empty when there is none.
std::string lineWith(std::string_view text, std::string_view mark) {
  const size_t at = text.find(mark);
  if (at == std::string_view::npos) return {};
  const size_t begin = text.rfind('\n', at) == std::string_view::npos ? 0 : text.rfind('\n', at) + 1;
  size_t end = text.find('\n', at);
  if (end == std::string_view::npos) end = text.size();
  std::string line(text.substr(begin, end - begin));
  while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
  // Limits the quoted line to 200 bytes, so that one huge line cannot swamp the message.
  return line.substr(0, 200);
}

// The last line that is not blank, for a run that failed without saying why in a form we know.
std::string lastLine(std::string_view text) {
  size_t end = text.size();
  while (end > 0) {
    size_t begin = text.rfind('\n', end - 1);
    begin = begin == std::string_view::npos ? 0 : begin + 1;
    std::string line(text.substr(begin, end - begin));
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
    if (!line.empty()) return line.substr(0, 200);
    if (begin == 0) break;
    // `begin` - 1 is the newline before this line and becomes the end of the previous one. For
    // "done\n\n" `end` goes 6, 5, 4, and then "done" is found.
    end = begin - 1;
  }
  return {};
}

}  // namespace

// The first cause that applies is returned, and an empty string means that the run ended well with
// all the needed figures. Failing to start and timing out come first, because missing figures
// would merely follow from them.
std::string whyNoFigures(const PeerRun& run, const PeerFigures& figures,
                         std::initializer_list<std::string_view> needed) {
  if (!run.started) return "it could not be started";
  if (run.timedOut) return "it ran too long and was stopped";
  if (std::string line = lineWith(run.output, "SCRIPT ERROR:"); !line.empty())
    return "its script failed: " + line;
  if (auto e = figures.errors.find("error"); e != figures.errors.end())
    return "it reported an error: " + e->second;
  // An error line whose text is itself a number, such as "QUARN_BENCH error 3", was filed under
  // values and has to be caught there.
  if (figures.values.count("error")) return "it reported an error";
  if (run.exitCode != 0) {
    // A negative exit code stands for a child that did not exit normally.
    std::string why =
        run.exitCode < 0 ? "it was killed" : "it exited with status " + std::to_string(run.exitCode);
    if (std::string last = lastLine(run.output); !last.empty()) why += " (last line: " + last + ")";
    return why;
  }
  for (std::string_view name : needed) {
    if (figures.values.count(std::string(name))) continue;
    // Tells a figure that was printed but unreadable from one that was not printed at all.
    const auto e = figures.errors.find(std::string(name));
    if (e != figures.errors.end())
      return "its " + std::string(name) + " is '" + e->second + "', not a number";
    return "its output has no '" + std::string(name) + "' figure";
  }
  return {};
}

}  // namespace bench
