// The window platform: SDL2 window and renderer, mouse and touch, SDL_mixer sound.

#include <SDL.h>
#include <SDL_mixer.h>

#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/platform/Fonts.h"
#include "engine/platform/Letterbox.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SdlPainter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"

namespace engine {

namespace {

// SDL stays up while the window or the mixer needs it; they go in whatever order the engine drops its
// services.
struct SdlRuntime {
  ~SdlRuntime() { SDL_Quit(); }
};

class SdlAudio : public AudioBackend {
 public:
  explicit SdlAudio(std::shared_ptr<SdlRuntime> sdl) : sdl_(std::move(sdl)) {}
  static constexpr int kChannels = 32;
  bool open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) return false;
    Mix_AllocateChannels(kChannels);
    owners_.assign(kChannels, 0);
    open_ = true;
    return true;
  }
  ~SdlAudio() override {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [id, chunk] : chunks_)
      if (chunk) Mix_FreeChunk(chunk);
    for (auto& [id, m] : music_)
      if (m) Mix_FreeMusic(m);
    Mix_CloseAudio();
    Mix_Quit();
  }
  void play(uint64_t voice, const AudioClip& clip, float gain, bool loop) override {
    stop(voice);
    // A long clip (the music) streams from its file: decoded whole it would cost a start-up the time of
    // decoding and resampling minutes of sound, and tens of megabytes held for the whole run.
    if (musicVoice_ != 0 && !Mix_PlayingMusic()) musicVoice_ = 0;  // a stream that played to its end
    if (clip.length >= kStreamFrom && musicVoice_ == 0) {
      if (Mix_Music* m = music(clip); m && Mix_PlayMusic(m, loop ? -1 : 1) == 0) {
        Mix_VolumeMusic(volume(gain));
        musicVoice_ = voice;
        return;
      }
    }
    Mix_Chunk* chunk = this->chunk(clip);
    if (!chunk) return;
    const int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (ch < 0) return;
    Mix_Volume(ch, volume(gain));
    owners_[ch] = voice;
    voices_[voice] = ch;
  }
  void pause(uint64_t voice) override {
    if (voice == musicVoice_) Mix_PauseMusic();
    if (int ch = channel(voice); ch >= 0) Mix_Pause(ch);
  }
  void resume(uint64_t voice) override {
    if (voice == musicVoice_) Mix_ResumeMusic();
    if (int ch = channel(voice); ch >= 0) Mix_Resume(ch);
  }
  void stop(uint64_t voice) override {
    if (voice != 0 && voice == musicVoice_) {
      Mix_HaltMusic();
      musicVoice_ = 0;
    }
    if (int ch = channel(voice); ch >= 0) {
      Mix_HaltChannel(ch);
      owners_[ch] = 0;
    }
    voices_.erase(voice);
  }
  void setGain(uint64_t voice, float gain) override {
    if (voice == musicVoice_) Mix_VolumeMusic(volume(gain));
    if (int ch = channel(voice); ch >= 0) Mix_Volume(ch, volume(gain));
  }
  void playOneShot(const AudioClip& clip, float gain) override {
    Mix_Chunk* chunk = this->chunk(clip);
    if (!chunk) return;
    const int ch = Mix_PlayChannel(-1, chunk, 0);
    if (ch < 0) return;
    Mix_Volume(ch, volume(gain));
    owners_[ch] = 0;
  }

 private:
  static int volume(float gain) { return static_cast<int>(clamp01(gain) * MIX_MAX_VOLUME + 0.5f); }
  // The voice's channel, if that channel still plays for it.
  int channel(uint64_t voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end() || owners_[it->second] != voice) return -1;
    return it->second;
  }
  Mix_Chunk* chunk(const AudioClip& clip) {
    auto [it, fresh] = chunks_.try_emplace(clip.id, nullptr);
    if (fresh) it->second = Mix_LoadWAV(clip.file.c_str());
    return it->second;
  }
  Mix_Music* music(const AudioClip& clip) {
    auto [it, fresh] = music_.try_emplace(clip.id, nullptr);
    if (fresh) it->second = Mix_LoadMUS(clip.file.c_str());
    return it->second;
  }
  static constexpr float kStreamFrom = 10;  // seconds
  uint64_t musicVoice_ = 0;                 // the voice on the one stream SDL_mixer has, or 0
  std::unordered_map<uint64_t, Mix_Music*> music_;
  std::shared_ptr<SdlRuntime> sdl_;
  bool open_ = false;
  std::unordered_map<uint64_t, Mix_Chunk*> chunks_;
  std::unordered_map<uint64_t, int> voices_;
  std::vector<uint64_t> owners_;
};

