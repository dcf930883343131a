/*
 * Drives the room of the main menu in the real main scene: its decor objects, the character's idle
 * actions, the camera shift, the day counter and the decor tutorial. The fixture boots a returning
 * player and waits until the room has set itself up; the tests then change the game manager's room
 * and level data, which the room controller reads, and call the controller. Timed behaviour is
 * checked by running frames at 60 to the second, so the frame counts stand for durations. To count
 * fades, a test replaces the controller's fade callbacks with a counting component.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/anim/SkeletonComponents.h"
#include "engine/audio/Audio.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundController.h"
#include "game/core/GameManager.h"
#include "game/core/SectionSettings.h"
#include "game/room/RoomDecorGo.h"
#include "game/room/RoomMainController.h"
#include "game/ui/Menu.h"
#include "tests/game/audio/SoundProbe.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

using namespace Kaveli::Quarn;

// Counts how often a callback list reached it.
class Tally : public engine::Component {
  QUARN_COMPONENT(Tally)
 public:
  int hits = 0;
  static void describe(engine::TypeBuilder<Tally>& t) { t.op("Hit", &Tally::Hit); }
  void Hit() { ++hits; }
};

// The counter starts again at each multiple of ten and does not show 0: Current 37 gives 10 - 7 =
// 3, and Current 40 gives 10.
TEST(RoomDaysLeft, CountsDownToTheNextTenthLevel) {
  struct Case {
    int current, shown;
  };
  for (const Case& c : {Case{0, 10}, Case{9, 1}, Case{10, 10}, Case{19, 1}, Case{37, 3}, Case{40, 10}})
    EXPECT_EQ(RoomMainController::DaysLeft(c.current), c.shown) << "Current " << c.current;
}

class RoomTest : public quarn_test::GameSceneTest {
 protected:
  void SetUp() override {
    ASSERT_NE(run.bootReturningPlayer(), nullptr);
    run.engine().frames(6);  // the menu builds the room, and the room sets itself up 0.01 s later
    gm = GameManager::instance.get();
    room = Menu::instance ? Menu::instance->roomMainController.get() : nullptr;
    ASSERT_TRUE(gm && room);
    ASSERT_FALSE(room->listDecorGO.empty());
  }
  // The controller picks an action anew on each call, so many draws are gathered to find the whole
  // set it can pick from. The number of draws has to be large enough for every possible action to
  // turn up.
  std::set<int32_t> actions(int draws) {
    std::set<int32_t> seen;
    for (int i = 0; i < draws; ++i) seen.insert(room->ReturnIdAction());
    return seen;
  }
  static int decorSoundsPlaying() { return quarn_test::effectsPlaying("Sounds/DecorTransform"); }
  // Makes a slot with only its id and the choice shown, without a list of choices, which is enough
  // for picking idle actions.
  RoomObject slot(int32_t idObj, int32_t idValue) {
    RoomObject s;
    s.IdObj = idObj;
    s.IdValue = idValue;
    return s;
  }

  GameManager* gm = nullptr;
  RoomMainController* room = nullptr;
};

TEST_F(RoomTest, SetUpShowsTheOwnedDecorAndTheDaysLeft) {
  EXPECT_EQ(room->textMeshDayLeft->text, "10");
  // Every slot of a fresh room that has a free choice shows it; the others (a wall picture, Mochi's corner)
  // start empty.
  size_t free = 0;
  for (const RoomObject& s : gm->room.roomObjects) free += s.CheckHaveDefaultValue(s.IdObj) ? 1 : 0;
  // Keeps the comparison below from passing on an empty room.
  ASSERT_GT(free, 0u);
  ASSERT_EQ(room->listDecorGO.size(), free);
  for (auto& d : room->listDecorGO) {
    ASSERT_TRUE(d);
    EXPECT_EQ(d->object().parent(), room->ParentItem.get());
    EXPECT_TRUE(d->spriteRenderer->sprite);
  }
}

// Action 5 is open in all these cases, and action 1 joins once LastWin reaches 4. A slot 3 showing
// a choice above 0 adds action 0; a slot 6 doing so adds 2, 3 and 4. The slots are walked in
// order, which is why the same two slots give five actions in one order and six in the other.
TEST_F(RoomTest, IdleActionsFollowTheDecor) {
  gm->room.roomObjects = {slot(1, 1)};
  gm->levelDataNormal.LastWin = 3;
  EXPECT_EQ(actions(200), (std::set<int32_t>{5}));
  gm->levelDataNormal.LastWin = 4;
  EXPECT_EQ(actions(200), (std::set<int32_t>{1, 5}));
  gm->room.roomObjects = {slot(3, 1)};
  EXPECT_EQ(actions(200), (std::set<int32_t>{0, 1, 5}));
  // A decorated slot 6 stops the walk: a slot 3 after it adds nothing.
  gm->room.roomObjects = {slot(6, 2), slot(3, 1)};
  EXPECT_EQ(actions(300), (std::set<int32_t>{1, 2, 3, 4, 5}));
  gm->room.roomObjects = {slot(3, 1), slot(6, 2)};
  EXPECT_EQ(actions(300), (std::set<int32_t>{0, 1, 2, 3, 4, 5}));
}

// Each of the six idle actions the room may pick puts the character into an animation of its own.
TEST_F(RoomTest, EachIdleActionPlaysItsOwnAnimationOnTheCharacter) {
  // The loop below indexes the first six callback lists, so fewer must end the test here.
  ASSERT_GE(room->lstEvent.size(), 6u);
  engine::Object* character = room->characterGO.get();
  ASSERT_NE(character, nullptr);
  auto* skeleton = character->getComponentInChildren<engine::SkeletonAnimation>(true);
  ASSERT_NE(skeleton, nullptr);
  std::set<std::string> played;
  for (size_t i = 0; i < 6; ++i) {
    room->lstEvent[i].invoke();
    run.engine().frames(2);
    const engine::TrackEntry* entry = skeleton->state()->current(0);
    ASSERT_NE(entry, nullptr) << "action " << i;
    EXPECT_TRUE(entry->loop) << "action " << i;
    // A set keeps one copy of each name, so six entries at the end mean that no two actions share
    // an animation.
    played.insert(std::string(entry->name()));
  }
  EXPECT_EQ(played.size(), 6u) << "six different animations";
}

TEST_F(RoomTest, TheCharacterFadesOnlyWhenItsActionChanges) {
  auto* tally = room->object().addComponent<Tally>();
  // The scene's own callbacks are removed, leaving the tally as the only one, so a hit means
  // exactly one requested fade.
  room->eventFadeCharacter.clear();
  room->eventFadeCharacter.add(tally, "Hit");
  // Starts from an action that cannot be drawn here. The first call then changes 0 to 5 and fades;
  // the next two draw 5 again and must not.
  room->currentaction = 0;
  gm->room.roomObjects = {};
  gm->levelDataNormal.LastWin = 0;  // action 5 only
  room->CallAction();
  room->CallAction();
  room->CallAction();
  EXPECT_EQ(tally->hits, 1);
  EXPECT_EQ(room->currentaction, 5);
  // Every 10 s on its own.
  run.engine().frames(601);
  // 601 frames are 10 s and one frame, so the repeating call has run by itself; it drew action 5
  // once more and caused no fade.
  EXPECT_EQ(tally->hits, 1);
  EXPECT_TRUE(room->isInvoking("CallAction"));
}

TEST_F(RoomTest, TheCameraMakesRoomForThePopupAndComesBack) {
  engine::Object* camera = room->cameraGO.get();
  ASSERT_NE(camera, nullptr);
  auto y = [&] { return camera->transform().position().y; };
  EXPECT_FLOAT_EQ(y(), 0);
  room->OnShowUIRoom();
  // 15 frames, a quarter of a second, catch the camera on its way between 0 and -4. After 32
  // frames in all it has arrived.
  run.engine().frames(15);
  EXPECT_LT(y(), 0);
  EXPECT_GT(y(), -4);
  run.engine().frames(17);
  EXPECT_FLOAT_EQ(y(), -4);
  room->OnHideUIRoom();
  // The way back is shorter: 17 frames, about 0.28 s, are enough.
  run.engine().frames(17);
  EXPECT_FLOAT_EQ(y(), 0);
}

TEST_F(RoomTest, TheDecorTutorialStopsTheIdleActionsASecondLater) {
  auto* tally = room->object().addComponent<Tally>();
  room->eventFadeCharacter.clear();
  room->eventFadeCharacter.add(tally, "Hit");
  auto* skeleton = room->characterGO->getComponentInChildren<engine::SkeletonAnimation>(true);
  // Plays action 0 just to learn the name of its animation, which the tutorial is expected to use.
  room->lstEvent[0].invoke();
  run.engine().frames(2);
  const std::string pointing(skeleton->state()->current(0)->name());
  // Moves the character to another animation first, so that finding the pointing one later cannot
  // be a leftover.
  room->lstEvent[5].invoke();
  run.engine().frames(2);
  ASSERT_NE(std::string(skeleton->state()->current(0)->name()), pointing);
  const int32_t action = room->currentaction;

  room->OnActionTutorialDecor();
  // 57 frames are 0.95 s, just before the tutorial takes effect; the 6 that follow bring it to
  // 1.05 s, just after.
  run.engine().frames(57);
  EXPECT_EQ(tally->hits, 0);
  EXPECT_TRUE(room->isInvoking("CallAction"));
  run.engine().frames(6);
  EXPECT_EQ(tally->hits, 1);
  EXPECT_FALSE(room->isInvoking("CallAction")) << "no more idle actions for this room";
  EXPECT_EQ(std::string(skeleton->state()->current(0)->name()), pointing) << "the character shows the way";
  // The tutorial plays the animation directly and leaves the recorded idle action as it was.
  EXPECT_EQ(room->currentaction, action);
}

TEST_F(RoomTest, RedrawingASlotFadesItsNewChoiceInOrRemovesADisownedOne) {
  RoomObject& first = gm->room.roomObjects.front();
  const int32_t id = first.IdObj;
  // The test switches between the first and the second choice, so the slot needs both.
  ASSERT_GE(first.ListValue.size(), 2u);

  // The second choice is bought and shown: the same decor object fades to it.
  RoomDecorGo* decor = room->listDecorGO.front().get();
  // Both fields are needed: the first marks the choice as owned, the second makes it the one
  // shown. A shown choice that is not owned loses its decor, as the next part checks.
  first.ListValue[1].isActive = true;
  first.IdValue = first.ListValue[1].idValue;
  room->LoadDecor(id);
  EXPECT_EQ(room->listDecorGO.front().get(), decor);
  EXPECT_EQ(decor->newValue.path, first.ListValue[1].ReturnSpriteObjRoom(id, first.IdValue).path);
  run.engine().frames(3);
  // Three frames in, the new picture is still partly transparent; 60 more frames, one second, are
  // enough to finish the fade.
  EXPECT_LT(decor->spriteRenderer->color.a, 1);
  EXPECT_EQ(decorSoundsPlaying(), 1);
  run.engine().frames(60);
  EXPECT_FLOAT_EQ(decor->spriteRenderer->color.a, 1);

  // The shown choice is no longer owned: its decor goes, with one sound.
  first.ListValue[1].isActive = false;
  const size_t before = room->listDecorGO.size();
  // The sound of the earlier change may still be playing, so the new one is counted on top of what
  // is heard now.
  const int sounds = decorSoundsPlaying();
  room->LoadDecor(id);
  EXPECT_EQ(room->listDecorGO.size(), before - 1);
  // The object leaves the list at once but is only marked for destruction, so the old pointer can
  // still be read here, before another frame runs.
  EXPECT_TRUE(decor->object().destroyRequested());
  EXPECT_EQ(decorSoundsPlaying(), sounds + 1);

  // Shown again: a new decor object is made for the slot.
  first.IdValue = first.ListValue[0].idValue;
  room->LoadDecor(id);
  EXPECT_EQ(room->listDecorGO.size(), before);
  // The replacement is appended, so the slot's decor now stands at the end of the list and no
  // longer at the front.
  EXPECT_EQ(room->listDecorGO.back()->ID, id);
}

}  // namespace
