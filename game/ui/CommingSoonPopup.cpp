#include "game/ui/CommingSoonPopup.h"

#include "engine/ui/Canvas.h"
#include "game/play/GamePlayController.h"
#include "game/ui/Menu.h"
#include "game/ui/PopupFx.h"

namespace Kaveli::Quarn {

void CommingSoonPopup::describe(engine::TypeBuilder<CommingSoonPopup>& t) {
  t.base<Popup>();
  t.field("ContentGO", &CommingSoonPopup::ContentGO);
}

void CommingSoonPopup::OnOpen() {
  // Opened again while closing: the closing fade must not hide the new opening.
  closing.kill();
  Popup::OnOpen();
  auto& tw = PopupFx::Tweens(*this);
  engine::Object* content = ContentGO.get();
  PopupFx::SetScale(content, 0);
  PopupFx::SetAlpha(content, 0);
  PopupFx::ScaleTo(tw, content, 1, 0.75f, engine::Ease::OutExpo);
  PopupFx::FadeTo(tw, &object(), 1, 0.5f);
  PopupFx::FadeTo(tw, content, 1, 0.5f).setDelay(0.25f);
  if (auto* canvas = object().getComponent<engine::ui::Canvas>()) canvas->sortingOrder = 6;
}

void CommingSoonPopup::OnClose() {
  // A level that could not be loaded (a broken template) leaves the gameplay view with nothing in it and no
  // button to leave by: the way on is home.
  Menu* menu = Menu::instance.get();
  const GamePlayController* play = GamePlayController::instance.get();
  const engine::Object* view = menu ? menu->UIGamePlay.get() : nullptr;
  if (view && view->activeSelf() && play && !play->HasLevelOnScreen()) menu->ReturnHome(true);

  auto& tw = PopupFx::Tweens(*this);
  PopupFx::ScaleTo(tw, ContentGO.get(), 0.8f, 0.25f, engine::Ease::OutExpo);
  engine::Handle<CommingSoonPopup> self(this);
  closing = PopupFx::FadeTo(tw, &object(), 0, 0.25f).onComplete([self] {
    if (auto* p = self.get()) p->Popup::OnClose();
  });
  // Without a canvas group there is nothing to fade: hide at once.
  if (!closing) Popup::OnClose();
}

}  // namespace Kaveli::Quarn
