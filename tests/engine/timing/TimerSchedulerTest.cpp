/*
 * Steps a World frame by frame and checks in which frame, and in what order, its scheduler runs
 * timer callbacks. Most tests register timers whose callbacks append to a shared list of calls,
 * advance the world, and compare the list with the expected "name@frame" entries. Time advances
 * just through the Step calls, so the frame numbers are exact. Timers due in the same update run
 * in the order they were registered, and many expectations rest on that. The remaining tests cover
 * handles, owners, pausing, time scale and callbacks that throw.
 */
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/timing/TimerScheduler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::Component;
using engine::GameObject;
using engine::TimeMode;
using engine::Timer;
using engine::World;

// Half a second is 30 of these steps and one second is 60; the expected frames below follow from
// that.
constexpr float kFrame = engine::Time::kFixedStep;

struct Timers : ::testing::Test {
  World world;
  // Refers into world, so world has to stay declared before it.
  engine::TimerScheduler& timers = world.timers();
  std::vector<std::string> calls;

  long long frame() const { return world.time().frameCount; }
  // Notes "name@frame".
  std::function<void()> Note(std::string name) {
    // The name is copied into the callback, but the frame is read when the timer fires, not when
    // Note is called.
    return [this, name] { calls.push_back(name + "@" + std::to_string(frame())); };
  }
};

// Runs a callback from its Update, before the scheduler's update of the same frame.
class UpdateHook : public Component {
 public:
  std::function<void()> onUpdate;
  void Update() override {
    // The callback is taken out before it is called, so it runs in one Update and not in the ones
    // after it.
    if (onUpdate) std::exchange(onUpdate, nullptr)();
  }
};

TEST_F(Timers, FireInRegistrationOrder) {
  timers.Once(0.5f, Note("a"), engine::Owner::World());
  timers.Once(0.5f, Note("b"), engine::Owner::World());
  timers.Repeat(0.5f, Note("c"), engine::Owner::World());
  timers.Once(0.5f, Note("d"), engine::Owner::World());
  world.StepSeconds(0.5);
  EXPECT_EQ(calls, (std::vector<std::string>{"a@30", "b@30", "c@30", "d@30"}));
}

// When a timer fires, counted from where it was registered.
struct FireFrameCase {
  // Selects the branch in the test by its exact text; a string that matches neither of the first
  // two is handled as the component Update.
  const char* registeredFrom;
  float seconds;
  long long expectedFrame;
};

class FireFrame : public Timers, public ::testing::WithParamInterface<FireFrameCase> {};

TEST_P(FireFrame, CountsFromTheFrameOfRegistration) {
  const FireFrameCase& c = GetParam();
  const std::string from = c.registeredFrom;
  auto registerIt = [&] { timers.Once(c.seconds, Note("t"), engine::Owner::World()); };
  if (from == "before the first frame") {
    registerIt();
  } else if (from == "a timer callback in frame 5") {
    // Five frame lengths run out in frame 5, so registerIt is called from inside the scheduler's
    // own update.
    timers.Once(5 * kFrame, registerIt, engine::Owner::World());
  } else {  // "a component Update in frame 5", which runs before the scheduler in that frame
    auto* hook = world.CreateObject("hook")->AddComponent<UpdateHook>();
    // With four frames done, the hook set on the next line runs in frame 5.
    world.StepFrames(4);
    hook->onUpdate = registerIt;
  }
  world.StepFrames(100);
  EXPECT_EQ(calls, (std::vector<std::string>{"t@" + std::to_string(c.expectedFrame)}));
}

// A timer registered in frame 5 doesn't count that frame's time: one second gives 5 + 60 = 65 from
// both places. They differ for a delay of 0: from a component Update the scheduler has yet to run,
// so it fires in frame 5, while from a timer callback it waits for frame 6. Before the first
// frame, 0, a negative delay and one frame length all give frame 1.
INSTANTIATE_TEST_SUITE_P(Timers, FireFrame,
                         ::testing::Values(FireFrameCase{"before the first frame", 0, 1},
                                           FireFrameCase{"before the first frame", kFrame, 1},
                                           FireFrameCase{"before the first frame", 1, 60},
                                           FireFrameCase{"before the first frame", -3, 1},
                                           FireFrameCase{"a timer callback in frame 5", 0, 6},
                                           FireFrameCase{"a timer callback in frame 5", kFrame, 6},
                                           FireFrameCase{"a timer callback in frame 5", 1, 65},
                                           FireFrameCase{"a component Update in frame 5", 0, 5},
                                           FireFrameCase{"a component Update in frame 5", kFrame, 6},
                                           FireFrameCase{"a component Update in frame 5", 1, 65}));

