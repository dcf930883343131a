// The popups with a content panel close by shrinking it while they fade out: they hide once the fade ends,
// and the coin counter taps again where the popup had held it for display. A popup whose object has no
// canvas group to fade hides at once instead of staying on screen for good.

#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/ads/GetCoinPopup.h"
#include "game/ads/ShopPopup.h"
#include "game/core/SectionSettings.h"
#include "game/ui/LevelPopup.h"
#include "game/ui/Menu.h"
#include "game/ui/PremiumPopup.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

using namespace Kaveli::Quarn;

class PopupClosingTest : public quarn_test::GameSceneTest {
 protected:
  void SetUp() override {
    ASSERT_NE(run.bootReturningPlayer(), nullptr);
    run.seconds(1);
    menu = Menu::instance.get();
    ASSERT_TRUE(menu && menu->levelPopup && menu->premiumPopup && menu->shopPopup && menu->getCoinPopup);
  }
  bool counterTaps() const {
    auto* click = menu->Coin->getComponent<engine::ui::Button>();
    return click && click->enabled();
  }

  Menu* menu = nullptr;
};

TEST_F(PopupClosingTest, APopupHidesWhenItsFadeEndsOrAtOnceWithNothingToFade) {
  struct Case {
    const char* name;
    std::function<Popup*(Menu&)> popup;
    float fade;             // its closing fade, in seconds
    bool counterTapsAfter;  // the coin counter is given back
  };
  const Case cases[] = {
      {"level select", [](Menu& m) -> Popup* { return m.levelPopup.get(); }, 0.25f, true},
      {"premium stories", [](Menu& m) -> Popup* { return m.premiumPopup.get(); }, 0.25f, true},
      {"shop", [](Menu& m) -> Popup* { return m.shopPopup.get(); }, 0.25f, true},
      {"get-coin offer", [](Menu& m) -> Popup* { return m.getCoinPopup.get(); }, 0.125f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Popup* popup = c.popup(*menu);
    popup->OnOpen();
    run.seconds(1);
    menu->SetCoinMode(CoinMode::DisplayOnly);
    popup->OnClose();
    run.engine().frames(1);
    EXPECT_TRUE(popup->object().activeSelf()) << "still fading out";
    run.seconds(c.fade);
    EXPECT_FALSE(popup->object().activeSelf());
    EXPECT_EQ(counterTaps(), c.counterTapsAfter);

    // The same popup without its canvas group.
    auto* group = popup->object().getComponent<engine::ui::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    group->destroy();
    run.engine().frames(1);
    popup->OnOpen();
    run.seconds(1);
    menu->SetCoinMode(CoinMode::DisplayOnly);
    popup->OnClose();
    EXPECT_FALSE(popup->object().activeSelf()) << "nothing to fade: hidden at once";
    EXPECT_EQ(counterTaps(), c.counterTapsAfter);
  }
}

}  // namespace
