#include "engine/store/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

std::unique_ptr<FolderLock> FolderLock::take(const std::filesystem::path& dir, std::string& error) {
  const std::filesystem::path file = dir / kFileName;
  // The lock file is emptied and written: a link put in its place (to some other file of the player's) is
  // not followed, and nothing but a plain file is taken for it.
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  if (fd < 0) {
    error = "cannot make the lock file " + file.string() + ": " +
            (errno == ELOOP ? std::string("it is a link") : std::strerror(errno));
    return nullptr;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    error = "cannot use the lock file " + file.string() + ": it is not a plain file";
    return nullptr;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int why = errno;
    char pid[32] = {};
    const ssize_t n = ::pread(fd, pid, sizeof pid - 1, 0);
    ::close(fd);
    if (why != EWOULDBLOCK) {
      error = "cannot lock the data folder " + dir.string() + ": " + std::strerror(why);
      return nullptr;
    }
    // Only the digits of the holder's process id: the file is anyone's to write.
    std::string holder;
    for (ssize_t i = 0; i < n && pid[i] >= '0' && pid[i] <= '9'; ++i) holder += pid[i];
    error = "the data folder " + dir.string() + " is in use by another quarn" +
            (holder.empty() ? std::string() : " (process " + holder + ")");
    return nullptr;
  }
  const std::string self = std::to_string(::getpid()) + "\n";
  if (::ftruncate(fd, 0) == 0 && ::pwrite(fd, self.data(), self.size(), 0) < 0) {
    // The process id is only for the message of the next one; the lock holds without it.
  }
  return std::unique_ptr<FolderLock>(new FolderLock(fd));
}

FolderLock::~FolderLock() {
  ::close(fd_);  // closing lets go of the lock
}

}  // namespace engine
