// A painted frame at 1080 x 1920: the main scene at home with the level select popup open over it (texts,
// images, nine-slice frames, a paging view), plus the steady-frame scene's 500 objects as sprites, 100 of
// them tweening. Ours builds the frame's draw list (layout, world sort, emission) and paints it with our SDL
// painter; the peer paints the same textures at the same places with plain SDL_RenderCopyEx calls (its plan
// of copies is worked out from our list beforehand, untimed), texts as one ready texture per text box. Both
// paint on SDL's software renderer into a surface of their own, alternating frame by frame, so a busy moment
// of the machine falls on both. The allocation hook counts heap allocations in our painted frames.

#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "bench/AllocHook.h"
#include "bench/MainSceneMoments.h"
#include "engine/platform/Fonts.h"
#include "engine/platform/SdlPainter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace {

constexpr int kWidth = 1080, kHeight = 1920;

// The steady-frame scene's objects, drawn: 25 rows of 20 small pictures over the room, 100 of them tweening.
void addSprites(engine::Engine& engine) {
  // The picture goes by i % 5 and so does the tween choice below, so the 100 tweening objects are
  // all "UI/Coin".
  const char* pictures[] = {"UI/Coin", "UI/StarOn", "UI/NotifyDot", "Items/Fish", "Props/CoffeeCup"};
  engine::Object* group = engine.scene().createObject("Sprites");
  auto& tw = engine::tweens(engine);
  for (int i = 0; i < 500; ++i) {
    engine::Object* o = group->createChild("Sprite" + std::to_string(i));
    // x runs from -5 to 4.5 along a row and y from -9 to 9 up the rows: object 45 is in column 5
    // of row 2, at (-2.5, -7.5).
    o->transform().setLocalPosition({-5.0f + 0.5f * static_cast<float>(i % 20), -9.0f + 0.75f * (i / 20), 0});
    auto* r = o->addComponent<engine::SpriteRenderer>();
    const char* path = pictures[i % 5];
    r->sprite = {path, engine.assets().load<engine::Sprite>(path)};
    r->sortingOrder = 50;
    o->transform().setLocalScale({0.4f, 0.4f, 1});
    // The last argument grows from 0.6 at i = 0 to 5.55 at i = 495, so no two tweens share it.
    if (i % 5 == 0) tw.scale(o, 0.5f, 0.6f + 0.01f * i).setLoops(-1, engine::LoopType::Yoyo);
  }
}

// The peer's frame: what to copy where, worked out from our draw list.
struct PeerOp {
  // The kind decides which fields count: Clear reads only the color, Copy all but first and count,
  // Text the same without src, and Geometry the texture with a range of the list's indices.
  enum Kind { Clear, Copy, Geometry, Text } kind = Copy;
  SDL_Texture* texture = nullptr;
  SDL_Rect src{};
  SDL_FRect dst{};
  double angle = 0;
  SDL_RendererFlip flip = SDL_FLIP_NONE;
  SDL_Color color{255, 255, 255, 255};
  engine::ClipRect clip;
  uint32_t first = 0, count = 0;
};

// Call plan, then paint, for each frame. Textures are made on first sight during plan and kept
// until the destructor, so paint itself makes none. The renderer and the fonts must outlive this
// object.
class Peer {
 public:
  Peer(SDL_Renderer* r, engine::FontLibrary& fonts) : renderer_(r), fonts_(fonts) {}
  ~Peer() {
    for (auto& [k, t] : textures_) SDL_DestroyTexture(t);
    for (auto& [k, t] : texts_) SDL_DestroyTexture(t.texture);
  }

  void plan(const engine::DrawList& list) {
    ops_.clear();
    // Only the address is kept: paint reads vertices and indices through it, so the list must stay
    // alive and unchanged until paint returns.
    list_ = &list;
    for (const auto& cmd : list.commands) {
      if (cmd.op == engine::DrawOp::Clear) {
        PeerOp op;
        op.kind = PeerOp::Clear;
        op.color = {byte(cmd.clear.r), byte(cmd.clear.g), byte(cmd.clear.b), 255};
        ops_.push_back(op);
      } else if (cmd.op == engine::DrawOp::Text) {
        planText(list.texts[cmd.text], cmd.clip);
      } else {
        SDL_Texture* tex = cmd.sprite ? texture(*cmd.sprite) : nullptr;
        uint32_t i = cmd.firstIndex;
        const uint32_t end = cmd.firstIndex + cmd.indexCount;
        // Takes quads of six indices as copies until one doesn't fit; the remainder then goes out
        // as a single Geometry op, which keeps the paint order. With 54 indices and a misfit third
        // quad, that is two copies, then first + 12 with count 42. Without a texture the whole
        // command becomes geometry, and the null test also guards the dereference of cmd.sprite.
        for (; tex && i + 6 <= end && planCopy(list, tex, *cmd.sprite, i, cmd.clip); i += 6) {
        }
        if (i < end) {
          PeerOp op;
          op.kind = PeerOp::Geometry;
          op.texture = tex;
          op.first = i;
          op.count = end - i;
          op.clip = cmd.clip;
          ops_.push_back(op);
        }
      }
    }
  }

