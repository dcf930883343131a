#pragma once
// Where benchmarks put their scratch files: $QUARN_BENCH_DIR, else the system's temporary directory.

#include <cstdlib>
#include <filesystem>
#include <string>

namespace bench {

inline std::filesystem::path scratchDir() {
  std::filesystem::path dir;
  if (const char* d = std::getenv("QUARN_BENCH_DIR"); d && *d)
    dir = d;
  else
    dir = std::filesystem::temp_directory_path() / "quarn-bench";
  std::filesystem::create_directories(dir);
  return dir;
}

// A fresh database path (the file and its WAL companions removed).
inline std::string freshDatabase(const std::string& name) {
  const auto base = scratchDir() / name;
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(base.string() + suffix);
  return base.string();
}

}  // namespace bench
