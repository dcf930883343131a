/*
 * Fills a story card from its saved record and starts the story's current level when pressed.
 * _btnLoadLevel first settles the record, by a replay reset or an activation, and LoadPremium then
 * reads CurrentIndex from that same record, so the order matters. premiumObj points at the saved
 * story, so changes made here reach the game manager's list.
 */
#include "game/ui/ItemPremium.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/ObjTag.h"
#include "game/core/TaskUtil.h"
#include "game/play/GamePlayController.h"
#include "game/ui/CommingSoonPopup.h"
#include "game/ui/Menu.h"
#include "game/ui/Popup.h"
#include "game/ui/PopupFx.h"
#include "game/ui/PremiumDots.h"

namespace Kaveli::Quarn {

namespace fx = PopupFx;

void ItemPremium::describe(engine::TypeBuilder<ItemPremium>& t) {
  t.field("imageBg", &ItemPremium::imageBg)
      .field("textProgress", &ItemPremium::textProgress)
      .field("spriteLock", &ItemPremium::spriteLock)
      .field("spriteUnlock", &ItemPremium::spriteUnlock)
      .field("contentProgress", &ItemPremium::contentProgress)
      .field("itemProgress", &ItemPremium::itemProgress)
      .field("iamgeAds", &ItemPremium::iamgeAds)
      .field("diablepremiumGO", &ItemPremium::diablepremiumGO);
  t.runtime("popup", &ItemPremium::popup)
      .runtime("levelGoResource", &ItemPremium::levelGoResource)
      .runtime("isclickWatchAds", &ItemPremium::isclickWatchAds);
  t.op("_btnLoadLevel", &ItemPremium::_btnLoadLevel)
      .op("LoadPremium", &ItemPremium::LoadPremium)
      .op("OnDisableGo", &ItemPremium::OnDisableGo);
}

void ItemPremium::onEnable() {
  isclickWatchAds = false;
}

void ItemPremium::onStart() {
  const PremiumObj* story = premiumObj;
  if (!story) return;
  if (auto* picture = imageBg.get()) {
    const SpriteAsset sprite = story->GetSpriteUI();
    picture->setSprite(sprite.ptr, sprite.path);
  }
  if (auto* name = textProgress.get()) name->setText(story->GetNamePremium());
  MakeProgressDots(
      *scene(), contentProgress.get(), itemProgress, story->ListLevel.size(),
      [story](size_t i) { return CardDotUnlocked(*story, i); }, spriteLock, spriteUnlock);
  // The cover starts hidden and comes up again through OnDisableGo.
  fx::Show(diablepremiumGO.get(), false);
  fx::Show(iamgeAds.get(), false);
}

void ItemPremium::_btnLoadLevel() {
  PremiumObj* story = premiumObj;
  auto* gm = GameManager::instance.get();
  if (!story || !gm) return;
  const auto n = static_cast<int32_t>(story->ListLevel.size());
  // A record out of step with its story (an index past its levels) starts nothing.
  if (story->CurrentIndex < 0 || story->CurrentIndex >= n) return;
  if (story->ListLevel[static_cast<size_t>(story->CurrentIndex)].isActive) {
    // In a story of five levels both indexes must be 4 for the restart. With LastWinIndex 3 and
    // CurrentIndex 4 the fifth level is still to be won, so it is played without a reset.
    if (n == story->LastWinIndex + 1 && n == story->CurrentIndex + 1) {
      // A finished story whose last level was played: it starts over from its first level.
      story->CurrentIndex = 0;
      story->isPlayAgain = true;
      // Saved before LoadPremium, so the restart is kept even if the first level's template turns
      // out not to exist.
      gm->SavePremium();
    }
  } else if (!gm->IsTestApp) {
    story->SetActiveLevel(story->CurrentIndex);
  }
  LoadPremium();
}

void ItemPremium::LoadPremium() {
  PremiumObj* story = premiumObj;
  if (!story) return;
  // The template is named by the level's id, not by its index within the story.
  const int32_t id = story->GetLevelId(story->CurrentIndex);
  const std::string path = ObjTag::PATHPREMIUM + std::to_string(id);
  if (!engine().resources().exists(path)) {
    // A story level not shipped yet: the coming-soon popup over the stories, as for a normal level.
    levelGoResource.clear();
    Menu* menu = Menu::instance.get();
    if (CommingSoonPopup* soon = menu ? menu->commingSoonPopup.get() : nullptr) soon->OnOpen();
    return;
  }
  levelGoResource = path;
  if (Popup* owner = popup.get()) owner->OnSelectLevelInLevelPopup();
  if (auto* play = GamePlayController::instance.get()) {
    // SelectLevelPremium is given an id alone, so the story it belongs to is set beforehand.
    play->currentPremium = story;
    play->SelectLevelPremium(id);
  }
}

void ItemPremium::OnDisableGo() {
  TaskUtil::Schedule(
      *this,
      [this] {
        fx::Show(diablepremiumGO.get(), true);
        fx::Show(iamgeAds.get(), false);
      },
      0.01f);
}

}  // namespace Kaveli::Quarn