  void paint() {
    engine::ClipRect current;
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Geometry without a texture blends by this draw mode; textured ops use the mode set on their
    // texture.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // Holds only while DrawVertex has the memory layout of SDL_Vertex: position, four color bytes,
    // texture coordinates. A field added or moved there breaks this cast without a compile error.
    const auto* verts = reinterpret_cast<const SDL_Vertex*>(list_->vertices.data());
    for (const PeerOp& op : ops_) {
      // SDL is told of a clip only when it differs from the previous op's, so a run of ops in one
      // view sets it once.
      if (!(op.clip == current)) {
        current = op.clip;
        if (current.on) {
          const SDL_Rect r{static_cast<int>(current.x), static_cast<int>(current.y),
                           static_cast<int>(std::ceil(current.w)), static_cast<int>(std::ceil(current.h))};
          SDL_RenderSetClipRect(renderer_, &r);
        } else {
          SDL_RenderSetClipRect(renderer_, nullptr);
        }
      }
      switch (op.kind) {
        case PeerOp::Clear:
          SDL_SetRenderDrawColor(renderer_, op.color.r, op.color.g, op.color.b, 255);
          SDL_RenderClear(renderer_);
          break;
        case PeerOp::Copy:
        case PeerOp::Text:
          // Color and alpha mods are state of the texture, and ops share cached textures, so both
          // are set before each copy; otherwise the tint of the previous user would stay.
          SDL_SetTextureColorMod(op.texture, op.color.r, op.color.g, op.color.b);
          SDL_SetTextureAlphaMod(op.texture, op.color.a);
          // The null center makes SDL turn the picture about the middle of dst, which is how
          // planCopy works out its rectangle.
          SDL_RenderCopyExF(renderer_, op.texture, op.kind == PeerOp::Copy ? &op.src : nullptr, &op.dst,
                            op.angle, nullptr, op.flip);
          break;
        case PeerOp::Geometry:
          // Indices count from the start of the list's vertices, not the command's, so the whole
          // vertex array is passed.
          SDL_RenderGeometry(renderer_, op.texture, verts, static_cast<int>(list_->vertices.size()),
                             list_->indices.data() + op.first, static_cast<int>(op.count));
          break;
      }
    }
  }

 private:
  // Clamping comes first because a value such as 1.2 would give 306 and wrap in a byte; 0.5 gives
  // 128.
  static Uint8 byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

  SDL_Texture* texture(const engine::Sprite& s) {
    // One upload per sprite id. A sprite without pixels leaves a null entry, which plan treats as
    // having no texture.
    auto [it, fresh] = textures_.try_emplace(s.id, nullptr);
    if (fresh && !s.pixels().empty()) {
      it->second =
          SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, s.width, s.height);
      SDL_UpdateTexture(it->second, nullptr, s.pixels().data(), s.width * 4);
      SDL_SetTextureBlendMode(it->second, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(it->second, SDL_ScaleModeLinear);
    }
    return it->second;
  }

