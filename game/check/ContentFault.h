#pragma once
// One fault the content checker found: where it is written (the file and the JSON path, as load errors name
// theirs) and what is wrong, for a designer who fixes it in that file.
//
//   LevelNormal/Level3.json: children[1].components[0].fields.id: stage ids run from 0 in play order: ...

#include <string>
#include <vector>

#include "engine/content/ContentSources.h"

namespace Kaveli::Quarn {

struct ContentFault {
  engine::SourceSpot where;
  std::string message;

  std::string line() const { return where.text() + ": " + message; }
};

using ContentFaults = std::vector<ContentFault>;

}  // namespace Kaveli::Quarn
