/*
 * Drives a JniBridge over a Java VM of its own and checks calls in both directions. Calls from C++
 * go to a probe class and to classes that note their calls in a Java-side log, which the fixture
 * reads back. Calls from Java arrive through listener proxies or as scene messages, are queued on
 * the World's dispatcher, and show up only once the test steps a frame. Failed calls must come
 * back as a log line and an empty value, with the bridge still working.
 */
#if QUELLMARK_HAS_JNI

#include "engine/platform/jni/JniBridge.h"
#include "BuildPaths.h"

#include "FramePump.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/SceneMessenger.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using engine::AndroidBridge;
using engine::JavaArgs;
using engine::JavaObject;
using engine::JniBridge;
using engine::World;

constexpr const char* kProbe = "com.vornalab.probe.BridgeProbe";

// Hands every Java call to the main thread, the way the game's listeners must.
class MainThreadListener : public engine::JavaListener {
 public:
  // One call as it arrived, kept whole so that a test can check it after the Java side has
  // returned.
  struct Received {
    std::string method;
    JavaArgs args;
    bool onJavaThread;  // the call came in on another thread than the main one
  };

  // The dispatcher is held by reference, so the World that owns it has to outlive the listener.
  MainThreadListener(engine::MainThreadDispatcher& dispatcher, std::thread::id mainThread)
      : dispatcher_(dispatcher), mainThread_(mainThread) {}

  // Runs on whichever thread Java calls from, so the thread is compared here, before posting;
  // inside the posted lambda the answer would tell only where the lambda runs. Method and args are
  // captured by copy because the references need not outlast this call. The raw this means the
  // listener must live until the frame that runs the lambda.
  void OnJavaCall(const std::string& method, const JavaArgs& args) override {
    const bool elsewhere = std::this_thread::get_id() != mainThread_;
    dispatcher_.Post([this, method, args, elsewhere] {
      received.push_back({method, args, elsewhere});
      // Sticky: one delivery on a wrong thread keeps it false, whatever follows.
      deliveredOnMain = deliveredOnMain && std::this_thread::get_id() == mainThread_;
    });
  }

  std::vector<Received> received;  // main thread only
  // Also true when nothing was delivered, so it proves something only next to a check of received.
  bool deliveredOnMain = true;

 private:
  engine::MainThreadDispatcher& dispatcher_;
  std::thread::id mainThread_;
};

// Remembers the texts sent to its object's "ShareSuc".
class ShareReceiver : public engine::Component {
 public:
  void Awake() override {
    RegisterMessage("ShareSuc", [this](const std::string& text) { texts.push_back(text); });
  }
  std::vector<std::string> texts;
};

// The bridge is declared after the world and is therefore destroyed before it, while the
// dispatcher and scene it may post to still exist.
struct JniBridgeTest : ::testing::Test {
  World world;
  std::unique_ptr<JniBridge> bridge;

  void SetUp() override {
    bridge = JniBridge::OverOwnVm(QUELLMARK_JAVA_TEST_CLASSPATH);
    // A fatal failure in SetUp makes gtest skip the test body, so the tests use the bridge without
    // checking it again.
    ASSERT_TRUE(bridge);
    ASSERT_TRUE(bridge->ready());
    // The result is dropped on purpose: this clears out calls logged earlier, so that
    // StandInCalls() returns just those the test itself makes.
    bridge->CallStatic<std::vector<std::string>>("com.vornalab.engine.StandInLog", "take");
  }
  std::vector<std::string> StandInCalls() {
    return bridge->CallStatic<std::vector<std::string>>("com.vornalab.engine.StandInLog", "take");
  }
};

TEST_F(JniBridgeTest, StaticAndInstanceCallsCarryEveryArgumentAndResultKind) {
  // The inner braces build one argument that is a list; without the vector type, these would be
  // three separate texts.
  EXPECT_EQ(bridge->CallStatic<std::string>(kProbe, "join", {std::vector<std::string>{"a", "b", "c"}}), "a|b|c");
  EXPECT_EQ(bridge->CallStatic<std::vector<std::string>>(kProbe, "reversed", {std::vector<std::string>{"1", "2"}}),
            (std::vector<std::string>{"2", "1"}));
  // JNI's own string functions use modified UTF-8, where a character beyond the BMP takes six
  // bytes instead of four. Text handed over without conversion would fail on the last character,
  // while the others would pass.
  const std::string text = "分享 공유 Compartir 🎁";  // CJK, Hangul and a character beyond the BMP
  EXPECT_EQ(bridge->CallStatic<std::string>(kProbe, "echo", {text}), text);
  EXPECT_EQ(
      bridge->CallStatic<std::string>(kProbe, "describe", {std::vector<int64_t>{0, 15, 400}, int32_t{7}, 0.5f, true}),
      "[0, 15, 400] 7 0.5 true");
  // Zero is also what a failed call answers, so this line alone does not show that Java was
  // reached; the call list at the end of the test does.
  EXPECT_EQ(bridge->CallStatic<float>("com.common.core.CommonCoreUtil", "getMemory"), 0.f);

  const JavaObject probe = bridge->New(kProbe, {"Ann"});
  ASSERT_TRUE(probe);
  EXPECT_EQ(bridge->Call<std::string>(probe, "greet", {"Bob"}), "Ann greets Bob");

  const JavaObject activity = bridge->CurrentActivity();
  ASSERT_TRUE(activity);
  EXPECT_FALSE(bridge->Call<bool>(activity, "HasOldApp"));
  bridge->Call(activity, "adjustEventParam", {"lvId", std::vector<std::string>{}, std::vector<std::string>{}});
  // The order counts, and the list starts with the getMemory call made before the activity was
  // fetched. The two empty lists must arrive as lists, not as nulls or left-out arguments.
  EXPECT_EQ(StandInCalls(), (std::vector<std::string>{"CommonCoreUtil.getMemory()", "GameActivity.HasOldApp()",
                                                      "GameActivity.adjustEventParam(lvId, [], [])"}));
}

