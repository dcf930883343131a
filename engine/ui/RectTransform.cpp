#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

namespace {
Vec2 spanSize(const RectTransform& rt, const Rect* parent) {
  Vec2 s = rt.sizeDelta;
  if (parent) {
    s.x += parent->w * (rt.anchorMax.x - rt.anchorMin.x);
    s.y += parent->h * (rt.anchorMax.y - rt.anchorMin.y);
  }
  return s;
}

Vec2 anchorPoint(const RectTransform& rt, const Rect* parent) {
  if (!parent) return {};
  const float fx = rt.anchorMin.x + (rt.anchorMax.x - rt.anchorMin.x) * rt.pivot.x;
  const float fy = rt.anchorMin.y + (rt.anchorMax.y - rt.anchorMin.y) * rt.pivot.y;
  return {parent->x + parent->w * fx, parent->y + parent->h * fy};
}
}  // namespace

Rect rectIn(const RectTransform& rt, const Rect* parent) {
  const Vec2 s = spanSize(rt, parent);
  return {-rt.pivot.x * s.x, -rt.pivot.y * s.y, s.x, s.y};
}

RectTransform* RectTransform::parentRect() const {
  Object* p = object().parent();
  return p ? p->getComponent<RectTransform>() : nullptr;
}

bool parentLocalRect(const Object& o, Rect& out) {
  Object* p = o.parent();
  if (!p) return false;
  if (auto* rt = p->getComponent<RectTransform>()) {
    out = rt->rect();
    return true;
  }
  // A root canvas without a rect transform of its own still covers the screen.
  if (auto* c = p->getComponent<Canvas>(); c && c->enabled() && c->isRoot() && p->scene()) {
    const Screen& s = screenOf(p->scene()->engine());
    const float k = c->scaleFactor();
    out = {-s.width() * 0.5f / k, -s.height() * 0.5f / k, s.width() / k, s.height() / k};
    return true;
  }
  return false;
}

Rect RectTransform::rect() const {
  Rect pr;
  if (parentLocalRect(object(), pr)) return rectIn(*this, &pr);
  return rectIn(*this, nullptr);
}

Rect RectTransform::worldRect() const {
  const Rect r = rect();
  return object().transform().worldMatrix().bounds(r);
}

Vec2 RectTransform::worldCenter() const {
  const Rect r = rect();
  const Vec3 c = object().transform().worldMatrix().apply({r.x + r.w * 0.5f, r.y + r.h * 0.5f, 0});
  return {c.x, c.y};
}

void RectTransform::apply(const Rect* parent) {
  Transform& t = object().transform();
  const Vec2 ref = anchorPoint(*this, parent);
  Vec3 local = t.localPosition();
  const Vec2 now{local.x, local.y};
  // Moved through the transform since the last layout, or before the first one (objects are loaded at their
  // parent's origin, so a popup's child placed in code before the popup first shows keeps its place).
  const bool moved = synced_ ? anchoredPosition == lastAnchored_ && !(now == lastLocal_) : !(now == Vec2{});
  if (moved) {
    anchoredPosition = now - ref;
  } else {
    local.x = ref.x + anchoredPosition.x;
    local.y = ref.y + anchoredPosition.y;
    t.setLocalPosition(local);
  }
  lastAnchored_ = anchoredPosition;
  lastLocal_ = {t.localPosition().x, t.localPosition().y};
  synced_ = true;
}

void RectTransform::setSize(Vec2 size) {
  const Rect r = rect();
  sizeDelta.x += size.x - r.w;
  sizeDelta.y += size.y - r.h;
}

void RectTransform::onEnable() {
  // Placed at once so that positions read before the next layout pass are right; a root canvas is placed by
  // the layout pass.
  Rect pr;
  if (parentLocalRect(object(), pr)) apply(&pr);
}

}  // namespace engine::ui
