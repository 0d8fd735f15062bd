/*
 * Checks the clip player on a bare object, then the clip and track data without a player. The
 * fixture offers a short clip that plays once and a longer looping one, and the tests advance the
 * world by frames of 1/60 s, so each expectation follows from a frame count. Captured log text
 * stands in for errors that are reported but not returned.
 */
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/FixtureAssets.h"

#include <gtest/gtest.h>

namespace {

using engine::Animation;
using engine::AnimationClip;
using engine::AnimationTrack;

// A clip of `length` seconds that grows the object's scale from 1 to 2.
engine::AnimationClipPtr Grow(const char* name, float length, bool loop) {
  auto clip = std::make_shared<AnimationClip>(name);
  AnimationTrack track;
  // An EXPECT rather than an ASSERT, because a fatal assertion cannot be used in a function that
  // returns a value. The keys have two components, which leaves z alone.
  EXPECT_TRUE(track.Set("", "", "scale", {{0, {1, 1}}, {length, {2, 2}}}));
  clip->AddTrack(std::move(track));
  clip->SetLoop(loop);
  return clip;
}

class AnimationTest : public ::testing::Test {
 protected:
  // Members are built from top to bottom: the capture comes before the world to catch its
  // messages, and the object before the component added to it.
  engine::log::Capture log;
  engine::World world;
  engine::GameObject* venom = world.CreateObject("Venom");
  Animation* animation = venom->AddComponent<Animation>();
  void SetUp() override {
    // Added first, which makes it the default clip that automatic playing starts.
    animation->AddClip(Grow("VenomHit", 0.25f, false));
    animation->AddClip(Grow("Spin", 0.5f, true));
  }
};

TEST_F(AnimationTest, PlaysByNameAndStopsBeingPlayingAtTheClipsEnd) {
  EXPECT_FALSE(animation->isPlaying()) << "nothing to play automatically when it was enabled";
  ASSERT_TRUE(animation->Play("VenomHit"));
  EXPECT_TRUE(animation->IsPlaying("VenomHit"));
  EXPECT_FALSE(animation->IsPlaying("Spin"));
  // 14 frames are 0.233 s, just short of the 0.25 s clip; the next one reaches the end.
  world.StepFrames(14);
  EXPECT_TRUE(animation->IsPlaying("VenomHit"));
  world.StepFrames(1);
  EXPECT_FALSE(animation->isPlaying());
  EXPECT_FLOAT_EQ(venom->transform().localScale().x, 2) << "the last pose stays";
  EXPECT_FLOAT_EQ(venom->transform().localScale().z, 1);
}

TEST_F(AnimationTest, PlayingAnotherClipReplacesTheFirstAndLoopsRunUntilStopped) {
  animation->Play("VenomHit");
  animation->Play("Spin");
  EXPECT_FALSE(animation->IsPlaying("VenomHit"));
  // Four full rounds of the 0.5 s loop, and well past the end of the replaced clip.
  world.StepSeconds(2);
  EXPECT_TRUE(animation->IsPlaying("Spin"));
  animation->Stop();
  EXPECT_FALSE(animation->isPlaying());
}

TEST_F(AnimationTest, AnUnknownClipIsLoggedAndDeactivationStops) {
  EXPECT_FALSE(animation->Play("VenomHitTeam"));
  EXPECT_TRUE(log.Contains("has no clip 'VenomHitTeam'"));
  animation->Play("Spin");
  venom->SetActive(false);
  EXPECT_FALSE(animation->isPlaying());
}

TEST_F(AnimationTest, PlayAutomaticallyStartsTheDefaultClipOnEnable) {
  animation->SetPlayAutomatically(true);
  // The component was already enabled when the flag was set, so it is switched off and on to go
  // through enabling again.
  animation->SetEnabled(false);
  animation->SetEnabled(true);
  EXPECT_TRUE(animation->IsPlaying("VenomHit")) << "the first clip is the default";
}

TEST(AnimationClipData, ParsedClipsDropBadTracksAndEventsAndKeepTheirLength) {
  // Created before the first load so that the fixture files can be found.
  enginetest::FixtureAssets assets;
  engine::log::Capture log;
  auto clip = engine::AnimationLibrary::LoadClip("GameAnim/Panel/panel_in");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name(), "panel_in");
  EXPECT_FLOAT_EQ(clip->length(), 0.5f);
  // Bad entries are dropped one by one and logged, while the rest of the clip stays usable.
  EXPECT_EQ(clip->tracks().size(), 6u);
  ASSERT_EQ(clip->events().size(), 1u);
  EXPECT_EQ(clip->events()[0].method, "OnPanelShown");
  EXPECT_TRUE(log.Contains("panel_in: track 6 is bad"));
  EXPECT_TRUE(log.Contains("panel_in: event 1 is bad"));
  // A second load returns the same shared clip instead of parsing it again.
  EXPECT_EQ(engine::AnimationLibrary::LoadClip("GameAnim/Panel/panel_in"), clip);

  AnimationClip built("built");
  built.AddEvent({0.7f, "Fire", ""});
  // Added after a later event on purpose: the list must come out ordered by time, with Aim first.
  built.AddEvent({0.2f, "Aim", ""});
  EXPECT_FLOAT_EQ(built.length(), 0.7f) << "without a length, the last key or event ends it";
  EXPECT_EQ(built.events()[0].method, "Aim");
}

TEST(AnimationClipData, TracksBlendNumbersAndHoldOtherValues) {
  AnimationTrack numbers;
  // The keys are given out of order. At 0.25 s, halfway between (0, 0) and (2, 4), the blend is
  // (1, 2); at 9 s the last key holds.
  ASSERT_TRUE(numbers.Set("", "", "position", {{0.5f, {2, 4}}, {0, {0, 0}}}));
  float out[2];
  numbers.Sample(0.25f, out);
  EXPECT_FLOAT_EQ(out[0], 1);
  EXPECT_FLOAT_EQ(out[1], 2);
  numbers.Sample(9, out);
  EXPECT_FLOAT_EQ(out[0], 2);

  AnimationTrack flags;
  ASSERT_TRUE(flags.Set("Fx", "", "active", {{0.2f, true}, {0.6f, false}}));
  EXPECT_EQ(flags.SampleStep(0), true) << "the first value holds before the first key";
  // A step value does not blend: it holds until the next key's exact time.
  EXPECT_EQ(flags.SampleStep(0.59f), true);
  EXPECT_EQ(flags.SampleStep(0.6f), false);

  AnimationTrack mixed;
  // Rejected in turn: keys of different sizes, a number mixed with a flag, a negative time, and no
  // keys.
  EXPECT_FALSE(mixed.Set("", "", "position", {{0, {1, 2}}, {1, {1, 2, 3}}}));
  EXPECT_FALSE(mixed.Set("", "", "alpha", {{0, 1}, {1, true}}));
  EXPECT_FALSE(mixed.Set("", "", "alpha", {{-1, 1}}));
  EXPECT_FALSE(mixed.Set("", "", "alpha", {}));
}

}  // namespace
