/*
 * Replays a draw list as SDL renderer calls. paint walks the commands in order and keeps the
 * renderer's clip in step with them; triangles go out as texture copies where copyQuad accepts
 * them and as raw geometry otherwise. Text passes through several stages: runs, then pieces
 * measured in one font each, then lines, then one cached texture per piece. Both texture caches
 * stamp an entry with the paint counter when it is used, and evict compares those stamps with the
 * counter. The vectors and strings held as members are working buffers, refilled by each text
 * drawn.
 */
#include "engine/platform/SdlPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/platform/Fonts.h"
#include "engine/render/Sprite.h"

namespace engine {

// paint hands the DrawVertex array to SDL through a cast, without copying, so the two layouts must
// agree. A field moved or added in DrawVertex should stop the build here.
static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(DrawVertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DrawVertex, u) == offsetof(SDL_Vertex, tex_coord));

namespace {
// Rounds to nearest instead of truncating: 0.5 gives 127.5 and so 128.
uint8_t toByte(float v) {
  return static_cast<uint8_t>(std::lround(clamp01(v) * 255.0f));
}

// Decodes one UTF-8 code point at s[i], advancing i.
uint32_t nextCodePoint(std::string_view s, size_t& i) {
  const auto c = static_cast<unsigned char>(s[i]);
  // The lead byte tells how many continuation bytes follow, each adding six bits. E3 81 82 has
  // two: 3, then 3 << 6 | 1, then that << 6 | 2, which is 0x3042. The caller must pass i inside
  // the text; a sequence cut short by the end of the text stops there.
  int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
  uint32_t cp = extra == 3 ? (c & 0x07) : extra == 2 ? (c & 0x0F) : extra == 1 ? (c & 0x1F) : c;
  ++i;
  while (extra-- > 0 && i < s.size()) cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  return cp;
}

// Ideographs and kana break anywhere; other scripts break after spaces.
bool breaksAnywhere(uint32_t cp) {
  // One coarse range, which also takes in Hangul syllables and full-width forms. Code points above
  // 0xFFFF are outside it.
  return cp >= 0x2E80 && cp <= 0xFFEF;
}
}  // namespace

// The renderer must still exist here, since destroying it frees its textures too; SdlPlatform
// therefore resets its painter before it destroys the renderer.
SdlPainter::~SdlPainter() {
  for (auto& [k, c] : sprites_)
    if (c.texture) SDL_DestroyTexture(c.texture);
  for (auto& [k, c] : texts_)
    if (c.texture) SDL_DestroyTexture(c.texture);
}

SDL_Texture* SdlPainter::spriteTexture(const Sprite& sprite) {
  // The pixels are read only when the id is new. A sprite without pixels, or one whose texture
  // could not be made, leaves a null entry, so the attempt is not repeated on each paint while the
  // entry lives.
  auto [it, fresh] = sprites_.try_emplace(sprite.id);
  Cached& c = it->second;
  c.used = paints_;
  if (fresh) {
    const auto& px = sprite.pixels();
    if (!px.empty()) {
      c.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, sprite.width,
                                    sprite.height);
      if (c.texture) {
        SDL_UpdateTexture(c.texture, nullptr, px.data(), sprite.width * 4);
        SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(c.texture, SDL_ScaleModeLinear);
      }
    }
  }
  return c.texture;
}

SdlPainter::Cached* SdlPainter::textTexture(TTF_Font* font, std::string_view text) {
  // The key is the bytes of the font pointer followed by the text. The pointer part has a fixed
  // length, so two different pairs of font and text cannot give the same key.
  key_.assign(reinterpret_cast<const char*>(&font), sizeof font);
  key_.append(text);
  auto [it, fresh] = texts_.try_emplace(key_);
  Cached& c = it->second;
  c.used = paints_;
  if (fresh) {
    // A string_view need not end in a zero byte, and SDL_ttf needs one that does, hence the copy.
    scratch_.assign(text);
    // Rendered in white so that the colour modulation in drawText can tint it: one texture serves
    // the same text in any colour.
    if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, scratch_.c_str(), SDL_Color{255, 255, 255, 255})) {
      c.texture = SDL_CreateTextureFromSurface(renderer_, s);
      c.w = s->w;
      c.h = s->h;
      SDL_FreeSurface(s);
      if (c.texture) SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
    }
  }
  // The pointer survives later insertions, as unordered_map does not move its elements, but not
  // the erasure of its entry. evict runs only after all commands are painted.
  return &c;
}

void SdlPainter::setClip(const ClipRect& clip, int, int) {
  if (!clip.on) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  SDL_Rect r{static_cast<int>(std::floor(clip.x)), static_cast<int>(std::floor(clip.y)),
             static_cast<int>(std::ceil(clip.w)), static_cast<int>(std::ceil(clip.h))};
  SDL_RenderSetClipRect(renderer_, &r);
}

