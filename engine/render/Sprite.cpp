#include "engine/render/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "engine/content/AssetLoader.h"
#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "engine/render/SvgSize.h"

namespace engine {

namespace {
std::atomic<uint64_t> g_nextSpriteId{1};

uint8_t toByte(float v) {
  return static_cast<uint8_t>(std::lround(clamp01(v) * 255.0f));
}

bool decodeSvg(const std::string& file, int width, int height, PixelBuffer& out) {
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_file(file.c_str(), &error);
  if (!handle) {
    if (error) g_error_free(error);
    return false;
  }
  // Cairo draws straight into the sprite's pixels (cleared, as it wants them), which are then turned from its
  // premultiplied native-endian ARGB into straight RGBA bytes in place: no second picture-sized buffer.
  out = PixelBuffer(static_cast<size_t>(width) * height * 4);  // zero as it comes
  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(out.data(), CAIRO_FORMAT_ARGB32, width, height, width * 4);
  cairo_t* cr = cairo_create(surface);
  RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  const bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS &&
                  rsvg_handle_render_document(handle, cr, &viewport, &error);
  if (error) g_error_free(error);
  cairo_surface_flush(surface);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  g_object_unref(handle);
  if (!ok) return false;
  // The division per channel is a look-up: a full-screen background has millions of pixels.
  static const std::array<uint8_t, 256 * 256> unpremultiply = [] {  // [alpha][premultiplied channel]
    std::array<uint8_t, 256 * 256> t{};
    for (uint32_t a = 1; a < 256; ++a)
      for (uint32_t c = 0; c < 256; ++c)
        t[a * 256 + c] = static_cast<uint8_t>(std::min<uint32_t>(255, (c * 255 + a / 2) / a));
    return t;
  }();
  // Blocks of 16 pixels: red and blue change places in every pixel at once (the compiler does the block in
  // a few vector steps), and only a block with a partly transparent pixel in it, at the edges of shapes,
  // goes back over its pixels for the division. Clear and opaque pixels need nothing else.
  uint8_t* o = out.data();
  const size_t count = static_cast<size_t>(width) * height;
  constexpr size_t kBlock = 16;
  auto swapRedBlue = [](uint32_t p) { return (p & 0xff00ff00u) | ((p & 0xffu) << 16) | ((p >> 16) & 0xffu); };
  auto unpremultiplyPixel = [](uint8_t* px) {
    const uint8_t* t = unpremultiply.data() + px[3] * 256;
    px[0] = t[px[0]], px[1] = t[px[1]], px[2] = t[px[2]];
  };
  size_t i = 0;
  for (; i + kBlock <= count; i += kBlock, o += kBlock * 4) {
    uint32_t block[kBlock];
    std::memcpy(block, o, sizeof block);
    uint32_t translucent = 0;
    for (size_t k = 0; k < kBlock; ++k) {
      translucent |= static_cast<uint32_t>((block[k] >> 24) - 1u < 254u);
      block[k] = swapRedBlue(block[k]);
    }
    std::memcpy(o, block, sizeof block);
    if (translucent)
      for (size_t k = 0; k < kBlock; ++k)
        if (const uint8_t a = o[k * 4 + 3]; a != 0 && a != 255) unpremultiplyPixel(o + k * 4);
  }
  for (; i < count; ++i, o += 4) {
    uint32_t p;
    std::memcpy(&p, o, 4);
    p = swapRedBlue(p);
    std::memcpy(o, &p, 4);
    if (o[3] != 0 && o[3] != 255) unpremultiplyPixel(o);
  }
  return true;
}

// The size by the full SVG parser, for headers that svgSizeFromHeader leaves alone.
void parsedSvgSize(const std::string& file, double& w, double& h) {
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_file(file.c_str(), &error);
  if (!handle) {
    std::string why = error ? error->message : "unreadable SVG";
    if (error) g_error_free(error);
    throw std::runtime_error("cannot read '" + file + "': " + why);
  }
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h)) {
    // No absolute size: fall back to the view box.
    gboolean hasW, hasH, hasBox;
    RsvgLength lw, lh;
    RsvgRectangle box;
    rsvg_handle_get_intrinsic_dimensions(handle, &hasW, &lw, &hasH, &lh, &hasBox, &box);
    if (hasBox) w = box.width, h = box.height;
  }
  g_object_unref(handle);
}

