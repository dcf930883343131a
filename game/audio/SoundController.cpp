/*
 * Plays music and effects through one controller that outlives scene changes and follows the saved
 * switches. Music requests end in StartMusicRoutine, which replaces the running repeat routine
 * with a new one. Effects take an idle source from the pool, or add one. The ad notices pause the
 * music, block new requests and later start the repeat again.
 */
#include "game/audio/SoundController.h"

#include "game/audio/SettingPopup.h"

#include "game/core/Events.h"
#include "game/core/SectionSettings.h"

namespace Kaveli::Quarn {

SoundController* SoundController::instance = nullptr;
bool SoundController::isSound = true;
bool SoundController::isMusic = true;

void SoundController::onCreate() {
  // A second controller removes itself before touching the switches or the music, so the first
  // keeps playing undisturbed.
  if (instance && instance != this) {
    object().destroy();
    return;
  }
  instance = this;
  object().markSurviveSceneChange();
  // The game keeps running in the background on its own: the engine never pauses for focus.
  isMusic = SectionSettings::MusicEnable();
  isSound = SectionSettings::SoundEnable();
  // Comes after the switches are read, because MusicRoutine ends at once when music is off.
  if (!Listbg.empty()) PlayMusicBg(Listbg[0], 1.3f);
}

void SoundController::onEnable() {
  // A duplicate waiting for its destruction must not listen to the ad notices as well.
  if (instance && instance != this) return;
  Signals::Get<FullscreenAdsShownEvent>().AddListener<&SoundController::OnFullscreenAdsShown>(this);
  Signals::Get<FullscreenAdsHiddedEvent>().AddListener<&SoundController::OnFullscreenAdsHidden>(this);
  subscribed = true;
}

void SoundController::onDisable() {
  if (!subscribed) return;
  Signals::Get<FullscreenAdsShownEvent>().RemoveListener<&SoundController::OnFullscreenAdsShown>(this);
  Signals::Get<FullscreenAdsHiddedEvent>().RemoveListener<&SoundController::OnFullscreenAdsHidden>(this);
  subscribed = false;
}

void SoundController::onDestroy() {
  // A duplicate's end must not clear the pointer to the live controller.
  if (instance == this) instance = nullptr;
}

// ---- effects ----

engine::AudioSource* SoundController::FreeEffectSource() {
  for (auto& h : audioSources)
    if (auto* s = h.get(); s && !s->isPlaying()) return s;
  auto* s = object().addComponent<engine::AudioSource>();
  // A looping source would never become idle again, and the pool could not reuse it.
  s->loop = false;
  s->playOnEnable = false;
  audioSources.emplace_back(s);
  return s;
}

void SoundController::PlayRandomSfx(const engine::Asset<engine::AudioClip>& clip, float volume) {
  if (!isSound) return;
  engine::AudioSource* s = FreeEffectSource();
  s->clip = clip;
  s->volume = volume;
  s->play();
}

void SoundController::PlaySfxIsExist(const engine::Asset<engine::AudioClip>& clip, float volume) {
  if (!isSound) return;
  for (auto& h : audioSources) {
    engine::AudioSource* s = h.get();
    if (!s || !(s->clip == clip)) continue;
    // The running sound keeps its volume too; the requested one is ignored.
    if (s->isPlaying()) return;  // not started a second time over itself
    s->play();
    s->volume = volume;
    return;
  }
  engine::AudioSource* s = FreeEffectSource();
  s->clip = clip;
  s->volume = volume;
  s->play();
}

// ---- music ----

void SoundController::PlayMusicBg(const engine::Asset<engine::AudioClip>& clip, float volume) {
  // The request is dropped, not kept for later: after the ad the source goes on with the clip it
  // already holds.
  if (isShowingFullscreenAds) return;
  engine::AudioSource* bg = bgSoundSource.get();
  if (bg && bg->isPlaying() && bg->clip == clip) {
    bg->volume = volume;
    return;
  }
  StartMusicRoutine(clip, volume);
}

void SoundController::StartMusicRoutine(const engine::Asset<engine::AudioClip>& clip,
                                        std::optional<float> volume) {
  // Two repeat routines at once would keep restarting the clip over each other.
  stopAllRoutines();
  startRoutine(MusicRoutine(clip, volume), "music");
}

engine::Routine SoundController::MusicRoutine(engine::Asset<engine::AudioClip> clip,
                                              std::optional<float> volume) {
  for (;;) {
    // Looked up again on every pass, as the source or the switch may have changed during the wait.
    engine::AudioSource* bg = bgSoundSource.get();
    if (!isMusic || !bg || !clip) co_return;
    bg->clip = clip;
    bg->play();
    if (volume) bg->volume = *volume;
    if (clip->length <= 0) co_return;  // nothing to repeat
    co_await engine::realSeconds(clip->length);
  }
}

void SoundController::_TurnSound(bool on) {
  isSound = on;
  if (on) return;
  // Only loops are cut; a one-shot effect already sounding plays to its end.
  for (auto& h : ListSourceLooop)
    if (auto* s = h.get(); s && s->isPlaying()) s->stop();
}

void SoundController::_TurnMusicBackGround(bool on) {
  isMusic = on;
  engine::AudioSource* bg = bgSoundSource.get();
  if (on) {
    if (bg && !bg->isPlaying()) bg->play();
    return;
  }
  if (bg && bg->isPlaying()) bg->stop();
  // A repeat left waiting could wake after music is switched on again and restart the clip midway.
  stopAllRoutines();
}

// ---- full-screen ads ----

void SoundController::OnFullscreenAdsShown() {
  engine::AudioSource* bg = bgSoundSource.get();
  if (isMusic && bg && bg->isPlaying()) {
    bg->pause();
    // The wait runs in real time and would otherwise restart the music under the ad.
    stopAllRoutines();
  }
  isShowingFullscreenAds = true;
}

void SoundController::OnFullscreenAdsHidden() {
  engine::AudioSource* bg = bgSoundSource.get();
  if (isMusic && bg) {
    bg->play();
    // Called directly because PlayMusicBg still refuses while the ad flag is set. No volume is
    // given, so the source keeps its own.
    StartMusicRoutine(bg->clip, std::nullopt);
  }
  isShowingFullscreenAds = false;
}

void registerSoundComponents(engine::Registry& registry) {
  registry.add<SoundController>();
  registry.add<SettingPopup>();
}

}  // namespace Kaveli::Quarn