// The round spawner's rule: a frame-period repeating timer that dispatches a round registers its
// group timers; the next frame it updates before the first group fires, however short that is.
TEST_F(Timers, ATimerRegisteredDuringAnUpdateRunsAfterOlderTimersFromTheNextUpdate) {
  bool dispatched = false;
  // The fire callback is null; the work is in the per-update callback, which here runs in every
  // frame.
  timers.Repeat(
      kFrame, nullptr,
      [&](float) {
        calls.push_back("spawn@" + std::to_string(frame()));
        if (dispatched) return;
        dispatched = true;
        // Registered in frame 1, group0 has no delay but still waits for frame 2, where the older
        // spawn timer runs ahead of it.
        for (int group = 0; group < 3; ++group)
          timers.Once(static_cast<float>(group), Note("group" + std::to_string(group)), engine::Owner::World());
      },
      engine::Owner::World());
  world.StepFrames(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"spawn@1", "spawn@2", "group0@2"}));
  world.StepSeconds(2);
  // Counted from frame 1: 1 + 60 = 61 and 1 + 120 = 121. The spawn entries of every frame lie
  // between them, so the test counts matches and doesn't compare the whole list.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "group1@61"), 1);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "group2@121"), 1);
}

// The per-update callback of a repeating timer gets the time into the current period; at the
// update that fires, exactly the period.
struct PeriodCase {
  const char* name;
  float timeScale;
  float period;
  // Its size also sets how many frames the test steps.
  std::vector<float> elapsed;  // of the first updates
  std::vector<int> fireFrames;
};

class ElapsedInPeriod : public Timers, public ::testing::WithParamInterface<PeriodCase> {};

TEST_P(ElapsedInPeriod, RisesToThePeriodAndRestartsAfterEachFire) {
  const PeriodCase& c = GetParam();
  world.time().timeScale = c.timeScale;
  std::vector<float> elapsed;
  std::vector<int> fires;
  timers.Repeat(
      c.period, [&] { fires.push_back(static_cast<int>(frame())); }, [&](float e) { elapsed.push_back(e); },
      engine::Owner::World());
  world.StepFrames(static_cast<int>(c.elapsed.size()));
  // Must stop the test on a mismatch, since the loop below indexes both lists by the same i.
  ASSERT_EQ(elapsed.size(), c.elapsed.size());
  for (size_t i = 0; i < elapsed.size(); ++i) EXPECT_NEAR(elapsed[i], c.elapsed[i], 1e-6) << "update " << i + 1;
  EXPECT_EQ(fires, c.fireFrames);
}

// Game time passed in one frame at time scale 0.1; ten of them make one kFrame.
constexpr float kSlowFrame = kFrame * 0.1f;

