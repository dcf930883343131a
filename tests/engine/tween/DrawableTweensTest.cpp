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
  image->fillAmount = 0;
  fade(tw, sprite, 0, 1).setEase(Ease::Linear);
  fade(tw, image, 0.5f, 1).setEase(Ease::Linear);
  fade(tw, group, 0, 1).setEase(Ease::Linear);
  fillAmount(tw, image, 1, 1).setEase(Ease::Linear);
  orthographicSize(tw, camera, 7, 1);  // the default ease: out-quad
  e.frames(30);
  EXPECT_NEAR(sprite->color.a, 0.5f, 1e-3f);
  EXPECT_NEAR(image->color.a, 0.75f, 1e-3f);
  EXPECT_NEAR(group->alpha, 0.5f, 1e-3f);
  EXPECT_NEAR(image->fillAmount, 0.5f, 1e-3f);
  EXPECT_NEAR(camera->orthographicSize, 5 + 2 * 0.75f, 1e-3f);
  EXPECT_EQ(sprite->color.r, 1) << "only the alpha moves";
  EXPECT_EQ(tw.kill(group), 1) << "the component is the tween's target";
}

TEST(DrawableTweens, KillAllStopsAnInterfaceFade) {
  Engine e;
  auto* group = e.scene().createObject("Popup")->addComponent<ui::CanvasGroup>();
  group->alpha = 0;
  Tween t = fade(tweens(e), group, 1, 0.5f);
  e.frames(10);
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
  e.frames(30);
  EXPECT_NEAR(hero->skeleton()->color.a, 0.2f, 1e-3f);
}

TEST(DrawableTweens, TypedTextAgreesWithTheTextsMarkup) {
  Engine e;
  auto* text = e.scene().createObject("Info")->addComponent<ui::Text>();
  const std::string story = "<color=#ca8f18>Day</color> <b>10</b> 关卡 a</b>";
  EXPECT_EQ(revealLength(story), ui::visibleLength(story));
  typeText(tweens(e), text, story, 1);
  size_t lastShown = 0;
  for (int f = 0; f < 61; ++f) {
    e.frame();
    const size_t shown = ui::visibleLength(text->text);
    EXPECT_GE(shown, lastShown);
    lastShown = shown;
    EXPECT_EQ(ui::stripMarkup(text->text),
              ui::stripMarkup(story).substr(0, ui::stripMarkup(text->text).size()))
        << "frame " << f << ": " << text->text;
  }
  EXPECT_EQ(text->text, story);
}

}  // namespace
