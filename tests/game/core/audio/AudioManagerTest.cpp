/*
 * Drives the audio manager inside an engine world whose backend writes down each started play
 * instead of making sound. Tests call the manager, step the world's time, and then compare the
 * recorded plays with the state of the sources on the manager's holder object. Three groups of
 * sources matter: the effect sources, the music sources, and the dedicated ones made by
 * PlaySpeciSound. The manager is a singleton, so it is reset around the tests, while the world it
 * put its sources in still exists.
 */
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/timing/TimerScheduler.h"
#include "game/core/AudioManager.h"
#include "game/core/Singleton.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace drovelGame {
namespace {

using ::testing::Each;
using ::testing::Field;

// The clips the build synthesizes into the generated assets: "boss" lasts well over a second,
// "coin" about a quarter of one, "bgm_1" much longer.
const std::vector<std::string> kClips{"bgm_1", "coin", "hit", "boss"};

struct Played {
  std::string clip;
  double at;  // real seconds since the world began
  bool loop;
  float volume;
};

// Writes down every play the sources start, with the world's real time.
class RecordingBackend : public engine::AudioBackend {
 public:
  RecordingBackend(std::vector<Played>& plays, const engine::Time& time) : plays_(plays), time_(time) {}
  void Play(Voice, const engine::AudioClip& clip, float, bool loop, float volume) override {
    // unscaledTime ignores timeScale, so a delay stretched by slow motion shows up in full.
    plays_.push_back({clip.name(), time_.unscaledTime, loop, volume});
  }
  // Stops and volume changes are not recorded; tests read those from the sources themselves.
  void Stop(Voice) override {}
  void SetVolume(Voice, float) override {}

 private:
  std::vector<Played>& plays_;
  const engine::Time& time_;
};

class AudioManagerTest : public ::testing::Test {
 protected:
  AudioManagerTest() {
    Singletons::ResetAll();
    // The backend is in place before Init and before any play, so no play escapes the record.
    world.SetAudioBackend(std::make_unique<RecordingBackend>(plays, world.time()));
    audio = &AudioManager::Instance();
    audio->Init(kClips);
  }
  // Runs while world is still alive, since members are destroyed after this body.
  ~AudioManagerTest() override { Singletons::ResetAll(); }

  std::vector<float> Volumes(const std::vector<engine::Ref<engine::AudioSource>>& sources) const {
    std::vector<float> volumes;
    for (const auto& source : sources) volumes.push_back(source->volume());
    return volumes;
  }
  int PlayingCount() const {
    int playing = 0;
    // Counts effect sources only; music and dedicated sources are left out.
    for (const auto& source : audio->soundSources()) playing += source->isPlaying() ? 1 : 0;
    return playing;
  }

  engine::log::Capture log;
  // Declared before world and so destroyed after it: the backend given to the world refers to this
  // vector.
  std::vector<Played> plays;
  engine::World world;
  AudioManager* audio = nullptr;
};

TEST_F(AudioManagerTest, InitMakesFiveEffectSourcesAndOneLoopingMusicSourceOnTheHolder) {
  ASSERT_NE(audio->holder(), nullptr);
  EXPECT_EQ(audio->holder()->name(), "AudioManager");
  EXPECT_EQ(world.Find("AudioManager"), audio->holder());
  ASSERT_EQ(audio->soundSources().size(), 5u);
  ASSERT_EQ(audio->bgmSources().size(), 1u);
  EXPECT_TRUE(audio->bgmSources()[0]->loop());
  // Five effect sources and one music source make six.
  EXPECT_EQ(audio->holder()->GetComponents<engine::AudioSource>().size(), 6u);
  EXPECT_EQ(audio->GetAudioClip("boss")->name(), "boss");
  EXPECT_GT(audio->GetAudioClip("boss")->length(), 1.f);
  EXPECT_FALSE(log.Contains("GetAudioClip name is null"));
}

TEST_F(AudioManagerTest, AnUnknownClipIsLoggedAndPlaysNothing) {
  const engine::AudioClipPtr clip = audio->GetAudioClip("nothing");
  // An unknown name gives an empty clip of length 0 rather than null, so callers can read the
  // result without a check.
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->length(), 0.f);
  EXPECT_EQ(log.Count("GetAudioClip name is nullnothing"), 1);

