#pragma once
// The game's background music and sound effects. Music runs on one source and is repeated by a routine that
// restarts the clip each time it has played through (in real time, so the game's time scale does not touch
// it); effects play on a pool of sources that grows when every pooled source is busy and never shrinks. The
// sound and music switches come from the saved settings. While a full-screen ad covers the game the music is
// silent.

#include <optional>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Core.h"

namespace Kaveli::Quarn {

class SoundController : public engine::Component {
  QUARN_COMPONENT(SoundController)
 public:
  static SoundController* instance;

  // Effects on, music on. Changed only through _TurnSound and _TurnMusicBackGround.
  static bool _isSound() { return isSound; }
  static bool _isMusic() { return isMusic; }

  // Set in the scene.
  engine::Handle<engine::AudioSource> bgSoundSource;
  std::vector<engine::Asset<engine::AudioClip>> Listbg;  // music; every caller uses the first
  engine::Asset<engine::AudioClip> Button;
  engine::Asset<engine::AudioClip> LevelSuccess;
  engine::Asset<engine::AudioClip> StageSuccess;
  engine::Asset<engine::AudioClip> StageFail;
  engine::Asset<engine::AudioClip> DecorTransform;
  // Looping sources silenced when effects are switched off.
  std::vector<engine::Handle<engine::AudioSource>> ListSourceLooop;

  static void describe(engine::TypeBuilder<SoundController>& t) {
    t.field("bgSoundSource", &SoundController::bgSoundSource)
        .field("Listbg", &SoundController::Listbg)
        .field("Button", &SoundController::Button)
        .field("LevelSuccess", &SoundController::LevelSuccess)
        .field("StageSuccess", &SoundController::StageSuccess)
        .field("StageFail", &SoundController::StageFail)
        .field("DecorTransform", &SoundController::DecorTransform)
        .field("ListSourceLooop", &SoundController::ListSourceLooop)
        .runtime("isShowingFullscreenAds", &SoundController::isShowingFullscreenAds)
        .runtime("audioSources", &SoundController::audioSources)
        .op("_TurnSound", &SoundController::_TurnSound)
        .op("_TurnMusicBackGround", &SoundController::_TurnMusicBackGround)
        .op("OnFullscreenAdsShown", &SoundController::OnFullscreenAdsShown)
        .op("OnFullscreenAdsHidden", &SoundController::OnFullscreenAdsHidden);
  }

  // Plays the clip once on a free effect source (if effects are on).
  void PlayRandomSfx(const engine::Asset<engine::AudioClip>& clip, float volume = 1);
  // The same, unless a pooled source already plays this clip.
  void PlaySfxIsExist(const engine::Asset<engine::AudioClip>& clip, float volume);
  // Makes the clip the background music; only the volume changes if it is already playing.
  void PlayMusicBg(const engine::Asset<engine::AudioClip>& clip, float volume);
  void _TurnSound(bool on);
  void _TurnMusicBackGround(bool on);

  // Hub handlers of the full-screen ad notices.
  void OnFullscreenAdsShown();
  void OnFullscreenAdsHidden();

  // The effect pool, for the runner and tests.
  const std::vector<engine::Handle<engine::AudioSource>>& EffectSources() const { return audioSources; }
  bool IsShowingFullscreenAds() const { return isShowingFullscreenAds; }

  void onCreate() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  engine::AudioSource* FreeEffectSource();
  engine::Routine MusicRoutine(engine::Asset<engine::AudioClip> clip, std::optional<float> volume);
  void StartMusicRoutine(const engine::Asset<engine::AudioClip>& clip, std::optional<float> volume);

  static bool isSound;
  static bool isMusic;

  std::vector<engine::Handle<engine::AudioSource>> audioSources;
  bool isShowingFullscreenAds = false;
  bool subscribed = false;
};

// Registers the sound components for the content loader.
void registerSoundComponents(engine::Registry& registry);

}  // namespace Kaveli::Quarn
