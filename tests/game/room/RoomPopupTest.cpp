#include <gtest/gtest.h>

#include "engine/store/RecordJson.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/SectionSettings.h"
#include "game/room/ItemRoomValue.h"
#include "game/room/RoomPopup.h"
#include "game/ui/Menu.h"
#include "tests/game/core/GameSceneFixture.h"
#include "tests/game/core/RoomChoice.h"

namespace {

using namespace Kaveli::Quarn;

using quarn_test::choice;

// The real main scene over a one-slot catalogue with a choice of every kind: free, coins and video, each
// within reach (level 1) and locked (level 9), and a coin choice with the tutorial's id.
class RoomPopupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& catalogue = run_.roomCatalogue();
    using T = TypePriceRoom;
    catalogue.roomObjectConfigs = {
        {1,
         {},
         {choice(0, T::Default, 0), choice(1, T::Coin, 1, 100), choice(2, T::Coin, 9, 100),
          choice(3, T::Ads, 1), choice(4, T::Ads, 9), choice(-1, T::Coin, 1, 100)}},
        {2, {}, {choice(0, T::Default, 0), choice(1, T::Coin, 1, 100)}}};
    ASSERT_TRUE(run_.boot());
    run_.engine().frames(2);
    gm().levelDataNormal.LastWin = 0;
  }
  GameManager& gm() { return *GameManager::instance; }
  RoomPopup& popup() { return *Menu::instance->roomPopup; }
  RoomObject& slot(size_t i) { return gm().room.roomObjects[i]; }
  // The item of the row showing the choice `id`.
  ItemRoomValue* item(int id) {
    for (auto& h : popup().ListitemRoomValues)
      if (h && h->roomValue.idValue == id) return h.get();
    return nullptr;
  }
  static bool shown(const engine::Handle<engine::Object>& o) { return o && o->activeSelf(); }

  quarn_test::TempDir data_{"roompopup"};
  quarn_test::GameRun run_{quarn_test::shippedContent(), data_.path()};
};

