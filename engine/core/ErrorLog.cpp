#include "engine/core/ErrorLog.h"

namespace engine {

ErrorLog::~ErrorLog() {
  if (file_) std::fclose(file_);
}

void ErrorLog::write(std::string_view line) {
  lines_.emplace_back(line);
  if (echo_) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  if (file_) {
    std::fprintf(file_, "%.*s\n", static_cast<int>(line.size()), line.data());
    std::fflush(file_);
  }
}

bool ErrorLog::openFile(const std::string& path) {
  if (file_) std::fclose(file_);
  file_ = std::fopen(path.c_str(), "a");
  return file_ != nullptr;
}

}  // namespace engine
