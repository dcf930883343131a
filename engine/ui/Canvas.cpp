/*
 * Works out how large a root canvas is drawn and what the canvas groups impose on an object. Each
 * answer comes from walking up the parents at the time of the call; nothing is cached.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/render/Screen.h"

namespace engine::ui {

// A disabled canvas above does not count, so disabling it can make a nested canvas a root.
bool Canvas::isRoot() const {
  for (Object* p = object().parent(); p; p = p->parent())
    if (auto* c = p->getComponent<Canvas>(); c && c->enabled()) return false;
  return true;
}

float Canvas::scaleFactor() const {
  for (const Object* o = &object(); o; o = o->parent()) {
    auto* c = o->getComponent<Canvas>();
    if (c && c->isRoot()) {
      auto* s = o->getComponent<CanvasScaler>();
      return s && s->enabled() ? s->scaleFactor() : 1.0f;
    }
  }
  return 1.0f;
}

float CanvasScaler::scaleFactorFor(int screenWidth, int screenHeight) const {
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenWidth <= 0 || screenHeight <= 0)
    return 1;
  // With a 1080x1920 reference, a 2160x1920 screen gives logs 1 and 0; a match of 0.5 yields
  // 2^0.5, about 1.41.
  const float logW = std::log2(static_cast<float>(screenWidth) / referenceResolution.x);
  const float logH = std::log2(static_cast<float>(screenHeight) / referenceResolution.y);
  const float m = clamp01(matchWidthOrHeight);
  return std::exp2(lerp(logW, logH, m));
}

float CanvasScaler::scaleFactor() const {
  if (!scene()) return 1;  // a template's scaler has no screen
  const Screen& s = screenOf(engine());
  return scaleFactorFor(s.width(), s.height());
}

// Two nested groups of alpha 0.5 give 0.25.
GroupState groupStateOf(const Object& o) {
  GroupState g;
  for (const Object* p = &o; p; p = p->parent()) {
    for (auto& c : p->components()) {
      if (auto* cg = dynamic_cast<const CanvasGroup*>(c.get()); cg && cg->enabled()) {
        g.alpha *= cg->alpha;
        g.interactable = g.interactable && cg->interactable;
        g.blocksRaycasts = g.blocksRaycasts && cg->blocksRaycasts;
      }
    }
  }
  return g;
}

}  // namespace engine::ui
