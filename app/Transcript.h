#pragma once
// A readable account of a run, one line per thing that happened, stamped with game time:
//   [  12.35] level 3, stage 2 of 3
//   [  14.02] picked item 2 of 3 (pass)
//   [  16.50] popup WinPopup opened
//   [  17.10] coins 150 -> 200

#include <cstdio>
#include <string>

namespace quarn_app {

class Transcript {
 public:
  explicit Transcript(std::FILE* out = stdout) : out_(out) {}
  void line(double gameTime, const std::string& text);
  int lines() const { return lines_; }

 private:
  std::FILE* out_;
  int lines_ = 0;
};

}  // namespace quarn_app
