#pragma once
// Sound. A clip is a WAV or Ogg file with a known length; a source plays one clip at a time, from the start,
// once or looping, at a volume whose output gain is capped at 1 (the game asks for 1.3 at times). The play
// state (playing, paused, time) follows the engine's clock in real time, with or without a sound device:
// headless runs have none and behave exactly the same.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Core.h"

namespace engine {

struct AudioClip {
  AudioClip();
  uint64_t id;  // unique for the run; keys the backend's decoded sounds
  std::string file;
  float length = 0;  // seconds
  int frequency = 0;
  int channels = 0;
};

// Reads a clip's length from its file (WAV header, or the last Ogg page); throws std::runtime_error.
std::shared_ptr<AudioClip> loadAudioClipFile(const std::string& file);
// Registers the clip loader: "Sound/Click" is Sound/Click.wav or Sound/Click.ogg.
void installAudioClipLoader(Engine& engine);

// Where sound goes: a device (SDL_mixer) or nowhere. Voices are the sources' ids.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void play(uint64_t voice, const AudioClip& clip, float gain, bool loop) = 0;
  virtual void pause(uint64_t voice) = 0;
  virtual void resume(uint64_t voice) = 0;
  virtual void stop(uint64_t voice) = 0;
  virtual void setGain(uint64_t voice, float gain) = 0;
  virtual void playOneShot(const AudioClip& clip, float gain) = 0;
};

class AudioSource : public Component {
  QUARN_COMPONENT(AudioSource)
 public:
  AudioSource();
  AudioSource(const AudioSource& o);

  Asset<AudioClip> clip;
  float volume = 1;
  bool loop = false;
  bool mute = false;
  bool playOnEnable = false;

  static void describe(TypeBuilder<AudioSource>& t) {
    t.field("clip", &AudioSource::clip)
        .field("volume", &AudioSource::volume)
        .field("loop", &AudioSource::loop)
        .field("mute", &AudioSource::mute)
        .field("playOnEnable", &AudioSource::playOnEnable)
        .runtime("playing", &AudioSource::playing_)
        .runtime("time", &AudioSource::time_)
        .op("Play", &AudioSource::play)
        .op("Pause", &AudioSource::pause)
        .op("UnPause", &AudioSource::unPause)
        .op("Stop", &AudioSource::stop);
  }

  void play();   // from the start
  void pause();  // keeps the time; unPause goes on from there
  void unPause();
  void stop();  // back to the start
  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return paused_; }
  float time() const { return time_; }
  // Plays a clip over whatever this source plays, without touching its state.
  void playOneShot(const AudioClip& clip, float volumeScale = 1);
  // The gain sent to the device: the volume capped to [0, 1], 0 when muted.
  float outputGain() const { return mute ? 0.0f : clamp01(volume); }

  void onEnable() override;
  void onStep() override;
  void onDisable() override;

 private:
  AudioBackend* backend() const;
  uint64_t voice_;
  bool playing_ = false;
  bool paused_ = false;
  float time_ = 0;
  float sentGain_ = -1;
  uint64_t startedFrame_ = 0;
};

void registerAudioComponents(Registry& registry);

}  // namespace engine
