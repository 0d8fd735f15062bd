/*
 * Drives sequences through a real World one fixed frame at a time and checks what they did to a
 * transform and when their callbacks ran. Expected values rest on 60 frames to the second, so a
 * step of 0.5 s ends 30 frames after it began. Callbacks built by the fixture log a name with the
 * frame number into one shared list, which lets a single comparison prove both order and timing.
 * The later tests cover lifetime: kills, destroyed targets and owners, and refused appends.
 */
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/timing/TimerScheduler.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Sequence;
using engine::Tween;

// The member order matters: the initialisers of tweens, object and transform use the members above
// them, so world must stay first.
struct Sequences : ::testing::Test {
  engine::World world;
  engine::TweenManager& tweens = world.tweens();
  engine::GameObject* object = world.CreateObject("object");
  engine::Transform& transform = object->transform();
  std::vector<std::string> calls;

  float x() const { return transform.localPosition().x; }
  // The returned callback reads frameCount when it runs, not when Note is called, so an entry such
  // as "begin@1" names the frame that fired it. It holds a pointer to the fixture, which outlives
  // the callback because world is a member of the same fixture.
  std::function<void()> Note(std::string name) {
    return [this, name] { calls.push_back(name + "@" + std::to_string(world.time().frameCount)); };
  }
  // Linear easing makes the midpoints plain arithmetic: a move from 0 to 1 stands at 0.5 halfway
  // through.
  Tween MoveX(float to, float seconds) { return tweens.LocalMoveX(transform, to, seconds).SetEase(Ease::Linear); }
};

