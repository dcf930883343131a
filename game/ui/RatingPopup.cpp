/*
 * Runs the rating question as a chain of tweens and delayed calls. Opening resets the stars and
 * grows the question in; a press fills stars and, half a second later, leads either to the
 * thank-you panel or to the store page. Both branches end in the same shrink and fade, after which
 * the base popup closes. Tween callbacks hold a handle instead of a bare pointer, since the popup
 * may be gone by the time they run.
 */
#include "game/ui/RatingPopup.h"

#include "engine/ui/Canvas.h"
#include "game/core/SectionSettings.h"
#include "game/core/TaskUtil.h"
#include "game/ui/AppLink.h"
#include "game/ui/PopupFx.h"

namespace Kaveli::Quarn {

using engine::Ease;
namespace fx = PopupFx;

namespace {
// Above the win popup.
constexpr int kDrawingOrder = 6;
}  // namespace

void RatingPopup::describe(engine::TypeBuilder<RatingPopup>& t) {
  t.base<Popup>();
  t.field("ContentGO", &RatingPopup::ContentGO)
      .field("ContentGoThankyou", &RatingPopup::ContentGoThankyou)
      .field("ListButton", &RatingPopup::ListButton);
  t.op("OnRating", &RatingPopup::OnRating)
      .op("OnOpenThankyou", &RatingPopup::OnOpenThankyou)
      .op("OnCloseThankyou", &RatingPopup::OnCloseThankyou)
      .op("OnClose5Start", &RatingPopup::OnClose5Start);
}

void RatingPopup::SetDrawingOrder() {
  if (auto* canvas = object().getComponent<engine::ui::Canvas>()) canvas->sortingOrder = kDrawingOrder;
}

void RatingPopup::GrowIn(engine::Object* panel, bool thankYou) {
  auto& tw = fx::Tweens(*this);
  fx::Show(panel, true);
  // Scale and alpha start from zero, so the panel doesn't flash at full size before the tweens
  // take over.
  fx::SetScale(panel, 0);
  fx::SetAlpha(panel, 0);
  fx::ScaleTo(tw, panel, 1, 0.75f, Ease::OutExpo);
  engine::Tween fade = fx::FadeTo(tw, panel, 1, 0.5f).setDelay(0.25f);
  // The popup's own alpha is raised too, because OnOpenThankyou has faded the whole popup to 0
  // before the second panel comes in.
  fx::FadeTo(tw, &object(), 1, 0.5f);
  SetDrawingOrder();
  if (!thankYou) return;
  engine::Handle<RatingPopup> self(this);
  auto closeLater = [self] {
    // A popup that was destroyed or switched off during the fade gets no delayed close.
    if (RatingPopup* popup = self.get(); popup && popup->isActiveAndEnabled())
      TaskUtil::Schedule(
          *popup, [popup] { popup->OnCloseThankyou(); }, 1);
  };
  // Without a fade there is no completion to wait for, so the same moment is reached by time: 0.25
  // s delay + 0.5 s fade + 1 s on view = 1.75 s.
  if (fade)
    fade.onComplete(closeLater);
  else
    TaskUtil::Schedule(
        *this, [this] { OnCloseThankyou(); }, 1.75f);
}

void RatingPopup::ShrinkAndClose(engine::Object* panel) {
  auto& tw = fx::Tweens(*this);
  fx::ScaleTo(tw, panel, 0.8f, 0.25f, Ease::OutExpo);
  engine::Handle<RatingPopup> self(this);
  engine::Tween fade = fx::FadeTo(tw, &object(), 0, 0.25f).onComplete([self] {
    if (RatingPopup* popup = self.get()) popup->Popup::OnClose();
  });
  // When no fade could be made its callback never comes, so the popup is closed here.
  if (!fade) Popup::OnClose();
}

void RatingPopup::OnOpen() {
  Popup::OnOpen();
  SectionSettings::HasRate(true);
  // Empties the stars that a press in an earlier opening may have filled.
  for (const auto& star : ListButton)
    if (engine::Object* button = star.get()) fx::Show(button->child(0), false);
  fx::Show(ContentGoThankyou.get(), false);
  GrowIn(ContentGO.get(), false);
}

void RatingPopup::OnRating(int32_t star) {
  // The comparison includes the pressed star: index 2 fills the pictures at 0, 1 and 2.
  for (size_t i = 0; i < ListButton.size(); ++i)
    if (static_cast<int64_t>(i) <= star)
      if (engine::Object* button = ListButton[i].get()) fx::Show(button->child(0), true);
  // Each press has its own follow-up; a second press within the half second is not blocked.
  TaskUtil::Schedule(
      *this,
      [this, star] {
        // The value is an index, so 3 (the fourth star) is still thanked and 4 goes on to the
        // store.
        if (star < 4) {
          OnOpenThankyou();
          return;
        }
        AppLink::OpenStorePage(engine());
        TaskUtil::Schedule(
            *this, [this] { OnClose5Start(); }, 0.01f);
      },
      0.5f);
}

void RatingPopup::OnOpenThankyou() {
  auto& tw = fx::Tweens(*this);
  fx::ScaleTo(tw, ContentGO.get(), 0.8f, 0.25f, Ease::OutExpo);
  engine::Handle<RatingPopup> self(this);
  auto thank = [self] {
    RatingPopup* popup = self.get();
    if (!popup) return;
    // The swap waits until the popup has faded out, so the question isn't seen vanishing.
    fx::Show(popup->ContentGO.get(), false);
    popup->GrowIn(popup->ContentGoThankyou.get(), true);
  };
  engine::Tween fade = fx::FadeTo(tw, &object(), 0, 0.25f).onComplete(thank);
  if (!fade) thank();
}

void RatingPopup::OnCloseThankyou() {
  ShrinkAndClose(ContentGoThankyou.get());
}

void RatingPopup::OnClose5Start() {
  ShrinkAndClose(ContentGO.get());
}

}  // namespace Kaveli::Quarn