TEST_F(JniBridgeTest, StaticFieldsAreWrittenByTheValuesKind) {
  // No Java type is passed along: the C++ type of the value has to pick the field's type, and JNI
  // finds a field only if name and type both match.
  bridge->SetStaticField(kProbe, "number", int32_t{42});
  bridge->SetStaticField(kProbe, "fraction", 1.5f);
  bridge->SetStaticField(kProbe, "flag", true);
  // A char pointer converts to bool as well as to a string, so a bare literal checks that it is
  // taken as text; as a bool it would not find this field.
  bridge->SetStaticField(kProbe, "label", "on");
  EXPECT_EQ(bridge->CallStatic<std::string>(kProbe, "fields"), "42 1.5 true on");
}

TEST_F(JniBridgeTest, JavaThreadCallsANativeListenerAndTheResultReachesTheMainThread) {
  auto listener = std::make_shared<MainThreadListener>(world.dispatcher(), std::this_thread::get_id());
  const JavaObject proxy = bridge->Implement("com.vornalab.probe.BridgeProbe$TextListener", listener);
  ASSERT_TRUE(proxy);

  // The probe answers from a thread of its own, some time after this call may have returned.
  bridge->CallStatic(kProbe, "joinLater", {std::vector<std::string>{"x", "y"}, proxy});
  // Frames are pumped until the answer shows, since a fixed number of steps could run out before
  // the worker gets there. Reading received in the condition needs no lock, because the frames
  // that fill it run on this same thread.
  PumpFrames(world, [&] { return !listener->received.empty(); });

  ASSERT_EQ(listener->received.size(), 1u);
  const auto& call = listener->received.front();
  EXPECT_EQ(call.method, "onText");
  ASSERT_EQ(call.args.size(), 1u);
  // The probe adds the name of the thread it ran on, so the text shows both the joined list and
  // that a worker made the call.
  EXPECT_EQ(std::get<std::string>(call.args[0]), "x|y @probe-worker");
  EXPECT_TRUE(call.onJavaThread);
  EXPECT_TRUE(listener->deliveredOnMain);
}

TEST_F(JniBridgeTest, ListenerArgumentsArriveAsTheirClosestKinds) {
  auto listener = std::make_shared<MainThreadListener>(world.dispatcher(), std::this_thread::get_id());
  const JavaObject proxy = bridge->Implement("com.vornalab.probe.BridgeProbe$TextListener", listener);
  bridge->CallStatic(kProbe, "callMixed", {proxy});
  // One frame is enough here: the calls were posted before callMixed returned.
  world.StepFrames(1);

  ASSERT_EQ(listener->received.size(), 1u);
  const JavaArgs& args = listener->received.front().args;
  ASSERT_EQ(args.size(), 5u);
  // std::get throws when the variant holds another kind, so each of these lines checks the kind as
  // well as the value.
  EXPECT_EQ(std::get<int32_t>(args[0]), 7);
  EXPECT_EQ(std::get<float>(args[1]), 0.5f);
  EXPECT_TRUE(std::get<bool>(args[2]));
  EXPECT_EQ(std::get<std::vector<std::string>>(args[3]), (std::vector<std::string>{"a", "b"}));
  // An object with no matching C++ kind stays a JavaObject and keeps its Java class name.
  EXPECT_EQ(std::get<JavaObject>(args[4]).typeName(), "java.lang.StringBuilder");
}

TEST_F(JniBridgeTest, CallsToAListenerThatIsGoneAreLoggedAndDropped) {
  auto listener = std::make_shared<MainThreadListener>(world.dispatcher(), std::this_thread::get_id());
  const JavaObject proxy = bridge->Implement("com.vornalab.probe.BridgeProbe$TextListener", listener);
  // Drops the only strong reference. The proxy must not keep the listener alive, so the Java
  // object can outlast it and still be called.
  listener.reset();
  engine::log::Capture log;
  bridge->CallStatic(kProbe, "callMixed", {proxy});
  EXPECT_TRUE(log.Contains("Java listener call onMixed dropped"));
}

