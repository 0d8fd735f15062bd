/*
 * Drives SdlRunner without a window and then with one, and checks what reaches the world: frame
 * count, screen size, finger and ad answer. The window tests start from a runner limited to one
 * frame, so a test can push SDL events, call Run and read what that single frame did. State such
 * as a held finger carries over from one Run to the next.
 */
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/DesktopAds.h"
#include "engine/sdl/AdsOverlayView.h"
#include "engine/sdl/SdlRunner.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>

namespace {

using engine::Vec2;

// A negative argument sets no bound, and -1 comes back when neither does. Seconds count as 60
// frames each and round up: 0.51 s is 30.6 frames, so 31. With 0.1 s and 100 frames the 6 wins,
// and 1e12 s is held at the largest int.
TEST(SdlRunner, ABoundedRunTakesTheFewerFrames) {
  struct Case {
    double seconds;
    int frames;
    int limit;
  };
  for (const Case& c : {Case{-1, -1, -1}, Case{1, -1, 60}, Case{0.5, -1, 30}, Case{0.51, -1, 31}, Case{-1, 10, 10},
                        Case{1, 10, 10}, Case{0.1, 100, 6}, Case{0, -1, 0}, Case{1e12, -1, 2147483647}}) {
    EXPECT_EQ(engine::SdlRunner::FrameLimit(c.seconds, c.frames), c.limit) << c.seconds << " s, " << c.frames;
  }
}

TEST(SdlRunner, HeadlessRunsTakeFixedStepsWithoutAWindow) {
  engine::World world;
  engine::SdlRunner runner({true, 0.5, -1, "", {}});
  ASSERT_TRUE(runner.Open(world));
  EXPECT_EQ(runner.window(), nullptr);
  EXPECT_EQ(runner.Run(world), 0);
  EXPECT_EQ(world.time().frameCount, 30);
  EXPECT_EQ(world.screen().width, engine::Screen::kReferenceWidth) << "headless keeps the reference screen";
}

// A window on SDL's dummy video driver, which draws into memory, with events pushed by the test.
class WindowRunTest : public ::testing::Test {
 protected:
  // The runner member already exists when this body runs, but SetUp, which opens it, comes later,
  // so the variable is set in time.
  WindowRunTest() { setenv("SDL_VIDEODRIVER", "dummy", 1); }
  ~WindowRunTest() override { unsetenv("SDL_VIDEODRIVER"); }

  void SetUp() override { ASSERT_TRUE(runner->Open(world)); }

  static void Push(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
      event.motion.x = x;
      event.motion.y = y;
      // Set for each motion, held or not, so the last move in the mouse test shows that this state
      // alone starts no finger.
      event.motion.state = SDL_BUTTON_LMASK;
    } else {
      event.button.button = SDL_BUTTON_LEFT;
      event.button.x = x;
      event.button.y = y;
    }
    SDL_PushEvent(&event);
  }

  engine::World world;
  // One frame per Run. Declared after the world, so it is destroyed first; optional, so a test can
  // replace it with other settings.
  std::optional<engine::SdlRunner> runner{engine::SdlRunner::Settings{false, -1, 1, "", {}}};
};

TEST_F(WindowRunTest, TheMouseIsTheFingerInTheEnginesScreenPoints) {
  EXPECT_EQ(world.screen().width, 540);
  EXPECT_EQ(world.screen().height, 960);
  Push(SDL_MOUSEBUTTONDOWN, 100, 900);
  runner->Run(world);
  EXPECT_TRUE(world.input().fingerDown());
  EXPECT_EQ(world.input().position(), (Vec2{100, 60})) << "from the bottom-left";

  Push(SDL_MOUSEMOTION, 150, 850);
  runner->Run(world);
  EXPECT_TRUE(world.input().fingerHeld());
  EXPECT_EQ(world.input().position(), (Vec2{150, 110}));

  Push(SDL_MOUSEBUTTONUP, 150, 850);
  runner->Run(world);
  EXPECT_TRUE(world.input().fingerUp());
  Push(SDL_MOUSEMOTION, 10, 10);  // a mouse that is not held is no finger
  runner->Run(world);
  EXPECT_FALSE(world.input().touching());
  EXPECT_EQ(world.input().position(), (Vec2{150, 110}));
}

TEST_F(WindowRunTest, AWiderWindowLetterboxesThePictureAndItsPoints) {
  // The picture stays 540 wide, leaving (1080 - 540) / 2 = 270 pixels of bar on each side. A click
  // at 370 is thus x 100 in the picture.
  SDL_SetWindowSize(runner->window()->window(), 1080, 960);
  Push(SDL_MOUSEBUTTONDOWN, 100, 500);  // on the bar to the left: nothing
  runner->Run(world);
  EXPECT_EQ(world.screen().width, 540);
  EXPECT_EQ(world.screen().height, 960);
  EXPECT_FALSE(world.input().touching());

  Push(SDL_MOUSEBUTTONDOWN, 270 + 100, 900);
  runner->Run(world);
  EXPECT_TRUE(world.input().fingerDown());
  EXPECT_EQ(world.input().position(), (Vec2{100, 60}));
}

TEST_F(WindowRunTest, ClosingTheWindowEndsTheRunCleanly) {
  // A limit of 1000 frames, so that stopping at frame 0 comes from the quit event and not from the
  // limit.
  runner.emplace(engine::SdlRunner::Settings{false, -1, 1000, "", {}});
  ASSERT_TRUE(runner->Open(world));
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_EQ(runner->Run(world), 0);
  EXPECT_EQ(world.time().frameCount, 0);
}

TEST_F(WindowRunTest, TheVideoAdTakesTheClicksAndItsSkipControlSkipsIt) {
  engine::DesktopAds ads(world.dispatcher());
  ads.Initialize("game", true);
  std::optional<engine::AdResult> result;
  ads.Show("rewarded", [&](engine::AdResult r) { result = r; });
  runner->SetAds(&ads);

  Push(SDL_MOUSEBUTTONDOWN, 270, 480);  // the middle of the ad: the game never hears it
  runner->Run(world);
  EXPECT_FALSE(world.input().touching());
  EXPECT_TRUE(ads.overlay().visible);
  EXPECT_LT(ads.overlay().secondsLeft, engine::DesktopAds::kVideoSeconds) << "the ad runs in real time";

  const SDL_FRect skip = engine::AdsOverlayView::SkipControl(540, 960);
  Push(SDL_MOUSEBUTTONDOWN, static_cast<int>(skip.x + skip.w / 2), static_cast<int>(skip.y + skip.h / 2));
  runner->Run(world);
  runner->Run(world);  // the answer reaches the game at the start of the next frame
  EXPECT_FALSE(ads.overlay().visible);
  EXPECT_EQ(result, engine::AdResult::Skipped);
  EXPECT_FALSE(world.input().touching());
}

}  // namespace