  // A whole picture (or a part of one, as the nine cells of a frame) on a rectangle: one copy.
  bool planCopy(const engine::DrawList& list, SDL_Texture* tex, const engine::Sprite& s, uint32_t first,
                const engine::ClipRect& clip) {
    const int* ix = list.indices.data() + first;
    const int b = ix[0];
    // A quad must be two triangles sharing the diagonal from corner 0 to corner 2, on four
    // consecutive vertices: with b = 40, the indices 40 41 42 40 42 43.
    if (ix[1] != b + 1 || ix[2] != b + 2 || ix[3] != b || ix[4] != b + 2 || ix[5] != b + 3) return false;
    const engine::DrawVertex* v = list.vertices.data() + b;
    const float ux = v[1].x - v[0].x, uy = v[1].y - v[0].y, vx = v[3].x - v[0].x, vy = v[3].y - v[0].y;
    const float w = std::hypot(ux, uy), h = std::hypot(vx, vy);
    // A quad with no visible area counts as handled without an op; returning false would push it
    // and the rest of its command into geometry.
    if (w < 1e-3f || h < 1e-3f) return true;
    // The dot product over w * h is the cosine of the corner's angle, so the limit is the same at
    // every size. A sheared quad fails here, as a copy can only turn and flip.
    if (std::abs(ux * vx + uy * vy) > 1e-3f * w * h) return false;
    PeerOp op;
    op.texture = tex;
    op.clip = clip;
    op.color = {v[0].r, v[0].g, v[0].b, v[0].a};
    const float u0 = std::min(v[0].u, v[1].u), u1 = std::max(v[0].u, v[1].u);
    const float t0 = std::min(v[0].v, v[3].v), t1 = std::max(v[0].v, v[3].v);
    // Texture coordinates become whole texels: u from 0.25 to 0.5 on a 64 wide picture gives x 16
    // and width 16. The minimum of 1 keeps a very thin slice from becoming an empty source.
    op.src = {static_cast<int>(std::lround(u0 * s.width)), static_cast<int>(std::lround(t0 * s.height)),
              std::max(1, static_cast<int>(std::lround((u1 - u0) * s.width))),
              std::max(1, static_cast<int>(std::lround((t1 - t0) * s.height)))};
    const float cx = (v[0].x + v[2].x) * 0.5f, cy = (v[0].y + v[2].y) * 0.5f;
    op.dst = {cx - w * 0.5f, cy - h * 0.5f, w, h};
    // With y pointing down, atan2 gives clockwise degrees, as SDL expects: an edge from corner 0
    // to 1 that runs straight down gives 90.
    op.angle = std::atan2(uy, ux) * 180.0 / 3.14159265358979323846;
    int flip = SDL_FLIP_NONE;
    if (v[1].u < v[0].u) flip ^= SDL_FLIP_HORIZONTAL;
    if (v[3].v > v[0].v) flip ^= SDL_FLIP_VERTICAL;
    // The sign tells which way round the corners go, and the two vertical tests can cancel. An
    // upright quad starting at its top left has v growing downwards and a positive product, so it
    // ends unflipped. One mirrored in x, starting at its bottom right, gets an angle of 180 plus
    // one vertical flip, which together make the mirror image.
    if (ux * vy - uy * vx > 0) flip ^= SDL_FLIP_VERTICAL;
    op.flip = static_cast<SDL_RendererFlip>(flip);
    ops_.push_back(op);
    return true;
  }

  // One ready texture per text box, laid out by SDL_ttf's own wrapping (no rich text).
  void planText(const engine::TextDraw& t, const engine::ClipRect& clip) {
    const int px = std::max(1, static_cast<int>(std::lround(t.pixelSize)));
    TTF_Font* font = fonts_.font(t.font, t.bold, px);
    if (!font) font = fonts_.fallback(t.bold, px);
    if (!font || !t.text) return;
    // The separator keeps digits ending the text apart from the size: "Lv 1" at 24 and "Lv 12" at
    // 4 would otherwise share a key.
    const std::string key = *t.text + '\x1f' + std::to_string(px) + (t.bold ? "b" : "");
    auto [it, fresh] = texts_.try_emplace(key);
    if (fresh) {
      // A wrap width of 0 makes SDL_ttf break only at the text's own newlines.
      const Uint32 wrap = t.wrap && t.w > 0 ? static_cast<Uint32>(t.w) : 0;
      // Rendered in white so that the color mod in paint can tint it; a change of color needs no
      // new texture. If rendering fails, the entry stays without a texture and the text is skipped
      // from then on.
      if (SDL_Surface* s =
              TTF_RenderUTF8_Blended_Wrapped(font, t.text->c_str(), {255, 255, 255, 255}, wrap)) {
        it->second = {SDL_CreateTextureFromSurface(renderer_, s), s->w, s->h};
        SDL_FreeSurface(s);
        SDL_SetTextureBlendMode(it->second.texture, SDL_BLENDMODE_BLEND);
      }
    }
    if (!it->second.texture) return;
    PeerOp op;
    op.kind = PeerOp::Text;
    op.texture = it->second.texture;
    op.clip = clip;
    op.color = {byte(t.color.r), byte(t.color.g), byte(t.color.b), byte(t.color.a * t.alpha)};
    // Alignment counts row by row through a 3 x 3 grid: 5 is column 2, row 1, so right and halfway
    // down. Each step moves the text by half the spare room: 80 wide in a box of 200, column 2
    // starts it at x + 120.
    const int col = static_cast<int>(t.alignment) % 3, row = static_cast<int>(t.alignment) / 3;
    op.dst = {t.x + (t.w - it->second.w) * 0.5f * col, t.y + (t.h - it->second.h) * 0.5f * row,
              static_cast<float>(it->second.w), static_cast<float>(it->second.h)};
    ops_.push_back(op);
  }