TEST_F(JniBridgeTest, JavaMessagesReachTheNamedObjectsMethodOnTheMainThread) {
  auto* receiver = world.CreateObject("SdkCallback")->AddComponent<ShareReceiver>();
  engine::SceneMessenger messenger(world);
  // The bridge keeps a pointer to a local of this test, while the bridge itself belongs to the
  // fixture and lives longer. The reset to null further down therefore also keeps it from pointing
  // at a dead messenger.
  bridge->SetMessenger(&messenger);
  engine::log::Capture log;

  bridge->CallStatic(kProbe, "sendLater", {"SdkCallback", "ShareSuc", "done"});
  bridge->CallStatic(kProbe, "sendLater", {"Nobody", "ShareSuc", ""});
  bridge->CallStatic(kProbe, "sendLater", {"SdkCallback", "NoSuchMethod", ""});
  // The three messages are only queued so far; unknown names are not reported until delivery
  // either.
  EXPECT_TRUE(receiver->texts.empty()) << "delivery waits for the main thread's next frame";
  world.StepFrames(1);

  EXPECT_EQ(receiver->texts, (std::vector<std::string>{"done"}));
  EXPECT_TRUE(log.Contains("Message ShareSuc to unknown object 'Nobody' dropped"));
  EXPECT_TRUE(log.Contains("Message NoSuchMethod to 'SdkCallback' has no receiver, dropped"));

  bridge->SetMessenger(nullptr);
  bridge->CallStatic(kProbe, "sendLater", {"SdkCallback", "ShareSuc", "late"});
  world.StepFrames(1);
  // Still the one text from before: "late" was logged and dropped, not held for a later messenger.
  EXPECT_EQ(receiver->texts.size(), 1u);
  EXPECT_TRUE(log.Contains("dropped: no scene receives messages"));
}

// A result as text, so that results of every kind compare alike.
std::string Show(const engine::JavaValue& value) {
  // Checked ahead of the visit, so an answer without a value reads differently from an empty text
  // or list.
  if (std::holds_alternative<std::monostate>(value)) return "void";
  if (const auto* object = std::get_if<JavaObject>(&value)) return object->Describe();
  return std::visit(
      [](const auto& held) -> std::string {
        using T = std::decay_t<decltype(held)>;
        // The kind shows in the text: false gives "false" but 0.f gives "0.000000", so an empty
        // value of the wrong kind does not pass as equal.
        if constexpr (std::is_same_v<T, bool>) return held ? "true" : "false";
        if constexpr (std::is_same_v<T, float>) return std::to_string(held);
        if constexpr (std::is_same_v<T, std::string>) return "\"" + held + "\"";
        // The size alone is enough to tell an empty list from a filled one.
        if constexpr (std::is_same_v<T, std::vector<std::string>>) return "[" + std::to_string(held.size()) + " texts]";
        // Kinds without a text of their own land here and would compare alike; none of the cases
        // below expects one.
        return "?";
      },
      value);
}

// One way for a call to fail: empty is the answer expected, logged a piece of the line that must
// explain it.
struct FailedCall {
  const char* name;
  std::function<engine::JavaValue(AndroidBridge&)> call;
  engine::JavaValue empty;
  const char* logged;
};

TEST_F(JniBridgeTest, FailedCallsAreLoggedAndAnswerTheEmptyValue) {
  // The missing-method case names a method that exists: join takes a list and returns text, but is
  // asked here for a float from a single text. JNI looks methods up by signature, so the name
  // alone does not match.
  const std::vector<FailedCall> cases = {
      {"Java exception",
       [](AndroidBridge& b) { return engine::JavaValue(b.CallStatic<bool>(kProbe, "fail", {"boom"})); }, false,
       "java.lang.IllegalStateException: boom"},
      {"missing class",
       [](AndroidBridge& b) { return engine::JavaValue(b.CallStatic<std::string>("com.example.Missing", "any")); },
       std::string(), "NoClassDefFoundError"},
      {"missing method", [](AndroidBridge& b) { return engine::JavaValue(b.CallStatic<float>(kProbe, "join", {"a"})); },
       0.f, "NoSuchMethodError"},
      {"null target",
       [](AndroidBridge& b) { return engine::JavaValue(b.Call<std::vector<std::string>>(JavaObject{}, "getAdParam")); },
       std::vector<std::string>{}, "the target is null"},
      {"missing field",
       [](AndroidBridge& b) { return engine::JavaValue(b.GetStaticObject(kProbe, "nothing", "java.lang.Object")); },
       JavaObject{}, "NoSuchFieldError"},
  };
  for (const FailedCall& c : cases) {
    // A new capture for each case, so that a line logged by an earlier failure cannot satisfy this
    // one.
    engine::log::Capture log;
    const engine::JavaValue answer = c.call(*bridge);
    EXPECT_EQ(Show(answer), Show(c.empty)) << c.name;
    EXPECT_TRUE(log.Contains(c.logged)) << c.name;
  }
  // The bridge stays usable after each failure.
  EXPECT_EQ(bridge->CallStatic<std::string>(kProbe, "echo", {"still here"}), "still here");
}

}  // namespace

#endif  // QUELLMARK_HAS_JNI
