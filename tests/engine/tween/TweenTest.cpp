#include "TweenTestTargets.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/timing/TimerScheduler.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::Ease;
using engine::LoopType;
using engine::TimeMode;
using engine::Tween;
using engine::Vec2;
using engine::Vec3;
using tween_test::TestCanvasGroup;
using tween_test::TestLabel;
using tween_test::TestRect;
using tween_test::TestSprite;

// The references and pointers below are taken from world, so it must stay the first member.
struct Tweens : ::testing::Test {
  engine::World world;
  engine::TweenManager& tweens = world.tweens();
  engine::GameObject* object = world.CreateObject("object");
  engine::Transform& transform = object->transform();

  float x() const { return transform.position().x; }
};

TEST_F(Tweens, MoveReachesItsTargetInExactlyItsDurationAndThenDies) {
  Tween move = tweens.Move(transform, {4, 2, 0}, 1).SetEase(Ease::Linear);
  world.StepFrames(30);
  EXPECT_NEAR(x(), 2, 1e-4);
  EXPECT_TRUE(move.IsPlaying());
  // Frame 59 has to fall short and frame 60 has to hit the target exactly, which is why the final
  // position is compared without a tolerance.
  world.StepFrames(29);
  EXPECT_LT(x(), 4);
  world.StepFrames(1);
  EXPECT_EQ(transform.position(), (Vec3{4, 2, 0}));
  EXPECT_FALSE(move.IsActive());
  EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(Tweens, TheStartValueIsReadWhenTheTweenFirstPlaysAfterItsDelay) {
  tweens.MoveX(transform, 10, 1).SetDelay(0.5f).SetEase(Ease::Linear);
  world.StepFrames(15);
  EXPECT_EQ(x(), 0);
  transform.SetPosition({4, 0, 0});  // moved during the delay
  // The delay ends at frame 30 and the move is half done at 60. From 4 to 10 the middle is 7; a
  // start value read at creation would give 5.
  world.StepFrames(15 + 30);
  EXPECT_NEAR(x(), 7, 1e-4);
}

TEST_F(Tweens, ATweenCreatedDuringAFrameFirstMovesAtTheNextUpdate) {
  world.StepFrames(3);
  // With a length of two steps, a skipped or doubled first step would show at once: the value must
  // be 0.5 after one frame and 1 after two.
  Tween move = tweens.MoveX(transform, 1, 2 * engine::Time::kFixedStep).SetEase(Ease::Linear);
  world.StepFrames(1);
  EXPECT_NEAR(x(), 0.5f, 1e-5);
  world.StepFrames(1);
  EXPECT_EQ(x(), 1);
}

TEST_F(Tweens, AxisAndRelativeVariantsLeaveTheOtherAxesAlone) {
  transform.SetLocalPosition({1, 1, 5});
  transform.SetLocalScale({2, 2, 2});
  // Relative means that 3 is added to the start, giving 1 + 3 = 4, whereas the scale below goes to
  // its value as given.
  tweens.LocalMoveY(transform, 3, 0.5f).SetRelative();
  tweens.ScaleX(transform, 0.5f, 0.5f);
  world.StepFrames(30);
  EXPECT_EQ(transform.localPosition(), (Vec3{1, 4, 5}));
  EXPECT_EQ(transform.localScale(), (Vec3{0.5f, 2, 2}));
}

TEST_F(Tweens, RotationGoesPastFullTurns) {
  tweens.Rotate(transform, 720, 1).SetEase(Ease::Linear);
  // 45 of 60 frames of 720 degrees is 540. The angle is neither wrapped at 360 nor shortened to
  // the nearest equivalent turn.
  world.StepFrames(45);
  EXPECT_NEAR(transform.rotation(), 540, 1e-3);
  world.StepFrames(15);
  EXPECT_EQ(transform.rotation(), 720);
}

// Linear 0 -> 1 over 1 s per loop: where it is after some time, for each kind of loop.
struct LoopCase {
  // Becomes the suffix of the test's name, so GoogleTest needs it to be unique and made of
  // letters, digits and underscores only.
  const char* name;
  // A negative count loops without end.
  int loops;
  LoopType type;
  int frames;
  float expected;
  // Whether the tween is still active after the given frames; it is false where they reach the end
  // of the last loop.
  bool alive;
};

// Adds only the parameter interface, because Tweens already derives from ::testing::Test and
// TestWithParam would bring in a second copy of that base.
class Loops : public Tweens, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(Loops, EndWhereTheKindOfLoopTakesThem) {
  const LoopCase& c = GetParam();
  Tween tween = tweens.MoveX(transform, 1, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
  world.StepFrames(c.frames);
  EXPECT_NEAR(x(), c.expected, 1e-4);
  EXPECT_EQ(tween.IsActive(), c.alive);
}

// Worked examples: Yoyo at 75 frames is 15 frames into the way back, 1 - 0.25 = 0.75. Incremental
// at 150 has two whole loops behind it and half of a third, 2.5. The endless Yoyo at 615 has done
// ten loops, an even number, so it moves forward again and stands at 0.25.
INSTANTIATE_TEST_SUITE_P(Tweens, Loops,
                         ::testing::Values(LoopCase{"RestartMidway", 2, LoopType::Restart, 90, 0.5f, true},
                                           LoopCase{"RestartEnd", 2, LoopType::Restart, 120, 1, false},
                                           LoopCase{"YoyoOnTheWayBack", 2, LoopType::Yoyo, 75, 0.75f, true},
                                           LoopCase{"YoyoEvenEndsAtStart", 2, LoopType::Yoyo, 120, 0, false},
                                           LoopCase{"YoyoOddEndsAtTarget", 3, LoopType::Yoyo, 180, 1, false},
                                           LoopCase{"IncrementalMidway", 3, LoopType::Incremental, 150, 2.5f, true},
                                           LoopCase{"IncrementalEnd", 3, LoopType::Incremental, 180, 3, false},
                                           LoopCase{"EndlessYoyo", -1, LoopType::Yoyo, 600 + 15, 0.25f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Tweens, EndlessIncrementalRelativeTurnsAddUp) {
  // An idle spin: 200 degrees every 0.5 s, each loop adding to the last.
  tweens.LocalRotate(transform, 200, 0.5f).SetRelative().SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental);
  // Three loops of 200 degrees each, with the end of one as the start of the next.
  world.StepSeconds(1.5);
  EXPECT_NEAR(transform.localRotation(), 600, 1e-3);
}

TEST_F(Tweens, AFadeWithDelayAndFiveYoyoLoopsEndsTransparentAfterItsDelayPlusFiveLoops) {
  auto* image = object->AddComponent<TestSprite>();
  int completions = 0;
  tweens.Fade(*image, 0, 1).SetDelay(0.5f).SetEase(Ease::Linear).SetLoops(5, LoopType::Yoyo).OnComplete([&] {
    ++completions;
  });
  world.StepFrames(30 + 60 + 30);
  EXPECT_NEAR(image->color().a, 0.5f, 1e-4);  // halfway back in the second loop
  // Brings the count to 329 frames. The delay runs once, not before each loop, so the end is due
  // at 30 + 5 * 60 = 330, and an odd number of Yoyo loops ends on the target value of 0.
  world.StepFrames(209);
  EXPECT_EQ(completions, 0);
  world.StepFrames(1);
  EXPECT_EQ(image->color().a, 0.f);
  EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, KillWithoutCompletingFiresNoCompletionAndLeavesTheValue) {
  int completions = 0;
  Tween move = tweens.MoveX(transform, 1, 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
  world.StepFrames(30);
  move.Kill();
  world.StepFrames(60);
  EXPECT_NEAR(x(), 0.5f, 1e-4);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(move.IsActive());
}

TEST_F(Tweens, KillWithCompletingAndCompleteJumpToTheEndAndFireTheCompletion) {
  int completions = 0;
  Tween killed = tweens.MoveX(transform, 1, 1).OnComplete([&] { ++completions; });
  engine::GameObject* other = world.CreateObject("other");
  Tween completed =
      tweens.MoveX(other->transform(), 3, 1).SetLoops(3, LoopType::Yoyo).OnComplete([&] { ++completions; });
  world.StepFrames(10);
  // Both calls take effect before they return: no frame is stepped between them and the checks.
  killed.Kill(true);
  completed.Complete();
  EXPECT_EQ(x(), 1);
  // Completing jumps to the end of the last loop, not of the current one. Three Yoyo loops end at
  // the target; with two it would be back at 0.
  EXPECT_EQ(other->transform().position().x, 3);
  EXPECT_EQ(completions, 2);
  EXPECT_FALSE(killed.IsActive());
  EXPECT_FALSE(completed.IsActive());
}

TEST_F(Tweens, PauseHoldsTheTweenAndPlayGoesOn) {
  Tween move = tweens.MoveX(transform, 1, 1).SetEase(Ease::Linear);
  world.StepFrames(30);
  move.Pause();
  EXPECT_FALSE(move.IsPlaying());
  EXPECT_TRUE(move.IsActive());
  // Paused time is not made up later: after Play, the remaining 30 frames are still needed to
  // reach 1.
  world.StepFrames(100);
  EXPECT_NEAR(x(), 0.5f, 1e-4);
  move.Play();
  world.StepFrames(30);
  EXPECT_EQ(x(), 1);
}

TEST_F(Tweens, WithoutAutoKillACompletedTweenStaysAndRestartsFromItsStart) {
  int completions = 0;
  Tween pulse =
      tweens.Scale(transform, 1.5f, 0.5f).SetAutoKill(false).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
  world.StepFrames(30);
  EXPECT_TRUE(pulse.IsActive());
  EXPECT_TRUE(pulse.IsComplete());
  EXPECT_FALSE(pulse.IsPlaying());
  EXPECT_EQ(transform.localScale().x, 1.5f);
  pulse.Restart();
  // Restart writes the start value at once, without waiting for the next update.
  EXPECT_EQ(transform.localScale().x, 1.f);
  EXPECT_TRUE(pulse.IsPlaying());
  world.StepFrames(15);
  EXPECT_NEAR(transform.localScale().x, 1.25f, 1e-4);
  world.StepFrames(15);
  // The completion fires again for the second run.
  EXPECT_EQ(completions, 2);
}

TEST_F(Tweens, UnscaledTweensRunAtRealSpeedWhileTheGameIsSlowed) {
  world.time().timeScale = 0.1f;
  engine::GameObject* other = world.CreateObject("other");
  Tween unscaled = tweens.MoveX(transform, 1, 1).SetTimeMode(TimeMode::Unscaled);
  Tween scaled = tweens.MoveX(other->transform(), 1, 1);
  world.StepFrames(60);
  EXPECT_EQ(x(), 1);
  EXPECT_FALSE(unscaled.IsActive());
  EXPECT_TRUE(scaled.IsActive());
  // At a tenth of the speed, 1 s of scaled time takes 600 frames: the 60 above and these 540.
  world.StepFrames(540);
  EXPECT_EQ(other->transform().position().x, 1);
}

TEST_F(Tweens, ATweenAndATimerOfOneLengthRegisteredTogetherEndInTheSameFrame) {
  // The timer is given delay plus seconds as one length, while the tween counts the delay and the
  // move in turn. Both must still reach their end in the same frame.
  struct Case {
    float timeScale, delay, seconds;
  };
  // At 0.7, 0.98 s of frame times sums to a hair under 0.98.
  for (const Case& c : {Case{1, 0.5f, 1}, Case{0.1f, 0.5f, 1}, Case{0.7f, 0, 0.98f}}) {
    // Each case gets its own world, so neither clock nor time scale carries over.
    engine::World slowed;
    slowed.time().timeScale = c.timeScale;
    long long tweenEnd = 0, timerEnd = 0;
    engine::GameObject* target = slowed.CreateObject("target");
    slowed.tweens().MoveX(target->transform(), 1, c.seconds).SetDelay(c.delay).OnComplete([&] {
      tweenEnd = slowed.time().frameCount;
    });
    slowed.timers().Once(
        c.delay + c.seconds, [&] { timerEnd = slowed.time().frameCount; }, engine::Owner::World());
    // Dividing by the scale turns game time into real time, and the extra second leaves room for a
    // late end: the 0.98 s case needs 1.4 s and gets 2.4.
    slowed.StepSeconds((c.delay + c.seconds) / c.timeScale + 1);
    // Both results start at 0, so without this check the comparison below would pass even if
    // neither callback had run.
    EXPECT_GT(timerEnd, 0);
    EXPECT_EQ(tweenEnd, timerEnd) << "time scale " << c.timeScale;
  }
}

TEST_F(Tweens, ACompletionCanStartTheNextLegWhichMovesFromTheNextFrame) {
  // A coin's flight: a burst, then a second tween made in the completion of the first.
  tweens.MoveX(transform, 1, 0.25f).OnComplete([&] { tweens.MoveX(transform, 0, 0.25f).SetEase(Ease::Linear); });
  world.StepFrames(15);
  EXPECT_EQ(x(), 1);
  // The second leg is made within the update of frame 15 but does not move in it. Its first step
  // comes here, one fifteenth of the way from 1 back to 0.
  world.StepFrames(1);
  EXPECT_NEAR(x(), 1 - 1 / 15.f, 1e-5);
  world.StepFrames(14);
  EXPECT_EQ(x(), 0);
}

TEST_F(Tweens, KillingByTargetReachesOnlyThatObjectsTweens) {
  auto* sprite = object->AddComponent<TestSprite>();
  engine::GameObject* other = world.CreateObject("other");
  Tween move = tweens.MoveX(transform, 1, 1);
  Tween scale = tweens.Scale(transform, 2, 1);
  Tween tint = tweens.Tint(*sprite, Color::Black(), 1);
  Tween elsewhere = tweens.MoveX(other->transform(), 1, 1);
  // The count covers the move and the scaling, which share the transform. The tint belongs to the
  // sprite, although that sits on the same object.
  EXPECT_EQ(tweens.Pause(transform), 2);
  EXPECT_FALSE(tweens.IsPlaying(transform));
  EXPECT_TRUE(tweens.IsActive(transform));
  // An object and its transform name the same target, so tweens paused through one can be resumed
  // through the other.
  EXPECT_EQ(tweens.Play(object), 2);
  EXPECT_TRUE(tweens.IsPlaying(object));
  EXPECT_EQ(tweens.Kill(transform), 2);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(scale.IsActive());
  EXPECT_TRUE(tint.IsActive());  // the sprite's tweens are the sprite's own
  EXPECT_TRUE(elsewhere.IsActive());
  EXPECT_FALSE(tweens.IsActive(transform));
  // Killing by target can complete as well, which puts the final colour in place before the kill.
  EXPECT_EQ(tweens.Kill(sprite, true), 1);
  EXPECT_EQ(sprite->color(), Color::Black());
  EXPECT_EQ(tweens.Kill(nullptr), 0);
}

TEST_F(Tweens, ControlsByTargetFollowATargetsTweensAsTheyDieAndAreMadeAgain) {
  // A needle's pulse restarted as the game does it (complete, kill, a new pulse), beside another
  // object's tween and a second tween of the needle's own.
  engine::GameObject* other = world.CreateObject("other");
  Tween pulse = tweens.ScaleY(transform, 0.5f, 1).SetLoops(-1, LoopType::Yoyo);
  Tween bob = tweens.LocalMoveY(transform, 1, 1).SetLoops(-1, LoopType::Yoyo);
  Tween elsewhere = tweens.MoveX(other->transform(), 1, 1);
  world.StepFrames(2);
  // Complete also ends loops that would never end by themselves, and these tweens die with it, so
  // the Kill that follows finds nothing.
  EXPECT_EQ(tweens.Complete(transform), 2);
  EXPECT_EQ(tweens.Kill(transform), 0);
  EXPECT_FALSE(tweens.IsActive(transform));
  world.StepFrames(1);
  Tween again = tweens.ScaleY(transform, 0.5f, 1).SetLoops(-1, LoopType::Yoyo);
  Tween spin = tweens.LocalRotate(transform, 90, 1);
  EXPECT_EQ(tweens.Kill(other), 1);
  spin.Kill();
  world.StepFrames(1);
  // Only the new pulse is left: the spin was killed through its handle, and the lookup by target
  // must have dropped it.
  EXPECT_EQ(tweens.Pause(transform), 1);
  EXPECT_FALSE(again.IsPlaying());
  EXPECT_FALSE(tweens.IsPlaying(transform));
  EXPECT_TRUE(tweens.IsActive(transform));
  EXPECT_FALSE(tweens.IsActive(other));
  EXPECT_EQ(tweens.Play(transform), 1);
  EXPECT_TRUE(again.IsPlaying());
  // The old handles stay dead although new tweens have since been made on the same target.
  EXPECT_FALSE(pulse.IsActive() || bob.IsActive() || elsewhere.IsActive() || spin.IsActive());
}

TEST_F(Tweens, AControlByTargetReachesTheTweensThatItsCompletionsMakeOnThatTarget) {
  // A flight of two legs, the second made when the first completes: completing the object lands
  // it at the end of both.
  int landed = 0;
  tweens.MoveX(transform, 1, 1).OnComplete([&] { tweens.MoveX(transform, 2, 1).OnComplete([&] { ++landed; }); });
  // The count of 2 includes the second leg, which did not exist when the call began. The first
  // completion makes it on the same target, and the same call then completes it too.
  EXPECT_EQ(tweens.Complete(transform), 2);
  EXPECT_EQ(x(), 2);
  EXPECT_EQ(landed, 1);
  EXPECT_FALSE(tweens.IsActive(transform));
}

TEST_F(Tweens, TweensKeepTheirCreationOrderWhileOthersDieAndAreMadeDuringAnUpdate) {
  std::vector<int> order;
  std::vector<Tween> made;
  // Each tween appends its id when it updates, so the list shows the order of updating. Ten
  // seconds is far more than the three frames stepped, so none of them ends by itself.
  auto make = [&](int id) {
    made.push_back(tweens
                       .Value(
                           0, 1, 10, [](float) {}, object)
                       .OnUpdate([&order, id] { order.push_back(id); }));
  };
  for (int id = 0; id < 5; ++id) make(id);
  // In the first update, tween 1 kills tween 0 (already moved) and tween 3 (not yet), and makes 5.
  made[1].OnUpdate([&] {
    order.push_back(1);
    // The kills and the new tween happen in the first update only; in later ones the vector
    // already holds six handles.
    if (made.size() > 5) return;
    made[0].Kill();
    made[3].Kill();
    make(5);
  });
  world.StepFrames(1);
  // Tween 0 moved before it was killed, 3 was killed before its turn, and 5 has to wait for the
  // next update.
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 4}));
  order.clear();
  world.StepFrames(2);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 4, 5, 1, 2, 4, 5}));
  EXPECT_EQ(tweens.activeCount(), 4);
}

