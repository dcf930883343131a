#pragma once
// The progress dots of a premium story, shared by its card and the premium win popup: one dot per level of
// the story, each showing the unlocked or the locked sprite.

#include <cstddef>
#include <functional>
#include <string>

#include "engine/core/Core.h"
#include "engine/render/Sprite.h"

namespace Kaveli::Quarn {

struct PremiumObj;

// Replaces the children of `parent` (the last first) with `count` copies of the dot template; dot i shows
// `unlock` when `unlocked(i)`, else `lock`.
void MakeProgressDots(engine::Scene& scene, engine::Object* parent, const std::string& dotTemplate,
                      size_t count, const std::function<bool(size_t)>& unlocked,
                      const engine::Asset<engine::Sprite>& lock, const engine::Asset<engine::Sprite>& unlock);

// The card's rule: up to the level that plays next while the story is not finished, every level won once
// it is.
bool CardDotUnlocked(const PremiumObj& story, size_t i);

}  // namespace Kaveli::Quarn