TEST_F(Sequences, StepsPlayOneAfterAnother) {
  // The timeline in frames: the first move ends at 30, the gap at 60, the nested delay at 75 and
  // the second move at 135. A callback at position zero runs in the first stepped frame, not
  // during the building of the sequence, hence "begin@1".
  Sequence sequence = tweens.CreateSequence(engine::Owner::World())
                          .AppendCallback(Note("begin"))
                          .Append(MoveX(1, 0.5f))
                          .AppendInterval(0.5f)
                          .AppendCallback(Note("after the gap"))
                          .Append(MoveX(3, 1).SetDelay(0.25f))
                          .OnComplete(Note("done"));
  world.StepFrames(30);
  EXPECT_EQ(x(), 1);
  // This reaches frame 105. The second move starts from 1, where the first left the object, so
  // halfway to 3 it stands at 2.
  world.StepFrames(30 + 15 + 30);  // the gap, the nested delay, half the second move
  EXPECT_NEAR(x(), 2, 1e-4);
  world.StepFrames(30);
  EXPECT_EQ(x(), 3);
  EXPECT_EQ(calls, (std::vector<std::string>{"begin@1", "after the gap@60", "done@135"}));
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(Sequences, EndlessRestartLoopsRepeatTheCycle) {
  // A sprint cycle: wait, speed up, wait, back to normal, forever.
  float factor = 1;
  // One cycle lasts 3 s, or 180 frames, with callbacks at 90 and at its very end. The second
  // callback must run before the timeline wraps, or "slow" would be lost in each cycle. The 420
  // frames stepped below hold two full cycles and stop short of the next "fast" at 450.
  tweens.CreateSequence(engine::Owner::World())
      .AppendInterval(1.5f)
      .AppendCallback([&] {
        factor = 1.4f;
        calls.push_back("fast@" + std::to_string(world.time().frameCount));
      })
      .AppendInterval(1.5f)
      .AppendCallback([&] {
        factor = 1;
        calls.push_back("slow@" + std::to_string(world.time().frameCount));
      })
      .SetLoops(-1);
  world.StepSeconds(7);
  EXPECT_EQ(calls, (std::vector<std::string>{"fast@90", "slow@180", "fast@270", "slow@360"}));
  EXPECT_EQ(factor, 1);
}

TEST_F(Sequences, ACallbackAfterAnIntervalFiresWithATimerOfTheSameLength) {
  // At time scale 0.7, 0.98 s of frame times sums to a hair under 0.98.
  world.time().timeScale = 0.7f;
  // 0.98 s at scale 0.7 takes 1.4 s of real time, which is 84 frames. Without some tolerance in
  // comparing the summed time, the callback would slip to frame 85 and part from the timer. The
  // trailing interval keeps the callback in the middle of the timeline, so that reaching the
  // sequence's end is not what fires it.
  tweens.CreateSequence(engine::Owner::World())
      .AppendInterval(0.98f)
      .AppendCallback(Note("sequence"))
      .AppendInterval(1);
  world.timers().Once(0.98f, Note("timer"), engine::Owner::World());
  world.StepFrames(100);
  // The order within the frame is checked as well: the timer runs first, although the sequence was
  // made before it.
  EXPECT_EQ(calls, (std::vector<std::string>{"timer@84", "sequence@84"}));
}

TEST_F(Sequences, RestartLoopsReplayNestedTweensFromTheirFirstStartValues) {
  int completions = 0;
  tweens.CreateSequence(engine::Owner::World()).Append(MoveX(1, 1)).Append(MoveX(2, 1)).SetLoops(2).OnComplete([&] {
    ++completions;
  });
  // Frame 90 is halfway through the second move, which began at 1. Each nested tween has to keep
  // the start value it first read: if the first move read x again on the second loop, it would
  // start from 2 and have nowhere near 0.5 at its middle.
  world.StepFrames(90);
  EXPECT_NEAR(x(), 1.5f, 1e-4);
  world.StepFrames(60);
  EXPECT_NEAR(x(), 0.5f, 1e-4);  // the second loop starts again from 0
  world.StepFrames(90);
  EXPECT_EQ(x(), 2);
  // The completion belongs to the whole sequence, so two loops give one call, not two.
  EXPECT_EQ(completions, 1);
}

TEST_F(Sequences, YoyoLoopsPlayTheTimelineBackwards) {
  // The way forward takes 120 frames and the way back another 120. At frame 150 the second move
  // has been undone by half, from 2 to 1.5, and at 210 the first one is half undone.
  Sequence sequence = tweens.CreateSequence(engine::Owner::World())
                          .Append(MoveX(1, 1))
                          .AppendCallback(Note("turn"))
                          .Append(MoveX(2, 1))
                          .SetLoops(2, LoopType::Yoyo);
  world.StepFrames(150);
  EXPECT_NEAR(x(), 1.5f, 1e-4);
  world.StepFrames(60);
  EXPECT_NEAR(x(), 0.5f, 1e-4);
  world.StepFrames(30);
  EXPECT_EQ(x(), 0);
  // A callback fires in both directions. It lies 60 frames into the timeline, so going back from
  // 120 it is met again at 180.
  EXPECT_EQ(calls, (std::vector<std::string>{"turn@60", "turn@180"}));
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(Sequences, AnInstantSetAppliesWhenReachedAndIsUndoneWhenALoopRewinds) {
  // A move of zero seconds has no span in which to interpolate, so the timeline must apply it at
  // its position and take it back on rewinding. It lies at frame 30 of a 60-frame loop: frame 29
  // still shows 0 and frame 30 shows 5.
  tweens.CreateSequence(engine::Owner::World())
      .AppendInterval(0.5f)
      .Append(MoveX(5, 0))
      .AppendInterval(0.5f)
      .SetLoops(2);
  world.StepFrames(29);
  EXPECT_EQ(x(), 0);
  world.StepFrames(1);
  EXPECT_EQ(x(), 5);
  // Frame 75 is 15 frames into the second loop, before the set is reached again, so the 5 from the
  // first loop must be gone.
  world.StepFrames(45);
  EXPECT_EQ(x(), 0);
  world.StepFrames(30);
  EXPECT_EQ(x(), 5);
}

TEST_F(Sequences, NestedSequencesAndOnUpdateOfEveryFrame) {
  int updates = 0;
  // The inner sequence takes up its own 30 frames in the outer timeline. Its closing callback
  // fires at 30, and the scaling that follows runs from there to 90.
  Sequence inner = tweens.CreateSequence(engine::Owner::World()).Append(MoveX(1, 0.5f)).AppendCallback(Note("inner"));
  tweens.CreateSequence(engine::Owner::World())
      .Append(inner)
      .Append(tweens.Scale(transform, 1.35f, 1).SetEase(Ease::OutQuad))
      .AppendCallback(Note("explode"))
      .OnUpdate([&] { ++updates; });
  world.StepFrames(90);
  EXPECT_EQ(x(), 1);
  EXPECT_EQ(transform.localScale().x, 1.35f);
  EXPECT_EQ(calls, (std::vector<std::string>{"inner@30", "explode@90"}));
  // One update for each of the 90 frames, including those spent inside the inner sequence and the
  // last one.
  EXPECT_EQ(updates, 90);
}

TEST_F(Sequences, AKeptEmptySequenceCompletesAtEachRestart) {
  // With no steps the sequence has zero length, yet it completes on an update rather than at once:
  // first in frame 1, then in frame 4, the first frame after Restart. Turning auto-kill off is
  // what leaves a live sequence to restart.
  Sequence shown = tweens.CreateSequence(engine::Owner::World()).SetAutoKill(false).OnComplete(Note("shown"));
  world.StepFrames(3);
  shown.Restart();
  world.StepFrames(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"shown@1", "shown@4"}));
  EXPECT_TRUE(shown.IsActive());
}