TEST_F(Tweens, ATweenWhoseTargetWasDestroyedStopsWithoutTouchingIt) {
  int completions = 0, updates = 0;
  Tween move = tweens.MoveX(transform, 1, 1).OnUpdate([&] { ++updates; }).OnComplete([&] { ++completions; });
  world.StepFrames(10);
  world.Destroy(object);  // between frames: at the end of the next one
  world.StepFrames(120);
  EXPECT_FALSE(move.IsActive());
  // The ten frames stepped before, and the one in which the object was still alive until its end.
  EXPECT_EQ(updates, 11);
  EXPECT_EQ(completions, 0);
  move.Kill(true);  // a handle to a dead tween is harmless
  move.Restart();
  EXPECT_EQ(completions, 0);
}

TEST_F(Tweens, ATargetDestroyedByACallbackOfTheSameUpdateIsNotTouched) {
  engine::GameObject* doomed = world.CreateObject("doomed");
  auto* sprite = doomed->AddComponent<TestSprite>();
  // This tween is made first and therefore updates first. On frame 30 it destroys the object while
  // the two tweens below still await their turn in the same update, so their targets must be
  // checked just before each write.
  tweens.MoveX(transform, 1, 0.5f).OnComplete([&] { world.DestroyImmediate(doomed); });
  Tween fade = tweens.Fade(*sprite, 0, 1);
  Tween move = tweens.Move(doomed->transform(), {1, 1, 1}, 1);
  world.StepFrames(60);
  EXPECT_FALSE(fade.IsActive());
  EXPECT_FALSE(move.IsActive());
}

