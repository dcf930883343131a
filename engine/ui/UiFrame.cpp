/*
 * Walks the scene tree twice: layout places canvases and rect transforms from parent to child,
 * then collect flattens the graphics into one sorted list. Drawing reads that list forwards and
 * hit testing reads it backwards, so what is seen on top is also hit first. Layout has to run
 * before collect, because mask clips are taken from world rectangles. Labels bypass the tree and
 * sit in a pool of their own that is refilled each frame.
 */
#include "engine/ui/UiFrame.h"

#include <algorithm>

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

namespace {
// Matches subclasses too, so asking for LayoutGroup finds whichever kind of group the object
// carries.
template <class T>
T* enabledComponent(const Object& o) {
  for (auto& c : o.components())
    if (auto* t = dynamic_cast<T*>(c.get()); t && t->enabled()) return t;
  return nullptr;
}

// The layout looks at every object of the scene each frame, the world's too, and most have neither a canvas
// nor a rect transform; a dynamic cast that fails costs far more than comparing the component's type (neither
// class has subclasses).
struct Placement {
  Canvas* canvas = nullptr;  // enabled
  RectTransform* rect = nullptr;
};
// Type descriptions are compared by address. A disabled rect transform still counts, while a
// disabled canvas is passed over.
Placement placementOf(const Object& o) {
  Placement p;
  const TypeInfo& canvasType = typeInfoOf<Canvas>();
  const TypeInfo& rectType = typeInfoOf<RectTransform>();
  for (auto& c : o.components()) {
    const TypeInfo& t = c->typeInfo();
    if (&t == &rectType && !p.rect)
      p.rect = static_cast<RectTransform*>(c.get());
    else if (&t == &canvasType && !p.canvas && c->enabled())
      p.canvas = static_cast<Canvas*>(c.get());
  }
  return p;
}
}  // namespace

void UiFrame::layout(Scene& scene, const Screen& screen) {
  for (auto& child : scene.root().children()) layoutNode(*child, nullptr, screen, false);
}

// A parent is placed before its children because they are measured against its rectangle. An
// inactive object ends the walk, so its subtree keeps its last placement.
void UiFrame::layoutNode(Object& o, const Rect* parentRect, const Screen& screen, bool underCanvas) {
  if (!o.activeSelf()) return;
  Rect own{};
  const Rect* mine = nullptr;
  const Placement placement = placementOf(o);
  Canvas* canvas = placement.canvas;
  RectTransform* rt = placement.rect;
  // Only the outermost canvas is fitted to the screen; a nested one is placed by its rect
  // transform like any other object.
  if (canvas && !underCanvas) {
    auto* scaler = enabledComponent<CanvasScaler>(o);
    const float s = scaler ? scaler->scaleFactorFor(screen.width(), screen.height()) : 1.0f;
    Transform& t = o.transform();
    t.setPosition({screen.width() * 0.5f, screen.height() * 0.5f, t.position().z});
    t.setLocalScale({s, s, 1});
    // The size is in canvas units: a 1920x1080 screen at scale 1.5 gives 1280x720, which the scale
    // brings back to the full screen.
    const Vec2 size{screen.width() / s, screen.height() / s};
    if (rt) {
      // With both anchors on one point the parent adds nothing to the size, so rect() agrees with
      // `own` computed below.
      rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
      rt->anchoredPosition = {};
      rt->sizeDelta = size;
    }
    own = {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
    mine = &own;
  } else if (rt) {
    rt->apply(parentRect);
    own = rectIn(*rt, parentRect);
    mine = &own;
  }
  if (mine)
    if (auto* group = enabledComponent<LayoutGroup>(o)) group->arrange(own);
  const bool inside = underCanvas || canvas;
  // An object without a rectangle passes null on, so its children do not fall back to a rectangle
  // further up.
  for (auto& child : o.children()) layoutNode(*child, mine, screen, inside);
}

void UiFrame::collect(Scene& scene, const Screen& screen) {
  nodes_.clear();
  seq_ = 0;
  batches_ = 0;
  screenHeight_ = screen.height();
  // The cameras are listed first because collectNode looks up each bound canvas in them. With two
  // cameras their turns are 0 and 1, and unbound canvases get 2.
  Camera::inDrawOrder(scene, cameras_);
  UiNode top;
  top.cameraTurn = static_cast<int>(cameras_.size());
  for (auto& child : scene.root().children()) collectNode(*child, top, false, screen);
  // Every node has its own sequence number, so a plain sort is stable (and needs no buffer).
  std::sort(nodes_.begin(), nodes_.end(), [](const UiNode& a, const UiNode& b) {
    if (a.cameraTurn != b.cameraTurn) return a.cameraTurn < b.cameraTurn;
    if (a.batchOrder != b.batchOrder) return a.batchOrder < b.batchOrder;
    if (a.batchSeq != b.batchSeq) return a.batchSeq < b.batchSeq;
    return a.seq < b.seq;
  });
}

// The state is passed by value, so what a canvas, group or mask changes reaches its own subtree
// but not its siblings.
void UiFrame::collectNode(Object& o, UiNode state, bool underCanvas, const Screen& screen) {
  if (!o.activeSelf()) return;
  bool hasRectMask = false;
  // Canvases, groups and masks are read in a first pass, so they affect this object's graphics
  // wherever they stand in the component list.
  for (auto& c : o.components()) {
    if (!c->enabled()) continue;
    if (auto* canvas = dynamic_cast<Canvas*>(c.get())) {
      if (!underCanvas && canvas->camera.unchecked()) {
        // Bound to a camera: drawn in its turn, or not at all while it does not draw this layer.
        const Camera* cam = canvas->camera.get();
        auto it = std::find(cameras_.begin(), cameras_.end(), cam);
        // Returning here drops the whole subtree, not just this object.
        if (!cam || it == cameras_.end() || !cam->cullingMask.contains(o.layer())) return;
        state.cameraTurn = static_cast<int>(it - cameras_.begin());
      }
      // Equal sorting orders fall back to tree order: canvases met with orders 5, 0, 5 get
      // batchSeq 0, 1, 2 and draw second, first, third.
      if (!underCanvas || canvas->overrideSorting) {
        state.batchOrder = canvas->sortingOrder;
        state.batchSeq = batches_++;
      }
      underCanvas = true;
    } else if (auto* g = dynamic_cast<CanvasGroup*>(c.get())) {
      // Nested groups multiply: 0.5 inside 0.5 gives 0.25. A flag turned off by an outer group
      // cannot be turned on again further down.
      state.alpha *= g->alpha;
      state.interactable = state.interactable && g->interactable;
      state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
    } else if (dynamic_cast<RectMask*>(c.get())) {
      hasRectMask = true;
    }
  }
  if (underCanvas) {
    if (hasRectMask)
      if (auto* rt = o.getComponent<RectTransform>()) {
        const Rect w = rt->worldRect();
        // World y grows upwards and drawing y downwards: on a 1080 pixel high screen, a mask at y
        // 100 with height 200 starts at 780.
        ClipRect clip{true, w.x, static_cast<float>(screen.height()) - (w.y + w.h), w.w, w.h};
        state.clip = state.clip.intersect(clip);
      }
    for (auto& c : o.components()) {
      if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled()) {
        UiNode n = state;
        n.graphic = g;
        n.seq = seq_++;
        nodes_.push_back(n);
      }
    }
  }
  for (auto& child : o.children()) collectNode(*child, state, underCanvas, screen);
}

