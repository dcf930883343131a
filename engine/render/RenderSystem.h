#pragma once
// The draw pass. Each frame (Phase::Draw) it lays out the interface and, when a painter is set (a window),
// builds the frame's draw list and paints it: through every enabled camera in depth order, the world's
// layers in its culling mask and then the canvases bound to it; then the other canvases by sorting order,
// then the immediate-mode labels on top. Headless runs build the list only for
// screenshots.
//
// The system is also an engine service: engine.service<RenderSystem>().

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiFrame.h"

namespace engine {

class Camera;

// Turns world-space pictures into screen triangles for the camera being drawn.
class WorldEmitter {
 public:
  WorldEmitter(DrawList& list, const Screen& screen) : list_(list), screen_(screen) {}
  void setCamera(const Camera& camera);

  // The whole sprite, sized by its pixels per unit and placed by its pivot, through `world`.
  void sprite(const Sprite& sprite, const Affine& world, Color color, bool flipX = false, bool flipY = false);
  // A part of a sprite: `local` in world units before `world`, `uv` in texture coordinates (0,0 upper left).
  void spriteRect(const Sprite* sprite, const Affine& world, Rect local, Rect uv, Color color);
  Vec2 toScreen(Vec2 world) const;  // drawing coordinates (upper left origin)

 private:
  DrawList& list_;
  const Screen& screen_;
  float cx_ = 0, cy_ = 0, sx_ = 1, sy_ = 1;
};

// A drawing backend: paints a finished draw list onto its target.
class Painter {
 public:
  virtual ~Painter() = default;
  virtual void paint(const DrawList& list, int width, int height) = 0;
};

class RenderSystem : public FrameSystem {
 public:
  explicit RenderSystem(Engine& engine);
  ~RenderSystem() override;

  // Per-frame painting; null (headless) paints nothing until asked.
  void setPainter(Painter* painter) { painter_ = painter; }
  Painter* painter() const { return painter_; }

  void runPhase(Phase phase) override;

  // Builds the whole frame as it would be painted now (layout included).
  const DrawList& buildFrame();
  ui::UiFrame& ui() { return ui_; }

 private:
  struct WorldItem {
    const WorldDrawable* drawable;
    int order, groupSeq, inner, seq;
    int layer;
  };
  void collectWorld(Object& o, int layer, const SortingGroup* group, int groupOrder, int groupSeq, int& seq);
  void draw(const Screen& screen);

  Engine& engine_;
  Painter* painter_ = nullptr;
  DrawList list_;
  ui::UiFrame ui_;
  std::vector<WorldItem> world_;
};

}  // namespace engine