TEST_F(Tweens, AComponentsTweensDieWithTheComponentAlone) {
  auto* sprite = object->AddComponent<TestSprite>();
  Tween tint = tweens.Tint(*sprite, Color::Black(), 1);
  Tween move = tweens.MoveX(transform, 1, 1);
  world.StepFrames(5);
  // Only the component goes; the object and its transform live on, and so does the move.
  world.Destroy(sprite);
  world.StepFrames(5);
  EXPECT_FALSE(tint.IsActive());
  EXPECT_TRUE(move.IsActive());
}

TEST_F(Tweens, AValueTweenDiesWithItsOwner) {
  engine::GameObject* owner = world.CreateObject("owner");
  std::vector<float> values;
  // A value tween has no target that could end it, so the owner passed last decides how long it
  // lives. That matters here because the setter writes to something outside the engine.
  Tween count = tweens
                    .Value(
                        0, 100, 1, [&](float v) { values.push_back(v); }, owner)
                    .SetEase(Ease::Linear);
  world.StepFrames(30);
  EXPECT_NEAR(values.back(), 50, 1e-3);
  world.DestroyImmediate(owner);
  world.StepFrames(30);
  // One write for each frame before the destruction and none after it.
  EXPECT_EQ(values.size(), 30u);
  EXPECT_FALSE(count.IsActive());
}

