// The per-call costs the game pays at the sizes it uses, each beside the floor it stands on:
//   picture decoding: every shipped picture read and rasterised as the game does it (size from the header,
//     librsvg, straight RGBA), beside the same files through librsvg directly (parse, size, render into a
//     cairo surface);
//   level load: a level template of about 200 objects (sprites, skeletons, interface widgets, callback lists)
//     instantiated under the level parent of the running main scene from content already read, then
//     destroyed (the end of the frame removes it); and the copy of its tree alone, outside the scene;
//   skeleton stepping: one character (Mia, the game's lead) advanced by a frame;
//   text layout: a label and a rich-text paragraph laid out and painted by our painter, beside SDL_ttf
//     measuring the same text and copying one ready texture of it;
//   hit testing: what the pointer is over, at points across the home view with the level select popup open.

#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_ttf.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/MainSceneMoments.h"
#include "engine/anim/SkeletonComponents.h"
#include "engine/input/Input.h"
#include "engine/platform/Fonts.h"
#include "engine/platform/SdlPainter.h"
#include "engine/render/Sprite.h"

namespace {

std::vector<std::string> shippedPictures() {
  std::vector<std::string> files;
  for (const auto& e : std::filesystem::recursive_directory_iterator(QUARN_BENCH_CONTENT))
    if (e.is_regular_file() && e.path().extension() == ".svg") files.push_back(e.path().string());
  std::sort(files.begin(), files.end());
  return files;
}

void BM_PictureDecode_Ours(benchmark::State& state) {
  const auto files = shippedPictures();
  size_t pixels = 0;
  for (auto _ : state) {
    pixels = 0;
    for (const auto& f : files) {
      const auto sprite = engine::loadSpriteFile(f);
      pixels += sprite->pixels().size() / 4;
    }
  }
  state.counters["pictures"] = static_cast<double>(files.size());
  state.counters["pixels"] = static_cast<double>(pixels);
}
BENCHMARK(BM_PictureDecode_Ours)->Iterations(2)->Unit(benchmark::kMillisecond);

void BM_PictureDecode_Librsvg(benchmark::State& state) {
  const auto files = shippedPictures();
  size_t pixels = 0;
  for (auto _ : state) {
    pixels = 0;
    for (const auto& f : files) {
      RsvgHandle* handle = rsvg_handle_new_from_file(f.c_str(), nullptr);
      if (!handle) continue;
      gdouble w = 0, h = 0;
      rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h);
      const int iw = static_cast<int>(std::ceil(w)), ih = static_cast<int>(std::ceil(h));
      cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, iw, ih);
      cairo_t* cr = cairo_create(surface);
      const RsvgRectangle viewport{0, 0, static_cast<double>(iw), static_cast<double>(ih)};
      rsvg_handle_render_document(handle, cr, &viewport, nullptr);
      cairo_surface_flush(surface);
      benchmark::DoNotOptimize(cairo_image_surface_get_data(surface));
      pixels += static_cast<size_t>(iw) * ih;
      cairo_destroy(cr);
      cairo_surface_destroy(surface);
      g_object_unref(handle);
    }
  }
  state.counters["pixels"] = static_cast<double>(pixels);
}
BENCHMARK(BM_PictureDecode_Librsvg)->Iterations(2)->Unit(benchmark::kMillisecond);

int countObjects(const engine::Object& o) {
  int n = 1;
  for (auto& c : o.children()) n += countObjects(*c);
  return n;
}

int countComponents(const engine::Object& o) {
  int n = static_cast<int>(o.components().size());
  for (auto& c : o.children()) n += countComponents(*c);
  return n;
}

void BM_LevelLoad(benchmark::State& state) {
  bench::MainScene s(QUARN_BENCH_CONTENT);
  auto& scene = s.engine.scene();
  const engine::Object& prototype = s.engine.resources().loadTemplate("LevelNormal/Level30");
  engine::Object* parent = Kaveli::Quarn::Menu::instance->ParentLevel.get();
  int objects = 0, components = 0;
  uint64_t allocations = 0;
  for (auto _ : state) {
    const uint64_t a0 = bench::allocationCount();
    engine::Object* level = scene.instantiate(prototype, parent);
    objects = countObjects(*level);
    components = countComponents(*level);
    level->destroy();
    scene.runEndOfFrame();
    allocations += bench::allocationCount() - a0;
  }
  state.counters["allocs_per_load"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations());
  state.counters["objects"] = objects;
  state.counters["components"] = components;
}
BENCHMARK(BM_LevelLoad)->Unit(benchmark::kMicrosecond);

