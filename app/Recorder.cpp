#include "app/Recorder.h"

#include <cmath>
#include <cstdio>
#include <fstream>

#include "app/Bridges.h"
#include "app/Ref.h"
#include "app/Script.h"
#include "app/Session.h"
#include "engine/core/Core.h"
#include "engine/render/Screen.h"

namespace quarn_app {

namespace {

std::string waitLine(long long frames) {
  if (frames < 0) frames = 0;
  char buf[64];
  std::snprintf(buf, sizeof buf, "wait %.6f", static_cast<double>(frames) / 60.0);
  return buf;
}

}  // namespace

Recorder::Recorder(Session& session, std::string file) : session_(session), file_(std::move(file)) {
  session_.platform().observeClicks([this](const ObservedClick& c) { onClick(c); });
}

void Recorder::onClick(const ObservedClick& click) {
  // Seen while the frame delivers it; it was queued at the end of the frame before.
  const engine::Clock& clock = session_.engine().clock();
  const double now = clock.realTime() - clock.unscaledDeltaTime();
  if (!click.object) {
    lines_.push_back("# a click on nothing at " + std::to_string(now) + " s");
    return;
  }
  // A click is seen when it is queued and lands in the next frame; the replay's `click` queues it after the
  // wait and then runs that frame, so the wait is the frames from the previous click's frame up to now.
  const long long gap = std::llround((now - lastTime_) * 60.0);
  if (gap > 0) lines_.push_back(waitLine(gap));
  lines_.push_back("click " + quoteWord(scriptPathOf(*click.object)));
  lastTime_ = now + engine::Clock::kFixedStep;
}

std::string Recorder::text() const {
  const Options& o = session_.options();
  // The screen the game was laid out on: in a window, its view of the window in pixels.
  const engine::Screen& screen = engine::screenOf(session_.engine());
  const std::string size = std::to_string(screen.width()) + "x" + std::to_string(screen.height());
  std::string replay = "quarn --headless --seed " + std::to_string(o.seed) + " --size " + size;
  if (!o.contentDir.empty()) replay += " --content " + quoteWord(o.contentDir);
  for (const FieldAssignment& f : o.sets)
    replay += " --set " + quoteWord(f.typeName + "." + f.fieldPath + "=" + f.value);
  if (!o.ads.empty()) replay += " --ads " + quoteWord(o.ads);
  std::string options;
  for (const std::string& g : o.given) options += (options.empty() ? "" : " ") + quoteWord(g);

  std::string out;
  out += "# Recorded quarn session: seed " + std::to_string(o.seed) + ", screen " + size +
         (session_.headless() ? ", headless" : ", window") + ".\n";
  out += "# Options: " + options + "\n";
  out += "# Replay: " + replay + " --data-dir FRESH_DIR --script THIS_FILE\n";
  for (const std::string& l : lines_) out += l + "\n";
  return out;
}

bool Recorder::finish(std::string& error) {
  if (finished_) return true;
  finished_ = true;
  const long long tail = std::llround((session_.engine().clock().realTime() - lastTime_) * 60.0);
  if (tail > 0) lines_.push_back(waitLine(tail));
  std::ofstream out(file_, std::ios::trunc);
  out << text();
  out.close();
  if (!out) {
    error = "cannot write the recording " + file_;
    return false;
  }
  return true;
}

}  // namespace quarn_app
