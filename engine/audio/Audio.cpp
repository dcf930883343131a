/*
 * Reads a clip's length, rate and channels from the headers of a WAV or Ogg file without decoding
 * its sound, and keeps each source's play state. play, pause, unPause and stop change that state
 * and tell the backend too if there is one, under the voice number the source drew at
 * construction. onStep then moves the time by the clock and ends a sound by the clip's length; it
 * asks the backend nothing.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace engine {

namespace {
std::atomic<uint64_t> g_nextClipId{1};
std::atomic<uint64_t> g_nextVoice{1};

uint32_t le32(const unsigned char* p) {
  return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
uint16_t le16(const unsigned char* p) {
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

std::vector<unsigned char> readAll(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open '" + file + "'");
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  in.seekg(0, std::ios::beg);
  std::vector<unsigned char> data(size > 0 ? static_cast<size_t>(size) : 0);
  if (size > 0 && !in.read(reinterpret_cast<char*>(data.data()), size))
    throw std::runtime_error("cannot read '" + file + "'");
  return data;
}

void readWav(const std::vector<unsigned char>& d, AudioClip& c) {
  if (d.size() < 12 || std::memcmp(d.data(), "RIFF", 4) != 0 || std::memcmp(d.data() + 8, "WAVE", 4) != 0)
    throw std::runtime_error("'" + c.file + "' is not a WAV file");
  uint32_t byteRate = 0, dataSize = 0;
  bool haveData = false;
  for (size_t at = 12; at + 8 <= d.size();) {
    const uint32_t size = le32(&d[at + 4]);
    if (std::memcmp(&d[at], "fmt ", 4) == 0 && at + 8 + 16 <= d.size()) {
      // A chunk's body starts 8 bytes in; the channel count lies 2 bytes into it, the sample rate
      // 4 and the byte rate 8.
      c.channels = le16(&d[at + 10]);
      c.frequency = static_cast<int>(le32(&d[at + 12]));
      byteRate = le32(&d[at + 16]);
    } else if (std::memcmp(&d[at], "data", 4) == 0) {
      // The declared size is cut to the bytes that are there, so a truncated file gets the length
      // of what it holds.
      dataSize = static_cast<uint32_t>(std::min<size_t>(size, d.size() - at - 8));
      haveData = true;
    }
    at += 8 + size + (size & 1);
  }
  if (!haveData || byteRate == 0) throw std::runtime_error("'" + c.file + "' has no sound data");
  // With 176400 bytes a second, 352800 bytes of data last 2 seconds.
  c.length = static_cast<float>(static_cast<double>(dataSize) / byteRate);
}

void readOgg(const std::vector<unsigned char>& d, AudioClip& c) {
  if (d.size() < 28 || std::memcmp(d.data(), "OggS", 4) != 0)
    throw std::runtime_error("'" + c.file + "' is not Ogg");
  // The first packet names the codec and its rate; the last page's granule position counts the samples.
  const size_t segments = d[26];
  // The page header is 27 bytes plus one per segment, so with one segment the packet begins at
  // byte 28.
  const size_t packet = 27 + segments;
  int64_t preSkip = 0;
  if (packet + 16 <= d.size() && d[packet] == 1 && std::memcmp(&d[packet + 1], "vorbis", 6) == 0) {
    c.channels = d[packet + 11];
    c.frequency = static_cast<int>(le32(&d[packet + 12]));
  } else if (packet + 19 <= d.size() && std::memcmp(&d[packet], "OpusHead", 8) == 0) {
    c.channels = d[packet + 9];
    preSkip = le16(&d[packet + 10]);
    c.frequency = 48000;
  } else {
    throw std::runtime_error("'" + c.file + "' is neither Vorbis nor Opus");
  }
  // Searching backwards meets the last page first; a header takes at least 27 bytes, so none can
  // begin later.
  for (size_t at = d.size() - 27; at > 0; --at) {
    if (std::memcmp(&d[at], "OggS", 4) != 0) continue;
    int64_t granule = 0;
    for (int k = 7; k >= 0; --k) granule = (granule << 8) | d[at + 6 + k];
    // A granule of -1 marks a page on which no packet ends; an earlier page has the count.
    if (granule < 0) continue;
    // Opus counts preSkip samples that are not played: (96312 - 312) / 48000 is 2 seconds.
    c.length = static_cast<float>(static_cast<double>(granule - preSkip) / c.frequency);
    return;
  }
  throw std::runtime_error("'" + c.file + "' has no final page");
}
}  // namespace

AudioClip::AudioClip() : id(g_nextClipId++) {}

std::shared_ptr<AudioClip> loadAudioClipFile(const std::string& file) {
  auto clip = std::make_shared<AudioClip>();
  clip->file = file;
  const auto data = readAll(file);
  if (file.size() > 4 && file.compare(file.size() - 4, 4, ".ogg") == 0)
    readOgg(data, *clip);
  else
    readWav(data, *clip);
  return clip;
}

void installAudioClipLoader(Engine& engine) {
  engine.assets().registerLoader<AudioClip>([](const std::string& path, Resources& resources) {
    // .wav is tried first and wins when both exist.
    auto file = resources.findFile(path, {".wav", ".ogg"});
    if (!file) throw std::runtime_error("no sound at '" + path + "' (.wav or .ogg)");
    return loadAudioClipFile(file->string());
  });
}

AudioSource::AudioSource() : voice_(g_nextVoice++) {}
// A copy draws its own voice and starts out stopped, even when the original is playing.
AudioSource::AudioSource(const AudioSource& o)
    : Component(o),
      clip(o.clip),
      volume(o.volume),
      loop(o.loop),
      mute(o.mute),
      playOnEnable(o.playOnEnable),
      voice_(g_nextVoice++) {}

AudioBackend* AudioSource::backend() const {
  return scene() ? engine().service<AudioBackend>() : nullptr;
}

void AudioSource::play() {
  if (!clip) return;
  if (playing_)
    if (auto* b = backend()) b->stop(voice_);
  playing_ = true;
  paused_ = false;
  time_ = 0;
  startedFrame_ = scene() ? engine().clock().frameCount() : 0;
  sentGain_ = outputGain();
  if (auto* b = backend()) b->play(voice_, *clip.get(), sentGain_, loop);
}

void AudioSource::pause() {
  if (!playing_ || paused_) return;
  // playing_ stays true, so stop still reaches the backend for a paused voice.
  paused_ = true;
  if (auto* b = backend()) b->pause(voice_);
}

void AudioSource::unPause() {
  if (!playing_ || !paused_) return;
  paused_ = false;
  if (auto* b = backend()) b->resume(voice_);
}

void AudioSource::stop() {
  if (playing_)
    if (auto* b = backend()) b->stop(voice_);
  playing_ = false;
  paused_ = false;
  time_ = 0;
}

void AudioSource::playOneShot(const AudioClip& c, float volumeScale) {
  // The volume is capped before it is scaled: 1.3 at a scale of 0.5 gives 0.5, not 0.65.
  if (auto* b = backend()) b->playOneShot(c, clamp01(outputGain() * volumeScale));
}

void AudioSource::onEnable() {
  if (playOnEnable) play();
}

void AudioSource::onStep() {
  if (!playing_ || paused_) return;
  if (engine().clock().frameCount() == startedFrame_) return;  // started this frame: no time has passed yet
  const float gain = outputGain();
  if (gain != sentGain_) {
    sentGain_ = gain;
    if (auto* b = backend()) b->setGain(voice_, gain);
  }
  const float length = clip ? clip->length : 0;
  time_ += engine().clock().unscaledDeltaTime();
  if (time_ < length) return;
  if (loop && length > 0) {
    // The overshoot carries over, so loops do not drift: 2.1 seconds into a 2-second clip becomes
    // 0.1.
    time_ = std::fmod(time_, length);
  } else {
    // A clip that is gone or has no length ends here too, looping or not.
    playing_ = false;
    time_ = 0;
  }
}

void AudioSource::onDisable() {
  stop();
}

void registerAudioComponents(Registry& r) {
  r.add<AudioSource>();
}

}  // namespace engine
