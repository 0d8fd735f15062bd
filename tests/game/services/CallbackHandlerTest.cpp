/*
 * Checks that messages posted to the callback object by name turn into share notifications. The
 * handler sits on a world object under kObjectName, the messenger holds a post until the world
 * steps, and a tracing mediator writes down the notifications that come out. With JNI built in,
 * the same path is also run from the Java side.
 */
#include "game/services/CallbackHandler.h"
#include "BuildPaths.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/SceneMessenger.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/Mediators.h"
#include "game/core/Singleton.h"
#include "tests/engine/platform/FramePump.h"
#include "tests/game/core/StandIns.h"

#if QUELLMARK_HAS_JNI
#include "engine/platform/jni/JniBridge.h"
#endif

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace drovelGame::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class CallbackHandlerTest : public ::testing::Test {
 protected:
  CallbackHandlerTest() {
    Singletons::ResetAll();
    world.CreateObject(CallbackHandler::kObjectName)->AddComponent<CallbackHandler>();
    ApplicationFacade::Instance().RegisterMediator(
        TraceNotifications(trace, std::vector<std::string>{Mediators::SHARE_SUCCESS, Mediators::SHARE_FAIL}));
  }
  // The singletons are reset while the trace that the mediator writes to is still alive, since
  // members are destroyed after this body.
  ~CallbackHandlerTest() override { Singletons::ResetAll(); }

  engine::World world;
  // Built from the world, so it must stay declared after it: members are initialized in the order
  // of declaration.
  engine::SceneMessenger messenger{world};
  Trace trace;
};

TEST_F(CallbackHandlerTest, ShareResultsFromAnotherThreadBecomeNotificationsOnTheNextFrame) {
  struct Case {
    std::string method;
    std::vector<std::string> sent;
  };
  // "Init" is a message that reaches the handler without causing a notification.
  const std::vector<Case> cases = {
      {"ShareSuc", {"send SHARE_SUCCESS"}},
      {"ShareFail", {"send SHARE_FAIL"}},
      {"Init", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    trace.Clear();
    // The join makes sure the post is finished before the trace is checked, so an empty trace
    // means that the message is waiting for a frame and not that the thread was late.
    std::thread([&] { messenger.Post(CallbackHandler::kObjectName, c.method, "fb"); }).join();
    EXPECT_THAT(trace.lines(), IsEmpty());
    world.StepFrames(1);
    EXPECT_EQ(trace.lines(), c.sent);
  }
}

#if QUELLMARK_HAS_JNI
TEST_F(CallbackHandlerTest, TheJavaSidesMessageReachesTheHandler) {
  auto bridge = engine::JniBridge::OverOwnVm(QUELLMARK_JAVA_CLASSPATH);
  ASSERT_TRUE(bridge);
  bridge->SetMessenger(&messenger);
  bridge->CallStatic("com.vornalab.engine.GameMessenger", "sendMessage",
                     {std::string(CallbackHandler::kObjectName), std::string("ShareSuc"), std::string("")});
  // The condition turns true as soon as the trace holds a line, so the test does not count on a
  // fixed number of frames.
  PumpFrames(world, [&] { return !trace.lines().empty(); });
  bridge->SetMessenger(nullptr);
  EXPECT_THAT(trace.lines(), ElementsAre("send SHARE_SUCCESS"));
}
#endif

}  // namespace
}  // namespace drovelGame::testing