TEST_F(Tweens, ColourAlphaAndAnchoredTargetsAreAnyComponentWithTheAccessors) {
  auto* sprite = object->AddComponent<TestSprite>();
  auto* group = object->AddComponent<TestCanvasGroup>();
  auto* rect = object->AddComponent<TestRect>();
  rect->SetAnchoredPosition({-500, 7});
  tweens.Tint(*sprite, Color{1, 0, 0, 0.5f}, 1).SetEase(Ease::Linear);
  tweens.Fade(*group, 0, 1).SetEase(Ease::Linear);
  tweens.AnchorPosX(*rect, 0, 1).SetEase(Ease::InQuart);
  world.StepFrames(30);
  EXPECT_NEAR(sprite->color().g, 0.5f, 1e-4);
  // A tint blends alpha along with the colour channels: from 1 to 0.5, halfway is 0.75.
  EXPECT_NEAR(sprite->color().a, 0.75f, 1e-4);
  EXPECT_NEAR(group->alpha(), 0.5f, 1e-4);
  // InQuart at half time is 0.5 to the fourth power, 0.0625, so the rect has covered 31.25 of its
  // 500 units.
  EXPECT_NEAR(rect->anchoredPosition().x, -500 + 500 * 0.0625f, 1e-2);
  EXPECT_EQ(rect->anchoredPosition().y, 7);
  world.StepFrames(30);
  EXPECT_EQ(rect->anchoredPosition(), (Vec2{0, 7}));
}

