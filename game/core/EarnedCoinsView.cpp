/*
 * Keeps one view beside a handle to its owner, and hands the view out only while that handle is
 * still live.
 */
#include "game/core/EarnedCoinsView.h"

namespace Kaveli::Quarn {

namespace {
engine::Handle<engine::Component> g_owner;
EarnedCoinsView* g_view = nullptr;
}  // namespace

void EarnedCoinsView::Register(engine::Component* owner, EarnedCoinsView* view) {
  g_owner = engine::Handle<engine::Component>(owner);
  g_view = owner ? view : nullptr;
}

// A view registered since by another owner stays in place.
void EarnedCoinsView::Unregister(const engine::Component* owner) {
  if (g_owner.sameTarget(owner)) Register(nullptr, nullptr);
}

EarnedCoinsView* EarnedCoinsView::Current() {
  return g_owner ? g_view : nullptr;
}

}  // namespace Kaveli::Quarn