std::shared_ptr<Sprite> loadSvg(const std::string& file) {
  // The size from the root element when it says it plainly: the whole picture is parsed only when drawn.
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read '" + file + "'");
  std::string head(4096, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<size_t>(in.gcount()));
  double w = 0, h = 0;
  if (const auto size = svgSizeFromHeader(head))
    w = size->width, h = size->height;
  else
    parsedSvgSize(file, w, h);
  if (w <= 0 || h <= 0) throw std::runtime_error("'" + file + "' has no size");
  auto s = std::make_shared<Sprite>();
  s->width = static_cast<int>(std::ceil(w));
  s->height = static_cast<int>(std::ceil(h));
  s->source = file;
  s->decode = [file, width = s->width, height = s->height](PixelBuffer& out) {
    return decodeSvg(file, width, height, out);
  };
  return s;
}

uint32_t bigEndian32(const unsigned char* p) {
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

std::shared_ptr<Sprite> loadPng(const std::string& file) {
  // The size comes from the header; the picture is decoded only when drawn.
  std::ifstream in(file, std::ios::binary);
  unsigned char header[24] = {};
  if (!in.read(reinterpret_cast<char*>(header), sizeof header) ||
      std::memcmp(header, "\x89PNG\r\n\x1a\n", 8) != 0 || std::memcmp(header + 12, "IHDR", 4) != 0)
    throw std::runtime_error("'" + file + "' is not a PNG file");
  auto s = std::make_shared<Sprite>();
  s->width = static_cast<int>(bigEndian32(header + 16));
  s->height = static_cast<int>(bigEndian32(header + 20));
  s->source = file;
  s->decode = [file](PixelBuffer& out) {
    SDL_Surface* raw = IMG_Load(file.c_str());
    if (!raw) return false;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!rgba) return false;
    out.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
    for (int y = 0; y < rgba->h; ++y)
      std::memcpy(&out[static_cast<size_t>(y) * rgba->w * 4],
                  static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch, static_cast<size_t>(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    return true;
  };
  return s;
}

bool endsWith(const std::string& s, const char* suffix) {
  const size_t n = std::strlen(suffix);
  return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}
}  // namespace

Sprite::Sprite() : id(g_nextSpriteId++) {}

const PixelBuffer& Sprite::pixels() const {
  if (!decoded_) {
    decoded_ = true;
    if (decode && !decode(pixels_)) pixels_.clear();
    if (pixels_.size() != static_cast<size_t>(width) * height * 4) pixels_.clear();
  }
  return pixels_;
}

std::shared_ptr<Sprite> Sprite::fromPixels(int width, int height, std::vector<uint8_t> rgba) {
  auto s = std::make_shared<Sprite>();
  s->width = width;
  s->height = height;
  s->decoded_ = true;
  if (rgba.size() == static_cast<size_t>(width) * height * 4)
    s->pixels_.assign(rgba.begin(), rgba.end());
  else
    s->pixels_ = PixelBuffer(static_cast<size_t>(width) * height * 4);
  return s;
}

std::shared_ptr<Sprite> Sprite::solid(int width, int height, Color color) {
  std::vector<uint8_t> px(static_cast<size_t>(width) * height * 4);
  for (size_t i = 0; i < px.size(); i += 4) {
    px[i] = toByte(color.r), px[i + 1] = toByte(color.g), px[i + 2] = toByte(color.b),
    px[i + 3] = toByte(color.a);
  }
  return fromPixels(width, height, std::move(px));
}

std::shared_ptr<Sprite> loadSpriteFile(const std::string& file) {
  if (endsWith(file, ".svg")) return loadSvg(file);
  if (endsWith(file, ".png")) return loadPng(file);
  throw std::runtime_error("'" + file + "' is neither SVG nor PNG");
}

void installSpriteLoader(Engine& engine) {
  engine.assets().registerLoader<Sprite>([](const std::string& path, Resources& resources) {
    auto file = resources.findFile(path, {".svg", ".png"});
    if (!file) throw std::runtime_error("no sprite at '" + path + "' (.svg or .png)");
    return loadSpriteFile(file->string());
  });
}

}  // namespace engine