void SdlPainter::paint(const DrawList& list, int width, int height) {
  // Counted before anything is drawn, so entries used in this paint have age 0 when evict runs at
  // its end.
  ++paints_;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  // Mirrors the clip set on the renderer, so setClip is called only when a command's clip differs.
  // Whatever changes one must change the other.
  ClipRect current;
  SDL_RenderSetClipRect(renderer_, nullptr);
  const auto* verts = reinterpret_cast<const SDL_Vertex*>(list.vertices.data());
  const int nverts = static_cast<int>(list.vertices.size());
  for (const DrawCommand& cmd : list.commands) {
    if (cmd.op == DrawOp::Clear) {
      if (current.on) setClip({}, width, height), current = {};
      SDL_SetRenderDrawColor(renderer_, toByte(cmd.clear.r), toByte(cmd.clear.g), toByte(cmd.clear.b), 255);
      SDL_RenderClear(renderer_);
      continue;
    }
    if (!(cmd.clip == current)) {
      current = cmd.clip;
      setClip(current, width, height);
    }
    if (cmd.op == DrawOp::Triangles) {
      SDL_Texture* tex = cmd.sprite ? spriteTexture(*cmd.sprite) : nullptr;
      uint32_t i = cmd.firstIndex;
      const uint32_t end = cmd.firstIndex + cmd.indexCount;
      // Whole pictures go as (rotated) copies: SDL's software triangles show a seam along a textured quad's
      // diagonal, and screenshots are painted in software.
      if (tex)
        while (i + 6 <= end && copyQuad(list, tex, *cmd.sprite, i)) i += 6;
      // Takes what copyQuad did not: with 18 indices and a second quad that is refused, the first
      // 6 are copied and the other 12 go here, which keeps the drawing order. Without a texture
      // the whole command comes here. Indices count from the start of the whole vertex array, so
      // all of it is passed.
      if (i < end)
        SDL_RenderGeometry(renderer_, tex, verts, nverts, list.indices.data() + i, static_cast<int>(end - i));
    } else if (cmd.op == DrawOp::Text) {
      drawText(list.texts[cmd.text]);
    }
  }
  // WindowPainter fills its bars with the same renderer afterwards, and a clip left on would cut
  // them.
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (paints_ % 60 == 0) evict();
}

