#pragma once
// Paints draw lists with an SDL renderer: the window's, or a software renderer over a surface for offscreen
// screenshots, so that both come from the same code. Textures for sprites and text are made on first use and
// kept while they are used.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderSystem.h"
#include "engine/ui/Markup.h"

struct SDL_Renderer;
struct SDL_Texture;
struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class FontLibrary;

class SdlPainter : public Painter {
 public:
  SdlPainter(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), fonts_(fonts) {}
  ~SdlPainter() override;
  SdlPainter(const SdlPainter&) = delete;
  SdlPainter& operator=(const SdlPainter&) = delete;

  // Paints the list (it does not present).
  void paint(const DrawList& list, int width, int height) override;

  // Textures held for pictures and for pieces of text (how long an unseen one is kept is the painter's own
  // rule).
  size_t pictureTextures() const { return sprites_.size(); }
  size_t textTextures() const { return texts_.size(); }

 private:
  struct Cached {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    uint64_t used = 0;
  };
  struct Piece {
    TTF_Font* font;
    std::string_view text;
    Color color;
    float width, ascent, lineSkip;
    bool newline;  // a line break comes before this piece
  };
  struct Line {
    size_t first, last;
    float width, ascent, height;
  };
  SDL_Texture* spriteTexture(const Sprite& sprite);
  // Paints the quad at indices [first, first + 6) as one copy of the texture; false when it is not a whole
  // rectangle with one colour.
  bool copyQuad(const DrawList& list, SDL_Texture* tex, const Sprite& sprite, uint32_t first);
  Cached* textTexture(TTF_Font* font, std::string_view text);
  void drawText(const TextDraw& t);
  void addPieces(std::string_view text, const ui::TextRun& run, float scale, bool bold,
                 std::string_view family);
  void setClip(const ClipRect& clip, int width, int height);
  void evict();

  SDL_Renderer* renderer_;
  FontLibrary& fonts_;
  uint64_t paints_ = 0;
  std::unordered_map<uint64_t, Cached> sprites_;
  std::unordered_map<std::string, Cached> texts_;
  std::vector<ui::TextRun> runs_;
  std::vector<Piece> pieces_;
  std::vector<Line> lines_;
  std::string scratch_, key_;
  bool pendingNewline_ = false;
  TTF_Font* lastFont_ = nullptr;
};

}  // namespace engine
