#pragma once
// One run of the quarn program as a child process: its standard output and error read line by line as they
// come, and killed with SIGKILL whenever the harness likes, as the phone's system kills an app.

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace quarn_reliability {

class Child {
 public:
  Child(const std::string& program, const std::vector<std::string>& args,
        const std::vector<std::string>& environment = {});
  ~Child();
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  bool started() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }
  // The next whole line within `timeout`; none when the time is up or the output has ended.
  std::optional<std::string> nextLine(std::chrono::milliseconds timeout);
  bool outputEnded() const { return ended_; }
  // SIGKILL, then waits for the process to be gone.
  void kill();
  // Waits for the process to end on its own; its exit status, or -signal when a signal ended it.
  int wait();
  // Once it has ended: the lines it printed that were not read yet (a last line without its end included).
  std::vector<std::string> rest();
  // Everything it printed so far, for a report.
  const std::string& output() const { return all_; }

 private:
  pid_t pid_ = -1;
  int fd_ = -1;
  bool ended_ = false;
  bool reaped_ = false;
  int status_ = 0;
  std::string buffer_, all_;
};

// The resident memory of a running process, in KiB (VmRSS); 0 when it cannot be read.
long residentKiB(pid_t pid);

}  // namespace quarn_reliability