bool SdlPainter::copyQuad(const DrawList& list, SDL_Texture* tex, const Sprite& sprite, uint32_t first) {
  const int* ix = list.indices.data() + first;
  const int b = ix[0];
  // Accepts only two triangles that share the diagonal from the first to the third of four
  // consecutive vertices, such as 8 9 10, 8 10 11.
  if (ix[1] != b + 1 || ix[2] != b + 2 || ix[3] != b || ix[4] != b + 2 || ix[5] != b + 3) return false;
  const DrawVertex* v = list.vertices.data() + b;  // lower left, lower right, upper right, upper left
  for (int k = 1; k < 4; ++k)
    if (v[k].r != v[0].r || v[k].g != v[0].g || v[k].b != v[0].b || v[k].a != v[0].a) return false;
  // Texture coordinates must span an axis-aligned part of the picture.
  if (v[0].u != v[3].u || v[1].u != v[2].u || v[0].v != v[1].v || v[2].v != v[3].v) return false;
  // The corners must make a rectangle (rotated or mirrored, not skewed).
  const float ux = v[1].x - v[0].x, uy = v[1].y - v[0].y;  // along the bottom edge
  const float vx = v[3].x - v[0].x, vy = v[3].y - v[0].y;  // up the left edge
  const float w = std::sqrt(ux * ux + uy * uy), h = std::sqrt(vx * vx + vy * vy);
  // True means handled: paint steps over these six indices and can go on copying the quads after
  // them.
  if (w < 1e-3f || h < 1e-3f) return true;  // nothing to see
  // The dot product over w * h is the cosine of the corner's angle, so this allows about 0.06
  // degrees off square.
  if (std::abs(ux * vx + uy * vy) > 1e-3f * w * h) return false;
  if (std::abs(v[2].x - (v[1].x + vx)) > 0.01f || std::abs(v[2].y - (v[1].y + vy)) > 0.01f) return false;
  // With the bottom edge (10, 0) and the left edge (0, -10) the product is -100: not mirrored.
  // Swapping left and right gives (-10, 0) and +100; the angle is then 180 degrees, and half a
  // turn with a vertical flip equals a horizontal flip.
  const bool mirrored =
      ux * vy - uy * vx > 0;  // screen y points down: an unmirrored picture turns the other way
  const double angle = std::atan2(uy, ux) * 180.0 / 3.14159265358979323846;
  int flip = SDL_FLIP_NONE;
  if (v[1].u < v[0].u) flip ^= SDL_FLIP_HORIZONTAL;
  // Row 0 of the texture is its top, so an upright picture has the smaller v at its upper edge.
  // The flips are toggled, so a vertical one here and one for mirroring cancel out.
  if (v[3].v > v[0].v) flip ^= SDL_FLIP_VERTICAL;
  if (mirrored) flip ^= SDL_FLIP_VERTICAL;
  const float u0 = std::min(v[0].u, v[1].u), u1 = std::max(v[0].u, v[1].u);
  const float t0 = std::min(v[0].v, v[3].v), t1 = std::max(v[0].v, v[3].v);
  const SDL_Rect src{static_cast<int>(std::lround(u0 * sprite.width)),
                     static_cast<int>(std::lround(t0 * sprite.height)),
                     std::max(1, static_cast<int>(std::lround((u1 - u0) * sprite.width))),
                     std::max(1, static_cast<int>(std::lround((t1 - t0) * sprite.height)))};
  const float cx = (v[0].x + v[2].x) * 0.5f, cy = (v[0].y + v[2].y) * 0.5f;
  // The rectangle is given unturned around the quad's centre, because SDL turns a copy about the
  // centre of its destination when no other point is passed.
  SDL_FRect dst{cx - w * 0.5f, cy - h * 0.5f, w, h};
  if (std::abs(uy) <= 1e-3f * w) {
    // Square on the screen (not turned, or half a turn): the edges land on whole pixels, so that pictures
    // laid edge to edge, as the nine parts of a sliced frame, meet without a seam between them.
    const float x0 = std::round(dst.x), y0 = std::round(dst.y);
    // Edges are rounded, not the size: x 10.4 with width 20.3 runs from 10 to 31, and a neighbour
    // that starts at 30.7 starts at 31 too.
    dst = {x0, y0, std::round(dst.x + dst.w) - x0, std::round(dst.y + dst.h) - y0};
  }
  SDL_SetTextureColorMod(tex, v[0].r, v[0].g, v[0].b);
  SDL_SetTextureAlphaMod(tex, v[0].a);
  SDL_RenderCopyExF(renderer_, tex, &src, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
  // The modulation belongs to the cached texture, which other quads share, so it is put back to
  // neutral.
  SDL_SetTextureColorMod(tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex, 255);
  return true;
}

void SdlPainter::evict() {
  // A picture keeps its texture through 30 s unseen: a character's blink or an idle action every few seconds
  // must not upload its pictures again each time. Texts go after 2 s: a rolling counter makes a new one each
  // frame.
  auto sweep = [this](auto& map, uint64_t unseen) {
    for (auto it = map.begin(); it != map.end();) {
      if (paints_ - it->second.used > unseen) {
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        it = map.erase(it);
      } else {
        ++it;
      }
    }
  };
  // Ages are counted in paints, not in time: 1800 and 120 are 30 s and 2 s at 60 paints a second.
  sweep(sprites_, 1800);
  sweep(texts_, 120);
}

// Cuts one run into pieces between which a line may wrap, each in a single font. Pieces hold views
// into the run's text, so that text must stay unchanged until drawText has drawn them.
void SdlPainter::addPieces(std::string_view text, const ui::TextRun& run, float scale, bool bold,
                           std::string_view family) {
  const int px = std::max(1, static_cast<int>(std::lround(run.size * scale)));
  TTF_Font* primary = fonts_.font(family, bold || run.bold, px);
  TTF_Font* fallback = fonts_.fallback(bold || run.bold, px);
  if (!primary) primary = fallback;
  if (!primary) return;
  bool& newline = pendingNewline_;
  size_t start = 0, i = 0;
  TTF_Font* segFont = nullptr;
  auto flush = [&](size_t end) {
    if (end > start && segFont) {
      // The break flag goes to the next piece really made, which may belong to a later run; that
      // is why it is kept in a member.
      Piece p{segFont, text.substr(start, end - start), run.color, 0, 0, 0, newline};
      scratch_.assign(p.text);
      int w = 0, h = 0;
      TTF_SizeUTF8(segFont, scratch_.c_str(), &w, &h);
      p.width = static_cast<float>(w);
      p.ascent = static_cast<float>(TTF_FontAscent(segFont));
      p.lineSkip = static_cast<float>(TTF_FontLineSkip(segFont));
      pieces_.push_back(p);
      newline = false;
    }
    start = end;
  };
  while (i < text.size()) {
    const size_t at = i;
    const uint32_t cp = nextCodePoint(text, i);
    if (cp == '\n') {
      flush(at);
      newline = true;
      start = i;
      continue;
    }
    TTF_Font* f = (TTF_GlyphIsProvided32(primary, cp) || !fallback) ? primary : fallback;
    // Must come before segFont changes, as the text closed here is in the old font. "Hi 漢字" gives
    // "Hi ", "漢" and "字".
    if (f != segFont || breaksAnywhere(cp)) flush(at);
    segFont = f;
    if (cp == ' ' || breaksAnywhere(cp)) {
      flush(i);  // a word ends after its space; an ideograph is a word of its own
    }
  }
  flush(text.size());
  lastFont_ = primary;
}

void SdlPainter::drawText(const TextDraw& t) {
  const float scale = t.scale > 0 ? t.scale : 1.0f;
  // addPieces multiplies by scale again, so the base size is divided first: 48 at scale 2 is kept
  // as 24 and drawn at 48.
  ui::RunStyle base{t.color, t.pixelSize / scale, t.bold};
  if (t.richText) {
    ui::parseMarkup(*t.text, base, runs_);
  } else {
    runs_.clear();
    runs_.push_back(ui::TextRun{*t.text, base.color, base.size, base.bold});
  }
  pieces_.clear();
  pendingNewline_ = false;
  lastFont_ = nullptr;
  for (const ui::TextRun& r : runs_) addPieces(r.text, r, scale, t.bold, t.font);
  if (pendingNewline_ && lastFont_)  // a final line break opens an empty last line
    pieces_.push_back(Piece{lastFont_,
                            {},
                            {},
                            0,
                            static_cast<float>(TTF_FontAscent(lastFont_)),
                            static_cast<float>(TTF_FontLineSkip(lastFont_)),
                            true});
  if (pieces_.empty()) return;

  // Lines: explicit breaks, and words that no longer fit when wrapping.
  std::vector<Line>& lines = lines_;
  lines.clear();
  Line cur{0, 0, 0, 0, 0};
  for (size_t i = 0; i < pieces_.size(); ++i) {
    const Piece& p = pieces_[i];
    // A line that is still empty never wraps, so a word wider than the box gets a line to itself.
    // In a box 100 wide, pieces of 60 and 45 split, while 60 and 40 stay together.
    const bool wraps = t.wrap && t.w > 0 && cur.last > cur.first && cur.width + p.width > t.w + 0.5f;
    if ((p.newline && i > 0) || wraps) {
      lines.push_back(cur);
      cur = {i, i, 0, 0, 0};
    }
    cur.last = i + 1;
    cur.width += p.width;
    cur.ascent = std::max(cur.ascent, p.ascent);
    cur.height = std::max(cur.height, p.lineSkip);
  }
  lines.push_back(cur);

  // Alignments count row by row, three to a row: 4 is column 1, row 1, the middle. Half the free
  // space times the row or column then gives the offset: 100 high with 40 of text starts at 0, 30
  // or 60.
  const int col = static_cast<int>(t.alignment) % 3, row = static_cast<int>(t.alignment) / 3;
  float total = 0;
  for (const Line& l : lines) total += l.height;
  float y = t.y + (t.h - total) * 0.5f * static_cast<float>(row);
  for (const Line& l : lines) {
    // Trailing spaces do not count for alignment.
    float width = l.width;
    if (l.last > l.first) {
      const Piece& lastPiece = pieces_[l.last - 1];
      if (!lastPiece.text.empty() && lastPiece.text.back() == ' ') {
        scratch_ = " ";
        int w = 0, h = 0;
        TTF_SizeUTF8(lastPiece.font, scratch_.c_str(), &w, &h);
        width -= static_cast<float>(w);
      }
    }
    float x = t.x + (t.w - width) * 0.5f * static_cast<float>(col);
    for (size_t i = l.first; i < l.last; ++i) {
      const Piece& p = pieces_[i];
      if (!p.text.empty()) {
        Cached* c = textTexture(p.font, p.text);
        if (c->texture) {
          // Both modulations are set before each copy, so the text textures need no reset
          // afterwards.
          SDL_SetTextureColorMod(c->texture, toByte(p.color.r), toByte(p.color.g), toByte(p.color.b));
          SDL_SetTextureAlphaMod(c->texture, toByte(p.color.a * t.alpha));
          // Pieces of different sizes share a baseline: in a line with ascent 20, a piece with
          // ascent 12 is drawn 8 lower.
          const SDL_FRect dst{x, y + (l.ascent - p.ascent), static_cast<float>(c->w),
                              static_cast<float>(c->h)};
          SDL_RenderCopyF(renderer_, c->texture, nullptr, &dst);
        }
      }
      // Advances even when the piece has no texture, so those after it keep their places.
      x += p.width;
    }
    y += l.height;
  }
}

}  // namespace engine