// A period of 0.05 s is three frames: the elapsed time reads 1/60, 2/60, 0.05 and then starts
// again at 1/60, with fires in frames 3 and 6. At scale 0.1 a one-frame period needs ten updates,
// so it fires in frame 10.
INSTANTIATE_TEST_SUITE_P(
    Timers, ElapsedInPeriod,
    ::testing::Values(
        PeriodCase{"FramePeriodAtScale1", 1, kFrame, {kFrame, kFrame, kFrame}, {1, 2, 3}},
        PeriodCase{
            "ThreeFramePeriodAtScale1", 1, 0.05f, {kFrame, 2 * kFrame, 0.05f, kFrame, 2 * kFrame, 0.05f}, {3, 6}},
        PeriodCase{"FramePeriodAtScale01",
                   0.1f,
                   kFrame,
                   {kSlowFrame, 2 * kSlowFrame, 3 * kSlowFrame, 4 * kSlowFrame, 5 * kSlowFrame, 6 * kSlowFrame,
                    7 * kSlowFrame, 8 * kSlowFrame, 9 * kSlowFrame, kFrame, kSlowFrame, 2 * kSlowFrame},
                   {10}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Timers, HalfSecondPeriodAtScale01FiresAfter300Frames) {
  world.time().timeScale = 0.1f;
  float last = -1;
  timers.Repeat(
      0.5f, Note("fire"), [&](float e) { last = e; }, engine::Owner::World());
  // Each frame adds 1/600 s of game time, so 0.5 s takes 300 frames and 299 stop just short of it.
  world.StepFrames(299);
  EXPECT_NEAR(last, 299 * kSlowFrame, 1e-5);
  EXPECT_TRUE(calls.empty());
  world.StepFrames(1);
  // Compared exactly: the firing update must pass the period itself, not a sum of 300 rounded
  // steps.
  EXPECT_EQ(last, 0.5f);
  EXPECT_EQ(calls, (std::vector<std::string>{"fire@300"}));
}

TEST_F(Timers, OneShotUpdateGetsElapsedUpToTheDuration) {
  std::vector<float> elapsed;
  timers.Once(
      0.05f, Note("fire"),
      [&](float e) {
        elapsed.push_back(e);
        calls.push_back("update");
      },
      engine::Owner::World());
  // Two frames more than the timer lasts, which shows that a finished timer gets no further
  // updates. In its last frame the update callback comes before the fire.
  world.StepFrames(5);
  ASSERT_EQ(elapsed.size(), 3u);
  EXPECT_NEAR(elapsed[0], kFrame, 1e-6);
  EXPECT_NEAR(elapsed[1], 2 * kFrame, 1e-6);
  EXPECT_EQ(elapsed[2], 0.05f);
  EXPECT_EQ(calls, (std::vector<std::string>{"update", "update", "update", "fire@3"}));
}

TEST_F(Timers, UnscaledTimersRunAtRealSpeedWhileTheGameIsSlowed) {
  world.time().timeScale = 0.1f;
  timers.Once(1, Note("unscaled"), engine::Owner::World(), TimeMode::Unscaled);
  timers.Repeat(0.5f, Note("unscaledRepeat"), engine::Owner::World(), TimeMode::Unscaled);
  timers.Once(1, Note("scaled"), engine::Owner::World());
  // 599 frames hold 19 full half-second periods of real time (19 x 30 = 570). The scaled second
  // needs 600 frames.
  world.StepFrames(599);
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ(calls[0], "unscaledRepeat@30");
  EXPECT_EQ(calls[1], "unscaled@60");
  EXPECT_EQ(calls[2], "unscaledRepeat@60");
  EXPECT_EQ(
      std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return c.starts_with("unscaledRepeat"); }),
      19);
  world.StepFrames(1);
  // The 20th unscaled repeat is due in frame 600 as well; the scaled timer comes last because it
  // was registered after it.
  EXPECT_EQ(calls.back(), "scaled@600");
}

TEST_F(Timers, PauseAndResumeKeepTheRemainingTime) {
  Timer once = timers.Once(2, Note("once"), engine::Owner::World());
  Timer repeat = timers.Repeat(1, Note("repeat"), engine::Owner::World());
  world.StepFrames(30);
  once.Pause();
  repeat.Pause();
  world.StepFrames(300);
  EXPECT_TRUE(once.IsPaused());
  EXPECT_NEAR(once.Elapsed(), 0.5f, 1e-5);
  EXPECT_NEAR(once.Remaining(), 1.5f, 1e-5);
  EXPECT_TRUE(calls.empty());
  once.Resume();
  repeat.Resume();
  EXPECT_FALSE(once.IsPaused());
  // The paused 300 frames just shift the due times: repeat fires at 60 + 300 = 360 and again at
  // 420, once at 120 + 300 = 420.
  world.StepFrames(30);
  EXPECT_EQ(calls, (std::vector<std::string>{"repeat@360"}));
  world.StepFrames(59);
  EXPECT_FALSE(once.IsCompleted());
  world.StepFrames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"repeat@360", "once@420", "repeat@420"}));
  EXPECT_TRUE(once.IsCompleted());
}

TEST_F(Timers, ACallbackCancelsATimerDueInTheSameUpdate) {
  // Declared ahead of the cancelling callback, which captures it by reference; the handle is
  // filled in further down, before any frame runs.
  Timer later;
  Timer earlier = timers.Once(0.5f, Note("earlier"), engine::Owner::World());
  timers.Once(
      0.5f,
      [&] {
        calls.push_back("canceller");
        later.Cancel();
        earlier.Cancel();  // already fired: stays completed
      },
      engine::Owner::World());
  later = timers.Once(0.5f, Note("later"), engine::Owner::World());
  // Runs on to frame 60, so a cancel that merely delayed the timer would show up.
  world.StepFrames(60);
  EXPECT_EQ(calls, (std::vector<std::string>{"earlier@30", "canceller"}));
  EXPECT_TRUE(later.IsCancelled());
  EXPECT_TRUE(later.IsDone());
  EXPECT_FALSE(later.IsCompleted());
  EXPECT_TRUE(earlier.IsCompleted());
  EXPECT_FALSE(earlier.IsCancelled());
}

