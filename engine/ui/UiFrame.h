#pragma once
// The interface as one frame sees it: the layout pass (root canvases to the screen, rect transforms, layout
// groups, paging views) and the list of graphics in drawing order, shared by drawing and by pointer hit
// testing (the topmost graphic is the last one drawn). Graphics of canvases bound to a camera come in that
// camera's turn, the others after every camera. Lists keep their capacity from frame to frame.

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Label.h"

namespace engine {
class Camera;
class Screen;
}  // namespace engine

namespace engine::ui {

class Graphic;
class Canvas;

struct UiNode {
  Graphic* graphic = nullptr;
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  ClipRect clip;       // drawing coordinates
  int cameraTurn = 0;  // the index of its camera in cameras(), or cameras().size() when it draws over them
  int batchOrder = 0, batchSeq = 0, seq = 0;
};

class UiFrame {
 public:
  // Places every root canvas on the screen and lays out the rect transforms under it.
  void layout(Scene& scene, const Screen& screen);
  // The graphics under canvases, in drawing order; the cameras too (Camera::inDrawOrder).
  void collect(Scene& scene, const Screen& screen);
  const std::vector<UiNode>& nodes() const { return nodes_; }
  const std::vector<Camera*>& cameras() const { return cameras_; }
  // Graphics that catch the pointer at a screen point, topmost first. Call collect() first.
  void raycastAll(Vec2 screen, std::vector<Graphic*>& out) const;
  Graphic* raycast(Vec2 screen) const;
  // Draws the collected graphics of one camera's turn (cameras().size(): those over every camera).
  void emit(DrawList& list, const Screen& screen, int cameraTurn) const;

  // Immediate-mode labels of this frame.
  void addLabel(Rect screenRect, std::string_view text, const LabelStyle& style);
  void clearLabels() { labelCount_ = 0; }
  void emitLabels(DrawList& list) const;

 private:
  void layoutNode(Object& o, const Rect* parentRect, const Screen& screen, bool underCanvas);
  void collectNode(Object& o, UiNode state, bool underCanvas, const Screen& screen);

  struct LabelEntry {
    Rect rect;
    std::string text;
    LabelStyle style;
    std::string font;
  };
  std::vector<UiNode> nodes_;
  std::vector<Camera*> cameras_;
  std::vector<LabelEntry> labels_;
  size_t labelCount_ = 0;
  int seq_ = 0, batches_ = 0;
  int screenHeight_ = 0;
};

}  // namespace engine::ui
