#pragma once
// Resource path prefixes of level templates and level pictures.

namespace Kaveli::Quarn {

struct ObjTag {
  // A normal level's template: this prefix followed by the level number in decimal ("LevelNormal/Level3").
  static constexpr const char* PATHNORMAL = "LevelNormal/Level";
  // A premium level's template: this prefix followed by the level's id in decimal.
  static constexpr const char* PATHPREMIUM = "LevelPremium/Level";
  // A level's picture in the level select popup: this prefix followed by a number.
  static constexpr const char* PATHImageLevel = "ImageLevel/";
};

}  // namespace Kaveli::Quarn
