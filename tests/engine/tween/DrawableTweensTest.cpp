/*
 * Tweens on drawable components are checked by stepping the engine frame by frame and reading the
 * component's own fields. Each test builds its own engine and objects, starts tweens through the
 * shared helpers, then advances time at 60 frames a second, so 30 frames are half of a one-second
 * tween. Most starts are linear, which makes the expected value the midpoint between start and
 * end. The component, not its object, is what a tween is killed by.
 */
#include <gtest/gtest.h>

#include "engine/anim/SkeletonComponents.h"
#include "engine/anim/SkeletonTweens.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/DrawableTweens.h"
#include "engine/tween/TextReveal.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Markup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

TEST(DrawableTweens, FadesFillsAndZoomsReachTheirFields) {
  Engine e;
  auto& tw = tweens(e);
  Object* o = e.scene().createObject("Thing");
  auto* sprite = o->addComponent<SpriteRenderer>();
  auto* image = o->addComponent<ui::Image>();
  auto* group = o->addComponent<ui::CanvasGroup>();
  auto* camera = o->addComponent<Camera>();
  // Must be set before the frames run: the fill tween goes from the field's current value, so 0 to
  // 1 gives 0.5 half way.
  image->fillAmount = 0;
  fade(tw, sprite, 0, 1).setEase(Ease::Linear);
  fade(tw, image, 0.5f, 1).setEase(Ease::Linear);
  fade(tw, group, 0, 1).setEase(Ease::Linear);
  // A second tween on the same image, which has to run beside its fade without replacing it.
  fillAmount(tw, image, 1, 1).setEase(Ease::Linear);
  orthographicSize(tw, camera, 7, 1);  // the default ease: out-quad
  e.frames(30);
  EXPECT_NEAR(sprite->color.a, 0.5f, 1e-3f);
  EXPECT_NEAR(image->color.a, 0.75f, 1e-3f);
  EXPECT_NEAR(group->alpha, 0.5f, 1e-3f);
  EXPECT_NEAR(image->fillAmount, 0.5f, 1e-3f);
  // Out-quad at half time is 1 - 0.5 * 0.5 = 0.75 of the way, so 5 towards 7 gives 6.5.
  EXPECT_NEAR(camera->orthographicSize, 5 + 2 * 0.75f, 1e-3f);
  EXPECT_EQ(sprite->color.r, 1) << "only the alpha moves";
  // The group's fade is still half way, so there is one to kill; tweens on the object's other
  // components don't count.
  EXPECT_EQ(tw.kill(group), 1) << "the component is the tween's target";
}

::testing::AssertionResult near(Color got, Color want) {
  const float e = 1e-3f;
  // Each channel is compared on its own, and a NaN fails because its comparison is false.
  if (std::abs(got.r - want.r) < e && std::abs(got.g - want.g) < e && std::abs(got.b - want.b) < e &&
      std::abs(got.a - want.a) < e)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "got (" << got.r << ", " << got.g << ", " << got.b << ", " << got.a << ")";
}

