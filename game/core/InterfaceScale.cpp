/*
 * Pairs the registered scale with a handle on its owner, so the raw pointer is used only while
 * that owner lives.
 */
#include "game/core/InterfaceScale.h"

#include "engine/core/Handle.h"

namespace Kaveli::Quarn {

namespace {
engine::Handle<engine::Component> g_owner;
const InterfaceScale* g_scale = nullptr;
}  // namespace

void InterfaceScale::Register(engine::Component* owner, const InterfaceScale* scale) {
  g_owner = engine::Handle<engine::Component>(owner);
  g_scale = owner ? scale : nullptr;
}

float InterfaceScale::Current() {
  return g_owner && g_scale ? g_scale->ReferencePixelsPerUnit() : 100.0f;
}

}  // namespace Kaveli::Quarn
