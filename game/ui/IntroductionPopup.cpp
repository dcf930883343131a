/*
 * Plays a chapter's introduction and then its title. OnOpen hides the banner, fits the content the
 * first time, finds the chapter's configuration and starts a chain of tweens, the last of which
 * reveals the buttons. OnClickButtonClose swaps the introduction page for the title page, and the
 * end of the title's animation calls OnClose, which brings the banner back. The title text is
 * filled in during OnOpen, while its page is still hidden.
 */
#include "game/ui/IntroductionPopup.h"

#include <string>
#include <string_view>

#include "engine/tween/DrawableTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdManagerFactory.h"
#include "game/core/Events.h"
#include "game/core/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/core/Utils.h"
#include "game/ui/Menu.h"
#include "game/ui/PopupFx.h"

namespace Kaveli::Quarn {

void IntroductionPopup::describe(engine::TypeBuilder<IntroductionPopup>& t) {
  t.base<Popup>();
  t.field("content", &IntroductionPopup::content);
  t.field("content10DayLeft", &IntroductionPopup::content10DayLeft);
  t.field("imageBg", &IntroductionPopup::imageBg);
  t.field("imageItem1", &IntroductionPopup::imageItem1);
  t.field("imageItem2", &IntroductionPopup::imageItem2);
  t.field("goBoxchat", &IntroductionPopup::goBoxchat);
  t.field("txtInfo", &IntroductionPopup::txtInfo);
  t.field("nextButton", &IntroductionPopup::nextButton);
  t.field("gobutton2", &IntroductionPopup::gobutton2);
  t.runtime("currentScale", &IntroductionPopup::currentScale);
  t.runtime("hasAdjustedContent", &IntroductionPopup::hasAdjustedContent);
  // The cast picks the overload that takes a chapter, because the base class's OnOpen is visible
  // under the same name.
  t.op("OnOpen", static_cast<void (IntroductionPopup::*)(int32_t)>(&IntroductionPopup::OnOpen));
  t.op("OnClickButtonClose", &IntroductionPopup::OnClickButtonClose);
}

// Sets currentScale, which RelocateObjects reads, so it has to run first.
void IntroductionPopup::RescaleContent() {
  const float aspect = Utils::GetCurrentScreenAspect(engine());
  currentScale = aspect <= Utils::ASPECT_RATIO_FULL_HD ? 1.0f : aspect / Utils::MIN_SUPPORT_RATIO;
  if (auto* c = content.get()) c->transform().setLocalScale({currentScale, currentScale, currentScale});
}

namespace {
// Lays an interface object out now, even one never shown yet, so that its position reads as the layout has
// it (a hidden button's x, kept when it is moved down).
void layOut(engine::Object* o) {
  auto* rt = o ? o->getComponent<engine::ui::RectTransform>() : nullptr;
  engine::Rect parent;
  if (rt && engine::ui::parentLocalRect(*o, parent)) rt->apply(&parent);
}
}  // namespace

void IntroductionPopup::RelocateObjects() {
  // Content that was not scaled keeps its designed positions.
  if (currentScale == 1) return;
  // The height follows from the aspect: 0.75 gives -540 / 0.75 = -720.
  const float y = -540 / Utils::GetCurrentScreenAspect(engine());
  auto* box = goBoxchat.get();
  // Both are laid out before anything is read from them, as the x positions and the box height
  // below depend on it.
  layOut(box);
  layOut(nextButton.get());
  if (box) box->transform().setLocalPosition({box->transform().localPosition().x, y, 0});
  if (auto* next = nextButton.get()) {
    float boxHeight = 0;
    if (auto* rt = box ? box->getComponent<engine::ui::RectTransform>() : nullptr) boxHeight = rt->size().y;
    // The button sits one box height above the box's own y: with y = -720 and a height of 300 it
    // lands at -420. Without a box the height counts as 0.
    next->transform().setLocalPosition({next->transform().localPosition().x, y + boxHeight, 0});
  }
}

namespace {
// The search goes on behind the inserted value, so a value that contains the key is not replaced
// again. The key must not be empty: an empty one is found at every position and the loop would not
// end.
void replaceAll(std::string& text, std::string_view key, const std::string& value) {
  for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
    text.replace(at, key.size(), value);
}
}  // namespace

void IntroductionPopup::WriteChapterTitle(int32_t chapter) {
  engine::Object* page = content10DayLeft.get();
  engine::Object* title = page ? page->child(0) : nullptr;
  auto* text = title ? title->getComponent<engine::ui::Text>() : nullptr;
  if (!text) return;
  // The text is saved before it is first overwritten. The placeholders are gone from the label
  // afterwards, so a second chapter could not be filled in from it.
  if (!hasTitlePattern) {
    titlePattern = text->text;
    hasTitlePattern = true;
  }
  std::string out = titlePattern;
  replaceAll(out, "{chapter}", std::to_string(chapter));
  // Chapters count from 1 and the names from 0: chapter 3 takes name 2.
  replaceAll(out, "{name}", GameConfigManager::Current().ChapterName(int64_t{chapter} - 1));
  text->setText(out);
}

void IntroductionPopup::OnOpen(int32_t valueChapter) {
  Ads::AdManagerFactory::GetAdManager().HideBannerAd();
  // Done once, and in this order, because the relocation needs the scale.
  if (!hasAdjustedContent) {
    hasAdjustedContent = true;
    RescaleContent();
    RelocateObjects();
  }
  Popup::OnOpen();
  PopupFx::Show(content.get(), true);
  PopupFx::Show(content10DayLeft.get(), false);

  const auto* gm = GameManager::instance.get();
  const IntroductionConfig* config = nullptr;
  if (gm)
    for (const IntroductionConfig& c : gm->ListIntroConfig)
      if (c.Id == valueChapter) {
        config = &c;
        break;
      }
  if (!config) return;
  WriteChapterTitle(valueChapter);

  // Both stay hidden until the text tween completes, including when an earlier opening left them
  // visible.
  PopupFx::Show(nextButton.get(), false);
  PopupFx::Show(gobutton2.get(), false);
  if (auto* bg = imageBg.get()) bg->object().setActive(true);

  // The delays chain the steps: the first picture drops from 0 to 0.5 s, the second slides in from
  // 0.5 to 1 s, the box fades in from 1 to 1.5 s, and then the text begins.
  auto& tw = PopupFx::Tweens(*this);
  if (auto* item = imageItem1.get()) {
    // Put back at the start on each opening, since the previous one left the picture at its end
    // position.
    item->object().transform().setLocalPosition({0, 1695, 0});
    tw.moveLocalY(&item->object(), 85, 0.5f).setEase(engine::Ease::InFlash);
  }
  if (auto* item = imageItem2.get()) {
    item->object().transform().setLocalPosition({1180, -80, 0});
    tw.moveLocalX(&item->object(), 0, 0.5f).setDelay(0.5f).setEase(engine::Ease::InFlash);
  }
  if (auto* bg = imageBg.get()) bg->setSprite(config->background.ptr, config->background.path);
  if (auto* item = imageItem1.get()) item->setSprite(config->Item1.ptr, config->Item1.path);
  if (auto* item = imageItem2.get()) item->setSprite(config->Item2.ptr, config->Item2.path);

  PopupFx::SetAlpha(goBoxchat.get(), 0);
  PopupFx::FadeTo(tw, goBoxchat.get(), 1, 0.5f).setDelay(1);

  if (auto* text = txtInfo.get()) {
    // Removes the text of an earlier opening, which would otherwise show while the box fades in.
    text->setText("");
    engine::Handle<engine::Object> next = nextButton, second = gobutton2;
    engine::typeText(tw, text, config->TextIntro, 1).setDelay(1.5f).onComplete([next, second] {
      PopupFx::Show(next.get(), true);
      PopupFx::Show(second.get(), true);
    });
  }
}

void IntroductionPopup::OnClickButtonClose() {
  Signals::Get<OnStartStageThenShowIntro>().Dispatch();
  PopupFx::Show(content.get(), false);
  PopupFx::Show(content10DayLeft.get(), true);

  engine::Object* title = content10DayLeft ? content10DayLeft->child(0) : nullptr;
  // With no title to animate there is no completion callback to close the popup, so it closes at
  // once.
  if (!title) {
    OnClose();
    return;
  }
  auto& tw = PopupFx::Tweens(*this);
  PopupFx::SetScale(title, 0);
  PopupFx::FadeTo(tw, title, 0, 0.01f);
  PopupFx::FadeTo(tw, title, 1, 1);
  engine::Handle<IntroductionPopup> self(this);
  engine::Handle<engine::Object> titleHandle(title);
  // The title grows for 1 s and rests for 1 s, then swells to five times its size while it fades
  // for half a second. The popup therefore closes about 2.5 s after the tap.
  tw.scale(title, 1, 1).setEase(engine::Ease::OutBack).onComplete([self, titleHandle] {
    auto* p = self.get();
    auto* t = titleHandle.get();
    if (!p || !t) return;
    auto& tw2 = PopupFx::Tweens(*p);
    PopupFx::FadeTo(tw2, t, 0, 0.5f).setDelay(1);
    tw2.scale(t, 5, 0.5f).setDelay(1).onComplete([self] {
      if (auto* popup = self.get()) popup->OnClose();
    });
  });
}

// The counterpart of the banner call at the start of OnOpen; closing by the base version alone
// would leave the banner hidden.
void IntroductionPopup::OnClose() {
  Popup::OnClose();
  if (auto* menu = Menu::instance.get()) menu->ShowBannerAd();
}

}  // namespace Kaveli::Quarn
