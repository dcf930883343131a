#pragma once
// A component that writes every lifecycle hook it receives into a shared journal ("tag:hook"), and can run a
// test-supplied action from any hook. Shared by the core tests.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Core.h"

namespace quarn_test {

using Journal = std::vector<std::string>;

class Recorder : public engine::Component {
  QUARN_COMPONENT(Recorder)
 public:
  std::string tag;
  Journal* journal = nullptr;
  std::function<void(Recorder&)> onCreateDo, onStartDo, onStepDo, onDestroyDo;
  int steps = 0;

  static void describe(engine::TypeBuilder<Recorder>& t) {
    t.field("tag", &Recorder::tag);
    t.op("Ping", &Recorder::Ping);
    t.op("Pong", &Recorder::Pong);
  }
  void onCreate() override { hook("create", onCreateDo); }
  void onEnable() override { note("enable"); }
  void onStart() override { hook("start", onStartDo); }
  void onStep() override {
    ++steps;
    hook("step", onStepDo);
  }
  void onDisable() override { note("disable"); }
  void onDestroy() override { hook("destroy", onDestroyDo); }
  void Ping() { note("ping@" + std::to_string(engine().clock().frameCount())); }
  void Pong() { note("pong@" + std::to_string(engine().clock().frameCount())); }

  void note(const std::string& what) {
    if (journal) journal->push_back(tag + ":" + what);
  }

 private:
  void hook(const char* name, const std::function<void(Recorder&)>& action) {
    note(name);
    if (action) action(*this);
  }
};

// An object named `name` with one Recorder tagged `tag` writing into `journal`.
inline std::unique_ptr<engine::Object> recorded(const std::string& name, const std::string& tag,
                                                Journal& journal) {
  auto o = std::make_unique<engine::Object>(name);
  auto* r = o->addComponent<Recorder>();
  r->tag = tag;
  r->journal = &journal;
  return o;
}

inline Recorder* recorderOf(engine::Object* o) {
  return o ? o->getComponent<Recorder>() : nullptr;
}

// Entries of `journal` that end with `suffix` (e.g. ":step"), in order.
inline Journal only(const Journal& journal, const std::string& suffix) {
  Journal out;
  for (auto& e : journal)
    if (e.size() >= suffix.size() && e.compare(e.size() - suffix.size(), suffix.size(), suffix) == 0)
      out.push_back(e);
  return out;
}

}  // namespace quarn_test