// The copy alone: the level's tree copied from its template and deleted, outside the scene (nothing wakes).
void BM_LevelCopy(benchmark::State& state) {
  bench::MainScene s(QUARN_BENCH_CONTENT);
  const engine::Object& prototype = s.engine.resources().loadTemplate("LevelNormal/Level30");
  for (auto _ : state) {
    auto copy = prototype.cloneTree();
    benchmark::DoNotOptimize(copy.get());
  }
}
BENCHMARK(BM_LevelCopy)->Unit(benchmark::kMicrosecond);

void BM_SkeletonStep(benchmark::State& state) {
  bench::MainScene s(QUARN_BENCH_CONTENT);
  engine::Object* mia = s.engine.scene().instantiate("Actors/Mia");
  auto* skeleton = mia ? mia->getComponentInChildren<engine::SkeletonAnimation>(true) : nullptr;
  if (!skeleton) {
    state.SkipWithError("no skeleton in Actors/Mia");
    return;
  }
  s.engine.frames(2);
  for (auto _ : state) skeleton->advance(1.0f / 60);
  state.counters["bones"] =
      static_cast<double>(skeleton->skeleton() ? skeleton->skeleton()->bones.size() : 0);
}
BENCHMARK(BM_SkeletonStep)->Unit(benchmark::kNanosecond);

// Texts as the popups show them: a title label, and a paragraph with markup that wraps over three lines.
struct TextCase {
  const char* name;
  const char* text;
  float size, width;
};
const TextCase kTexts[] = {
    {"label", "Level 12", 64, 400},
    {"paragraph",
     "Mia has <color=#e8553a>three</color> boxes left to open before Mochi can come out. Pick the "
     "<b>right tool</b> for each one!",
     44, 860},
};

struct TextTarget {
  engine::FontLibrary fonts;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 400, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ~TextTarget() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
};

void BM_TextLayout_Ours(benchmark::State& state) {
  const TextCase& c = kTexts[state.range(0)];
  TextTarget t;
  engine::SdlPainter painter(t.renderer, t.fonts);
  const std::string text = c.text;
  engine::DrawList list;
  engine::TextDraw d;
  d.text = &text;
  d.font = "Quicksand";
  d.x = 20, d.y = 20, d.w = c.width, d.h = 360;
  d.pixelSize = c.size;
  d.color = {0.2f, 0.2f, 0.3f, 1};
  d.alignment = engine::TextAnchor::UpperCenter;
  list.text(d, {});
  painter.paint(list, 1080, 400);  // textures of its words made
  for (auto _ : state) {
    painter.paint(list, 1080, 400);
    SDL_RenderFlush(t.renderer);
  }
  state.SetLabel(c.name);
}
BENCHMARK(BM_TextLayout_Ours)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_TextLayout_Sdl(benchmark::State& state) {
  const TextCase& c = kTexts[state.range(0)];
  TextTarget t;
  TTF_Font* font = t.fonts.font("Quicksand", false, static_cast<int>(c.size));
  const std::string plain = engine::ui::stripMarkup(c.text);
  SDL_Surface* s =
      TTF_RenderUTF8_Blended_Wrapped(font, plain.c_str(), {255, 255, 255, 255}, static_cast<Uint32>(c.width));
  SDL_Texture* tex = SDL_CreateTextureFromSurface(t.renderer, s);
  const SDL_FRect dst{20, 20, static_cast<float>(s->w), static_cast<float>(s->h)};
  SDL_FreeSurface(s);
  for (auto _ : state) {
    int w = 0, h = 0;
    TTF_SizeUTF8(font, plain.c_str(), &w, &h);
    benchmark::DoNotOptimize(w);
    SDL_SetTextureColorMod(tex, 51, 51, 77);
    SDL_RenderCopyF(t.renderer, tex, nullptr, &dst);
    SDL_RenderFlush(t.renderer);
  }
  SDL_DestroyTexture(tex);
}
BENCHMARK(BM_TextLayout_Sdl)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_HitTest(benchmark::State& state) {
  bench::MainScene s(QUARN_BENCH_CONTENT);
  Kaveli::Quarn::Menu::instance->OnLevelButtonClick();
  s.engine.frames(90);
  auto* input = s.engine.service<engine::InputSystem>();
  int i = 0, hits = 0;
  for (auto _ : state) {
    // A walk over a grid of points across the screen.
    const engine::Vec2 p{static_cast<float>((i * 97) % 1080), static_cast<float>((i * 61) % 1920)};
    hits += input->hitTest(p) != nullptr;
    ++i;
  }
  state.counters["hit_share"] = i ? static_cast<double>(hits) / i : 0;
}
BENCHMARK(BM_HitTest)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