  audio->PlaySound("nothing");
  audio->PlaySpeciSound("nothing");
  audio->PlayBgm("nothing");
  EXPECT_TRUE(plays.empty());
  // One line from the direct lookup and one from each of the three play calls.
  EXPECT_EQ(log.Count("GetAudioClip name is nullnothing"), 4);
}

TEST_F(AudioManagerTest, ASixthOverlappingEffectMakesANewSourceThatStays) {
  // No time passes between the calls, so the first five sources are still busy when the sixth play
  // arrives.
  for (int i = 0; i < 6; ++i) audio->PlaySound("boss");
  ASSERT_EQ(audio->soundSources().size(), 6u);
  EXPECT_EQ(PlayingCount(), 6);
  EXPECT_THAT(plays, Each(Field(&Played::loop, false)));

  world.StepSeconds(audio->GetAudioClip("boss")->length() + 0.1);
  EXPECT_EQ(PlayingCount(), 0);
  EXPECT_EQ(audio->soundSources().size(), 6u) << "sources are never destroyed";

  // Free sources are taken first, in order: nothing new is made.
  audio->PlaySound("coin");
  EXPECT_EQ(audio->soundSources().size(), 6u);
  EXPECT_TRUE(audio->soundSources()[0]->isPlaying());
  // Six effect sources plus the music source: the coin added none.
  EXPECT_EQ(audio->holder()->GetComponents<engine::AudioSource>().size(), 7u);
}

TEST_F(AudioManagerTest, PlaySpeciSoundDoesNotRestartItsPlayingClip) {
  audio->PlaySpeciSound("boss");
  world.StepSeconds(0.5);
  audio->PlaySpeciSound("boss");
  audio->PlaySpeciSound("boss", true);
  ASSERT_EQ(plays.size(), 1u);
  // The dedicated source was added last, so it is at the back. A position beyond 0.4 after a step
  // of 0.5 shows that the later calls did not rewind it.
  EXPECT_TRUE(audio->holder()->GetComponents<engine::AudioSource>().back()->time() > 0.4f);
  EXPECT_EQ(audio->soundSources().size(), 5u) << "the dedicated source is not an effect source";
  // IsPlaying searches the effect sources alone, so it does not see a clip on its dedicated
  // source.
  EXPECT_FALSE(audio->IsPlaying("boss"));

  // Once it ends it plays again on the same source, this time looping.
  world.StepSeconds(audio->GetAudioClip("boss")->length());
  audio->PlaySpeciSound("boss", true);
  ASSERT_EQ(plays.size(), 2u);
  EXPECT_TRUE(plays[1].loop);
  // Five effect, one music and one dedicated source: the second play made no other.
  EXPECT_EQ(audio->holder()->GetComponents<engine::AudioSource>().size(), 7u);

  audio->StopSpeciSound("boss");
  audio->StopSpeciSound("coin");  // never made: nothing to stop
  audio->PlaySpeciSound("boss");
  EXPECT_EQ(plays.size(), 3u) << "stopped, so it plays at once";
}

