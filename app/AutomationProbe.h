#pragma once
// A small component for the automation runner's own test scene: fields of every kind a script can read,
// operations a script or a button can call, and a frame counter that shows how far time went.

#include <string>
#include <vector>

#include "engine/core/Core.h"

namespace quarn_app {

struct ProbeEntry {
  static constexpr std::string_view kTypeName = "ProbeEntry";
  std::string name;
  int count = 0;
  static void describe(engine::TypeBuilder<ProbeEntry>& t) {
    t.field("name", &ProbeEntry::name);
    t.field("count", &ProbeEntry::count);
  }
};

class AutomationProbe : public engine::Component {
  QUARN_COMPONENT(AutomationProbe)
 public:
  int counter = 0;
  float speed = 1.5f;
  bool flag = false;
  std::string label;
  std::vector<int> values;
  ProbeEntry entry;
  std::vector<ProbeEntry> entries;
  engine::Handle<engine::Object> target;
  engine::Handle<AutomationProbe> partner;
  std::string saveKey = "ProbeCounter";
  float timeScale = 1;  // the game clock's scale from the probe's start on (0: a paused screen)
  int steps = 0;        // frames stepped since start

  static void describe(engine::TypeBuilder<AutomationProbe>& t);

  void onStart() override;
  void onStep() override { ++steps; }

  void Add(int amount);
  void SetLabel(std::string text);
  void SetSpeed(float value);
  void SetFlag(bool value);
  void ToggleTarget();
  void Save();
  void LogError();
  void Throw();
};

void registerAutomationProbe(engine::Registry& registry);

}  // namespace quarn_app
