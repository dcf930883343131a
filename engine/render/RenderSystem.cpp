/*
 * Turns the scene into a draw list and hands it to the painter. The hierarchy is flattened and
 * sorted once per frame, then each camera walks that same list, skipping layers outside its mask,
 * while the emitter maps world positions to pixels. The screen layer must be laid out and
 * collected before it emits, and it emits after the world in each camera's turn.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/render/Camera.h"

namespace engine {

const Screen& screenOf(const Engine& engine) {
  // Static, so the reference returned stays valid after the call.
  static const Screen fallback;
  const Screen* s = engine.service<Screen>();
  return s ? *s : fallback;
}

void WorldEmitter::setCamera(const Camera& camera) {
  const Vec3 c = camera.object().transform().position();
  // A size of zero or less becomes a tiny one, keeping the divisions below finite.
  const float halfH = camera.orthographicSize > 0 ? camera.orthographicSize : 1e-6f;
  const float halfW = halfH * screen_.aspect();
  cx_ = c.x, cy_ = c.y;
  // Pixels per world unit: size 5 on a 1080 x 1920 screen gives 540 / 2.8125 = 192 across and 960
  // / 5 = 192 up.
  sx_ = 0.5f * screen_.width() / halfW;
  sy_ = 0.5f * screen_.height() / halfH;
}

Vec2 WorldEmitter::toScreen(Vec2 w) const {
  // World y points up and drawing y down, hence the subtraction.
  return {(w.x - cx_) * sx_ + 0.5f * screen_.width(), 0.5f * screen_.height() - (w.y - cy_) * sy_};
}

void WorldEmitter::sprite(const Sprite& s, const Affine& world, Color color, bool flipX, bool flipY) {
  const Vec2 size = s.sizeInUnits();
  // Puts the pivot at the local origin: a width of 2 with pivot 0.5 spans -1 to 1.
  const Rect local{-s.pivot.x * size.x, -s.pivot.y * size.y, size.x, size.y};
  Rect uv{0, 0, 1, 1};
  // Starting at the far edge with a negative width mirrors the picture: the left corners sample 1,
  // the right ones 0.
  if (flipX) uv.x = 1, uv.w = -1;
  if (flipY) uv.y = 1, uv.h = -1;
  spriteRect(&s, world, local, uv, color);
}

void WorldEmitter::spriteRect(const Sprite* s, const Affine& world, Rect r, Rect uv, Color color) {
  auto corner = [&](float x, float y) {
    const Vec3 p = world.apply({x, y, 0});
    return toScreen({p.x, p.y});
  };
  const Vec2 p[4] = {corner(r.x, r.y), corner(r.x + r.w, r.y), corner(r.x + r.w, r.y + r.h),
                     corner(r.x, r.y + r.h)};
  // Texture v grows downward, so the lower corners, which come first, take the far end of `uv`.
  const Vec2 t[4] = {{uv.x, uv.y + uv.h}, {uv.x + uv.w, uv.y + uv.h}, {uv.x + uv.w, uv.y}, {uv.x, uv.y}};
  list_.quad(s, p, t, color, {});
}

RenderSystem::RenderSystem(Engine& engine) : engine_(engine) {
  engine_.addSystem(Phase::Input, this);
  engine_.addSystem(Phase::Draw, this);
}

RenderSystem::~RenderSystem() {
  engine_.removeSystem(this);
}

void RenderSystem::runPhase(Phase phase) {
  ScreenLayer* layer = engine_.service<ScreenLayer>();
  if (phase == Phase::Input) {
    if (layer) layer->beginFrame();
    return;
  }
  if (phase != Phase::Draw) return;
  const Screen& screen = screenOf(engine_);
  // Without a painter the interface is still laid out, but no list is built.
  if (!painter_) {
    if (layer) layer->layout(engine_.scene(), screen);
    return;
  }
  const DrawList& list = buildFrame();
  painter_->paint(list, screen.width(), screen.height());
}

const DrawList& RenderSystem::buildFrame() {
  const Screen& screen = screenOf(engine_);
  ScreenLayer* layer = engine_.service<ScreenLayer>();
  list_.clear();
  if (layer) {
    layer->layout(engine_.scene(), screen);
    layer->collect(engine_.scene(), screen);
  }
  draw(screen, layer);
  if (layer) layer->emitOverlay(list_);
  return list_;
}

void RenderSystem::collectWorld(Object& o, int layer, const SortingGroup* group, int groupOrder, int groupSeq,
                                int& seq) {
  if (!o.activeSelf()) return;
  if (o.hasOwnLayer()) layer = o.layer();
  // Groups are looked for before drawables, so a group also holds the drawables listed ahead of it
  // on its own object. The outermost group wins; nested ones are ignored.
  for (auto& c : o.components()) {
    if (!c->enabled()) continue;
    if (auto* g = dynamic_cast<SortingGroup*>(c.get()); g && !group) {
      group = g;
      groupOrder = g->sortingOrder;
      // Drawn from the same counter as the drawables, so groups and loose drawables of equal order
      // keep their hierarchy order.
      groupSeq = seq++;
    }
  }
  for (auto& c : o.components()) {
    if (!c->enabled()) continue;
    if (auto* d = dynamic_cast<const WorldDrawable*>(c.get())) {
      const int s = seq++;
      if (group)
        world_.push_back({d, groupOrder, groupSeq, d->drawSortingOrder(), s, layer});
      else
        world_.push_back({d, d->drawSortingOrder(), s, 0, s, layer});
    }
  }
  for (auto& child : o.children()) collectWorld(*child, layer, group, groupOrder, groupSeq, seq);
}

void RenderSystem::draw(const Screen& screen, ScreenLayer* layer) {
  world_.clear();
  int seq = 0;
  for (auto& child : engine_.scene().root().children()) collectWorld(*child, 0, nullptr, 0, 0, seq);
  // Sequence numbers are unique, so a plain sort keeps hierarchy order without a buffer.
  std::sort(world_.begin(), world_.end(), [](const WorldItem& a, const WorldItem& b) {
    // A group sorts as one block. In a group of order 2, a sprite of order 10 still comes before a
    // loose sprite of order 3, because 10 counts only inside the group.
    if (a.order != b.order) return a.order < b.order;
    if (a.groupSeq != b.groupSeq) return a.groupSeq < b.groupSeq;
    if (a.inner != b.inner) return a.inner < b.inner;
    return a.seq < b.seq;
  });
  Camera::inDrawOrder(engine_.scene(), cameras_);
  const std::vector<Camera*>& cameras = cameras_;
  WorldEmitter em(list_, screen);
  // With no camera to clear the screen, the interface gets a black background.
  if (cameras.empty()) list_.clearScreen({0, 0, 0, 1});
  for (size_t i = 0; i < cameras.size(); ++i) {
    const Camera* cam = cameras[i];
    if (cam->clearBackground) list_.clearScreen(cam->backgroundColor);
    em.setCamera(*cam);
    for (const WorldItem& it : world_)
      if (cam->cullingMask.contains(it.layer)) it.drawable->emitDraw(em);
    if (layer) layer->emit(list_, screen, static_cast<int>(i));
  }
  // One past the last camera: turn 2 after cameras 0 and 1, or turn 0 when there are none.
  if (layer) layer->emit(list_, screen, static_cast<int>(cameras.size()));
}

}  // namespace engine
