#pragma once
// One level button of the level select popup. It shows one of three looks: locked (a level not reached),
// reached (the level's picture, "ImageLevel/" + its number), or current (the level that plays next, pulsing,
// even when it was won before). Pressing a reached or current level plays it again from the popup; a level
// whose template is not shipped opens the coming-soon popup instead, and a locked button does nothing.

#include <string>

#include "engine/core/Core.h"
#include "engine/tween/Tween.h"
#include "game/play/Level.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace Kaveli::Quarn {

class Popup;

class ItemLevel : public engine::Component {
  QUARN_COMPONENT(ItemLevel)
 public:
  // ---- set in the button's template ----
  engine::Handle<engine::Object> GOLock, GOUnlock, GODuring;  // the three looks
  engine::Handle<engine::ui::Text> txtLevel, txtLevelDuring, txtLevelLock;
  engine::Handle<engine::ui::Image> imageLevel;  // the picture of the reached look

  // ---- set by the popup that made the button ----
  Level currentLevel;  // a copy of the level manager's entry when the button was made
  engine::Handle<Popup> popup;

  // ---- run time ----
  std::string levelGoResource;  // the template found at the last press
  engine::Tween pulse;          // the current look's pulse

  static void describe(engine::TypeBuilder<ItemLevel>& t);
  void onStart() override;
  void onDestroy() override;

  // The press, once the button's bounce has ended.
  void _btnLoadLevel();

  bool IsReached() const { return currentLevel.passed || currentLevel.progressing; }

 private:
  void ShowLook();
};

}  // namespace Kaveli::Quarn