// Paints the game into its view of the window and the bars around it black.
class WindowPainter : public Painter {
 public:
  WindowPainter(SDL_Renderer* r, FontLibrary& fonts, const ViewRect& view)
      : renderer_(r), painter_(r, fonts), view_(view) {}
  void paint(const DrawList& list, int w, int h) override {
    const SDL_Rect view{view_.x, view_.y, view_.w, view_.h};
    SDL_RenderSetViewport(renderer_, &view);
    painter_.paint(list, w, h);
    SDL_RenderSetViewport(renderer_, nullptr);
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    if (view_.w < ow || view_.h < oh) {
      const SDL_Rect bars[4] = {{0, 0, ow, view_.y},
                                {0, view_.y + view_.h, ow, oh - view_.y - view_.h},
                                {0, view_.y, view_.x, view_.h},
                                {view_.x + view_.w, view_.y, ow - view_.x - view_.w, view_.h}};
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
      SDL_RenderFillRects(renderer_, bars, 4);
    }
    SDL_RenderPresent(renderer_);
  }

 private:
  SDL_Renderer* renderer_;
  SdlPainter painter_;
  const ViewRect& view_;  // the platform's, kept up to date as the window changes
};

class SdlPlatform : public Platform, public FrameSystem {
 public:
  SdlPlatform(Engine& engine, const SdlOptions& o) : engine_(engine), sdl_(std::make_shared<SdlRuntime>()) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Software painting all the way: no graphics driver behind the window's framebuffer either.
    if (o.softwareRenderer) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
      throw std::runtime_error(std::string("cannot start SDL video: ") + SDL_GetError());
    Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
    window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width,
                               o.height, flags);
    if (!window_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    if (!o.softwareRenderer)
      renderer_ = SDL_CreateRenderer(window_, -1,
                                     SDL_RENDERER_ACCELERATED | (o.vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) throw std::runtime_error(std::string("cannot create a renderer: ") + SDL_GetError());
    int w = o.width, h = o.height;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    aspect_ = startAspect(w, h, o.maxAspect);
    view_ = fitAspect(w, h, aspect_);
    // The pump goes first in the input phase, so events reach the interface in the frame they arrive.
    engine_.addSystem(Phase::Input, this);
    installPresentationServices(engine_, view_.w, view_.h);
    painter_ = std::make_unique<WindowPainter>(renderer_, *engine_.service<FontLibrary>(), view_);
    engine_.service<RenderSystem>()->setPainter(painter_.get());
    if (!o.icon.empty()) setIcon(o.icon);
    if (o.audio) {
      auto audio = std::make_shared<SdlAudio>(sdl_);
      if (audio->open())
        engine_.setService<AudioBackend>(audio);
      else
        engine_.log().write(std::string("No sound device: ") + Mix_GetError());
    }
  }
  // Runs while the engine drops its services: it touches no other service.
  ~SdlPlatform() override {
    engine_.removeSystem(this);
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
  }

  bool headless() const override { return false; }
  bool quitRequested() const override { return quit_; }

  // Called for one frame at a time by a caller that runs its own loop, too: the time since the last frame is
  // kept across calls, so game time follows the clock on the wall however long frames take.
  void run(Engine& engine, int maxFrames) override {
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    for (int i = 0; !quit_ && (maxFrames <= 0 || i < maxFrames); ++i) {
      const Uint64 now = SDL_GetPerformanceCounter();
      double dt = lastFrame_ ? static_cast<double>(now - lastFrame_) / freq : Clock::kFixedStep;
      lastFrame_ = now;
      if (dt > 0.1) dt = 0.1;  // a stall (a dragged window) is not a leap in game time
      engine.frame(dt);
      // Keep to the target frame rate when the display does not pace us.
      const double budget = 1.0 / engine.clock().targetFrameRate();
      const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / freq;
      if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
    }
  }

  void runPhase(Phase phase) override {
    if (phase != Phase::Input) return;
    InputSystem* input = engine_.service<InputSystem>();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_QUIT:
          quit_ = true;
          break;
        case SDL_WINDOWEVENT:
          if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            int w = 0, h = 0;
            SDL_GetRendererOutputSize(renderer_, &w, &h);
            view_ = fitAspect(w, h, aspect_);
            if (auto* s = engine_.service<Screen>()) s->setSize(view_.w, view_.h);
          }
          break;
        case SDL_MOUSEBUTTONDOWN:
          if (input && e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
            input->pointerDown(fromWindow(e.button.x, e.button.y));
          break;
        case SDL_MOUSEMOTION:
          if (input && e.motion.which != SDL_TOUCH_MOUSEID && (e.motion.state & SDL_BUTTON_LMASK))
            input->pointerMove(fromWindow(e.motion.x, e.motion.y));
          break;
        case SDL_MOUSEBUTTONUP:
          if (input && e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
            input->pointerUp(fromWindow(e.button.x, e.button.y));
          break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
          if (!input) break;
          int ow = 1, oh = 1;
          SDL_GetRendererOutputSize(renderer_, &ow, &oh);
          const Vec2 p = windowToScreen(e.tfinger.x * ow, e.tfinger.y * oh, ow, oh, ow, oh, view_);
          const int id = 1 + static_cast<int>(e.tfinger.fingerId & 0xffff);
          if (e.type == SDL_FINGERDOWN)
            input->pointerDown(p, id);
          else if (e.type == SDL_FINGERMOTION)
            input->pointerMove(p, id);
          else
            input->pointerUp(p, id);
          break;
        }
        default:
          break;
      }
    }
  }

 private:
  // The icon the desktop shows for the window; without it the game still runs, with a line in the log.
  void setIcon(const std::string& sprite) {
    std::string why;
    try {
      auto picture = engine_.assets().load<Sprite>(sprite);
      if (!picture || picture->pixels().empty()) throw std::runtime_error("it has no pixels");
      const auto& px = picture->pixels();
      SDL_Surface* s =
          SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(px.data()), picture->width, picture->height,
                                             32, picture->width * 4, SDL_PIXELFORMAT_RGBA32);
      if (!s) throw std::runtime_error(SDL_GetError());
      SDL_SetWindowIcon(window_, s);
      SDL_FreeSurface(s);
      return;
    } catch (const std::exception& e) {
      why = e.what();
    }
    engine_.log().write("No window icon from '" + sprite + "': " + why);
  }

  // Window coordinates (points, y down) to screen pixels (y up).
  Vec2 fromWindow(int x, int y) const {
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    return windowToScreen(static_cast<float>(x), static_cast<float>(y), ww, wh, ow, oh, view_);
  }

  Engine& engine_;
  std::shared_ptr<SdlRuntime> sdl_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<WindowPainter> painter_;
  float aspect_ = 1;  // the game's shape, fixed at start
  ViewRect view_;     // where the game shows in the window
  Uint64 lastFrame_ = 0;
  bool quit_ = false;
};

}  // namespace

Platform& installSdlPlatform(Engine& engine, SdlOptions options) {
  auto p = std::make_shared<SdlPlatform>(engine, options);
  engine.setService<Platform>(p);
  return *p;
}

}  // namespace engine
