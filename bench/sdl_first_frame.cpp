// The start-up peer: the least an SDL2 program does to show a first frame. Opens a phone-shaped window with a
// renderer, clears it, presents once and quits. With --paint the frame also shows a picture (one blended,
// turned copy of a texture): on a software GL stack the first textured draw compiles the shaders that every
// painted frame needs, so a program that paints pictures is only matched by one that paints one too. With
// --sound it also opens the sound device as the game does (44.1 kHz stereo, 1024-sample buffers), whose
// closing waits for the device to drain.

#include <SDL.h>

#include <cstring>
#include <vector>

int main(int argc, char** argv) {
  bool paint = false, sound = false;
  for (int i = 1; i < argc; ++i) {
    paint = paint || std::strcmp(argv[i], "--paint") == 0;
    sound = sound || std::strcmp(argv[i], "--sound") == 0;
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_AudioDeviceID audio = 0;
  if (sound) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 5;
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = [](void*, Uint8* stream, int len) { SDL_memset(stream, 0, static_cast<size_t>(len)); };
    audio = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (audio == 0) return 6;
    SDL_PauseAudioDevice(audio, 0);
  }
  SDL_Window* window =
      SDL_CreateWindow("first frame", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 540, 960, 0);
  if (!window) return 2;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  if (!renderer) return 3;
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  if (paint) {
    const int size = 256;
    std::vector<Uint32> pixels(size * size);
    for (int i = 0; i < size * size; ++i) pixels[i] = 0x80ffa040u + static_cast<Uint32>(i % size);
    SDL_Texture* t =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size, size);
    if (!t) return 4;
    SDL_UpdateTexture(t, nullptr, pixels.data(), size * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    const SDL_FRect dst{70, 200, 400, 400};
    SDL_RenderCopyExF(renderer, t, nullptr, &dst, 12.0, nullptr, SDL_FLIP_NONE);
  }
  SDL_RenderPresent(renderer);
  if (audio) SDL_CloseAudioDevice(audio);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
