/*
 * Runs one program through the launcher, waits for it and fills in a ChildRun. The output goes to
 * a temporary file or to /dev/null, and the memory figure comes back in a second file whose path
 * is the launcher's first argument; both are read only after the wait. If the spawn fails, the
 * result keeps its defaults.
 */
#include "bench/Child.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <signal.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

extern char** environ;

namespace bench {

ChildRun runChild(const std::vector<std::string>& program, bool capture, double timeoutSeconds) {
  ChildRun run;
  // Through the launcher, which reports the program's own peak memory (Child.h).
  static int runs = 0;
  // The process id separates benchmark programs running at once, the counter the runs within one
  // of them.
  const std::string rssFile = (std::filesystem::temp_directory_path() /
                               ("quarn-bench-rss-" + std::to_string(getpid()) + "-" + std::to_string(++runs)))
                                  .string();
  std::vector<std::string> argv = {QUARN_BENCH_LAUNCH, rssFile};
  argv.insert(argv.end(), program.begin(), program.end());
  std::vector<char*> args;
  // These pointers lead into the strings of `argv`, which must therefore stay unchanged until the
  // spawn. The list ends with a null pointer, as exec expects.
  for (auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  // Captured output goes through an unlinked temporary file: no pipe to drain while waiting.
  FILE* out = capture ? std::tmpfile() : nullptr;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (out) {
    // Both descriptors share one file offset, so output and errors follow each other instead of
    // overwriting.
    posix_spawn_file_actions_adddup2(&actions, fileno(out), 1);
    posix_spawn_file_actions_adddup2(&actions, fileno(out), 2);
  } else {
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  }
  // A group of its own, so that a run that overstays is killed with the program it launched.
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  // Group 0 means a new group numbered like the child's own pid, which is what makes kill(-pid)
  // below reach the launcher and its program.
  posix_spawnattr_setpgroup(&attr, 0);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, args[0], &actions, &attr, args.data(), environ);
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&actions);
  if (rc == 0) {
    run.started = true;
    int status = 0;
    rusage usage{};
    pid_t done = 0;
    if (timeoutSeconds > 0) {
      const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
      // With WNOHANG, 0 means still running, so the child is polled about every 2 ms until it ends
      // or time is up.
      while ((done = wait4(pid, &status, WNOHANG, &usage)) == 0 && std::chrono::steady_clock::now() < end)
        usleep(2000);
      if (done == 0) {
        kill(-pid, SIGKILL);
        // Reaps the killed child so that no zombie stays behind; `done` = -1 then keeps the exit
        // code at -1.
        wait4(pid, &status, 0, &usage);
        run.timedOut = true;
        status = -1;
        done = -1;
      }
    } else {
      done = wait4(pid, &status, 0, &usage);
    }
    if (done == pid && WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    if (FILE* f = std::fopen(rssFile.c_str(), "r")) {
      if (std::fscanf(f, "%ld", &run.maxRssKb) != 1) run.maxRssKb = 0;
      std::fclose(f);
    }
    std::remove(rssFile.c_str());
  }
  if (out) {
    // The child's writes moved the shared offset to the end, so reading has to go back to the
    // start first.
    std::rewind(out);
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, out)) > 0;) run.output.append(buf, n);
    std::fclose(out);
  }
  return run;
}

}  // namespace bench
