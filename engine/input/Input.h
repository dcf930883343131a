#pragma once
// Pointer input. Mouse and touch events (or injected ones: tests, the automation runner) are queued and
// delivered at the start of the next frame (Phase::Input), after the interface is laid out, through hit
// testing: the topmost graphic that catches the pointer, by canvas sorting order and then hierarchy order,
// receives it (see Pointer.h; the interface answers the hit tests as PointerTargets).
//
// The system is an engine service: engine.service<InputSystem>().

#include <functional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/input/Pointer.h"

namespace engine {

class InputSystem : public FrameSystem {
 public:
  explicit InputSystem(Engine& engine);
  ~InputSystem() override;

  // Queue pointer events, in screen pixels (origin lower left, y up). Pointer ids tell fingers apart.
  void pointerDown(Vec2 screen, int pointerId = 0);
  void pointerMove(Vec2 screen, int pointerId = 0);
  void pointerUp(Vec2 screen, int pointerId = 0);
  // A press and a release at one point, delivered together at the next frame.
  void click(Vec2 screen, int pointerId = 0);

  // Delivers the queued events now (normally done by the frame).
  void deliver();
  void runPhase(Phase phase) override;

  // Told of every press-and-release that is not a drag, as it is delivered: the object that takes the press
  // (null when it landed on nothing). The session recorder writes the player's clicks from it.
  void setClickObserver(std::function<void(Object* target)> observer) {
    clickObserver_ = std::move(observer);
  }

  // Pixels a pressed pointer must travel before the press becomes a drag.
  float dragThreshold = 10;

  bool anyPointerDown() const;
  // The object of the topmost interface graphic catching the pointer at a screen point (the interface laid
  // out and collected now).
  Object* hitTest(Vec2 screen);

 private:
  enum class Kind { Down, Move, Up };
  struct Queued {
    Kind kind;
    int id;
    Vec2 pos;
  };
  struct Pointer {
    int id = -1;
    bool down = false;
    bool dragging = false;
    Vec2 press, last;
    Handle<Object> pressObject, dragObject, pressHit;
  };
  Pointer& pointer(int id);
  void handle(const Queued& e);
  static Object* handlerObject(Object* from, bool drag);
  template <class F>
  void forHandlers(Object* o, bool drag, F&& f);

  Engine& engine_;
  std::vector<Queued> queue_, delivering_;
  std::vector<Pointer> pointers_;
  std::function<void(Object*)> clickObserver_;
};

}  // namespace engine