TEST_F(RoomPopupTest, EachChoiceShowsWhatItTakesByPaymentUnlockAndOwnership) {
  struct Case {
    const char* what;
    int id;
    bool owned, selected;
    bool enable, price, video, lock;
  };
  const Case cases[] = {
      {"free, shown", 0, false, true, true, false, false, false},
      {"free, not shown", 0, false, false, false, false, false, false},
      {"coins, to buy", 1, false, false, false, true, false, false},
      {"coins, owned and shown", 1, true, true, true, false, false, false},
      {"coins, owned, not shown", 1, true, false, false, false, false, false},
      {"coins, locked", 2, false, false, false, false, false, true},
      {"coins, locked even when owned", 2, true, true, false, false, false, true},
      {"video, to watch", 3, false, false, false, false, true, false},
      {"video, owned and shown", 3, true, true, true, false, false, false},
      {"video, locked", 4, false, false, false, false, false, true},
      {"coins with the tutorial's id", -1, false, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    for (RoomValue& v : slot(0).ListValue)
      if (v.idValue == c.id) v.isActive = c.owned;
    slot(0).IdValue = c.selected ? c.id : 99;
    popup().LoadItemValue(1);
    ItemRoomValue* it = item(c.id);
    ASSERT_TRUE(it) << c.what;
    EXPECT_EQ(shown(it->goEnable), c.enable) << c.what;
    EXPECT_EQ(shown(it->goPriceValue), c.price) << c.what;
    EXPECT_EQ(shown(it->goPriceAds), c.video) << c.what;
    EXPECT_EQ(shown(it->goUnlock), c.lock) << c.what;
    EXPECT_FALSE(shown(it->goTutorial)) << c.what;
    if (c.price) {
      EXPECT_EQ(it->txtValuePrice->text, "100") << c.what;
    }
    if (c.lock) {
      EXPECT_EQ(it->txtLevelUnlock->text, "关卡  9") << c.what;
    }
  }
}

TEST_F(RoomPopupTest, ARowListsItsChoicesInAscendingIdsAndAnEmptyOneFirstWhenNoneIsFree) {
  std::swap(slot(0).ListValue[0], slot(0).ListValue[4]);
  popup().LoadItemValue(1);
  std::vector<int> ids;
  for (auto& h : popup().ListitemRoomValues) ids.push_back(h->roomValue.idValue);
  EXPECT_EQ(ids, (std::vector<int>{-1, 0, 1, 2, 3, 4}));

  // Without a free choice the slot can still be emptied: an owned, free choice 0 comes first.
  auto& catalogue = *gm().roomDataConfig;
  catalogue.roomObjectConfigs[1].roomValueConfigs[0].typePriceRoom = TypePriceRoom::Coin;
  slot(1).ListValue.erase(slot(1).ListValue.begin());
  popup().LoadItemValue(2);
  ASSERT_EQ(popup().ListitemRoomValues.size(), 2u);
  const RoomValue& empty = popup().ListitemRoomValues[0]->roomValue;
  EXPECT_EQ(empty.idValue, 0);
  EXPECT_TRUE(empty.isActive);
  EXPECT_EQ(empty.typePriceRoom, TypePriceRoom::Default);
  EXPECT_EQ(popup().ListitemRoomValues[0]->imageValue->sprite.path, "Props/BoxOpen");

  popup().LoadItemValue(7);  // a slot the saved room does not have
  EXPECT_TRUE(popup().ListitemRoomValues.empty());
}

// What the store holds shows whether a tap saved: the room in memory is changed first without saving.
TEST_F(RoomPopupTest, TappingTheShownChoiceSavesNothingAndAnotherOwnedOneIsShownAndSaved) {
  slot(0).ListValue[1].isActive = true;
  gm().SaveRoom();
  const std::string saved = *run_.store().getText(SectionSettings::KEY_ROOM_DATA);
  slot(1).IdValue = 1;  // not saved

  popup().LoadItemValue(1);
  item(0)->OnItemRoomValueButtonClick();
  EXPECT_EQ(*run_.store().getText(SectionSettings::KEY_ROOM_DATA), saved);
  EXPECT_EQ(slot(0).IdValue, 0);

  item(1)->OnItemRoomValueButtonClick();
  EXPECT_EQ(slot(0).IdValue, 1);
  EXPECT_EQ(*run_.store().getText(SectionSettings::KEY_ROOM_DATA), engine::toRecordJson(gm().room));
  EXPECT_NE(*run_.store().getText(SectionSettings::KEY_ROOM_DATA), saved);
}

// What a kill would leave, the store is asked at each point where it keeps writes: after a write outside a
// group, and at the end of a group.
class KeptStates final : public engine::KeyValueStore {
 public:
  explicit KeptStates(engine::KeyValueStore& inner) : inner_(inner) {}
  std::vector<std::pair<std::string, std::string>> kept;  // (coins record, room record) at each point

  bool has(std::string_view key) const override { return inner_.has(key); }
  std::optional<int64_t> getInt(std::string_view key) const override { return inner_.getInt(key); }
  std::optional<std::string> getText(std::string_view key) const override { return inner_.getText(key); }
  void setInt(std::string_view key, int64_t value) override {
    inner_.setInt(key, value);
    keep();
  }
  void setText(std::string_view key, std::string_view value) override {
    inner_.setText(key, value);
    keep();
  }
  void remove(std::string_view key) override {
    inner_.remove(key);
    keep();
  }
  std::vector<Entry> all() const override { return inner_.all(); }
  void replaceAll(const std::vector<Entry>& entries) override { inner_.replaceAll(entries); }
  void beginGroup() override { ++depth_; }
  void endGroup() override {
    --depth_;
    keep();
  }

 private:
  void keep() {
    if (depth_ == 0)
      kept.emplace_back(inner_.getText(SectionSettings::KEY_DATA, ""),
                        inner_.getText(SectionSettings::KEY_ROOM_DATA, ""));
  }
  engine::KeyValueStore& inner_;
  int depth_ = 0;
};

// A kill between the coins paid and the choice owned must not take the coins and leave the choice unbought.
TEST_F(RoomPopupTest, ABoughtChoiceIsKeptTogetherWithItsCoins) {
  gm().userData.Coin = 250;
  gm().SaveData();
  KeptStates states(run_.store());
  SectionSettings::Bind(&states);
  popup().LoadItemValue(1);
  item(1)->OnItemRoomValueButtonClick();
  SectionSettings::Bind(&run_.store(), &run_.engine().log());
  EXPECT_EQ(gm().userData.Coin, 150);
  EXPECT_TRUE(slot(0).ListValue[1].isActive);
  ASSERT_FALSE(states.kept.empty());
  for (const auto& [coins, room] : states.kept) {
    UserData user;
    Room kept;
    ASSERT_TRUE(engine::fromRecordJson(coins, user) && engine::fromRecordJson(room, kept));
    EXPECT_EQ(user.Coin == 150, kept.roomObjects[0].ListValue[1].isActive) << coins << " with " << room;
  }
}

}  // namespace
