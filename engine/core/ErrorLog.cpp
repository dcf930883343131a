#include "engine/core/ErrorLog.h"

#include <fcntl.h>
#include <unistd.h>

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
  file_ = nullptr;
  // A link put in place of the log is not followed: the lines would be appended to whatever it leads to.
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) return false;
  file_ = ::fdopen(fd, "a");
  if (!file_) ::close(fd);
  return file_ != nullptr;
}

}  // namespace engine