TEST_F(AudioManagerTest, AfterMutingEveryNewSourceIsSilentToo) {
  audio->PlayBgm("bgm_1");
  audio->SetAllVolume(0, 0);
  EXPECT_THAT(Volumes(audio->soundSources()), Each(0.f));
  EXPECT_THAT(Volumes(audio->bgmSources()), Each(0.f));
  // Drops the music play from before the muting, so the check below sees only plays started after
  // it.
  plays.clear();

  for (int i = 0; i < 6; ++i) audio->PlaySound("boss");
  audio->PlayBgm("bgm_1");  // the first music source is busy: a second one is made
  audio->PlaySpeciSound("coin");
  ASSERT_EQ(audio->soundSources().size(), 6u);
  ASSERT_EQ(audio->bgmSources().size(), 2u);
  EXPECT_TRUE(audio->bgmSources()[1]->loop());
  EXPECT_THAT(plays, Each(Field(&Played::volume, 0.f)));
  // Covers the dedicated source as well, which neither soundSources nor bgmSources lists.
  for (const auto* source : audio->holder()->GetComponents<engine::AudioSource>()) {
    EXPECT_EQ(source->volume(), 0.f);
  }

  audio->SetAllVolume(0.5f, 0.8f);
  EXPECT_THAT(Volumes(audio->soundSources()), Each(0.8f));
  EXPECT_THAT(Volumes(audio->bgmSources()), Each(0.5f));
}

TEST_F(AudioManagerTest, StopAllAudioSilencesWithoutStoppingOrForgettingTheVolumes) {
  audio->SetAllVolume(0.5f, 0.8f);
  audio->PlayBgm("bgm_1");
  audio->PlaySound("boss");
  // Sets the volume of the sources to 0 but lets them run on, and keeps the volumes given to
  // SetAllVolume for later plays.
  audio->StopAllAudio();
  EXPECT_THAT(Volumes(audio->soundSources()), Each(0.f));
  EXPECT_THAT(Volumes(audio->bgmSources()), Each(0.f));
  EXPECT_TRUE(audio->bgmSources()[0]->isPlaying());
  EXPECT_TRUE(audio->IsPlaying("boss"));

  audio->PlaySound("coin");
  // The silenced boss still occupies source 0, so the coin takes source 1.
  EXPECT_EQ(audio->soundSources()[1]->volume(), 0.8f) << "an effect takes the stored volume";
}

TEST_F(AudioManagerTest, ADelayedPlayAtATenthOfTheSpeedComesTenTimesLater) {
  world.time().timeScale = 0.1f;
  // The arguments after the clip are delay, number of plays and offset between plays. The delay
  // runs on scaled time: 0.5 at a scale of 0.1 takes 5 real seconds, so the clip is silent at 4.9
  // and playing at 5.1.
  audio->PlaySound("coin", 0.5f, 1, 0);
  world.StepSeconds(4.9);
  EXPECT_FALSE(audio->IsPlaying("coin"));
  world.StepSeconds(0.2);
  EXPECT_TRUE(audio->IsPlaying("coin"));
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_NEAR(plays[0].at, 5.0, 1.0 / 30);
}

TEST_F(AudioManagerTest, RepeatedPlaysFollowTheDelayThenTheOffset) {
  // Three plays, the first after 0.25 and the others 0.5 apart: 0.25, 0.75 and 1.25.
  audio->PlaySound("hit", 0.25f, 3, 0.5f);
  audio->PlaySound("coin", 0, 2, 0);  // no offset: both at once, on two sources
  audio->PlaySound("boss", 0, 0, 1);  // no plays
  world.StepSeconds(2);
  ASSERT_EQ(plays.size(), 5u);
  // The coins have no delay, so they are recorded ahead of the hits although they were requested
  // later; 2 coins, 3 hits and no boss make 5.
  EXPECT_EQ(plays[0].clip, "coin");
  EXPECT_EQ(plays[1].clip, "coin");
  EXPECT_NEAR(plays[0].at, 0, 1.0 / 30);
  EXPECT_NEAR(plays[1].at, 0, 1.0 / 30);
  const double expected[] = {0.25, 0.75, 1.25};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(plays[2 + i].clip, "hit");
    EXPECT_NEAR(plays[2 + i].at, expected[i], 1.0 / 30) << "play " << i;
  }
}

