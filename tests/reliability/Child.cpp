/*
 * Starts a program with its output and errors on one pipe and cuts what arrives there into lines.
 * nextLine moves bytes from the pipe into buffer_, which holds what is not handed out yet, and
 * all_, which keeps everything; rest drains both pipe and buffer. wait reaps the process once and
 * keeps its status for later calls, and kill goes through it too.
 */
#include "tests/reliability/Child.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <utility>

namespace quarn_reliability {

Child::Child(const std::string& program, const std::vector<std::string>& args,
             const std::vector<std::string>& environment) {
  int pipeFds[2];
  // Close-on-exec drops the pipe's own descriptors in the new program; the dup2 copies lack the
  // flag and stay open. If the pipe fails, pid_ stays -1 and started() is false.
  if (pipe2(pipeFds, O_CLOEXEC) != 0) return;
  std::vector<std::string> argvText{program};
  argvText.insert(argvText.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : argvText) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> envText = environment;
  pid_ = fork();
  if (pid_ == 0) {
    dup2(pipeFds[1], STDOUT_FILENO);
    dup2(pipeFds[1], STDERR_FILENO);
    // putenv keeps the pointer it is given, so envText must live until execv.
    for (auto& e : envText) putenv(e.data());
    execv(program.c_str(), argv.data());
    // _exit skips the parent's exit handlers and buffered output, which fork copied. A failed exec
    // thus shows only as status 127, with started() still true.
    _exit(127);
  }
  // While the parent held this end open, read would never report the end of the output.
  close(pipeFds[1]);
  fd_ = pipeFds[0];
  if (pid_ < 0) {
    close(fd_);
    fd_ = -1;
  }
}

Child::~Child() {
  if (pid_ > 0 && !reaped_) kill();
  if (fd_ >= 0) close(fd_);
}

std::optional<std::string> Child::nextLine(std::chrono::milliseconds timeout) {
  const auto until = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    const size_t end = buffer_.find('\n');
    if (end != std::string::npos) {
      std::string line = buffer_.substr(0, end);
      buffer_.erase(0, end + 1);
      return line;
    }
    // Checked after the buffer, so whole lines already read still come out once the output has
    // ended.
    if (ended_ || fd_ < 0) return std::nullopt;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    if (left.count() <= 0) return std::nullopt;
    pollfd p{fd_, POLLIN, 0};
    const int ready = poll(&p, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return std::nullopt;
    char chunk[4096];
    const ssize_t n = read(fd_, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ended_ = true;
      continue;
    }
    buffer_.append(chunk, static_cast<size_t>(n));
    all_.append(chunk, static_cast<size_t>(n));
  }
}

void Child::kill() {
  // A reaped pid may belong to another process by now, so it must not be signalled.
  if (pid_ <= 0 || reaped_) return;
  ::kill(pid_, SIGKILL);
  wait();
}

int Child::wait() {
  if (pid_ <= 0) return -1;
  if (!reaped_) {
    int raw = 0;
    while (waitpid(pid_, &raw, 0) < 0 && errno == EINTR) {
    }
    reaped_ = true;
    // An exit with 3 gives 3, a SIGKILL gives -9.
    status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : WIFSIGNALED(raw) ? -WTERMSIG(raw) : -1;
  }
  return status_;
}

std::vector<std::string> Child::rest() {
  std::vector<std::string> lines;
  while (auto line = nextLine(std::chrono::milliseconds(2000))) lines.push_back(*line);
  if (!buffer_.empty()) lines.push_back(std::exchange(buffer_, {}));
  return lines;
}

long residentKiB(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return 0;
}

}  // namespace quarn_reliability