  struct TextTexture {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
  };
  SDL_Renderer* renderer_;
  engine::FontLibrary& fonts_;
  const engine::DrawList* list_ = nullptr;
  std::vector<PeerOp> ops_;
  std::map<uint64_t, SDL_Texture*> textures_;
  std::map<std::string, TextTexture> texts_;
};

// Members initialize in declaration order, so the surface must stay above the renderer that draws
// into it.
struct Target {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ~Target() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
};

void BM_PaintedFrame(benchmark::State& state) {
  bench::MainScene scene(QUARN_BENCH_CONTENT);
  Kaveli::Quarn::Menu::instance->OnLevelButtonClick();
  addSprites(scene.engine);
  scene.engine.frames(90);  // the popup open, every picture decoded
  auto* rs = scene.engine.service<engine::RenderSystem>();
  auto* fonts = scene.engine.service<engine::FontLibrary>();
  // Declared before the painter and the peer so that it is destroyed after them: the peer's
  // textures must go while their renderer still exists.
  Target ours, peers;
  engine::SdlPainter painter(ours.renderer, *fonts);
  Peer peer(peers.renderer, *fonts);
  for (int i = 0; i < 300; ++i) {  // warm: textures made (a pulsing text at each of its sizes), lists grown
    scene.engine.frame();
    painter.paint(rs->buildFrame(), kWidth, kHeight);
    peer.plan(rs->buildFrame());
    peer.paint();
  }
  std::vector<double> oursNs, peerNs;
  uint64_t allocations = 0;
  size_t commands = 0;
  const bool trace = std::getenv("QUARN_BENCH_TRACE_ALLOCS") != nullptr;  // stacks of our frames' allocations
  for (auto _ : state) {
    // Game logic and tweens advance outside the timed span, which covers only building the list
    // and painting it.
    scene.engine.frame();
    bench::traceAllocations(trace);
    const uint64_t a0 = bench::allocationCount();
    const auto t0 = std::chrono::steady_clock::now();
    const engine::DrawList& list = rs->buildFrame();
    painter.paint(list, kWidth, kHeight);
    // SDL queues render calls, so without the flush the pixel work could fall outside the timer;
    // the peer is flushed likewise.
    SDL_RenderFlush(ours.renderer);
    const auto t1 = std::chrono::steady_clock::now();
    // Read before the sample vectors grow below, so their own allocations are not counted.
    allocations += bench::allocationCount() - a0;
    bench::traceAllocations(false);
    if (trace) std::fputs("FRAME kept\n", stderr);
    commands = list.commands.size();
    peer.plan(list);
    const auto t2 = std::chrono::steady_clock::now();
    peer.paint();
    SDL_RenderFlush(peers.renderer);
    const auto t3 = std::chrono::steady_clock::now();
    oursNs.push_back(std::chrono::duration<double, std::nano>(t1 - t0).count());
    peerNs.push_back(std::chrono::duration<double, std::nano>(t3 - t2).count());
  }
  auto median = [](std::vector<double>& v) {
    std::sort(v.begin(), v.end());
    // With 200 samples this is the 101st smallest. There must be at least one sample.
    return v[v.size() / 2];
  };
  state.counters["ours_ns"] = median(oursNs);
  state.counters["peer_ns"] = median(peerNs);
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(oursNs.size());
  state.counters["draw_commands"] = static_cast<double>(commands);
}
// The time the library reports spans both painters, the game's step and the peer's planning; the
// comparison is in the ours_ns and peer_ns counters.
BENCHMARK(BM_PaintedFrame)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
