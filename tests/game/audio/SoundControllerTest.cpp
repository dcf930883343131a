/*
 * Drives the sound controller frame by frame on a headless engine and reads the result from its
 * audio sources: clip, volume, position, playing or paused. The tests cover the repeated
 * background music, the pool of effect sources, the saved sound and music switches, and the pause
 * around a fullscreen ad. The fixture builds the controller by hand in Make(), while the last test
 * instantiates the shipped template. The controller and the settings are reached through static
 * members, so a test must unbind its store before that store goes away.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/audio/Audio.h"
#include "engine/core/Core.h"
#include "engine/platform/Platform.h"
#include "engine/store/MemoryStore.h"
#include "game/audio/SoundController.h"
#include "game/core/Events.h"
#include "game/core/SectionSettings.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;
using Kaveli::Quarn::SectionSettings;
using Kaveli::Quarn::Signals;
using Kaveli::Quarn::SoundController;

// A sound controller with the shipped clips on a headless engine; the saved switches are set before it is
// made.
class SoundControllerTest : public ::testing::Test {
 protected:
  // A test calls this itself, as the switches have to be chosen before the controller exists. With
  // music on, the background clip is already playing when this returns.
  void Make(bool sound = true, bool music = true) {
    eng = std::make_unique<engine::Engine>(engine::EngineOptions{1, true, QUARN_SOURCE_DIR "/content"});
    eng->log().setEcho(false);
    engine::installHeadlessPlatform(*eng);
    store = std::make_shared<engine::MemoryStore>();
    SectionSettings::Bind(store.get());
    SectionSettings::SoundEnable(sound);
    SectionSettings::MusicEnable(music);

    // The tree is owned by root until the scene takes it over. Moving the pointer does not move
    // the objects, so the raw pointers taken here stay valid afterwards.
    auto root = std::make_unique<engine::Object>("SoundController");
    auto* musicObject = root->createChild("Music");
    auto* bg = musicObject->addComponent<AudioSource>();
    loop = root->createChild("Loop")->addComponent<AudioSource>();
    loop->loop = true;
    auto* c = root->addComponent<SoundController>();
    c->bgSoundSource = bg;
    c->Listbg = {clip("Sounds/Music")};
    c->Button = clip("Sounds/Button");
    c->StageSuccess = clip("Sounds/StageSuccess");
    c->StageFail = clip("Sounds/StageFail");
    c->LevelSuccess = clip("Sounds/LevelSuccess");
    c->DecorTransform = clip("Sounds/DecorTransform");
    c->ListSourceLooop = {engine::Handle<AudioSource>(loop)};
    // Added last, once the clips and sources are filled in, because the controller starts its
    // music from them.
    eng->scene().add(std::move(root));
    sc = SoundController::instance;
    // Makes sure the static instance is the controller just built and not one from an earlier
    // test.
    ASSERT_EQ(sc, c);
  }
  void TearDown() override {
    // The engine goes first, while the settings still have a store to read, and the store is
    // unbound before the fixture releases it.
    eng.reset();
    SectionSettings::Bind(nullptr);
  }
  engine::Asset<AudioClip> clip(const char* path) { return {path, eng->assets().load<AudioClip>(path)}; }
  AudioSource& music() { return *sc->bgSoundSource.get(); }
  size_t pool() const { return sc->EffectSources().size(); }
  AudioSource& effect(size_t i) { return *sc->EffectSources().at(i).get(); }
  // Counts the sources on the controller's own object only; those on the Music and Loop children
  // are not included.
  size_t sourcesOnController() {
    size_t n = 0;
    for (auto& comp : sc->object().components()) n += dynamic_cast<AudioSource*>(comp.get()) ? 1 : 0;
    return n;
  }
  // Turns seconds into frames at 60 a second, rounded to the nearest: 1.5 s is 90 frames, and 0.31
  // s is 18.6, so 19.
  static int frames(double seconds) { return static_cast<int>(seconds * 60 + 0.5); }

  std::unique_ptr<engine::Engine> eng;
  std::shared_ptr<engine::MemoryStore> store;
  SoundController* sc = nullptr;
  AudioSource* loop = nullptr;
};

TEST_F(SoundControllerTest, MusicStartsAtCreationAndRepeatsByRealTime) {
  Make();
  ASSERT_TRUE(music().isPlaying());
  EXPECT_FLOAT_EQ(music().volume, 1.3f);
  EXPECT_FLOAT_EQ(music().outputGain(), 1.0f) << "gains above 1 play as 1";
  const float length = music().clip->length;
  ASSERT_GT(length, 5);
  // A repeat timed by game time would come four times too late here, and the music would be silent
  // at the later check.
  eng->clock().setTimeScale(0.25f);  // game time slows; the music keeps its rhythm
  eng->frames(frames(length - 1));
  EXPECT_GT(music().time(), length - 1.5f);
  // The frames so far end one second before the clip does. Another 1.5 s leads about half a second
  // into the second run, hence a position below 1.
  eng->frames(frames(1.5));
  EXPECT_TRUE(music().isPlaying());
  EXPECT_LT(music().time(), 1.0f) << "started again from the beginning";
}

TEST_F(SoundControllerTest, WithEffectsOffNothingPlaysAndNoSourceIsMade) {
  Make(false, true);
  const size_t before = sourcesOnController();
  sc->PlayRandomSfx(sc->Button, 1.3f);
  sc->PlaySfxIsExist(sc->StageSuccess, 1.3f);
  EXPECT_EQ(pool(), 0u);
  EXPECT_EQ(sourcesOnController(), before);
}

TEST_F(SoundControllerTest, PlaySfxIsExistDoesNotStartAClipOverItself) {
  Make();
  // The second call comes in the same frame and must already find the clip playing, so the pool
  // gets one source and not two.
  sc->PlaySfxIsExist(sc->StageSuccess, 1.3f);
  sc->PlaySfxIsExist(sc->StageSuccess, 1.3f);
  ASSERT_EQ(pool(), 1u);
  // Six frames are 0.1 s, enough to tell a source that kept running from one that was started
  // again at 0.
  eng->frames(6);
  const float t = effect(0).time();
  ASSERT_GT(t, 0.05f);
  // The different volume shows that a refused play leaves the running one alone in volume as well
  // as in position.
  sc->PlaySfxIsExist(sc->StageSuccess, 0.5f);
  EXPECT_EQ(pool(), 1u);
  EXPECT_FLOAT_EQ(effect(0).time(), t) << "still the first play";
  EXPECT_FLOAT_EQ(effect(0).volume, 1.3f);

  // Once it has ended, the same source plays it again at the new volume.
  eng->frames(frames(sc->StageSuccess->length + 0.1f));
  ASSERT_FALSE(effect(0).isPlaying());
  sc->PlaySfxIsExist(sc->StageSuccess, 0.5f);
  EXPECT_TRUE(effect(0).isPlaying());
  EXPECT_FLOAT_EQ(effect(0).volume, 0.5f);
  EXPECT_EQ(pool(), 1u);
}

TEST_F(SoundControllerTest, ThePoolGrowsWhenBusyAndIdleSourcesAreReused) {
  Make();
  // Two clips at once need two sources. The second call gives no volume and gets 1.
  sc->PlayRandomSfx(sc->StageSuccess, 1.3f);
  sc->PlayRandomSfx(sc->StageFail);
  ASSERT_EQ(pool(), 2u);
  EXPECT_EQ(effect(0).clip, sc->StageSuccess);
  EXPECT_EQ(effect(1).clip, sc->StageFail);
  EXPECT_FLOAT_EQ(effect(1).volume, 1.0f);
  eng->frames(frames(std::max(sc->StageSuccess->length, sc->StageFail->length) + 0.1f));
  ASSERT_FALSE(effect(0).isPlaying());
  ASSERT_FALSE(effect(1).isPlaying());
  // Both sources are idle now, and the first in the pool is taken, so the pool stays at 2.
  sc->PlayRandomSfx(sc->Button, 1.3f);
  EXPECT_EQ(pool(), 2u);
  EXPECT_TRUE(effect(0).isPlaying());
  EXPECT_EQ(effect(0).clip, sc->Button);
  EXPECT_FALSE(effect(1).isPlaying());
}

TEST_F(SoundControllerTest, TheSameMusicOnlyChangesItsVolume) {
  Make();
  eng->frames(30);
  const float t = music().time();
  sc->PlayMusicBg(sc->Listbg[0], 1.0f);
  EXPECT_FLOAT_EQ(music().volume, 1.0f);
  EXPECT_FLOAT_EQ(music().time(), t);
  sc->PlayMusicBg(sc->LevelSuccess, 1.0f);  // another clip starts at once
  EXPECT_EQ(music().clip, sc->LevelSuccess);
  EXPECT_FLOAT_EQ(music().time(), 0);
}

TEST_F(SoundControllerTest, AFullscreenAdPausesTheMusicAndItsEndRestartsIt) {
  Make();
  eng->frames(60);
  // The next lines check the result without running a frame, so the controller must react during
  // Dispatch itself.
  Signals::Get<Kaveli::Quarn::FullscreenAdsShownEvent>().Dispatch();
  EXPECT_TRUE(music().isPaused());
  EXPECT_TRUE(sc->IsShowingFullscreenAds());
  sc->PlayMusicBg(sc->LevelSuccess, 1.0f);
  EXPECT_EQ(music().clip, sc->Listbg[0]) << "no music change while the ad shows";
  sc->PlayRandomSfx(sc->Button, 1.3f);
  EXPECT_EQ(pool(), 1u) << "effects still play";
  eng->frames(frames(30));  // longer than the clip: the routine is stopped, nothing restarts meanwhile
  EXPECT_TRUE(music().isPaused());

  Signals::Get<Kaveli::Quarn::FullscreenAdsHiddedEvent>().Dispatch();
  EXPECT_FALSE(sc->IsShowingFullscreenAds());
  ASSERT_TRUE(music().isPlaying());
  EXPECT_FLOAT_EQ(music().time(), 0) << "from its beginning";
  EXPECT_FLOAT_EQ(music().volume, 1.3f) << "the volume is kept";
  // Runs past the end of the clip: still playing means the repeating routine was started again,
  // not just the clip.
  eng->frames(frames(music().clip->length + 1));
  EXPECT_TRUE(music().isPlaying()) << "and repeated again";
}

TEST_F(SoundControllerTest, MusicSwitchedOffAndOnStartsTheClipAgainWithoutTheRepeat) {
  Make();
  eng->frames(60);
  sc->_TurnMusicBackGround(false);
  EXPECT_FALSE(SoundController::_isMusic());
  EXPECT_FALSE(music().isPlaying());
  sc->_TurnMusicBackGround(true);
  ASSERT_TRUE(music().isPlaying());
  EXPECT_FLOAT_EQ(music().time(), 0);
  // One second past the end. Switching the music on played the clip once, and nothing is there to
  // repeat it.
  eng->frames(frames(music().clip->length + 1));
  EXPECT_FALSE(music().isPlaying()) << "the repeating routine waits for the next PlayMusicBg";
  sc->PlayMusicBg(sc->Listbg[0], 1.3f);
  EXPECT_TRUE(music().isPlaying());
}

TEST_F(SoundControllerTest, SoundOffSilencesTheLoopsAndLetsEffectsEnd) {
  Make();
  loop->clip = sc->DecorTransform;
  loop->play();
  sc->PlayRandomSfx(sc->StageSuccess, 1.3f);
  sc->_TurnSound(false);
  EXPECT_FALSE(loop->isPlaying());
  EXPECT_TRUE(effect(0).isPlaying());
  sc->PlayRandomSfx(sc->Button, 1.3f);
  // The first source is still busy, so an accepted play would have made a second one; a pool of 1
  // shows the effect was refused.
  EXPECT_EQ(pool(), 1u);
}

TEST_F(SoundControllerTest, MusicOffInTheSettingsKeepsItSilentFromTheStart) {
  Make(true, false);
  EXPECT_FALSE(music().isPlaying());
  eng->frames(10);
  // The end of an ad normally restarts the music, but it must not override the saved switch.
  Signals::Get<Kaveli::Quarn::FullscreenAdsHiddedEvent>().Dispatch();
  EXPECT_FALSE(music().isPlaying());
}

}  // namespace

namespace {

TEST(SoundControllerContent, TheShippedTemplatePlaysTheMusicAndSurvivesSceneChanges) {
  engine::Engine eng(engine::EngineOptions{1, true, QUARN_SOURCE_DIR "/content"});
  eng.log().setEcho(false);
  engine::installHeadlessPlatform(eng);
  // Both sets of components are registered before the template is instantiated, as its components
  // are made through this registry.
  engine::registerAudioComponents(eng.registry());
  Kaveli::Quarn::registerSoundComponents(eng.registry());
  engine::MemoryStore store;
  SectionSettings::Bind(&store);
  engine::Object* o = eng.scene().instantiate("Sounds/SoundController");
  ASSERT_NE(o, nullptr);
  SoundController* sc = SoundController::instance;
  ASSERT_NE(sc, nullptr);
  EXPECT_TRUE(o->survivesSceneChange());
  for (auto* clip : {&sc->Button, &sc->LevelSuccess, &sc->StageSuccess, &sc->StageFail, &sc->DecorTransform})
    EXPECT_GT((*clip)->length, 0.05f) << clip->path;
  ASSERT_TRUE(sc->bgSoundSource);
  EXPECT_TRUE(sc->bgSoundSource->isPlaying());
  EXPECT_EQ(sc->bgSoundSource->clip.path, "Sounds/Music");

  // A second controller (the main scene loaded again) removes itself.
  eng.scene().instantiate("Sounds/SoundController");
  // The controllers are counted after a frame, so that the second one has had time to remove
  // itself.
  eng.frame();
  EXPECT_EQ(SoundController::instance, sc);
  int controllers = 0;
  for (auto& child : eng.scene().root().children())
    controllers += child->getComponent<SoundController>() ? 1 : 0;
  EXPECT_EQ(controllers, 1);
  // The store is a local declared after the engine and so is destroyed first; without this the
  // settings would keep a pointer to it.
  SectionSettings::Bind(nullptr);
}

}  // namespace
