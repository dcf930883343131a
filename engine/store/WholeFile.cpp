/*
 * Writes a part file, syncs it and renames it over the target; a failed step ends in false with a
 * message. The folder is not synced here, so a caller who needs the rename itself on disk syncs it
 * afterwards, as recoverDamagedStore() does.
 */
#include "engine/store/WholeFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace engine {

bool writeFileWhole(const std::string& file, std::string_view text, std::string& error) {
  const std::string part = file + ".part";
  auto fail = [&](const std::string& why) {
    std::error_code ec;
    std::filesystem::remove(part, ec);
    error = "cannot write '" + file + "': " + why;
    return false;
  };
  const int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "cannot write '" + file + "': " + std::strerror(errno);
    return false;  // the part, if there is one, is not ours to remove (a link, say)
  }
  size_t done = 0;
  // write() may take only some of the bytes, so each turn goes on from `done`; an empty text skips
  // the loop and leaves an empty file.
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const std::string why = n < 0 ? std::strerror(errno) : "nothing written";
      ::close(fd);
      return fail(why);
    }
    done += static_cast<size_t>(n);
  }
  const bool synced = ::fsync(fd) == 0;
  // Read before close(), which may change errno.
  const std::string why = synced ? "" : std::strerror(errno);
  ::close(fd);
  if (!synced) return fail(why);
  std::error_code ec;
  std::filesystem::rename(part, file, ec);
  if (ec) return fail(ec.message());
  return true;
}

}  // namespace engine
