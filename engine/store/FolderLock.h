#pragma once
// One program at a time on a data folder: two games on one save would each write their own records over the
// other's. The lock is the file "quarn.lock" in the folder, held with flock while the program runs; the
// system lets go of it when the process ends in any way, kill -9 included, so a crash never leaves the folder
// locked. The holder writes its process id into the file, for the line the next one prints.

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class FolderLock {
 public:
  static constexpr const char* kFileName = "quarn.lock";

  // Takes the folder's lock. Null, with `error` set, when another program holds it ("... in use by another
  // quarn (process 1234)") or the lock file cannot be made.
  static std::unique_ptr<FolderLock> take(const std::filesystem::path& dir, std::string& error);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  explicit FolderLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace engine
