/*
 * Follows an amount of coins from its split into icons to their landing on the coin counter. The
 * split and the easing curve are checked as plain functions; the rest runs in the real scene,
 * where each landing icon raises a coin event with its share. The fixture's listener collects
 * these shares in g_landed, and the tests read both the order and the number of landings from it.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "engine/ui/Text.h"
#include "game/core/Events.h"
#include "game/core/GameManager.h"
#include "game/ui/FlyViewManager.h"
#include "game/ui/Menu.h"
#include "game/ui/ObjFly.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

using namespace Kaveli::Quarn;

// Returns only the entries that SplitAmount reports as filled; the rest of the fixed arrays stays
// uninitialised and must not be read.
std::vector<double> split(double n) {
  double amounts[FlyViewManager::MAX_ICONS];
  int indices[FlyViewManager::MAX_ICONS];
  const int count = FlyViewManager::SplitAmount(n, amounts, indices);
  return std::vector<double>(amounts, amounts + count);
}

TEST(FlyViewManagerSplit, FoldsAnyAmountIntoAtMostTenIcons) {
  struct Case {
    double n;
    std::vector<double> icons;
  };
  // Above ten, each icon carries the whole tenth and the last one takes the remainder too: 125
  // gives nine icons of 12, which is 108, and a last one of 17.
  const std::vector<Case> cases = {
      {0, {}},
      {1, {1}},
      {7, std::vector<double>(7, 1)},
      {10, std::vector<double>(10, 1)},
      {11, {1, 1, 1, 1, 1, 1, 1, 1, 1, 2}},
      {125, {12, 12, 12, 12, 12, 12, 12, 12, 12, 17}},
  };
  for (const Case& c : cases) EXPECT_EQ(split(c.n), c.icons) << "n = " << c.n;
}

// The numbering depends on the amount: the ten icons of 125 count from 1 to 10, but the three
// icons of 3 count from 0 to 2. Code that uses the index cannot assume one starting number.
TEST(FlyViewManagerSplit, LargeAmountsNumberTheirIconsFromOne) {
  double amounts[FlyViewManager::MAX_ICONS];
  int indices[FlyViewManager::MAX_ICONS];
  ASSERT_EQ(FlyViewManager::SplitAmount(125, amounts, indices), 10);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(indices[i], i + 1);
  ASSERT_EQ(FlyViewManager::SplitAmount(3, amounts, indices), 3);
  EXPECT_EQ(indices[0], 0);
  EXPECT_EQ(indices[2], 2);
}

TEST(ObjFlyEase, StartsFastAndEndsExactly) {
  EXPECT_FLOAT_EQ(ObjFly::GetX(0), 0);
  EXPECT_FLOAT_EQ(ObjFly::GetX(1), 1);
  EXPECT_GT(ObjFly::GetX(0.5f), 0.5f);
}

// Coin events heard while the scene runs.
std::vector<int32_t> g_landed;
// The listener is a plain function named as a template argument, so it has no fixture to write to
// and uses a global, which SetUp empties.
void onCoins(int32_t amount) {
  g_landed.push_back(amount);
}

class FlyToCounterTest : public quarn_test::GameSceneTest {
 protected:
  // Listening starts only after the boot and 30 further frames, so coin events from the scene's
  // start do not count as landings.
  void SetUp() override {
    g_landed.clear();
    ASSERT_NE(run.boot(), nullptr);
    run.engine().frames(30);
    Signals::Get<UserCoinChangedEvent>().AddListener<&onCoins>();
  }
  void TearDown() override { Signals::Get<UserCoinChangedEvent>().RemoveListener<&onCoins>(); }
};

TEST_F(FlyToCounterTest, AnEarnedAmountLandsOnTheCounterIconByIcon) {
  GameManager* gm = GameManager::instance.get();
  FlyViewManager* fly = FlyViewManager::instance.get();
  ASSERT_TRUE(gm && fly && Menu::instance);
  const int32_t before = gm->userData.Coin;

  gm->HandleUserCoinChanged(CoinChangeType::Earning, 125);
  EXPECT_EQ(gm->userData.Coin, before + 125);  // the balance does not wait for the icons
  run.engine().frames(1);
  EXPECT_TRUE(g_landed.empty());
  EXPECT_FALSE(fly->listFlyObj.empty());

  // 120 frames are 2 s, a little more than the 1.8 s that the three phases add up to.
  run.engine().frames(120);  // 0.3 s of bursts, 1 s of scatter, 0.5 s of flight
  EXPECT_EQ(g_landed, (std::vector<int32_t>{12, 12, 12, 12, 12, 12, 12, 12, 12, 17}));
  EXPECT_TRUE(fly->listFlyObj.empty());
  // They flew under the menu's interface root, into the counter's number.
  const engine::Vec3 counter = fly->storeSth->object().transform().position();
  // Landed icons stay children of the menu, so they can still be counted and their resting place
  // compared with the counter.
  int icons = 0;
  for (auto& child : Menu::instance->object().children())
    if (child->getComponent<ObjFly>()) {
      ++icons;
      EXPECT_NEAR(child->transform().position().x, counter.x, 1e-3);
      EXPECT_NEAR(child->transform().position().y, counter.y, 1e-3);
    }
  EXPECT_EQ(icons, 10);
  // The counter's number needs some more frames after the last landing before it shows the full
  // balance.
  run.engine().frames(40);
  EXPECT_EQ(Menu::instance->CoinText->text, std::to_string(before + 125));
}

TEST_F(FlyToCounterTest, ACollectionCallsBackOnlyWhenEveryIconInFlightHasLanded) {
  FlyViewManager* fly = FlyViewManager::instance.get();
  ASSERT_NE(fly, nullptr);
  int firstDone = 0, secondDone = 0;
  // Each callback notes how many icons had landed when it ran, not just that it ran. The second
  // burst starts 0.5 s after the first, while the first is still in the air, so both callbacks
  // should see 2 + 3 = 5.
  fly->CollectInCenter(2, ObjectFlyType::Coin, [&] { firstDone = static_cast<int>(g_landed.size()); });
  run.engine().frames(30);
  fly->CollectInCenter(3, ObjectFlyType::Coin, [&] { secondDone = static_cast<int>(g_landed.size()); });
  run.engine().frames(200);
  // The first burst waits for the second one's icons too.
  EXPECT_EQ(firstDone, 5);
  EXPECT_EQ(secondDone, 5);
  EXPECT_EQ(std::accumulate(g_landed.begin(), g_landed.end(), 0), 5);
}

TEST_F(FlyToCounterTest, NothingFliesForNothing) {
  FlyViewManager* fly = FlyViewManager::instance.get();
  bool done = false;
  // With an amount of zero the callback is not run either, so a caller must not wait for it.
  fly->CollectInCenter(0, ObjectFlyType::Coin, [&] { done = true; });
  run.engine().frames(120);
  EXPECT_TRUE(fly->listFlyObj.empty());
  EXPECT_TRUE(g_landed.empty());
  EXPECT_FALSE(done);
}

}  // namespace
