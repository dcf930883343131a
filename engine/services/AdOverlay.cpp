/*
 * Builds the full-screen ad view out of ordinary scene objects and keeps it in step with the ad
 * network. show() lays out the shade, the labels and the close control, then runs onStep() once so
 * the countdown has its text before it returns. After that onStep() polls the network, rewriting
 * the countdown when the whole second changes and destroying the overlay once no ad is active. The
 * close control only tells the network, and the overlay goes on its next step.
 */
#include "engine/services/AdOverlay.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/services/LocalAdNetwork.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

ui::RectTransform* rect(Object& o, Vec2 anchorMin, Vec2 anchorMax, Vec2 position, Vec2 size) {
  auto* r = o.getComponent<ui::RectTransform>();
  if (!r) r = o.addComponent<ui::RectTransform>();
  r->anchorMin = anchorMin;
  r->anchorMax = anchorMax;
  r->anchoredPosition = position;
  r->sizeDelta = size;
  return r;
}

ui::Text* label(Object& parent, const AdOverlayLook& look, const char* name, std::string text, int size,
                Vec2 position, Vec2 box) {
  Object* o = parent.createChild(name);
  rect(*o, {0.5f, 0.5f}, {0.5f, 0.5f}, position, box);
  auto* t = o->addComponent<ui::Text>();
  t->text = std::move(text);
  t->font = look.font;
  t->bold = look.bold;
  t->fontSize = size;
  t->alignment = TextAnchor::MiddleCenter;
  t->color = Color{1, 1, 1, 1};
  // The "X" label lies over the whole close control, so text must not take the touch meant for
  // what is beneath it.
  t->raycastTarget = false;
  return t;
}

}  // namespace

// The network must already have its ad marked active, because the onStep() call at the end
// destroys the root otherwise.
AdOverlay* AdOverlay::show(Engine& engine, LocalAdNetwork& network) {
  Object* root = engine.scene().createObject("AdOverlay");
  root->markSurviveSceneChange();
  auto* canvas = root->addComponent<ui::Canvas>();
  canvas->sortingOrder = 30000;  // above every interface canvas of the game
  root->addComponent<ui::CanvasScaler>()->matchWidthOrHeight = 0.5f;

  // The dark screen takes every touch, so nothing of the game underneath can be pressed.
  Object* shade = root->createChild("Shade");
  rect(*shade, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  shade->addComponent<ui::Image>()->color = Color{0.05f, 0.05f, 0.08f, 0.94f};

  const AdOverlayLook& look = network.overlayLook();
  label(*shade, look, "Title", "Rewarded video", 72, {0, 300}, {1000, 120});
  label(*shade, look, "Network", "Quarn local ad network", 40, {0, 190}, {1000, 80})->color =
      Color{1, 1, 1, 0.7f};
  auto* countdown = label(*shade, look, "Countdown", "", 56, {0, -40}, {1000, 200});

  Object* close = shade->createChild("Close");
  rect(*close, {1, 1}, {1, 1}, {-110, -110}, {140, 140});
  auto* closeImage = close->addComponent<ui::Image>();
  std::shared_ptr<const Sprite> closePicture;
  // A picture that cannot be loaded is logged and leaves closePicture null, so the plain square
  // below is used and the ad can still be closed.
  if (!look.closeSprite.empty()) {
    try {
      closePicture = engine.assets().load<Sprite>(look.closeSprite);
    } catch (const std::exception& e) {
      engine.log().write("ERROR: the ad overlay's close picture '" + look.closeSprite + "': " + e.what());
    }
  }
  if (closePicture) {
    closeImage->setSprite(closePicture, look.closeSprite);
    closeImage->preserveAspect = true;
  } else {
    closeImage->color = Color{0.9f, 0.9f, 0.9f, 0.85f};
    label(*close, look, "X", "X", 64, {0, 0}, {140, 140})->color = Color{0.1f, 0.1f, 0.1f, 1};
  }
  auto* button = close->addComponent<ui::Button>();
  LocalAdNetwork* net = &network;
  button->addListener([net] { net->closeShowing(); });

  auto* overlay = root->addComponent<AdOverlay>();
  // Set before onStep() runs: a null network_ counts as "no ad" and removes the overlay.
  overlay->network_ = &network;
  overlay->countdown_ = countdown;
  overlay->onStep();
  return overlay;
}

void AdOverlay::onStep() {
  if (!network_ || !network_->showing().active) {
    object().destroy();
    return;
  }
  const double left = network_->secondsLeft();
  // Rounded up, so 4.2 seconds left reads 5, and 0 appears only when the time has run out. As
  // shownSeconds_ starts at -1, the first call always writes the text.
  const int seconds = static_cast<int>(std::ceil(left));
  if (seconds == shownSeconds_) return;
  shownSeconds_ = seconds;
  if (auto* t = countdown_.get())
    t->text = seconds > 0 ? "Reward in " + std::to_string(seconds) + " s\n(closing now forfeits it)"
                          : "Reward earned\nclose the video to collect it";
}

}  // namespace engine
