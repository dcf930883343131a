/*
 * Shows one of two guidance panels, each growing in while the popup fades in. The first also
 * brings in a speech box and then a hand, which appears only when the box has finished growing.
 * Either opening hides the other panel, so they can follow one another.
 */
#include "game/ui/TutorialController.h"

#include "game/ui/PopupFx.h"

namespace Kaveli::Quarn {

void TutorialController::describe(engine::TypeBuilder<TutorialController>& t) {
  t.base<Popup>();
  t.field("goContent", &TutorialController::goContent);
  t.field("goContent2", &TutorialController::goContent2);
  t.field("goHand", &TutorialController::goHand);
  t.field("goBoxTalk", &TutorialController::goBoxTalk);
  t.op("OnOpen2", &TutorialController::OnOpen2);
}

void TutorialController::OnOpen() {
  Popup::OnOpen();
  auto& tw = PopupFx::Tweens(*this);
  PopupFx::FadeTo(tw, &object(), 1, 0.5f);
  PopupFx::Show(goContent.get(), true);
  PopupFx::Show(goContent2.get(), false);
  PopupFx::SetScale(goContent.get(), 0);
  PopupFx::ScaleTo(tw, goContent.get(), 1, 0.75f, engine::Ease::OutBack);
  PopupFx::Show(goHand.get(), false);
  engine::Object* box = goBoxTalk.get();
  // The box is hidden while its alpha and scale are zeroed, then shown again, so the animation
  // starts from nothing even if the box was left visible.
  PopupFx::Show(box, false);
  PopupFx::SetAlpha(box, 0);
  PopupFx::SetScale(box, 0);
  PopupFx::Show(box, true);
  PopupFx::FadeTo(tw, box, 1, 1);
  // A copy of the handle is captured, so the callback doesn't touch this controller when it runs a
  // second later.
  engine::Handle<engine::Object> hand = goHand;
  PopupFx::ScaleTo(tw, box, 1, 1, engine::Ease::OutBack).onComplete([hand] {
    PopupFx::Show(hand.get(), true);
  });
}

void TutorialController::OnOpen2() {
  Popup::OnOpen();
  auto& tw = PopupFx::Tweens(*this);
  PopupFx::FadeTo(tw, &object(), 1, 0.5f);
  PopupFx::Show(goContent.get(), false);
  // The hand and speech box are left untouched here; only the two content panels are switched.
  PopupFx::Show(goContent2.get(), true);
  PopupFx::SetScale(goContent2.get(), 0);
  PopupFx::ScaleTo(tw, goContent2.get(), 1, 0.75f, engine::Ease::OutBack);
}

void TutorialController::OnClose() {
  Popup::OnClose();
  auto& tw = PopupFx::Tweens(*this);
  PopupFx::ScaleTo(tw, &object(), 0.8f, 0.5f);
  PopupFx::FadeTo(tw, &object(), 0, 0.5f);
}

}  // namespace Kaveli::Quarn
