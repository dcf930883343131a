/*
 * Turns script text into commands, and single words back into script form. loadScript reads the
 * whole file and hands the text to parseScript, which splits it line by line with splitLine and
 * keeps the lines that yield words. The first malformed line ends the parse, and its number goes
 * into the error.
 */
#include "app/Script.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace quarn_app {

bool splitLine(const std::string& line, std::vector<Word>& words, std::string& error) {
  words.clear();
  size_t i = 0;
  const size_t n = line.size();
  while (i < n) {
    const char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    if (c == '#') break;
    Word w;
    // A quote opens a quoted word only where a word starts, and the closing quote ends that word
    // at once: `"a"b` gives the two words a and b, while `a"b` stays one word with the quote in
    // it.
    if (c == '"') {
      w.quoted = true;
      ++i;
      bool closed = false;
      while (i < n) {
        const char d = line[i++];
        // A backslash before any other character is kept as it is, so "C:\dir" needs no doubling.
        if (d == '\\' && i < n && (line[i] == '"' || line[i] == '\\')) {
          w.text += line[i++];
        } else if (d == '"') {
          closed = true;
          break;
        } else {
          w.text += d;
        }
      }
      if (!closed) {
        error = "a closing double quote";
        return false;
      }
    } else {
      while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') w.text += line[i++];
    }
    words.push_back(std::move(w));
  }
  return true;
}

bool parseScript(const std::string& file, const std::string& text, Script& out, std::string& error) {
  out.file = file;
  out.commands.clear();
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    Command c;
    c.line = number;
    std::string why;
    if (!splitLine(line, c.words, why)) {
      error = file + ":" + std::to_string(number) + ": expected " + why + ", got the end of the line";
      return false;
    }
    // Dropping lines without words here is what lets Command::name() read words[0] unchecked.
    if (c.words.empty()) continue;
    out.commands.push_back(std::move(c));
  }
  return true;
}

bool loadScript(const std::string& file, Script& out, std::string& error) {
  std::error_code ec;
  if (std::filesystem::is_directory(file, ec)) {
    // A folder opens like a file and reads as nothing: it would run as an empty script that passes.
    error = file + ":0: expected a readable script, got a folder";
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = file + ":0: expected a readable script, got no such file";
    return false;
  }
  std::ostringstream s;
  s << in.rdbuf();
  if (in.bad()) {
    error = file + ":0: expected a readable script, got a read error";
    return false;
  }
  return parseScript(file, s.str(), out, error);
}

std::string quoteWord(const std::string& text) {
  // An empty text has to be quoted, since splitLine would otherwise see no word at all.
  bool plain = !text.empty();
  for (char c : text)
    if (c == ' ' || c == '\t' || c == '\r' || c == '"' || c == '#' || c == '\\') plain = false;
  if (plain) return text;
  std::string q = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') q += '\\';
    q += c;
  }
  return q + "\"";
}

}  // namespace quarn_app
