// Layers and culling masks: each camera draws the layers of its mask, objects take their parent's layer
// unless they have their own, and a canvas bound to a camera is drawn (and hit) in that camera's turn.

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/reflect/ReadFields.h"
#include "tests/engine/ui/UiKit.h"

namespace {

using namespace engine;

const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

// A camera of half-height 5 on 1080 x 1920: a world unit is 192 pixels.
Camera* cameraAt(uikit::Kit& kit, const char* name, float x, int depth, LayerMask mask, bool clear) {
  Object* o = kit.engine.scene().createObject(name);
  o->transform().setLocalPosition({x, 0, -10});
  auto* cam = o->addComponent<Camera>();
  cam->orthographicSize = 5;
  cam->depth = depth;
  cam->cullingMask = mask;
  cam->clearBackground = clear;
  cam->backgroundColor = {0, 0, 0, 1};
  return cam;
}

void square(Object* o, Color color, int order = 0) {
  auto* sr = o->addComponent<SpriteRenderer>();
  sr->sprite.ptr = Sprite::solid(100, 100, {1, 1, 1, 1});  // one world unit
  sr->color = color;
  sr->sortingOrder = order;
}

struct Frame {
  std::vector<uint8_t> px;
  int w = 0, h = 0;
  char at(int x, int y) const {  // from the lower left
    const uint8_t* p = &px[(static_cast<size_t>(h - 1 - y) * w + x) * 4];
    return p[0] > 200 ? 'r' : p[1] > 200 ? 'g' : p[2] > 200 ? 'b' : '.';
  }
};

Frame paint(uikit::Kit& kit) {
  Frame f;
  kit.engine.frame();
  EXPECT_TRUE(renderOffscreen(kit.engine, f.px, f.w, f.h));
  return f;
}

TEST(CameraLayers, EachCameraDrawsTheLayersOfItsMaskAndChildrenInherit) {
  uikit::Kit kit;
  // The room's camera looks at x = 0, the level's at x = 3: where a square lands tells who drew it.
  cameraAt(kit, "RoomCamera", 0, 0, LayerMask{1u << 1}, true);
  cameraAt(kit, "LevelCamera", 3, 1, LayerMask{1u << 2}, false);
  Object* room = kit.engine.scene().createObject("Room");
  room->setLayer(1);
  square(room->createChild("Sofa"), kRed);  // on the room's layer
  Object* level = kit.engine.scene().createObject("Level");
  level->setLayer(2);
  Object* prop = level->createChild("Prop");
  prop->transform().setLocalPosition({3, 2, 0});
  square(prop, kGreen);
  Object* hidden = level->createChild("Hidden");  // its own layer, which no camera draws
  hidden->setLayer(5);
  hidden->transform().setLocalPosition({3, -2, 0});
  square(hidden, kBlue);

  const Frame f = paint(kit);
  EXPECT_EQ(f.at(540, 960), 'r') << "the room camera draws the sofa";
  EXPECT_EQ(f.at(540 - 576, 960), '.') << "the level camera does not";
  EXPECT_EQ(f.at(540, 960 + 384), 'g') << "the level camera draws its prop";
  EXPECT_EQ(f.at(540 + 576, 960 + 384), '.') << "the room camera does not";
  EXPECT_EQ(f.at(540, 960 - 384), '.');
  EXPECT_EQ(f.at(540 + 576, 960 - 384), '.');

  EXPECT_EQ(prop->layer(), 2);
  EXPECT_EQ(kit.engine.scene().instantiate(*room)->find("Sofa")->layer(), 1) << "a copy keeps the layers";
  hidden->setLayer(-1);
  EXPECT_EQ(hidden->layer(), 2) << "back to the parent's";
}

TEST(CameraLayers, ACanvasBoundToACameraDrawsInItsTurn) {
  uikit::Kit kit;
  Camera* back = cameraAt(kit, "Back", 0, 0, LayerMask{}, true);
  cameraAt(kit, "Front", 0, 1, LayerMask{1u << 2}, false);
  Object* front = kit.engine.scene().createObject("FrontWorld");
  front->setLayer(2);
  square(front, kGreen);  // 192 pixels square at the centre

  // A wide bar on a canvas bound to the back camera: the front camera's world covers its middle. Another
  // canvas, over every camera, sits lower down.
  Object* bound = kit.canvas(0, "Bound");
  bound->getComponent<ui::Canvas>()->camera = back;
  ui::Image* bar = kit.box(bound, "Bar", {0, 0}, {800, 100}, kRed);
  ui::Image* top = kit.box(kit.canvas(0, "Top"), "Top", {0, 0}, {100, 100}, kBlue);
  top->rectTransform()->anchoredPosition = {0, -300};

  Frame f = paint(kit);
  EXPECT_EQ(f.at(540, 960), 'g');
  EXPECT_EQ(f.at(540 - 300, 960), 'r');
  EXPECT_EQ(f.at(540, 960 - 300), 'b');
  EXPECT_EQ(kit.input().hitTest({540 - 300, 960}), bar->objectPtr());

  // Out of the camera's mask, or with the camera off, the bound canvas is neither drawn nor hit.
  back->cullingMask = LayerMask{1u << 3};
  f = paint(kit);
  EXPECT_EQ(f.at(540 - 300, 960), '.');
  EXPECT_EQ(kit.input().hitTest({540 - 300, 960}), nullptr);
  back->cullingMask = {};
  back->setEnabled(false);
  f = paint(kit);
  EXPECT_EQ(f.at(540 - 300, 960), '.');
  EXPECT_EQ(f.at(540, 960 - 300), 'b') << "the free canvas still draws";
}

TEST(CameraLayers, ContentNamesLayersAndMasks) {
  auto read = [](const char* text) {
    Camera cam;
    quarn_test::readFields(cam, "Room.json", text);
    return cam.cullingMask;
  };
  EXPECT_EQ(read(R"({"cullingMask": [0, 2]})"), LayerMask{0b101});
  EXPECT_EQ(read(R"({"cullingMask": -1})"), LayerMask{});
  EXPECT_EQ(read(R"({"cullingMask": 6})"), LayerMask{6});
  EXPECT_EQ(read(R"({"cullingMask": []})"), LayerMask{0});
  quarn_test::expectContentFaults(
      read,
      {
          {R"({"cullingMask": [1, 32]})", "Room.json: cullingMask[1]: a layer is a number from 0 to 31"},
          {R"({"cullingMask": 4294967296})", "Room.json: cullingMask: a layer mask's bits fit 32 bits"},
          {R"({"cullingMask": "ui"})", "Room.json: cullingMask: expected a list of layers"},
      });
}

}  // namespace
