/*
 * Gets a reliability run ready and sorts what it leaves behind. parseOptions must come first,
 * since prepareWork reads its paths and then points options.quarn at the copied program;
 * sortErrorLines and printTail serve the report afterwards.
 */
#include "tests/reliability/Harness.h"

namespace fs = std::filesystem;

namespace quarn_reliability {

bool parseOptions(int argc, char** argv, HarnessOptions& options,
                  const std::function<bool(const std::string& name, const std::string& value)>& more) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string a = argv[i], v = argv[i + 1];
    if (a == "--quarn")
      options.quarn = v;
    else if (a == "--content")
      options.content = v;
    else if (a == "--work")
      options.work = v;
    else if (a == "--seed")
      options.seed = std::stoull(v);
    else if (!more(a, v))
      return false;
  }
  // Pairs plus the program name make argc odd; a last name without a value makes it even and is
  // refused here, as the loop skips it.
  return argc % 2 == 1 && !options.quarn.empty() && !options.content.empty() && !options.work.empty();
}

bool prepareWork(HarnessOptions& options, CoinRules& rules, fs::path& data, std::string& error) {
  // Read before anything is deleted, so unreadable rules leave the old work folder as it was.
  if (!CoinRules::fromContent(options.content, rules, error)) return false;
  const fs::path work = options.work;
  data = work / "data";
  fs::remove_all(work);
  fs::create_directories(data);
  const fs::path program = work / "quarn";
  fs::copy_file(options.quarn, program);
  options.quarn = program.string();
  return true;
}

void sortErrorLines(const std::vector<std::string>& errorLines, std::vector<std::string>& faults,
                    std::map<std::string, int>& notes) {
  for (const auto& l : errorLines) {
    if (l.rfind("ERROR", 0) == 0)
      faults.push_back("the game logged: " + l);
    else
      ++notes[l];
  }
}

void printTail(std::ostream& out, const std::vector<std::string>& lines, size_t count) {
  // 30 lines with a count of 25 start at index 5; the size test keeps the unsigned subtraction
  // from wrapping.
  for (size_t i = lines.size() > count ? lines.size() - count : 0; i < lines.size(); ++i)
    out << "    | " << lines[i] << "\n";
}

}  // namespace quarn_reliability
