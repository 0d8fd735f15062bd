/*
 * Checks the two ways a SceneMessenger hands a text to a named object's registered handler. Post
 * may be called from another thread and waits for the next frame, where it runs ahead of Update;
 * Deliver acts at once. A message that finds no active object or no handler is logged and dropped.
 */
#include "engine/platform/SceneMessenger.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using engine::World;

// Notes each message and each Update, so that the order within a frame shows.
class Receiver : public engine::Component {
 public:
  explicit Receiver(std::vector<std::string>* events) : events_(events) {}
  void Awake() override {
    RegisterMessage("ShareSuc", [this](const std::string& text) {
      events_->push_back("ShareSuc:" + text);
      sameThread = std::this_thread::get_id() == mainThread;
    });
  }
  void Update() override { events_->push_back("Update"); }
  // Taken when the component is built, which these tests do on the main thread.
  std::thread::id mainThread = std::this_thread::get_id();
  // Starts false, so the check also fails if no message came.
  bool sameThread = false;

 private:
  std::vector<std::string>* events_;
};

TEST(SceneMessenger, MessagesFromAnotherThreadRunOnTheMainThreadBeforeTheNextUpdate) {
  std::vector<std::string> events;
  World world;
  auto* receiver = world.CreateObject("SdkCallback")->AddComponent<Receiver>(&events);
  // Gets the first frame's Update out of the way, so that the list later shows a single frame.
  world.StepFrames(1);
  events.clear();

  const engine::SceneMessenger messenger(world);
  std::thread([&] { messenger.Post("SdkCallback", "ShareSuc", "fb"); }).join();
  EXPECT_TRUE(events.empty());
  world.StepFrames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"ShareSuc:fb", "Update"}));
  EXPECT_TRUE(receiver->sameThread);
}

TEST(SceneMessenger, MessagesNobodyTakesAreLoggedAndDropped) {
  std::vector<std::string> events;
  World world;
  world.CreateObject("SdkCallback")->AddComponent<Receiver>(&events);
  // An inactive object counts as unknown, although it has a handler for the message.
  world.CreateObject("Asleep")->AddComponent<Receiver>(&events)->gameObject().SetActive(false);
  const engine::SceneMessenger messenger(world);
  engine::log::Capture log;

  messenger.Deliver("Nobody", "ShareSuc", "");
  messenger.Deliver("Asleep", "ShareSuc", "");
  messenger.Deliver("SdkCallback", "Unknown", "");
  // No frame was stepped, so not even an Update may appear here.
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(log.Contains("Message ShareSuc to unknown object 'Nobody' dropped"));
  EXPECT_TRUE(log.Contains("Message ShareSuc to unknown object 'Asleep' dropped"));
  EXPECT_TRUE(log.Contains("Message Unknown to 'SdkCallback' has no receiver, dropped"));
}

}  // namespace
