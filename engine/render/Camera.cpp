/*
 * Maps points between world units and screen pixels, picks and orders a scene's cameras, and reads
 * and writes layer masks. The mappings take the screen and the object's position afresh on each
 * call, so a resize or a moved camera shows at once. Camera lists are rebuilt from the hierarchy
 * the same way.
 */
#include "engine/render/Camera.h"

#include <utility>
#include <vector>

#include "engine/render/Screen.h"

namespace engine {

float Camera::aspect() const {
  return screenOf(engine()).aspect();
}

Vec3 Camera::worldToScreen(Vec3 world) const {
  const Screen& s = screenOf(engine());
  const Vec3 c = object().transform().position();
  const float halfH = orthographicSize, halfW = orthographicSize * s.aspect();
  // The offset from the centre becomes a fraction of the half view, then pixels from the middle.
  // With size 5 on a 1080 x 1920 screen, a point 2.5 units above the camera gets y = 0.5 * 960 +
  // 960 = 1440.
  const float x = (world.x - c.x) / halfW * 0.5f * s.width() + 0.5f * s.width();
  const float y = (world.y - c.y) / halfH * 0.5f * s.height() + 0.5f * s.height();
  return {x, y, world.z - c.z};
}

Vec3 Camera::screenToWorld(Vec3 screen) const {
  const Screen& s = screenOf(engine());
  const Vec3 c = object().transform().position();
  const float halfH = orthographicSize, halfW = orthographicSize * s.aspect();
  // The steps of worldToScreen undone in reverse order: y 1440 of 1920 gives 480 / 960 * 5 = 2.5
  // units above the camera.
  const float x = (screen.x - 0.5f * s.width()) / (0.5f * s.width()) * halfW + c.x;
  const float y = (screen.y - 0.5f * s.height()) / (0.5f * s.height()) * halfH + c.y;
  return {x, y, screen.z + c.z};
}

Rect Camera::viewRect() const {
  const Vec3 c = object().transform().position();
  const float halfH = orthographicSize, halfW = orthographicSize * aspect();
  return {c.x - halfW, c.y - halfH, 2 * halfW, 2 * halfH};
}

namespace {
void collectCameras(Object& o, std::vector<Camera*>& out) {
  // An inactive object hides its whole subtree, so the children never need to look at their
  // ancestors.
  if (!o.activeSelf()) return;
  for (auto& c : o.components())
    if (auto* cam = dynamic_cast<Camera*>(c.get()); cam && cam->enabled()) out.push_back(cam);
  for (auto& child : o.children()) collectCameras(*child, out);
}
}  // namespace

void Camera::inDrawOrder(Scene& scene, std::vector<Camera*>& out) {
  out.clear();
  for (auto& child : scene.root().children()) collectCameras(*child, out);
  // Few cameras: an insertion sort keeps hierarchy order among equal depths, without a buffer.
  for (size_t i = 1; i < out.size(); ++i)
    for (size_t j = i; j > 0 && out[j - 1]->depth > out[j]->depth; --j) std::swap(out[j - 1], out[j]);
}

void FieldCodec<LayerMask>::read(LayerMask& v, const nlohmann::json& j, ReadContext& ctx) {
  if (j.is_number()) {
    const int64_t bits = codec_detail::readInteger<int64_t>(j, ctx);
    // Tested on 64 bits, before the cast can wrap: -1 passes and becomes 0xffffffff.
    if (bits < -1 || bits > 0xffffffffLL) ctx.fail("a layer mask's bits fit 32 bits (-1 is every layer)");
    v.bits = static_cast<uint32_t>(bits);
    return;
  }
  if (!j.is_array())
    ctx.fail(std::string("expected a list of layers or the mask's bits, got ") + j.type_name());
  // Starts with no layers, so an empty list draws none. [0, 2] gives 1 | 4 = 5, and a repeated
  // layer sets the same bit again.
  LayerMask m{0};
  for (size_t i = 0; i < j.size(); ++i) {
    ReadContext::Scope s(ctx, i);
    const int layer = codec_detail::readInteger<int>(j[i], ctx);
    if (layer < 0 || layer >= Object::kLayerCount) ctx.fail("a layer is a number from 0 to 31");
    m.bits |= 1u << layer;
  }
  v = m;
}

void FieldCodec<LayerMask>::write(const LayerMask& v, JsonWriter& w) {
  // Widened first, so a full mask is written as 4294967295, which read accepts.
  w.value(static_cast<int64_t>(v.bits));
}

Camera* Camera::main(const Scene& scene) {
  std::vector<Camera*> cams;
  const_cast<Scene&>(scene).root().getComponentsInChildren<Camera>(cams);
  Camera* first = nullptr;
  for (Camera* c : cams) {
    if (!c->isActiveAndEnabled()) continue;
    // The first enabled camera marked main wins at once; `first` is kept only as the fallback, and
    // stays null when no camera is enabled.
    if (c->isMain) return c;
    if (!first) first = c;
  }
  return first;
}

}  // namespace engine
