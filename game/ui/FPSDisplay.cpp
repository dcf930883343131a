/*
 * Smooths the frame time on each step and draws it on the late step as text in milliseconds and
 * frames per second.
 */
#include "game/ui/FPSDisplay.h"

#include <cmath>
#include <cstdio>

#include "engine/render/Screen.h"
#include "engine/ui/Label.h"

namespace Kaveli::Quarn {

void FPSDisplay::onStart() {
  engine().clock().setTargetFrameRate(60);
}

void FPSDisplay::onStep() {
  // Moves a tenth of the way to the newest value: with steady 0.016 s frames, 0 becomes 0.0016,
  // then 0.00304.
  deltaTime += (engine().clock().deltaTime() - deltaTime) * 0.1f;
}

const char* FPSDisplay::Format(float dt, char* out, int size) {
  const double ms = static_cast<double>(dt) * 1000.0;
  // A zero time gives infinity here, so nothing is divided by zero.
  const double fps = dt > 0 ? std::round(1.0 / static_cast<double>(dt)) : INFINITY;
  std::snprintf(out, static_cast<size_t>(size), "%.1f ms (%.0f fps)", ms, fps);
  return out;
}

void FPSDisplay::onLateStep() {
  const auto& screen = engine::screenOf(engine());
  const int w = screen.width(), h = screen.height();
  char text[64];
  engine::ui::LabelStyle style;
  style.fontSize = h * 3 / 100;
  style.color = {1, 0.92f, 0.016f, 1};  // yellow
  style.alignment = engine::TextAnchor::UpperLeft;
  engine::ui::label(engine(), {0, 0, static_cast<float>(w), static_cast<float>(h * 2 / 100)},
                    Format(deltaTime, text, sizeof text), style);
}

}  // namespace Kaveli::Quarn
