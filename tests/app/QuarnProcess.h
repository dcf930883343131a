#pragma once
// Runs the quarn program as a test would from a shell: arguments in, exit status and everything it printed
// out.

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include "tests/support/TempDir.h"

namespace quarn_test {

struct Outcome {
  int status = -1;
  std::string output;  // standard output and standard error together
};

inline std::string shellQuote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// With `limitSeconds`, a run still going after that long is killed (status -1), so a run that never ends
// fails its test instead of hanging it.
inline Outcome quarn(const std::vector<std::string>& args, int limitSeconds = 0) {
  std::string cmd = shellQuote(QUARN_BINARY);
  if (limitSeconds > 0) cmd = "exec timeout --signal=KILL " + std::to_string(limitSeconds) + " " + cmd;
  for (const auto& a : args) cmd += " " + shellQuote(a);
  cmd += " 2>&1";
  Outcome r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, n);
  const int raw = pclose(p);
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return r;
}

inline std::string write(const std::string& file, const std::string& text) {
  std::ofstream(file, std::ios::trunc) << text;
  return file;
}

inline std::string read(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline std::string fixtureContent() {
  return std::string(QUARN_SOURCE_DIR) + "/tests/fixtures/automation";
}

}  // namespace quarn_test
