// The premium story records' look-ups into the game manager's premium catalogue.

#include "game/core/GameManager.h"
#include "game/core/SavedRecords.h"

namespace Kaveli::Quarn {

namespace {
// Searches the catalogue on each call. The result is null without a manager, a catalogue or a
// matching id, and otherwise points into the catalogue's own list, so use it at once instead of
// storing it.
const PremiumDataConfig* configOf(int32_t id) {
  auto* gm = GameManager::instance.get();
  if (!gm || !gm->premiumData) return nullptr;
  for (const auto& c : gm->premiumData->ListDataConfig)
    if (c.id == id) return &c;
  return nullptr;
}
}  // namespace

SpriteAsset PremiumObj::GetSpriteUI() const {
  const auto* c = configOf(id);
  return c ? c->imageUi : SpriteAsset{};
}

SpriteAsset PremiumObj::GetSpriteUIHome() const {
  const auto* c = configOf(id);
  return c ? c->imageUIHome : SpriteAsset{};
}

int32_t PremiumObj::GetLevelUnlock() const {
  const auto* c = configOf(id);
  return c ? c->LevelUnlock : 0;
}

std::string PremiumObj::GetNamePremium() const {
  const auto* c = configOf(id);
  return c ? c->Name : std::string();
}

int32_t PremiumObj::GetLevelId(int32_t index) const {
  const auto* c = configOf(id);
  // The bound is the catalogue's list, not the saved one: with level ids {7, 9}, index 1 gives 9
  // and index 2 gives 0.
  if (!c || index < 0 || index >= static_cast<int32_t>(c->ListIdLevel.size())) return 0;
  return c->ListIdLevel[static_cast<size_t>(index)];
}

void PremiumObj::SetActiveLevel(int32_t index) {
  // Here the saved ListLevel is the bound, since its entry is what changes.
  if (index < 0 || index >= static_cast<int32_t>(ListLevel.size())) return;
  ListLevel[static_cast<size_t>(index)].SetActive();
}

}  // namespace Kaveli::Quarn