TEST(DrawableTweens, ColoursAndRectangleSizesReachTheirFields) {
  Engine e;
  auto& tw = tweens(e);
  Object* o = e.scene().createObject("Thing");
  auto* sprite = o->addComponent<SpriteRenderer>();
  auto* text = o->addComponent<ui::Text>();
  auto* hero = o->addComponent<SkeletonAnimation>();
  auto data = std::make_shared<SkeletonData>();
  data->bones.push_back({"root"});
  hero->setSkeletonData(data);
  // A panel stretched across its parent's width, 200 units narrower: its size keeps the anchors.
  Object* parent = e.scene().createObject("Parent");
  parent->addComponent<ui::RectTransform>()->sizeDelta = {1000, 500};
  auto* panel = parent->createChild("Panel")->addComponent<ui::RectTransform>();
  panel->anchorMin = {0, 0.5f};
  panel->anchorMax = {1, 0.5f};
  panel->sizeDelta = {-200, 100};
  sprite->color = {1, 1, 1, 1};
  text->color = {0, 0, 0, 0};
  color(tw, sprite, {0, 0.5f, 1, 0}, 1).setEase(Ease::Linear);
  color(tw, text, {1, 1, 1, 1}, 1).setEase(Ease::Linear);
  color(tw, hero, {1, 0, 0, 0.5f}, 1).setEase(Ease::Linear);
  // The end is a real size, not a sizeDelta. The width starts at 1000 - 200 = 800, so half way to
  // 400 is 600; the height goes from 100 to 300 through 200.
  size(tw, panel, {400, 300}, 1).setEase(Ease::Linear);
  e.frames(30);
  EXPECT_TRUE(near(sprite->color, {0.5f, 0.75f, 1, 0.5f}));
  EXPECT_TRUE(near(text->color, {0.5f, 0.5f, 0.5f, 0.5f}));
  EXPECT_TRUE(near(hero->skeleton()->color, {1, 0.5f, 0.5f, 0.75f}));
  EXPECT_NEAR(panel->size().x, 600, 1e-2f);
  EXPECT_NEAR(panel->size().y, 200, 1e-2f);
  e.frames(30);
  EXPECT_EQ(sprite->color, (Color{0, 0.5f, 1, 0}));
  EXPECT_NEAR(panel->size().x, 400, 1e-2f);
  EXPECT_EQ(panel->anchorMax.x, 1) << "the anchors stay; the size difference goes into sizeDelta";
  // 400 wide under a parent of 1000 with stretched anchors leaves 400 - 1000 = -600.
  EXPECT_NEAR(panel->sizeDelta.x, -600, 1e-2f);
  EXPECT_EQ(tw.activeCount(), 0);

  color(tw, text, {1, 0, 0, 1}, 1);
  // The text's first colour tween has ended, so only the one just started is counted, before any
  // frame has run.
  EXPECT_EQ(tw.kill(text), 1) << "the component is the tween's target";
}

TEST(DrawableTweens, KillAllStopsAnInterfaceFade) {
  Engine e;
  auto* group = e.scene().createObject("Popup")->addComponent<ui::CanvasGroup>();
  group->alpha = 0;
  Tween t = fade(tweens(e), group, 1, 0.5f);
  e.frames(10);
  // Taken part way, after 10 of 30 frames, so a fade that kept running would move away from it.
  const float at = group->alpha;
  EXPECT_GT(at, 0);
  tweens(e).killAll();
  e.frames(60);
  EXPECT_EQ(group->alpha, at);
  EXPECT_FALSE(t.active());
}

TEST(DrawableTweens, SkeletonAlphaFades) {
  Engine e;
  auto* hero = e.scene().createObject("Hero")->addComponent<SkeletonAnimation>();
  auto data = std::make_shared<SkeletonData>();
  data->bones.push_back({"root"});
  hero->setSkeletonData(data);
  fade(tweens(e), hero, 0.2f, 0.5f).setEase(Ease::Linear);
  // Exactly the fade's half second, so this reads the end value.
  e.frames(30);
  EXPECT_NEAR(hero->skeleton()->color.a, 0.2f, 1e-3f);
}

TEST(DrawableTweens, TypedTextAgreesWithTheTextsMarkup) {
  Engine e;
  auto* text = e.scene().createObject("Info")->addComponent<ui::Text>();
  // Mixes nested-free tags, multi-byte characters and a closing tag without an opener, where two
  // separate markup readers could easily count differently.
  const std::string story = "<color=#ca8f18>Day</color> <b>10</b> 关卡 a</b>";
  EXPECT_EQ(revealLength(story), ui::visibleLength(story));
  typeText(tweens(e), text, story, 1);
  size_t lastShown = 0;
  // One frame more than the second of typing, so the last pass sees the finished text.
  for (int f = 0; f < 61; ++f) {
    e.frame();
    const size_t shown = ui::visibleLength(text->text);
    EXPECT_GE(shown, lastShown);
    lastShown = shown;
    // What shows must be a prefix of the whole visible text at every frame, so no piece of a tag
    // may appear as text.
    EXPECT_EQ(ui::stripMarkup(text->text),
              ui::stripMarkup(story).substr(0, ui::stripMarkup(text->text).size()))
        << "frame " << f << ": " << text->text;
  }
  EXPECT_EQ(text->text, story);
}

}  // namespace