TEST_F(Sequences, KilledWithoutCompletingRunsNothingMore) {
  // A Sequence can be stored in a plain Tween handle, and killing through that handle stops the
  // whole timeline. The move stays where it was, halfway, and neither the later step nor the
  // completion runs.
  Tween stored = tweens.CreateSequence(engine::Owner::World())
                     .Append(MoveX(1, 1))
                     .AppendCallback(Note("step"))
                     .OnComplete(Note("done"));
  world.StepFrames(30);
  stored.Kill();
  world.StepFrames(60);
  EXPECT_TRUE(calls.empty());
  EXPECT_NEAR(x(), 0.5f, 1e-4);
}

TEST_F(Sequences, DiesWithTheTargetOfANestedTweenAndWithItsOwner) {
  engine::GameObject* owner = world.CreateObject("owner");
  // This one is owned by the world, so only the nested move's target can end it; the next one has
  // no target at all and can end only through its owner.
  Sequence byTarget = tweens.CreateSequence(engine::Owner::World()).Append(MoveX(1, 1)).OnComplete(Note("target"));
  Sequence byOwner = tweens.CreateSequence(owner).AppendInterval(1).AppendCallback(Note("owner"));
  world.StepFrames(10);
  // Controls by target also find a sequence through its owner, and the count returned is the
  // number of tweens affected.
  EXPECT_EQ(tweens.Pause(owner), 1);
  EXPECT_EQ(tweens.Play(owner), 1);
  world.Destroy(object);
  world.Destroy(owner);
  world.StepFrames(120);
  EXPECT_FALSE(byTarget.IsActive());
  EXPECT_FALSE(byOwner.IsActive());
  EXPECT_TRUE(calls.empty());
}

TEST_F(Sequences, DiesWithTheTargetOfATweenInASequenceInsideIt) {
  // Destroyed before the inner sequence has begun and once it has, before its callback: nothing
  // more of the timeline runs, and a sequence elsewhere plays on.
  for (int frames : {0, 10}) {
    engine::GameObject* other = world.CreateObject("other");
    Sequence inner = tweens.CreateSequence(engine::Owner::World())
                         .AppendInterval(0.25f)
                         .AppendCallback(Note("inner"))
                         .AppendInterval(0.25f)
                         .Append(tweens.MoveX(other->transform(), 1, 1));
    Sequence outer = tweens.CreateSequence(engine::Owner::World()).Append(inner).OnComplete(Note("outer"));
    int completed = 0;
    // The unrelated sequence needs 60 of the 120 frames stepped after the destruction, so it has
    // finished before the local counter goes out of scope at the end of the pass.
    tweens.CreateSequence(engine::Owner::World()).Append(MoveX(1, 1)).OnComplete([&] { ++completed; });
    world.StepFrames(frames);
    world.DestroyImmediate(other);
    world.StepFrames(120);
    EXPECT_FALSE(outer.IsActive()) << frames;
    EXPECT_TRUE(calls.empty()) << frames;
    EXPECT_EQ(completed, 1) << frames;
    transform.SetPosition({});
  }
}

