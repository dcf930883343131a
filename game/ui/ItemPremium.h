#pragma once
// One story card of the premium popup: the story's picture and name, and a dot per level of the story,
// unlocked up to the level that plays next (all of them once the story is finished). Pressing it plays the
// story's current level; the last level of a finished story leads back to the first (a replay), and a level
// not yet opened is opened for play on the way.

#include <string>

#include "engine/core/Core.h"
#include "engine/render/Sprite.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace Kaveli::Quarn {

class Popup;
struct PremiumObj;

class ItemPremium : public engine::Component {
  QUARN_COMPONENT(ItemPremium)
 public:
  // ---- set in the card's template ----
  engine::Handle<engine::ui::Image> imageBg;               // the story's picture
  engine::Handle<engine::ui::Text> textProgress;           // the story's name
  engine::Asset<engine::Sprite> spriteLock, spriteUnlock;  // the two looks of a progress dot
  engine::Handle<engine::Object> contentProgress;          // the dots' parent
  std::string itemProgress;                                // dot template (an Image)
  engine::Handle<engine::Object> iamgeAds;                 // a badge this game never shows
  engine::Handle<engine::Object> diablepremiumGO;          // the "not available" cover

  // ---- set by the popup that made the card ----
  engine::Handle<Popup> popup;
  // The saved story itself, an entry of the game manager's premium list (which lives for the whole run).
  PremiumObj* premiumObj = nullptr;

  // ---- run time ----
  std::string levelGoResource;  // the template found at the last start
  bool isclickWatchAds = false;

  static void describe(engine::TypeBuilder<ItemPremium>& t);
  void onEnable() override;
  void onStart() override;

  void _btnLoadLevel();
  void LoadPremium();
  // Marks the card as not available, a moment later.
  void OnDisableGo();
};

}  // namespace Kaveli::Quarn
