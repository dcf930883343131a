#pragma once
// One page of the level select popup: a chapter. Its first child holds the chapter's ordinary level
// buttons, its second child the button of the chapter's tenth level.

#include <string>

#include "engine/core/Core.h"

namespace Kaveli::Quarn {

class ItemGroupLevel : public engine::Component {
  QUARN_COMPONENT(ItemGroupLevel)
 public:
  std::string goItemLevel;  // the page's button template, for the designer's reference; the popup decides

  static void describe(engine::TypeBuilder<ItemGroupLevel>& t) {
    t.field("goItemLevel", &ItemGroupLevel::goItemLevel);
  }
};

}  // namespace Kaveli::Quarn
