#pragma once
// Interface images: a sprite (or a plain colour without one) stretched over the rect transform's rectangle. A
// filled image shows only `fillAmount` of itself, cut horizontally, vertically or as a clock hand sweeping
// around the centre (radial).

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

enum class ImageType { Simple = 0, Filled = 1 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 2 };
// Fill origins: horizontal 0 left, 1 right; vertical 0 bottom, 1 top; radial 0 bottom, 1 right, 2 top, 3
// left.

class Image : public Graphic {
  QUARN_COMPONENT(Image)
 public:
  Asset<Sprite> sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  float fillAmount = 1;
  bool fillClockwise = true;
  bool preserveAspect = false;

  static void describe(TypeBuilder<Image>& t) {
    t.base<Graphic>()
        .field("sprite", &Image::sprite)
        .field("type", &Image::type)
        .field("fillMethod", &Image::fillMethod)
        .field("fillOrigin", &Image::fillOrigin)
        .field("fillAmount", &Image::fillAmount)
        .field("fillClockwise", &Image::fillClockwise)
        .field("preserveAspect", &Image::preserveAspect)
        .op("SetNativeSize", &Image::setNativeSize);
  }

  // Sizes the rect transform to the sprite's pixels, in reference units.
  void setNativeSize();
  void setSprite(std::shared_ptr<const Sprite> s, std::string path = {}) {
    sprite.ptr = std::move(s);
    sprite.path = std::move(path);
  }

  void emitDraw(UiEmitter& out) const override;

 private:
  void emitRadial(UiEmitter& out, Rect r, Color c) const;
};

}  // namespace engine::ui
