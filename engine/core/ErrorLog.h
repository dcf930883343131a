#pragma once
// The engine's error log: lines in the order they were written, echoed to standard error and, when a file is
// set, appended to it. Failures are never shown to the player; they end up here.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ErrorLog {
 public:
  ~ErrorLog();
  void write(std::string_view line);
  const std::vector<std::string>& lines() const { return lines_; }
  void setEcho(bool echo) { echo_ = echo; }
  // Appends every later line to this file too (e.g. the data folder's "error.log").
  bool openFile(const std::string& path);
  void clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
  bool echo_ = true;
  std::FILE* file_ = nullptr;
};

}  // namespace engine