TEST_F(Tweens, ATextTypesItselfOverItsDurationWithItsTagsWhole) {
  auto* label = object->AddComponent<TestLabel>();
  Tween typing = tweens.TypeText(*label, "<color=#ff2121>ab</color>cd", 2).SetEase(Ease::Linear);
  // Tags do not count towards the length: there are four visible characters in 2 s, so two are
  // shown after 1 s. A partly typed text still gets its closing tag, so markup never shows up half
  // written.
  world.StepFrames(60);
  EXPECT_EQ(label->text(), "<color=#ff2121>ab</color>");
  // At 75 of 120 frames 2.5 characters are due and three are shown, so the number is not rounded
  // down.
  world.StepFrames(15);
  EXPECT_EQ(label->text(), "<color=#ff2121>ab</color>c");
  typing.Kill(true);  // a tap shows the whole text at once
  EXPECT_EQ(label->text(), "<color=#ff2121>ab</color>cd");
  // Five entries for 75 frames plus the kill: the label is written only when the visible text
  // changes, not in each frame.
  EXPECT_EQ(label->shown, (std::vector<std::string>{"", "<color=#ff2121>a</color>", "<color=#ff2121>ab</color>",
                                                    "<color=#ff2121>ab</color>c", "<color=#ff2121>ab</color>cd"}));
}

TEST_F(Tweens, AThrowingCallbackIsLoggedAndTheTweenGoesOn) {
  engine::log::Capture capture;
  Tween move = tweens.MoveX(transform, 1, 0.5f).OnUpdate([] { throw std::runtime_error("bad update"); });
  // Steps the whole duration with a throw in each update. The exception must not escape the
  // update, and the move must still arrive at 1.
  world.StepFrames(30);
  EXPECT_TRUE(capture.Contains("bad update"));
  EXPECT_EQ(x(), 1);
}

}  // namespace
