/*
 * Draws a level button and turns a press on it into a level start. onStart writes the number and
 * picks a look from currentLevel, so the popup has to fill that in first. A press looks for the
 * level's template, has the owning popup hide itself, and then hands a level to
 * GamePlayController.
 */
#include "game/ui/ItemLevel.h"

#include <exception>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/ObjTag.h"
#include "game/play/GamePlayController.h"
#include "game/play/LevelManager.h"
#include "game/ui/CommingSoonPopup.h"
#include "game/ui/Menu.h"
#include "game/ui/Popup.h"
#include "game/ui/PopupFx.h"

namespace Kaveli::Quarn {

void ItemLevel::describe(engine::TypeBuilder<ItemLevel>& t) {
  t.field("GOLock", &ItemLevel::GOLock)
      .field("GOUnlock", &ItemLevel::GOUnlock)
      .field("GODuring", &ItemLevel::GODuring)
      .field("txtLevel", &ItemLevel::txtLevel)
      .field("txtLevelDuring", &ItemLevel::txtLevelDuring)
      .field("txtLevelLock", &ItemLevel::txtLevelLock)
      .field("imageLevel", &ItemLevel::imageLevel);
  t.runtime("popup", &ItemLevel::popup).runtime("levelGoResource", &ItemLevel::levelGoResource);
  t.op("_btnLoadLevel", &ItemLevel::_btnLoadLevel);
}

void ItemLevel::onStart() {
  // Ids count from 0 and labels from 1, so id 0 shows "1"; picture and template paths add the same
  // 1.
  const std::string number = std::to_string(currentLevel.id + 1);
  for (engine::ui::Text* text : {txtLevel.get(), txtLevelDuring.get(), txtLevelLock.get()})
    if (text) text->setText(number);
  ShowLook();
}

void ItemLevel::onDestroy() {
  pulse.kill();
}

void ItemLevel::ShowLook() {
  namespace fx = PopupFx;
  if (!IsReached()) {
    fx::Show(GOLock.get(), true);
    fx::Show(GOUnlock.get(), false);
    fx::Show(GODuring.get(), false);
    return;
  }
  fx::Show(GOLock.get(), false);
  const auto* gm = GameManager::instance.get();
  // Without a game manager a reached level falls through to its picture.
  if (gm && currentLevel.id == gm->levelDataNormal.Current) {
    fx::Show(GOUnlock.get(), false);
    fx::Show(GODuring.get(), true);
    // The pulse loops without end, so the old tween is killed before its handle is overwritten,
    // and onDestroy kills the last one.
    pulse.kill();
    if (engine::Object* during = GODuring.get())
      pulse = fx::Tweens(*this)
                  .scale(during, 1.15f, 1)
                  .setLoops(-1, engine::LoopType::Yoyo)
                  .setEase(engine::Ease::Linear);
    return;
  }
  fx::Show(GOUnlock.get(), true);
  fx::Show(GODuring.get(), false);
  engine::ui::Image* picture = imageLevel.get();
  if (!picture) return;
  const std::string path = ObjTag::PATHImageLevel + std::to_string(currentLevel.id + 1);
  try {
    picture->setSprite(engine().assets().load<engine::Sprite>(path), path);
  } catch (const std::exception&) {
    // A level without a picture shows the empty window.
    picture->setSprite(nullptr);
  }
}

void ItemLevel::_btnLoadLevel() {
  if (!IsReached()) return;
  const std::string path = ObjTag::PATHNORMAL + std::to_string(currentLevel.id + 1);
  Menu* menu = Menu::instance.get();
  // Checked before the popup is told to hide, so a level that cannot start leaves the list open
  // under the coming-soon popup.
  if (!engine().resources().exists(path)) {
    levelGoResource.clear();
    if (CommingSoonPopup* soon = menu ? menu->commingSoonPopup.get() : nullptr) soon->OnOpen();
    return;
  }
  levelGoResource = path;
  if (Popup* owner = popup.get()) owner->OnSelectLevelInLevelPopup();
  auto* play = GamePlayController::instance.get();
  if (!play) return;
  // The level manager's own entry, so that the replay marks the list the rest of the game reads.
  Level* entry = nullptr;
  // Matches by id, not by position in the list; when no entry matches, the button's own copy is
  // passed instead.
  if (LevelManager* levels = LevelManager::Instance(scene()))
    for (Level& l : levels->Levels())
      if (l.id == currentLevel.id) entry = &l;
  play->SelectLevel(entry ? entry : &currentLevel);
}

}  // namespace Kaveli::Quarn
