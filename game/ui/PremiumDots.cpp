/*
 * Fills a parent object with numbered dots, asking a callback which sprite each one gets, and
 * supplies the rule by which a story card lights its dots.
 */
#include "game/ui/PremiumDots.h"

#include "engine/ui/Image.h"
#include "game/core/SavedRecords.h"

namespace Kaveli::Quarn {

void MakeProgressDots(engine::Scene& scene, engine::Object* parent, const std::string& dotTemplate,
                      size_t count, const std::function<bool(size_t)>& unlocked,
                      const engine::Asset<engine::Sprite>& lock,
                      const engine::Asset<engine::Sprite>& unlock) {
  if (!parent) return;
  // Going from the last child down keeps the lower indices valid even if a destroyed child leaves
  // the list at once.
  for (size_t i = parent->childCount(); i-- > 0;) parent->child(i)->destroy();
  for (size_t i = 0; i < count; ++i) {
    engine::Object* dot = scene.instantiate(std::string_view(dotTemplate), parent);
    if (!dot) return;  // the content error is in the log
    dot->setName("Dot" + std::to_string(i + 1));
    if (auto* image = dot->getComponent<engine::ui::Image>()) {
      const engine::Asset<engine::Sprite>& look = unlocked(i) ? unlock : lock;
      image->setSprite(look.ptr, look.path);
    }
  }
}

bool CardDotUnlocked(const PremiumObj& story, size_t i) {
  // Signed 64-bit values let an empty list give n - 1 = -1 instead of wrapping round to a huge
  // number.
  const auto n = static_cast<int64_t>(story.ListLevel.size());
  const auto index = static_cast<int64_t>(i);
  // With 5 levels, LastWinIndex 2 and CurrentIndex 3 light dots 0 to 2; once LastWinIndex is 4,
  // the test fails and indices below 5 are lit, whatever CurrentIndex says.
  if (story.LastWinIndex < n - 1) return index < story.CurrentIndex;
  return index < int64_t{story.LastWinIndex} + 1;
}

}  // namespace Kaveli::Quarn