void UiFrame::raycastAll(Vec2 screen, std::vector<Graphic*>& out) const {
  out.clear();
  const float drawY = static_cast<float>(screenHeight_) - screen.y;
  for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it) {
    Graphic* g = it->graphic;
    // The active state is checked again because it may have changed since collect. Alpha is not
    // tested, so a fully faded graphic can still be hit.
    if (!g->raycastTarget || !it->blocksRaycasts || !g->isActiveAndEnabled()) continue;
    if (!it->clip.contains(screen.x, drawY)) continue;
    if (g->raycastContains(screen)) out.push_back(g);
  }
}

// Applies the same tests as raycastAll but stops at the first hit, so it needs no list.
Graphic* UiFrame::raycast(Vec2 screen) const {
  const float drawY = static_cast<float>(screenHeight_) - screen.y;
  for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it) {
    Graphic* g = it->graphic;
    if (!g->raycastTarget || !it->blocksRaycasts || !g->isActiveAndEnabled()) continue;
    if (!it->clip.contains(screen.x, drawY)) continue;
    if (g->raycastContains(screen)) return g;
  }
  return nullptr;
}

void UiFrame::emit(DrawList& list, const Screen& screen, int cameraTurn) const {
  UiEmitter em(list, screen.height());
  for (const UiNode& n : nodes_) {
    if (n.cameraTurn != cameraTurn || n.alpha <= 0) continue;
    em.begin(n.graphic->object().transform().worldMatrix(), n.alpha, n.clip);
    n.graphic->emitDraw(em);
  }
}

void UiFrame::addLabel(Rect screenRect, std::string_view text, const LabelStyle& style) {
  // Entries are reused from frame to frame, so the pool grows only when a frame has more labels
  // than any before it.
  if (labelCount_ == labels_.size()) labels_.emplace_back();
  LabelEntry& e = labels_[labelCount_++];
  e.rect = screenRect;
  e.text.assign(text);
  e.font.assign(style.font);
  e.style = style;
  // The entry keeps its own copy of the font name, and emitLabels reads that one instead of the
  // style's.
  e.style.font = {};
}

void UiFrame::emitLabels(DrawList& list) const {
  // Entries past labelCount_ are leftovers of busier frames.
  for (size_t i = 0; i < labelCount_; ++i) {
    const LabelEntry& e = labels_[i];
    TextDraw t;
    t.text = &e.text;
    t.font = e.font;
    t.x = e.rect.x, t.y = e.rect.y, t.w = e.rect.w, t.h = e.rect.h;
    t.pixelSize = static_cast<float>(e.style.fontSize);
    t.color = e.style.color;
    t.bold = e.style.bold;
    t.richText = e.style.richText;
    t.wrap = e.style.wrap;
    t.alignment = e.style.alignment;
    list.text(t, {});
  }
}

void label(Engine& engine, Rect screenRect, std::string_view text, const LabelStyle& style) {
  // Without an interface service the label is dropped silently.
  if (auto* ui = engine.service<UiSystem>()) ui->frame().addLabel(screenRect, text, style);
}

}  // namespace engine::ui
