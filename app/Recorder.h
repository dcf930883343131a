#pragma once
// --record FILE: writes the session as an automation script that replays it headless. Every click the input
// layer takes becomes a `wait` (the frames since the previous click) and a `click` of the object by its path;
// the seed and the options go into a comment at the top, with the command line that replays it.

#include <string>
#include <vector>

namespace quarn_app {

class Session;
struct ObservedClick;

class Recorder {
 public:
  Recorder(Session& session, std::string file);
  // Writes the script (with a last wait up to now); false with `error` when the file cannot be written.
  bool finish(std::string& error);
  // The script text so far.
  std::string text() const;

 private:
  void onClick(const ObservedClick& click);
  Session& session_;
  std::string file_;
  std::vector<std::string> lines_;
  double lastTime_ = 0;  // real seconds at the end of the last click's frame (0: the start)
  bool finished_ = false;
};

}  // namespace quarn_app
