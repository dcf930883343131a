/*
 * Queues pointer events and, in the input phase, turns them into press, drag and click calls on
 * component handlers. The queue is handled in order against one record per pointer id: a press
 * picks its press and drag receivers by climbing from the hit object, and later moves and the
 * release go to those receivers wherever the pointer is by then. Receivers are kept as handles
 * between events, because objects may be destroyed in the meantime.
 */
#include "engine/input/Input.h"

#include <cmath>

namespace engine {

InputSystem::InputSystem(Engine& engine) : engine_(engine) {
  engine_.addSystem(Phase::Input, this);
}

InputSystem::~InputSystem() {
  // The engine was given a plain pointer to this system, so it must be taken off before the object
  // goes away.
  engine_.removeSystem(this);
}

void InputSystem::pointerDown(Vec2 p, int id) {
  queue_.push_back({Kind::Down, id, p});
}
void InputSystem::pointerMove(Vec2 p, int id) {
  queue_.push_back({Kind::Move, id, p});
}
void InputSystem::pointerUp(Vec2 p, int id) {
  queue_.push_back({Kind::Up, id, p});
}
void InputSystem::click(Vec2 p, int id) {
  pointerDown(p, id);
  pointerUp(p, id);
}

void InputSystem::runPhase(Phase phase) {
  if (phase == Phase::Input) deliver();
}

bool InputSystem::anyPointerDown() const {
  for (const Pointer& p : pointers_)
    if (p.down) return true;
  return false;
}

InputSystem::Pointer& InputSystem::pointer(int id) {
  for (Pointer& p : pointers_)
    if (p.id == id) return p;
  // Growing the vector may move the records, so a reference returned earlier does not survive the
  // arrival of a new id.
  pointers_.push_back(Pointer{});
  pointers_.back().id = id;
  return pointers_.back();
}

Object* InputSystem::hitTest(Vec2 screen) {
  auto* targets = engine_.service<PointerTargets>();
  return targets ? targets->hitObject(screen) : nullptr;
}

void InputSystem::deliver() {
  if (queue_.empty()) return;
  delivering_.swap(queue_);  // handlers may queue more events: they wait for the next frame
  for (const Queued& e : delivering_) handle(e);
  delivering_.clear();
}

Object* InputSystem::handlerObject(Object* from, bool drag) {
  for (Object* o = from; o; o = o->parent())
    for (auto& c : o->components()) {
      auto* h = dynamic_cast<PointerHandler*>(c.get());
      // Disabled handlers are passed over, which lets the press or drag go on to an ancestor.
      if (h && c->isActiveAndEnabled() && (drag ? h->wantsDrag() : h->wantsPress())) return o;
    }
  return nullptr;
}

template <class F>
void InputSystem::forHandlers(Object* o, bool drag, F&& f) {
  if (!o) return;
  // Every receiver is held by its handle before anyone is called: a handler may add, remove or destroy
  // components, and a raw pointer taken now may point at freed memory later.
  PointerHandler* found[8];
  Handle<Component> owners[8];
  int n = 0;
  for (auto& c : o->components()) {
    auto* h = dynamic_cast<PointerHandler*>(c.get());
    if (h && c->isActiveAndEnabled() && (drag ? h->wantsDrag() : h->wantsPress()) && n < 8) {
      found[n] = h;
      owners[n++] = Handle<Component>(c.get());
    }
  }
  for (int i = 0; i < n; ++i)
    if (Component* owner = owners[i].get()) engine_.guard(owner, "pointer", [&] { f(*found[i]); });
}

void InputSystem::handle(const Queued& e) {
  Pointer& p = pointer(e.id);
  PointerEvent ev;
  ev.pointerId = e.id;
  ev.position = e.pos;
  auto hitObject = [&]() -> Object* { return hitTest(e.pos); };
  switch (e.kind) {
    case Kind::Down: {
      Object* hit = hitObject();
      p.down = true;
      p.dragging = false;
      p.press = p.last = e.pos;
      // The two receivers may differ: a button inside a draggable list takes the press while the
      // list takes the drag.
      p.pressObject = handlerObject(hit, false);
      p.dragObject = handlerObject(hit, true);
      p.pressHit = hit;
      ev.pressPosition = e.pos;
      forHandlers(p.pressObject.get(), false, [&](PointerHandler& h) { h.onPointerDown(ev); });
      break;
    }
    case Kind::Move:
    case Kind::Up: {
      if (!p.down) break;
      ev.pressPosition = p.press;
      ev.delta = e.pos - p.last;
      p.last = e.pos;
      const Vec2 d = e.pos - p.press;
      // With the threshold at 10, a press at (100, 100) moved to (106, 108) has gone exactly 10
      // and becomes a drag. Without a drag receiver the press stays a press however far it
      // travels.
      if (!p.dragging && p.dragObject && std::sqrt(d.x * d.x + d.y * d.y) >= dragThreshold) {
        p.dragging = true;
        if (Object* pressed = p.pressObject.get()) {
          forHandlers(pressed, false, [&](PointerHandler& h) { h.onPointerUp(ev); });
          p.pressObject.reset();  // the press became a drag: no click
        }
        forHandlers(p.dragObject.get(), true, [&](PointerHandler& h) { h.onBeginDrag(ev); });
      }
      // The event that starts a drag also delivers its first onDrag, and a release that crosses
      // the threshold begins, moves and ends the drag in one go.
      if (p.dragging) forHandlers(p.dragObject.get(), true, [&](PointerHandler& h) { h.onDrag(ev); });
      if (e.kind == Kind::Move) break;
      p.down = false;
      if (p.dragging) forHandlers(p.dragObject.get(), true, [&](PointerHandler& h) { h.onEndDrag(ev); });
      // The observer runs before the release handlers, which might destroy the target. It falls
      // back to the raw hit object when nothing there wanted the press.
      if (!p.dragging && clickObserver_)
        clickObserver_(p.pressObject ? p.pressObject.get() : p.pressHit.get());
      if (Object* pressed = p.pressObject.get()) {
        forHandlers(pressed, false, [&](PointerHandler& h) { h.onPointerUp(ev); });
        // Receivers are compared, not graphics: pressing a button's label and releasing on its
        // icon still clicks. The hit test is repeated after onPointerUp, so it sees what those
        // handlers changed.
        if (!p.dragging && handlerObject(hitObject(), false) == pressed)
          forHandlers(pressed, false, [&](PointerHandler& h) { h.onPointerClick(ev); });
      }
      p.dragging = false;
      p.pressObject.reset();
      p.dragObject.reset();
      p.pressHit.reset();
      break;
    }
  }
}

}  // namespace engine
