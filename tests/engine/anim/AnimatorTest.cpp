/*
 * Drives an animator from a fixture template and compares its normalized time, written poses and
 * fired events with values worked out from the number of frames stepped. A receiver on the root
 * records each event as method and argument, so both the count and the order can be checked. Most
 * tests share the template through the fixture; the last builds its controller in code to place
 * events exactly on frame boundaries.
 */
#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/AtlasLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/FixtureAssets.h"

#include <gtest/gtest.h>

namespace {

using engine::Animator;
using engine::GameObject;

// Counts the animation events that reach its object.
class Receiver : public engine::Component {
 public:
  std::vector<std::string> calls;
  void Awake() override {
    for (const char* method : {"OnPanelShown", "OnLoopStart"}) {
      // The method is captured by value since the loop variable is gone when a message arrives.
      // The pointer itself stays valid because it refers to a string literal.
      RegisterMessage(method, [this, method](const std::string& argument) {
        calls.push_back(std::string(method) + ":" + argument);
      });
    }
  }
  int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
};

class AnimatorTest : public ::testing::Test {
 protected:
  // Must precede the world members: the template is instantiated during construction and needs the
  // assets, and the log has to be capturing by then.
  enginetest::FixtureAssets assets;
  engine::log::Capture log;
  engine::World world;
  GameObject* root = world.Instantiate("GameObject/Render/Panelled");
  Animator* animator = root->GetComponent<Animator>();
  Receiver* receiver = root->AddComponent<Receiver>();
  engine::Transform* panel = root->transform().Find("Panel");
  GameObject& glow = root->transform().Find("Panel/Glow")->gameObject();
};

TEST_F(AnimatorTest, NormalizedTimePassesOneAtTheClipsLengthAndTheEventCallsItsMethodOnce) {
  ASSERT_NE(animator, nullptr);
  animator->Play("anim_panel_in");
  EXPECT_EQ(animator->GetCurrentStateName(), "anim_panel_in");
  EXPECT_FLOAT_EQ(animator->GetCurrentNormalizedTime(0), 0);
  // 15 frames are 0.25 s, half of the 0.5 s clip.
  world.StepFrames(15);
  EXPECT_NEAR(animator->GetCurrentNormalizedTime(0), 0.5f, 1e-4f);
  world.StepFrames(14);  // 29 frames: just short of the 0.5 s clip
  EXPECT_LT(animator->GetCurrentNormalizedTime(0), 1);
  EXPECT_TRUE(animator->IsPlaying());
  EXPECT_EQ(receiver->Count("OnPanelShown:in"), 1) << "the event at 0.4 s has passed";
  world.StepFrames(1);
  EXPECT_GE(animator->GetCurrentNormalizedTime(0), 1);
  EXPECT_FALSE(animator->IsPlaying());
  world.StepSeconds(1);
  // 1.5 s have passed in total, so the value is about 3. Code that waits for the end should
  // therefore test for at least 1, not for equality.
  EXPECT_GT(animator->GetCurrentNormalizedTime(0), 2) << "the time runs on past a held end";
  EXPECT_EQ(receiver->Count("OnPanelShown:in"), 1);
}

TEST_F(AnimatorTest, ThePoseIsWrittenToTheChildrenAlongTheTracks) {
  auto* sprite = panel->gameObject().GetComponent<engine::SpriteRenderer>();
  animator->Play("anim_panel_in");
  world.StepFrames(15);  // 0.25 s
  // The panel moves from -2 to 0 in 0.5 s, so it is at -1 halfway.
  EXPECT_NEAR(panel->localPosition().y, -1, 1e-4f);
  EXPECT_FLOAT_EQ(sprite->color().a, 1);
  EXPECT_FLOAT_EQ(sprite->color().g, 0.5f) << "an alpha track keeps the colour";
  EXPECT_EQ(sprite->sprite(), engine::AtlasLibrary::LoadSprite("GameAtlas/Digits", "coin_1"))
      << "a field track swaps sprites";
  EXPECT_FALSE(glow.activeSelf());
  world.StepFrames(5);  // 0.33 s
  EXPECT_TRUE(glow.activeSelf()) << "active switches at its key";
  world.StepSeconds(1);
  EXPECT_FLOAT_EQ(panel->localPosition().y, 0) << "the end pose holds";

  animator->Play("anim_panel_in", 0, 0.25f);
  world.StepFrames(1);
  // A start at 0.25 of the clip is 0.125 s in; with one more frame, y is about -1.43.
  EXPECT_NEAR(panel->localPosition().y, -2 + 2 * (0.125f + 1.f / 60) / 0.5f, 1e-4f) << "started a quarter in";
}

TEST_F(AnimatorTest, ADefaultLoopingStateRunsOnAndFiresItsEventEveryRound) {
  EXPECT_EQ(animator->GetCurrentStateName(0), "pulse");
  world.StepFrames(30);  // 0.5 s of a 0.2 s loop
  // 0.5 s / 0.2 s = 2.5: the whole part counts finished rounds and the fraction is the place
  // within the current one.
  EXPECT_NEAR(animator->GetCurrentNormalizedTime(0), 2.5f, 1e-4f);
  EXPECT_TRUE(animator->IsPlaying());
  EXPECT_NEAR(root->transform().localScale().x, 1.5f, 1e-4f);
  // Nothing follows the colon because this event has an empty argument.
  EXPECT_EQ(receiver->Count("OnLoopStart:"), 3) << "rounds starting at 0, 0.2 and 0.4 s";
}

TEST_F(AnimatorTest, LayersPlayOnTheirOwnAndBadNamesAreLoggedAndIgnored) {
  EXPECT_EQ(animator->layerCount(), 2);
  EXPECT_EQ(animator->GetCurrentStateName(1), "") << "no default state on the overlay layer";
  EXPECT_FLOAT_EQ(animator->GetCurrentNormalizedTime(1), 0);
  animator->Play("anim_panel_in", 1);
  world.StepFrames(15);
  EXPECT_NEAR(animator->GetCurrentNormalizedTime(1), 0.5f, 1e-4f);
  // Playing on layer 1 leaves the state of layer 0 running.
  EXPECT_EQ(animator->GetCurrentStateName(0), "pulse");

  animator->Play("anim_panel_missing");
  EXPECT_TRUE(log.Contains("no state 'anim_panel_missing' on layer 0"));
  // A failed Play keeps the current state instead of stopping it.
  EXPECT_EQ(animator->GetCurrentStateName(0), "pulse");
  animator->Play("anim_panel_in", 2);
  EXPECT_FLOAT_EQ(animator->GetCurrentNormalizedTime(-1), 0);
  // One message comes from playing on layer 2 and one from asking for the time of layer -1, which
  // answers 0.
  EXPECT_EQ(log.Count("has no layer"), 2);
}

TEST_F(AnimatorTest, SpeedsUnscaledTimeAndDisablingChangeHowFastTimeRuns) {
  animator->Play("anim_panel_fast");  // state speed 2
  // At speed 2, these 0.25 s count as 0.5 s of the state.
  world.StepFrames(15);
  EXPECT_GE(animator->GetCurrentNormalizedTime(), 1);

  animator->Play("anim_panel_in");
  // With the scale at 0 the frames still step, but their scaled time is 0; only an animator on
  // unscaled time moves on.
  world.time().timeScale = 0;
  world.StepFrames(15);
  EXPECT_FLOAT_EQ(animator->GetCurrentNormalizedTime(), 0) << "scaled time stands still";
  animator->SetUnscaledTime(true);
  world.StepFrames(15);
  EXPECT_NEAR(animator->GetCurrentNormalizedTime(), 0.5f, 1e-4f);

  animator->SetEnabled(false);
  world.StepFrames(15);
  EXPECT_NEAR(animator->GetCurrentNormalizedTime(), 0.5f, 1e-4f) << "a disabled animator freezes";
  animator->SetEnabled(true);
  // These 15 frames supply the second half of the clip, so the end is reached only if the time was
  // kept while disabled.
  world.StepFrames(15);
  EXPECT_GE(animator->GetCurrentNormalizedTime(), 1) << "and resumes where it was";
}

TEST_F(AnimatorTest, AStateWhoseClipIsMissingEndsAtOnce) {
  // Nothing has been played yet, so the message stems from setting up the template in the fixture.
  EXPECT_TRUE(log.Contains("animation clip not found or malformed: GameAnim/Panel/none"));
  EXPECT_EQ(engine::AnimationLibrary::LoadClip("GameAnim/Panel/none"), nullptr);
  animator->Play("anim_panel_gone");
  // No frame is stepped in between: the time is past the end right after Play, so code waiting for
  // the end is not left hanging.
  EXPECT_GE(animator->GetCurrentNormalizedTime(), 1);
  EXPECT_FALSE(animator->IsPlaying());
}

TEST_F(AnimatorTest, ACloneStartsOverAndAnimatesItsOwnChildren) {
  animator->Play("anim_panel_in");
  world.StepFrames(30);
  GameObject* copy = world.Clone(*root);
  auto* copied = copy->GetComponent<Animator>();
  // The original has finished another state by now, yet the copy begins at the default state with
  // time 0.
  EXPECT_EQ(copied->GetCurrentStateName(), "pulse");
  EXPECT_FLOAT_EQ(copied->GetCurrentNormalizedTime(), 0);
  copied->Play("anim_panel_in");
  world.StepFrames(1);
  // After one frame y is -2 + 2 * (1 / 60) / 0.5, about -1.93.
  EXPECT_LT(copy->transform().Find("Panel")->localPosition().y, -1.9f);
  EXPECT_FLOAT_EQ(panel->localPosition().y, 0) << "the original's pose is its own";
}

TEST(AnimatorEvents, EventsOnFrameBoundariesFireOncePerRound) {
  engine::World world;
  auto clip = std::make_shared<engine::AnimationClip>("tick");
  clip->AddEvent({0, "OnLoopStart", "start"});
  clip->AddEvent({0.25f, "OnPanelShown", "half"});
  // Set explicitly, as the clip would otherwise end at its last event, at 0.25 s.
  clip->SetLength(0.5f);
  clip->SetLoop(true);
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState(controller->AddLayer("Base", "tick"), "tick", clip);
  GameObject* ticker = world.CreateObject("Ticker");
  // Added before the animator so that its handlers exist when the event at time 0 fires.
  auto* receiver = ticker->AddComponent<Receiver>();
  ticker->AddComponent<Animator>()->SetController(controller);
  // 0.125 is exact in binary, so the summed times hit the keys without rounding. The eighth step
  // lands on 1.0 s, which already opens the third round and brings the fifth call.
  for (int frame = 0; frame < 8; ++frame) world.Step(0.125f);  // exactly on the keys: 0.125 .. 1.0
  EXPECT_EQ(receiver->calls, (std::vector<std::string>{"OnLoopStart:start", "OnPanelShown:half", "OnLoopStart:start",
                                                       "OnPanelShown:half", "OnLoopStart:start"}))
      << "rounds start at 0, 0.5 and 1.0 s; the middle events at 0.25 and 0.75 s";
}

}  // namespace
