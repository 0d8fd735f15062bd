/*
 * Plays real sound through the SDL mixer backend on SDL's dummy driver, then checks the silent
 * fallback under a driver name that SDL cannot find. Each test sets the driver in the environment
 * first, calls Open, and learns from a dynamic_cast which kind of backend it was given. The tone
 * is written to disk as a WAV file and stays there until the backend playing it has been
 * destroyed.
 */
#include "engine/audio/AudioClip.h"
#include "TestPaths.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/sdl/SdlMixerAudioBackend.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// A second of a quiet tone as a 16-bit mono WAV file.
std::string WriteTone(const std::string& name) {
  // The process id keeps test processes running in parallel from writing over each other's file.
  const std::string file = std::string(TEST_BINARY_DIR) + "/" + name + "-" + std::to_string(getpid()) + ".wav";
  const uint32_t rate = 22050, samples = rate;
  std::vector<int16_t> data(samples);
  // The sign flips every 50 samples, so a full wave takes 100 and the tone is a square wave of
  // 22050 / 100 = 220.5 Hz.
  for (uint32_t i = 0; i < samples; ++i) data[i] = static_cast<int16_t>((i / 50 % 2) ? 2000 : -2000);
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // The RIFF size leaves out its own 8-byte header: 4 bytes of "WAVE", 24 of format chunk and 8 of
  // data header make 36, plus 44100 bytes of samples.
  u32(36 + samples * 2);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(samples * 2);
  out.write(reinterpret_cast<const char*>(data.data()), samples * 2);
  return file;
}

// Names the audio driver SDL is to use while it lives.
class AudioDriver {
 public:
  // SDL reads this variable when its audio starts, so the object has to exist before Open is
  // called.
  explicit AudioDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
  ~AudioDriver() { unsetenv("SDL_AUDIODRIVER"); }
};

TEST(SdlMixerAudioBackend, VoicesSoundOnTheirOwnChannelsUntilStopped) {
  AudioDriver driver("dummy");  // a device that takes samples and plays them nowhere
  const std::string file = WriteTone("tone");
  {
    auto opened = engine::SdlMixerAudioBackend::Open();
    auto* mixer = dynamic_cast<engine::SdlMixerAudioBackend*>(opened.get());
    ASSERT_NE(mixer, nullptr);
    const engine::AudioClip tone("tone", 1.f, file, 22050, 1);
    mixer->Play(1, tone, 0, true, 0.5f);
    mixer->Play(2, tone, 0.5f, false, 1.f);
    EXPECT_TRUE(mixer->IsSounding(1));
    EXPECT_TRUE(mixer->IsSounding(2));
    mixer->Play(2, tone, 2.f, false, 1.f);
    EXPECT_FALSE(mixer->IsSounding(2)) << "starting past the end plays nothing, and cuts what played";
    mixer->SetVolume(1, 0.25f);
    mixer->Stop(1);
    EXPECT_FALSE(mixer->IsSounding(1));
    mixer->Stop(1);  // stopping twice is harmless

    const engine::AudioClip silentStandIn("missing", 1.f);
    mixer->Play(3, silentStandIn, 0, false, 1.f);
    EXPECT_FALSE(mixer->IsSounding(3));
  }
  std::filesystem::remove(file);
}

TEST(SdlMixerAudioBackend, WithoutADeviceTheGamePlaysSilentlyAndSaysSoOnce) {
  AudioDriver driver("no-such-driver");
  // The capture starts before the first Open, so that a message from either call is counted.
  engine::log::Capture log;
  auto first = engine::SdlMixerAudioBackend::Open();
  auto second = engine::SdlMixerAudioBackend::Open();
  EXPECT_NE(dynamic_cast<engine::NullAudioBackend*>(first.get()), nullptr);
  EXPECT_NE(dynamic_cast<engine::NullAudioBackend*>(second.get()), nullptr);
  EXPECT_EQ(log.Count("no audio device"), 1);
}

}  // namespace