TEST_F(Sequences, FlightsInTheAirDieWithTheirBulletsAfterOthersEnded) {
  // Four bullets, each moved out, turned (a callback) and flown up, their sequences living with
  // the world. Two flights end early; of the two left, the one whose bullet is destroyed dies with
  // it before its turn, and the other lands when its steps add up, through a change of time scale.
  std::vector<engine::GameObject*> bullets;
  std::vector<Sequence> flights;
  for (int i = 0; i < 4; ++i) {
    engine::GameObject* bullet = world.CreateObject("bullet");
    bullets.push_back(bullet);
    flights.push_back(tweens.CreateSequence(engine::Owner::World())
                          .Append(tweens.MoveX(bullet->transform(), 1, 0.25f).SetEase(Ease::Linear))
                          .AppendInterval(0.25f)
                          .AppendCallback(Note("turned " + std::to_string(i)))
                          .Append(tweens.MoveY(bullet->transform(), 4, 1).SetEase(Ease::Linear))
                          .OnComplete(Note("landed " + std::to_string(i))));
  }
  world.StepFrames(1);
  flights[0].Kill();
  world.StepFrames(1);
  flights[3].Kill();
  // These make 15 frames in all, or 0.25 s: the way out has just ended.
  world.StepFrames(13);
  const engine::Transform& landing = bullets[1]->transform();
  EXPECT_EQ(landing.position().x, 1);
  // At half speed the 0.25 s gap takes 30 frames, so the turn comes at 45. The 1 s climb takes 120
  // more and ends at 165.
  world.time().timeScale = 0.5f;
  world.StepFrames(10);  // out, waiting to turn
  // Called at frame 25, so the bullet is gone well before its turn at 45 and "turned 2" must not
  // appear.
  world.Destroy(bullets[2]);
  world.StepFrames(80);  // the rest of the gap, then half the way up
  EXPECT_NEAR(landing.position().y, 2, 1e-4);
  world.StepFrames(70);
  EXPECT_EQ(landing.position().y, 4);
  EXPECT_FALSE(flights[2].IsActive());
  EXPECT_EQ(calls, (std::vector<std::string>{"turned 1@45", "landed 1@165"}));
}

TEST_F(Sequences, ANestedTweenIsControlledOnlyThroughItsSequence) {
  Tween move = MoveX(1, 1);
  Sequence sequence = tweens.CreateSequence(engine::Owner::World()).Append(move);
  // Once appended, the tween's own handle no longer steers it: neither call has an effect, and the
  // move still arrives after 60 frames.
  move.Kill();
  move.Pause();
  world.StepFrames(60);
  EXPECT_EQ(x(), 1);
  EXPECT_EQ(tweens.Kill(transform), 0);  // only top-level tweens answer to their target
}

TEST_F(Sequences, RefusesChangesOnceItHasBegunAndTweensThatCannotJoin) {
  engine::log::Capture capture;
  Sequence sequence = tweens.CreateSequence(engine::Owner::World()).Append(MoveX(1, 1));
  Tween running = MoveX(2, 1);
  // One frame is enough for both the sequence and the free tween to begin, and having begun is
  // what shuts each of them out below.
  world.StepFrames(1);
  sequence.AppendCallback(Note("late"));
  EXPECT_TRUE(capture.Contains("cannot change once it has begun"));
  Sequence other = tweens.CreateSequence(engine::Owner::World());
  // Two different refusals share one message: a tween that is already playing, and a sequence
  // appended to itself. The refused tween is left alone and plays on by itself.
  other.Append(running);
  other.Append(other);
  EXPECT_EQ(capture.Count("cannot join a sequence"), 2);
  EXPECT_TRUE(running.IsActive());
}

}  // namespace
