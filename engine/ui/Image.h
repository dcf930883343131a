#pragma once
// Interface images: a sprite (or a plain colour without one) stretched over the rect transform's rectangle. A
// filled image shows only `fillAmount` of itself, cut horizontally, vertically or as a clock hand sweeping
// around the centre (radial). A sliced image (nine-slice) keeps the sprite's corners at their size whatever
// the rectangle: the border, in sprite pixels from each edge, marks the corners off; the edges between them
// stretch along their length and the centre both ways. Popup frames and buttons are drawn so:
//
//   {"type": "Image", "fields": {"sprite": "Ui/Frame", "type": "Sliced", "border": 48}}
//   {"type": "Image", "fields": {"sprite": "Ui/Pill", "type": "Sliced",
//                                "border": {"left": 80, "right": 80, "top": 40, "bottom": 56}}}

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

enum class ImageType { Simple = 0, Filled = 1, Sliced = 2 };
inline constexpr EnumName<ImageType> kImageTypeNames[] = {
    {"Simple", ImageType::Simple}, {"Filled", ImageType::Filled}, {"Sliced", ImageType::Sliced}};
constexpr std::span<const EnumName<ImageType>> enumNames(ImageType) {
  return kImageTypeNames;
}

enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 2 };
inline constexpr EnumName<FillMethod> kFillMethodNames[] = {{"Horizontal", FillMethod::Horizontal},
                                                            {"Vertical", FillMethod::Vertical},
                                                            {"Radial360", FillMethod::Radial360}};
constexpr std::span<const EnumName<FillMethod>> enumNames(FillMethod) {
  return kFillMethodNames;
}
// Fill origins: horizontal 0 left, 1 right; vertical 0 bottom, 1 top; radial 0 bottom, 1 right, 2 top, 3
// left.

// A sliced image's border, in sprite pixels from each edge. In content: one number for all four sides, or
// {"left", "right", "top", "bottom"} (absent sides are 0).
struct SliceBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool operator==(const SliceBorder&) const = default;
};

}  // namespace engine::ui

namespace engine {
template <>
struct FieldCodec<ui::SliceBorder> {
  static constexpr FieldKind kind = FieldKind::Other;
  static constexpr const char* name = "border";
  static void read(ui::SliceBorder& v, const nlohmann::json& j, ReadContext& ctx);
  static void write(const ui::SliceBorder& v, JsonWriter& w);
};
}  // namespace engine

namespace engine::ui {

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
  SliceBorder border;      // sliced images
  bool fillCenter = true;  // sliced images: false leaves the middle empty (a frame around nothing)
  float borderScale = 1;   // sliced images: the corners' size against the sprite's own pixels

  static void describe(TypeBuilder<Image>& t) {
    t.base<Graphic>()
        .field("sprite", &Image::sprite)
        .field("type", &Image::type)
        .field("fillMethod", &Image::fillMethod)
        .field("fillOrigin", &Image::fillOrigin)
        .field("fillAmount", &Image::fillAmount)
        .field("fillClockwise", &Image::fillClockwise)
        .field("preserveAspect", &Image::preserveAspect)
        .field("border", &Image::border)
        .field("fillCenter", &Image::fillCenter)
        .field("borderScale", &Image::borderScale)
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
  void emitSliced(UiEmitter& out, Rect r, Color c) const;
  // Reference units per sprite pixel: the canvas scaler's pixels per unit over the sprite's.
  float unitsPerSpritePixel() const;
};

}  // namespace engine::ui
