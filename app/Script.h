#pragma once
// Automation scripts: one command a line, words separated by blanks, "double quotes" around words with blanks
// (\" and \\ inside), '#' starts a comment outside quotes, blank lines are ignored.

#include <string>
#include <vector>

namespace quarn_app {

struct Word {
  std::string text;
  bool quoted = false;
};

struct Command {
  int line = 0;
  std::vector<Word> words;  // words[0] is the command's name
  const std::string& name() const { return words[0].text; }
};

struct Script {
  std::string file;  // as named on the command line, for failure lines
  std::vector<Command> commands;
};

// Splits one line into words; false with `error` set for an unterminated quote.
bool splitLine(const std::string& line, std::vector<Word>& words, std::string& error);

// Parses script text; on a malformed line returns false and sets `error` to "FILE:LINE: expected …, got …".
bool parseScript(const std::string& file, const std::string& text, Script& out, std::string& error);
bool loadScript(const std::string& file, Script& out, std::string& error);

// Quotes a word for writing into a script when it needs it: one that holds a blank (a carriage return too,
// which splitLine takes for one), a quote, a "#" or a backslash.
std::string quoteWord(const std::string& text);

}  // namespace quarn_app
