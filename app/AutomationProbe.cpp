/*
 * Registers a component's fields and operations by name, then carries out those operations on its
 * own state. The setters change plain members that Save and LogError later read, while the others
 * reach the engine's clock, log and store or the target object.
 */
#include "app/AutomationProbe.h"

#include <stdexcept>

#include "engine/store/KeyValueStore.h"

namespace quarn_app {

// A member missing from this list stays unregistered, and renaming one in C++ leaves its string
// name unchanged.
void AutomationProbe::describe(engine::TypeBuilder<AutomationProbe>& t) {
  t.field("counter", &AutomationProbe::counter);
  t.field("speed", &AutomationProbe::speed);
  t.field("flag", &AutomationProbe::flag);
  t.field("label", &AutomationProbe::label);
  t.field("values", &AutomationProbe::values);
  t.field("entry", &AutomationProbe::entry);
  t.field("entries", &AutomationProbe::entries);
  t.field("target", &AutomationProbe::target);
  t.field("partner", &AutomationProbe::partner);
  t.field("saveKey", &AutomationProbe::saveKey);
  t.field("timeScale", &AutomationProbe::timeScale);
  t.runtime("steps", &AutomationProbe::steps);
  t.op("Add", &AutomationProbe::Add);
  t.op("SetLabel", &AutomationProbe::SetLabel);
  t.op("SetSpeed", &AutomationProbe::SetSpeed);
  t.op("SetFlag", &AutomationProbe::SetFlag);
  t.op("ToggleTarget", &AutomationProbe::ToggleTarget);
  t.op("Save", &AutomationProbe::Save);
  t.op("LogError", &AutomationProbe::LogError);
  t.op("Throw", &AutomationProbe::Throw);
}

void AutomationProbe::onStart() {
  // Handed over once at start; a later change to timeScale does not reach the clock from here.
  engine().clock().setTimeScale(timeScale);
}

void AutomationProbe::Add(int amount) {
  counter += amount;
}
void AutomationProbe::SetLabel(std::string text) {
  label = std::move(text);
}
void AutomationProbe::SetSpeed(float value) {
  speed = value;
}
void AutomationProbe::SetFlag(bool value) {
  flag = value;
}

void AutomationProbe::ToggleTarget() {
  // Does nothing when the handle yields no object.
  if (auto* o = target.get()) o->setActive(!o->activeSelf());
}

void AutomationProbe::Save() {
  // Without a store service, nothing is saved and no error is raised.
  if (auto* store = engine().service<engine::KeyValueStore>()) {
    store->setInt(saveKey, counter);
    // With the default saveKey, the counter goes under "ProbeCounter" and the label under
    // "ProbeCounterLabel".
    store->setText(saveKey + "Label", label);
  }
}

void AutomationProbe::LogError() {
  engine().log().write("ERROR: probe " + label);
}

void AutomationProbe::Throw() {
  // Not caught here, so it reaches the operation's caller, whereas LogError returns normally.
  throw std::runtime_error("probe failure");
}

void registerAutomationProbe(engine::Registry& registry) {
  registry.add<AutomationProbe>();
}

}  // namespace quarn_app