TEST_F(AudioManagerTest, IsPlayingAndStopSoundLookAtTheFirstEffectSourceHoldingTheClip) {
  EXPECT_FALSE(audio->IsPlaying("coin")) << "no source holds it yet";
  audio->PlaySound("coin");
  EXPECT_TRUE(audio->IsPlaying("coin"));
  audio->StopSound("coin");
  EXPECT_FALSE(audio->IsPlaying("coin"));
  // The music source is untouched by StopSound and was never started here.
  EXPECT_FALSE(audio->bgmSources()[0]->isPlaying());

  audio->StopSound("boss");  // held by none: nothing happens
}

TEST_F(AudioManagerTest, MusicReusesAFreeSourceAndGetBgmSourceFindsTheOneHoldingTheClip) {
  audio->PlayBgm("bgm_1");
  engine::AudioSource* music = audio->bgmSources()[0].Get();
  EXPECT_TRUE(music->isPlaying());
  EXPECT_TRUE(plays.back().loop);
  EXPECT_EQ(audio->GetBgmSource("bgm_1"), music);

  // The only music source holds bgm_1 and is playing, so asking for another clip adds a second
  // source.
  engine::AudioSource* other = audio->GetBgmSource("win");
  ASSERT_NE(other, nullptr);
  EXPECT_NE(other, music);
  EXPECT_EQ(audio->bgmSources().size(), 2u);

  music->Stop();
  audio->PlayBgm("bgm_1");
  EXPECT_EQ(audio->bgmSources().size(), 2u) << "the stopped source is free again";
  EXPECT_TRUE(music->isPlaying());
}

TEST_F(AudioManagerTest, InitClipKeepsTheClipsAlreadyLoadedAndLeavesOutMissingOnes) {
  const engine::AudioClipPtr coin = audio->GetAudioClip("coin");
  audio->InitClip({"coin", "die", "nothing"});
  // Comparing the pointers shows that the loaded clip itself is kept, not replaced by an equal
  // one.
  EXPECT_EQ(audio->GetAudioClip("coin"), coin);
  EXPECT_EQ(audio->GetAudioClip("die")->name(), "die");
  EXPECT_TRUE(log.Contains("audio clip not found or not a WAV: GameMuice/nothing"));
  // The missing clip was left out of the table, so looking it up is logged again.
  audio->GetAudioClip("nothing");
  EXPECT_TRUE(log.Contains("GetAudioClip name is nullnothing"));
}

// A reset manager takes its holder along, and the plays still pending never reach it.
TEST_F(AudioManagerTest, AResetManagerLeavesNoSoundBehind) {
  audio->PlaySound("coin", 0.5f, 3, 0.1f);
  world.StepFrames(35);  // the first play came at frame 30, the second is due at frame 36
  ASSERT_EQ(plays.size(), 1u);
  Singletons::ResetAll();
  world.StepSeconds(1);
  // The two plays still due would have fallen within this second; the empty timer list below shows
  // that they were cancelled, not merely muted.
  EXPECT_EQ(plays.size(), 1u);
  EXPECT_EQ(world.Find("AudioManager"), nullptr);
  EXPECT_EQ(world.timers().activeCount(), 0);
}

// A manager that outlived its world makes its sources anew in the current one.
TEST(AudioManagerWorlds, SourcesFollowTheCurrentWorld) {
  Singletons::ResetAll();
  engine::log::Capture log;
  AudioManager& audio = AudioManager::Instance();
  {
    engine::World first;
    audio.Init(kClips);
    // Due after one second, so it is still pending when the first world ends.
    audio.PlaySound("coin", 1, 1, 0);
  }
  // The holder went away with its world, and the manager reports null instead of a stale pointer.
  EXPECT_EQ(audio.holder(), nullptr);
  engine::World second;
  audio.PlaySound("boss");
  ASSERT_NE(audio.holder(), nullptr);
  EXPECT_EQ(second.Find("AudioManager"), audio.holder());
  // One source and not five: without another Init, the play makes just the source it needs.
  EXPECT_EQ(audio.soundSources().size(), 1u);
  EXPECT_TRUE(audio.IsPlaying("boss"));
  Singletons::ResetAll();
}

}  // namespace
}  // namespace drovelGame
