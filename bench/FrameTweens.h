#pragma once
// The running tweens of the steady-frame scene: endless yoyo tweens on the scene's objects, of the kinds a
// room screen keeps running (decor breathing in scale, notices bobbing, a glow's alpha).

#include <vector>

#include "engine/core/Core.h"
#include "engine/tween/Tween.h"

namespace bench {

class FrameTweens {
 public:
  FrameTweens(engine::Engine& engine, int count) {
    auto& tw = engine::tweens(engine);
    std::vector<engine::Object*> objects;
    collect(engine.scene().root(), objects);
    glow_.resize(static_cast<size_t>(count));
    for (int i = 0; i < count && i < static_cast<int>(objects.size()); ++i) {
      engine::Object* o = objects[static_cast<size_t>(i) + 1];  // past the scene root
      const float seconds = 0.6f + 0.01f * static_cast<float>(i);
      switch (i % 3) {
        case 0:
          tw.scale(o, 1.1f, seconds).setEase(engine::Ease::InOutSine).setLoops(-1, engine::LoopType::Yoyo);
          break;
        case 1:
          tw.moveLocalY(o, 0.3f, seconds).setEase(engine::Ease::OutQuad).setLoops(-1, engine::LoopType::Yoyo);
          break;
        default: {
          float* glow = &glow_[static_cast<size_t>(i)];
          auto setGlow = [glow](float a) { *glow = a; };
          tw.floatFromTo(o, 0.2f, 1.0f, seconds, setGlow).setLoops(-1, engine::LoopType::Yoyo);
        }
      }
    }
  }

 private:
  static void collect(engine::Object& o, std::vector<engine::Object*>& out) {
    out.push_back(&o);
    for (auto& c : o.children()) collect(*c, out);
  }
  std::vector<float> glow_;
};

}  // namespace bench
