/*
 * Checks how sound clips are loaded and how a source's playing state, play position and volume
 * behave as the world steps. The fixture gives a test one source in a fresh world; the test sets a
 * clip, plays it, steps frames or seconds and reads the source back. Where the calls to the audio
 * device matter, a recording backend is handed to the world and its list is compared with the
 * expected one. A clip must be set before playing, and setting another ends the sound.
 */
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/FixtureAssets.h"

#include <gtest/gtest.h>

namespace {

using engine::AudioClipLibrary;
using engine::AudioSource;

// Records what the sources ask of the audio device.
class RecordingBackend : public engine::AudioBackend {
 public:
  explicit RecordingBackend(std::vector<std::string>* calls) : calls_(calls) {}
  void Play(Voice, const engine::AudioClip& clip, float, bool loop, float volume) override {
    calls_->push_back(fmt::format("play {} loop={} volume={}", clip.name(), loop, volume));
  }
  void Stop(Voice) override { calls_->push_back("stop"); }
  void SetVolume(Voice, float volume) override { calls_->push_back(fmt::format("volume {}", volume)); }

 private:
  // Borrowed from the test, which reads the list after the world has taken ownership of the
  // backend.
  std::vector<std::string>* calls_;
};

class AudioSourceTest : public ::testing::Test {
 protected:
  // Members are built in this order, so the assets and the log capture are in place before the
  // world and its source exist, and go after them.
  enginetest::FixtureAssets assets;
  engine::log::Capture log;
  engine::World world;
  AudioSource* source = world.CreateObject("AudioManager")->AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, ClipLengthsComeFromTheWavHeader) {
  auto beep = AudioClipLibrary::Load("GameMuice/beep");
  ASSERT_NE(beep, nullptr);
  EXPECT_EQ(beep->name(), "beep");
  EXPECT_FLOAT_EQ(beep->length(), 0.5f);
  EXPECT_EQ(beep->frequency(), 8000);
  // The second load gives the very same clip object, not an equal copy.
  EXPECT_EQ(AudioClipLibrary::Load("GameMuice/beep"), beep);
  auto tagged = AudioClipLibrary::Load("GameMuice/tagged");
  ASSERT_NE(tagged, nullptr) << "other chunks before the data are skipped";
  EXPECT_FLOAT_EQ(tagged->length(), 0.25f);
}

TEST_F(AudioSourceTest, AMissingOrBrokenClipLogsAndGivesNull) {
  EXPECT_EQ(AudioClipLibrary::Load("GameMuice/nothing"), nullptr);
  EXPECT_EQ(AudioClipLibrary::Load("GameMuice/broken"), nullptr);
  EXPECT_EQ(log.Count("audio clip not found or not a WAV"), 2);
  source->Play();
  EXPECT_FALSE(source->isPlaying()) << "no clip, no sound";
  // A clip of zero length counts like no clip: Play leaves the source silent.
  source->SetClip(std::make_shared<engine::AudioClip>("empty", 0.f));
  source->Play();
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, ASourceStopsBeingPlayingAtTheClipsLength) {
  source->SetClip(AudioClipLibrary::Load("GameMuice/beep"));
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  // At 60 frames a second the 0.5 s clip lasts 30 frames: after 29 the position is about 0.483 s,
  // and the 30th ends it and puts the position back to 0.
  world.StepFrames(29);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 29 / 60.f, 1e-4f);
  world.StepFrames(1);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->time(), 0);
}

TEST_F(AudioSourceTest, SoundRunsInRealTimeAndALoopPlaysUntilStopped) {
  source->SetClip(AudioClipLibrary::Load("GameMuice/beep"));
  world.time().timeScale = 0.1f;
  source->Play();
  world.StepSeconds(0.5);
  EXPECT_FALSE(source->isPlaying()) << "the slowed game does not slow the sound";

  source->SetLoop(true);
  source->Play();
  // 2.1 s is four whole passes of the 0.5 s clip and 0.1 s of the fifth.
  world.StepSeconds(2.1);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.1f, 1e-3f);
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, TheBackendHearsPlaysStopsVolumeAndMute) {
  std::vector<std::string> calls;
  world.SetAudioBackend(std::make_unique<RecordingBackend>(&calls));
  source->SetClip(AudioClipLibrary::Load("GameMuice/beep"));
  // Volume is capped at 1, as the recorded play call shows.
  source->SetVolume(1.5f);
  source->Play();
  source->SetMute(true);
  // While muted the new volume is kept but the device is told 0 again; unmuting then sends 0.25.
  source->SetVolume(0.25f);
  source->SetMute(false);
  world.StepSeconds(0.5);
  source->SetVolume(1);  // not playing: nothing to tell
  EXPECT_EQ(calls,
            (std::vector<std::string>{"play beep loop=false volume=1", "volume 0", "volume 0", "volume 0.25", "stop"}));
}

TEST_F(AudioSourceTest, ChangingTheClipOrDisablingTheSourceStopsIt) {
  source->SetClip(AudioClipLibrary::Load("GameMuice/beep"));
  source->Play();
  source->SetClip(AudioClipLibrary::Load("GameMuice/tagged"));
  EXPECT_FALSE(source->isPlaying());
  source->Play();
  source->gameObject().SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(log.Contains("is disabled and cannot play"));
}

TEST_F(AudioSourceTest, TemplatesSetTheClipAndACloneDoesNotPlayAlong) {
  auto* speaker = world.Instantiate("GameObject/Render/Panelled")->transform().Find("Speaker");
  auto* templated = speaker->gameObject().GetComponent<AudioSource>();
  EXPECT_EQ(templated->clip(), AudioClipLibrary::Load("GameMuice/beep"));
  EXPECT_TRUE(templated->loop());
  EXPECT_FLOAT_EQ(templated->volume(), 0.5f);
  templated->Play();
  // The clone is taken while the original plays: it shares the clip but starts silent.
  auto* copy = world.Clone(speaker->gameObject())->GetComponent<AudioSource>();
  EXPECT_FALSE(copy->isPlaying());
  EXPECT_EQ(copy->clip(), templated->clip());
}

}  // namespace