TEST_F(Timers, ACallbackCancelsItselfAndRegistersNewTimers) {
  Timer self;
  int fired = 0;
  self = timers.Repeat(
      kFrame,
      [&] {
        if (++fired == 3) {
          self.Cancel();
          // Registered in frame 3 from within the update, so even without a delay it fires in
          // frame 4.
          timers.Once(0, Note("next"), engine::Owner::World());
        }
      },
      engine::Owner::World());
  world.StepFrames(10);
  EXPECT_EQ(fired, 3);
  EXPECT_EQ(calls, (std::vector<std::string>{"next@4"}));
  // Both the cancelled repeat and the finished one-shot must have left the scheduler.
  EXPECT_EQ(timers.activeCount(), 0);
}

TEST_F(Timers, ACallbackPausingItsOwnTimerStopsTheFire) {
  Timer timer;
  // The update callback runs before the fire in the same update, so a pause made there still holds
  // back a timer that is already due.
  timer = timers.Once(
      kFrame, Note("fire"), [&](float) { timer.Pause(); }, engine::Owner::World());
  world.StepFrames(3);
  EXPECT_TRUE(calls.empty());
  timer.Resume();
  // Dropping the handle doesn't cancel the timer, which fires in the next frame.
  timer = Timer();  // the next update no longer pauses anything
  world.StepFrames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"fire@4"}));
}

TEST_F(Timers, ARepeatingTimerOfNoPeriodFiresOncePerUpdate) {
  int zero = 0, negative = 0, notANumber = 0;
  timers.Repeat(
      0, [&] { ++zero; }, engine::Owner::World());
  timers.Repeat(
      -1, [&] { ++negative; }, engine::Owner::World());
  // NaN compares false with every number, so a plain "elapsed >= period" test would not fire. It
  // has to behave like 0 and -1: one fire per update, neither none nor an endless run of them.
  timers.Repeat(
      std::numeric_limits<float>::quiet_NaN(), [&] { ++notANumber; }, engine::Owner::World());
  world.StepFrames(5);
  EXPECT_EQ(zero, 5);
  EXPECT_EQ(negative, 5);
  EXPECT_EQ(notANumber, 5);
}

TEST_F(Timers, ATimerDiesWithItsOwner) {
  GameObject* owner = world.CreateObject("owner");
  auto* component = owner->AddComponent<UpdateHook>();
  Timer byObject = timers.Once(0.5f, Note("object"), owner);
  Timer byComponent = timers.Repeat(0.1f, Note("component"), component);
  // 0.1 s is six frames, so the component's timer fires in frames 6 and 12 before the owner goes.
  // The object's timer, due in frame 30, doesn't get to fire.
  world.StepFrames(12);
  world.Destroy(owner);
  world.StepFrames(60);
  EXPECT_EQ(calls, (std::vector<std::string>{"component@6", "component@12"}));
  EXPECT_TRUE(byObject.IsCancelled());
  EXPECT_TRUE(byComponent.IsCancelled());
}

TEST_F(Timers, AnOwnerDestroyedByAnEarlierCallbackOfTheSameUpdateStopsItsTimer) {
  GameObject* owner = world.CreateObject("owner");
  timers.Once(
      0.5f, [&] { world.DestroyImmediate(owner); }, engine::Owner::World());
  // Due in the same update as the destroying timer but registered after it, so its owner is
  // already gone when its turn comes.
  Timer owned = timers.Once(0.5f, Note("owned"), owner);
  world.StepFrames(60);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(owned.IsCancelled());
}

TEST_F(Timers, HandlesStaySafeAfterTheTimerEnded) {
  Timer empty;
  empty.Cancel();
  empty.Pause();
  empty.Resume();
  // A handle without a timer is neither done nor true; being done is reserved for timers that
  // completed or were cancelled.
  EXPECT_FALSE(empty.IsDone());
  EXPECT_FALSE(empty);

  Timer done = timers.Once(0.1f, Note("done"), engine::Owner::World());
  world.StepFrames(30);
  done.Cancel();
  done.Pause();
  EXPECT_TRUE(done.IsCompleted());
  EXPECT_FALSE(done.IsCancelled());
  EXPECT_FALSE(done.IsPaused());
  // A completed timer keeps reporting its full duration, even after later calls to Cancel and
  // Pause.
  EXPECT_EQ(done.Elapsed(), 0.1f);
  EXPECT_EQ(done.Remaining(), 0.f);
}

TEST_F(Timers, AThrowingCallbackIsLoggedAndTheOthersStillRun) {
  engine::log::Capture capture;
  timers.Once(
      0, [] { throw std::runtime_error("boom"); }, engine::Owner::World());
  // Due in the same update, right behind the throwing timer, so it runs only if the exception is
  // caught per callback.
  timers.Once(0, Note("after"), engine::Owner::World());
  world.StepFrames(1);
  EXPECT_TRUE(capture.Contains("boom"));
  EXPECT_EQ(calls, (std::vector<std::string>{"after@1"}));
}

}  // namespace
