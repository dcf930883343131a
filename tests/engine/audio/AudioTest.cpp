/*
 * Checks audio playback and clip loading without a sound device. AudioScene builds an engine with
 * the headless platform and a source whose clip comes from the fixtures, so the playback tests
 * advance time purely by stepping frames of 1/60 s and then read the source's state and position.
 * The gain test needs no engine, and the Ogg test writes its own small file and loads it directly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/Audio.h"
#include "engine/platform/Platform.h"
#include "tests/support/TempDir.h"

namespace {

using namespace engine;

struct AudioScene {
  AudioScene() : engine(EngineOptions{1, true, QUARN_SOURCE_DIR "/tests/fixtures/present"}) {
    installHeadlessPlatform(engine);
    source = engine.scene().createObject("Music")->addComponent<AudioSource>();
    source->clip.ptr = engine.assets().load<AudioClip>("Click");  // half a second
  }
  Engine engine;
  // Borrowed from the object in the engine's scene; nothing here deletes it.
  AudioSource* source = nullptr;
};

TEST(Audio, WavClipKnowsItsLength) {
  AudioScene s;
  EXPECT_FLOAT_EQ(s.source->clip->length, 0.5f);
  EXPECT_EQ(s.source->clip->frequency, 8000);
  EXPECT_THROW(s.engine.assets().load<AudioClip>("Missing"), std::runtime_error);
}

TEST(Audio, PlaysForTheClipsLengthByTheClock) {
  AudioScene s;
  s.source->play();
  // 29 frames are about 0.483 s, just short of the 0.5 s clip. Two more make 31/60, about 0.517 s,
  // so the source has ended and its time is back at 0.
  s.engine.frames(29);  // 29/60 s
  EXPECT_TRUE(s.source->isPlaying());
  EXPECT_NEAR(s.source->time(), 29.0f / 60.0f, 1e-4);
  s.engine.frames(2);
  EXPECT_FALSE(s.source->isPlaying());
  EXPECT_EQ(s.source->time(), 0.0f);

  // Looping goes on; pausing holds the time; stopping rewinds.
  s.source->loop = true;
  s.source->play();
  s.engine.frames(45);
  EXPECT_TRUE(s.source->isPlaying());
  EXPECT_NEAR(s.source->time(), 45.0f / 60.0f - 0.5f, 1e-4);  // wrapped once
  s.source->pause();
  const float held = s.source->time();
  s.engine.frames(10);
  EXPECT_FALSE(s.source->isPlaying());
  EXPECT_EQ(s.source->time(), held);
  s.source->unPause();
  EXPECT_TRUE(s.source->isPlaying());
  s.source->stop();
  EXPECT_FALSE(s.source->isPlaying());
  EXPECT_EQ(s.source->time(), 0.0f);
}

TEST(Audio, GamePauseDoesNotHoldSoundAndDisablingStopsIt) {
  AudioScene s;
  s.engine.clock().setTimeScale(0);
  s.source->play();
  // 40 frames are about 0.667 s, longer than the clip, so the sound ends although the time scale
  // is 0.
  s.engine.frames(40);
  EXPECT_FALSE(s.source->isPlaying()) << "sound runs in real time";
  s.source->play();
  s.source->object().setActive(false);
  EXPECT_FALSE(s.source->isPlaying());
}

TEST(Audio, OutputGainIsCappedAtOne) {
  AudioSource src;
  src.volume = 1.3f;
  EXPECT_EQ(src.outputGain(), 1.0f);
  src.volume = 0.4f;
  EXPECT_EQ(src.outputGain(), 0.4f);
  src.mute = true;
  EXPECT_EQ(src.outputGain(), 0.0f);
}

// A minimal Ogg Vorbis file: the identification page, and a last page whose granule position counts the
// samples.
TEST(Audio, OggClipLengthComesFromTheLastPage) {
  auto page = [](uint64_t granule, const std::vector<uint8_t>& packet) {
    std::vector<uint8_t> p = {'O', 'g', 'g', 'S', 0, 0};
    // The granule position is little-endian and fills bytes 6 to 13. The rest of the 26 bytes
    // before the segment count stays zero.
    for (int i = 0; i < 8; ++i) p.push_back(static_cast<uint8_t>(granule >> (8 * i)));
    p.resize(26, 0);
    p.push_back(1);  // one segment
    // One length byte describes the whole packet, so this helper suits only packets shorter than
    // 255 bytes.
    p.push_back(static_cast<uint8_t>(packet.size()));
    p.insert(p.end(), packet.begin(), packet.end());
    return p;
  };
  std::vector<uint8_t> id = {1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, 2};
  for (uint32_t rate = 44100, i = 0; i < 4; ++i) id.push_back(static_cast<uint8_t>(rate >> (8 * i)));
  id.resize(30, 0);
  std::vector<uint8_t> file = page(0, id);
  // 66150 samples at 44100 Hz give the 1.5 s expected below.
  const auto last = page(44100 * 3 / 2, {0, 0, 0});
  file.insert(file.end(), last.begin(), last.end());
  const quarn_test::TempDir dir("audio");  // its own: other test runs go on beside this one
  const auto path = dir.path() / "clip.ogg";
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()), file.size());
  auto clip = loadAudioClipFile(path.string());
  EXPECT_FLOAT_EQ(clip->length, 1.5f);
  EXPECT_EQ(clip->channels, 2);
}

}  // namespace
