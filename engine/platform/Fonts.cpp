/*
 * Resolves a family name to a font file, opens it at a pixel size and keeps the result for later
 * requests. A request passes through three caches: by family name for the painting path, by
 * fontconfig's answer, and by file, so families that resolve to the same file share one open font.
 * Failures are cached as null or an empty path and are not retried.
 */
#include "engine/platform/Fonts.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

namespace engine {

FontLibrary::~FontLibrary() {
  // Fonts must be closed while SDL_ttf is still initialised, hence before TTF_Quit.
  for (auto& [key, f] : open_)
    if (f) TTF_CloseFont(f);
  if (ready_) TTF_Quit();
  if (config_) FcConfigDestroy(config_);
}

bool FontLibrary::init() {
  if (!initTried_) {
    initTried_ = true;
    ready_ = TTF_Init() == 0;
  }
  return ready_;
}

std::string FontLibrary::fileFor(std::string_view family, bool bold, bool* trueBold) {
  const auto key = std::make_pair(std::string(family), bold);
  auto it = files_.find(key);
  if (it == files_.end()) {
    std::string file;
    bool isBold = false;
    if (!config_) config_ = FcInitLoadConfigAndFonts();
    FcPattern* pat = FcPatternCreate();
    // The key's own string is used because a string_view need not end in a null character.
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(key.first.c_str()));
    FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcConfigSubstitute(config_, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result;
    if (FcPattern* match = FcFontMatch(config_, pat, &result)) {
      FcChar8* path = nullptr;
      // The path belongs to the match, so it is copied before the pattern is destroyed.
      if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path)
        file = reinterpret_cast<const char*>(path);
      int weight = 0;
      // Fontconfig returns the nearest font it has, so asking for bold may yield a regular face;
      // the weight tells which.
      if (FcPatternGetInteger(match, FC_WEIGHT, 0, &weight) == FcResultMatch)
        isBold = weight >= FC_WEIGHT_BOLD;
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    it = files_.emplace(key, std::make_pair(file, isBold)).first;
  }
  if (trueBold) *trueBold = it->second.second;
  return it->second.first;
}

TTF_Font* FontLibrary::font(std::string_view family, bool bold, int pixelSize) {
  // Asked every time a text is painted: a hit must not allocate.
  if (auto hit = byName_.find(std::make_tuple(family, bold, pixelSize)); hit != byName_.end())
    return hit->second;
  TTF_Font* f = openFont(family, bold, pixelSize);
  byName_.emplace(std::make_tuple(std::string(family), bold, pixelSize), f);
  return f;
}

TTF_Font* FontLibrary::openFont(std::string_view family, bool bold, int pixelSize) {
  if (!init() || pixelSize <= 0) return nullptr;
  bool trueBold = false;
  const std::string file = fileFor(family, bold, &trueBold);
  if (file.empty()) return nullptr;
  const bool synthetic = bold && !trueBold;
  // The style is set on the open font itself, so emboldened and plain uses of one file need
  // separate entries.
  const auto key = std::make_tuple(file, pixelSize, synthetic);
  auto it = open_.find(key);
  if (it != open_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(file.c_str(), pixelSize);
  if (f && synthetic) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
  open_.emplace(key, f);
  return f;
}

}  // namespace engine
