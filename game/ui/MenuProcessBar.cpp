// The menu's progress bar: one mark per stage of the running level between two level-number labels, built at
// every level load and repainted as stages end.

#include <string>

#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/play/GamePlayController.h"
#include "game/play/LevelController.h"
#include "game/play/ProcessBarItem.h"
#include "game/ui/Menu.h"

namespace Kaveli::Quarn {

namespace {
void setText(const engine::Handle<engine::ui::Text>& text, std::string value) {
  if (engine::ui::Text* t = text.get()) t->text = std::move(value);
}
}  // namespace

void Menu::BuildProcessBar(int32_t count) {
  engine::Object* parent = tranParentProcessBar.get();
  // Old marks go from the last child to the first, so the loop stays right whether or not
  // destroy() shortens the child list at once.
  if (parent)
    for (size_t i = parent->childCount(); i-- > 0;) parent->child(i)->destroy();
  lstProcessBarItem.clear();
  for (int32_t i = 0; parent && i < count; ++i) {
    engine::Object* mark = scene()->instantiate(goProcessBarContent, parent);
    auto* item = mark ? mark->getComponent<ProcessBarItem>() : nullptr;
    // A template copy without a ProcessBarItem is left out of the list, so list positions can
    // differ from stage numbers. That is why the stage index is stored in id.
    if (!item) continue;
    item->OnChangeValue(ProcessBarItemType::Normal);
    item->id = i;
    lstProcessBarItem.emplace_back(item);
  }
  // The labels stand wider apart as marks are added: two stages put them at x -250 and 250. Three
  // or more use 320, and so does a count of 0.
  const float x = count == 1 ? 180.0f : count == 2 ? 250.0f : 320.0f;
  if (engine::Object* left = goLastLevel.get()) {
    left->transform().setLocalPosition({-x, -165, 0});
    left->setActive(true);
  }
  if (engine::Object* right = goCurrentLevel.get()) {
    right->transform().setLocalPosition({x, -165, 0});
    right->setActive(true);
  }
}

void Menu::OnShowProcessBar(int32_t count) {
  BuildProcessBar(count);
  const int32_t current = GameManager::instance ? GameManager::instance->levelDataNormal.Current : 0;
  // Current 4 shows "5" and "6"; without a game manager the labels read "1" and "2".
  setText(LastLevelText, std::to_string(current + 1));
  setText(CurrentLevelText, std::to_string(current + 2));
}

void Menu::OnShowProcessBarPremium(int32_t count) {
  BuildProcessBar(count);
  GamePlayController* play = GamePlayController::instance.get();
  const PremiumObj* story = play ? play->currentPremium : nullptr;
  const int32_t index = story ? story->CurrentIndex : 0;
  const int32_t levels = story ? static_cast<int32_t>(story->ListLevel.size()) : 0;
  setText(LastLevelText, std::to_string(index + 1));
  // The last level has no next number: index 2 of 3 levels gives "3" and "-". With no story both
  // values are 0, which shows "1" and "-".
  setText(CurrentLevelText, index + 1 >= levels ? std::string("-") : std::to_string(index + 2));
}

void Menu::OnChangeProcessBar(ProcessBarItemType type) {
  GamePlayController* play = GamePlayController::instance.get();
  LevelController* level = play ? play->currentLevel.get() : nullptr;
  if (!level) return;
  // The mark is found by the level's currentStage at the moment of the call, so a stage's result
  // must be reported before currentStage moves on.
  for (auto& h : lstProcessBarItem)
    if (ProcessBarItem* mark = h.get(); mark && mark->id == level->currentStage) {
      mark->OnChangeValue(type);
      return;
    }
}

}  // namespace Kaveli::Quarn
