#pragma once
// Pointer events as components receive them. A component that reacts to presses or drags also derives from
// PointerHandler. The input system sends a press to the nearest object, from the topmost hit graphic upward,
// that has a handler wanting presses (every such handler on that object gets it), and a drag to the nearest
// one wanting drags. A press that turns into a drag is cancelled: its handlers get the pointer up but no
// click.

#include "engine/core/Math.h"

namespace engine {

class Object;

// What the pointer is over. The interface installs one as the engine service
// engine.service<PointerTargets>(); without it every press lands on nothing.
class PointerTargets {
 public:
  virtual ~PointerTargets() = default;
  // The object of the topmost graphic that catches the pointer at a screen point, with the interface laid
  // out as it is now; null when nothing catches it.
  virtual Object* hitObject(Vec2 screen) = 0;
};

struct PointerEvent {
  int pointerId = 0;
  Vec2 position;       // screen pixels, origin lower left
  Vec2 pressPosition;  // where the pointer went down
  Vec2 delta;          // movement since the last event of this pointer
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual bool wantsPress() const { return false; }
  virtual bool wantsDrag() const { return false; }
  virtual void onPointerDown(const PointerEvent&) {}
  virtual void onPointerUp(const PointerEvent&) {}
  // Released over the object it was pressed on, without dragging.
  virtual void onPointerClick(const PointerEvent&) {}
  virtual void onBeginDrag(const PointerEvent&) {}
  virtual void onDrag(const PointerEvent&) {}
  virtual void onEndDrag(const PointerEvent&) {}
};

}  // namespace engine
