#pragma once
// Fonts by family name, found through fontconfig and opened with SDL_ttf at each pixel size they are used at.
// Characters the asked-for font lacks (Chinese labels in a Latin font) are drawn with the CJK fallback
// family.

#include <map>
#include <string>
#include <string_view>
#include <tuple>

struct _FcConfig;
struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class FontLibrary {
 public:
  static constexpr std::string_view kFallbackFamily = "WenQuanYi Micro Hei";

  FontLibrary() = default;
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // Null when no font can be found or opened.
  TTF_Font* font(std::string_view family, bool bold, int pixelSize);
  TTF_Font* fallback(bool bold, int pixelSize) { return font(kFallbackFamily, bold, pixelSize); }
  // The file fontconfig picks for a family (and whether it is a true bold face).
  std::string fileFor(std::string_view family, bool bold, bool* trueBold = nullptr);

 private:
  // Orders (family, bold, size) keys so that a family given as a string_view finds its entry without a copy.
  struct FamilyKeyLess {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      const std::string_view an = std::get<0>(a), bn = std::get<0>(b);
      if (an != bn) return an < bn;
      if (std::get<1>(a) != std::get<1>(b)) return std::get<1>(a) < std::get<1>(b);
      return std::get<2>(a) < std::get<2>(b);
    }
  };

  bool init();
  TTF_Font* openFont(std::string_view family, bool bold, int pixelSize);
  bool initTried_ = false, ready_ = false;
  _FcConfig* config_ = nullptr;  // our own, freed with the library
  std::map<std::pair<std::string, bool>, std::pair<std::string, bool>, std::less<>> files_;
  std::map<std::tuple<std::string, int, bool>, TTF_Font*> open_;  // by file, size, synthetic bold
  std::map<std::tuple<std::string, bool, int>, TTF_Font*, FamilyKeyLess> byName_;  // by family, bold, size
};

}  // namespace engine
