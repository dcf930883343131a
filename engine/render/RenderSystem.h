#pragma once
// The draw pass. Each frame (Phase::Draw) it lays out the screen layer (the interface) and, when a painter is
// set (a window), builds the frame's draw list and paints it: through every enabled camera in depth order,
// the world's layers in its culling mask and then the screen layer's part bound to that camera; then the
// rest of the screen layer (the other canvases by sorting order, then the immediate-mode labels on top).
// Headless runs build the list only for screenshots.
//
// The system is also an engine service: engine.service<RenderSystem>().

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"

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

// What is drawn in screen pixels over the world, or in a camera's turn: the interface, which installs itself
// as the engine service engine.service<ScreenLayer>(). The draw pass starts its frame in the input phase,
// lays it out and collects it before drawing, and has it emit its part of each camera's turn.
class ScreenLayer {
 public:
  virtual ~ScreenLayer() = default;
  virtual void beginFrame() = 0;
  virtual void layout(Scene& scene, const Screen& screen) = 0;
  virtual void collect(Scene& scene, const Screen& screen) = 0;
  // Its part of camera `cameraTurn`'s turn, the cameras counted in Camera::inDrawOrder; the turn after the
  // last camera is what it draws over every camera.
  virtual void emit(DrawList& list, const Screen& screen, int cameraTurn) = 0;
  // Drawn last, on top of everything.
  virtual void emitOverlay(DrawList& list) = 0;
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

 private:
  struct WorldItem {
    const WorldDrawable* drawable;
    int order, groupSeq, inner, seq;
    int layer;
  };
  void collectWorld(Object& o, int layer, const SortingGroup* group, int groupOrder, int groupSeq, int& seq);
  void draw(const Screen& screen, ScreenLayer* layer);

  Engine& engine_;
  Painter* painter_ = nullptr;
  DrawList list_;
  std::vector<WorldItem> world_;
  std::vector<Camera*> cameras_;
};

}  // namespace engine
