/*
 * Checks when the world calls component hooks, how objects die, and how messages reach handlers.
 * Small component classes record or count their calls; a test builds objects, steps whole frames
 * and compares the record with the expected order. Destroy waits for the end of the frame while
 * DestroyImmediate acts at once, so several tests look both before and after a step. Later tests
 * cover which hooks the loop calls for a class, and idle components that leave the loop until
 * woken.
 */
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::World;

// Records every hook as "object:Hook".
class Recorder : public engine::Component {
 public:
  explicit Recorder(std::vector<std::string>* calls) : calls_(calls) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  // The object's name comes first, so two recorders sharing one list can be told apart when they
  // sit on different objects.
  void Note(const char* hook) { calls_->push_back(gameObject().name() + ":" + hook); }
  std::vector<std::string>* calls_;
};

// A parent P and its child C, both recording into one list, so that the order between objects
// shows as well as the order within one.
struct Hierarchy : ::testing::Test {
  std::vector<std::string> calls;  // outlives the world, whose tear-down still records
  World world;
  GameObject* parent = world.CreateObject("P");
  GameObject* child = world.CreateObject("C", &parent->transform());

  void SetUp() override {
    // The parent's component is added first; the expected sequences below rely on P being enabled
    // before C.
    parent->AddComponent<Recorder>(&calls);
    child->AddComponent<Recorder>(&calls);
  }
};

TEST_F(Hierarchy, FirstFrameStartsThenUpdatesInEnableOrder) {
  world.StepFrames(1);
  // A hook runs for both components before the next hook begins: both Starts come before the first
  // Update, and both Updates before the first LateUpdate.
  EXPECT_EQ(calls, (std::vector<std::string>{"P:Awake", "P:OnEnable", "C:Awake", "C:OnEnable", "P:Start", "C:Start",
                                             "P:Update", "C:Update", "P:LateUpdate", "C:LateUpdate"}));
}

TEST_F(Hierarchy, DeactivatingTheParentStopsTheChildAndReactivatingResumesWithoutNewStart) {
  world.StepFrames(1);
  calls.clear();
  parent->SetActive(false);
  EXPECT_EQ(calls, (std::vector<std::string>{"P:OnDisable", "C:OnDisable"}));
  // The child keeps its own active flag and is off only through its parent, which is why
  // reactivating the parent brings it back.
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  calls.clear();
  world.StepFrames(2);
  EXPECT_TRUE(calls.empty());
  parent->SetActive(true);
  world.StepFrames(1);
  // OnEnable comes again but Start does not, since it already ran in the first frame.
  EXPECT_EQ(calls, (std::vector<std::string>{"P:OnEnable", "C:OnEnable", "P:Update", "C:Update", "P:LateUpdate",
                                             "C:LateUpdate"}));
}

TEST_F(Hierarchy, DestroyTakesEffectAtTheEndOfTheFrameAndWeakHandlesReportIt) {
  world.StepFrames(1);
  calls.clear();
  // The child is not destroyed by name, but it goes with its parent, so its handle must turn null
  // too.
  engine::Ref<GameObject> parentRef(parent), childRef(child);
  world.Destroy(parent);
  EXPECT_TRUE(parentRef.IsAlive()) << "destruction waits for the end of the frame";
  world.StepFrames(1);
  // The doomed objects still get their Update and LateUpdate in this frame. Only then are they
  // torn down, with both OnDisable calls ahead of the first OnDestroy.
  EXPECT_EQ(calls, (std::vector<std::string>{"P:Update", "C:Update", "P:LateUpdate", "C:LateUpdate", "P:OnDisable",
                                             "C:OnDisable", "P:OnDestroy", "C:OnDestroy"}));
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);
  EXPECT_EQ(world.Find("P"), nullptr);
}

TEST_F(Hierarchy, DisabledComponentGetsNoUpdateButAwakeRan) {
  // C now carries two recorders. The second has had its Awake by the time it is disabled, hence
  // two Awakes but a single Update, from the first.
  auto* late = child->AddComponent<Recorder>(&calls);
  late->SetEnabled(false);
  world.StepFrames(1);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "C:Update"), 1);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "C:Awake"), 2);
}

TEST(Lifecycle, EveryObjectHasAnInstanceNumberOfItsOwnClonesIncluded) {
  World world;
  GameObject* original = world.CreateObject("Original");
  world.CreateObject("Child", &original->transform());
  GameObject* copy = world.Clone(*original);
  const int numbers[] = {original->GetInstanceID(), original->transform().GetChild(0)->gameObject().GetInstanceID(),
                         copy->GetInstanceID(), copy->transform().GetChild(0)->gameObject().GetInstanceID()};
  // Compares each pair once: four numbers give six comparisons.
  for (size_t i = 0; i < std::size(numbers); ++i) {
    for (size_t j = i + 1; j < std::size(numbers); ++j) EXPECT_NE(numbers[i], numbers[j]);
  }
}

TEST(Lifecycle, InactiveObjectAwakesAtFirstActivation) {
  std::vector<std::string> calls;
  World world;
  GameObject* object = world.CreateObject("X");
  // Switched off before the component is added, so Awake has to wait; no frame is stepped, which
  // shows that activation itself runs the two hooks.
  object->SetActive(false);
  object->AddComponent<Recorder>(&calls);
  EXPECT_TRUE(calls.empty());
  object->SetActive(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"X:Awake", "X:OnEnable"}));
}

TEST(Lifecycle, DestroyingAComponentLeavesTheObject) {
  std::vector<std::string> calls;
  World world;
  GameObject* object = world.CreateObject("X");
  auto* recorder = object->AddComponent<Recorder>(&calls);
  world.Destroy(recorder);
  world.StepFrames(1);
  EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(calls.back(), "X:OnDestroy");
}

// Fails in Update, to show that one component's exception does not end the frame for the others.
class Thrower : public engine::Component {
 public:
  void Update() override { throw std::runtime_error("boom"); }
};

// Counts its updates; also serves as a plain component to look up or to hang message handlers on.
class Counter : public engine::Component {
 public:
  int updates = 0;
  void Update() override { ++updates; }
};

// GetComponent remembers its last answer; a component added or destroyed makes it look again.
TEST(Lifecycle, GetComponentFollowsComponentsAddedAndDestroyed) {
  World world;
  GameObject* object = world.CreateObject("X");
  // Asked before any component exists, so that a remembered "none" would be caught when the first
  // one is added.
  EXPECT_EQ(object->GetComponent<Counter>(), nullptr);
  auto* first = object->AddComponent<Counter>();
  EXPECT_EQ(object->GetComponent<Counter>(), first);
  auto* second = object->AddComponent<Counter>();
  // With two of the same type, the one added first is the answer.
  EXPECT_EQ(object->GetComponent<Counter>(), first);
  world.Destroy(first);
  EXPECT_EQ(object->GetComponent<Counter>(), first) << "there until the frame ends";
  world.StepFrames(1);
  EXPECT_EQ(object->GetComponent<Counter>(), second);
  world.Destroy(second);
  world.StepFrames(1);
  EXPECT_EQ(object->GetComponent<Counter>(), nullptr);
}

TEST(Lifecycle, AThrowingUpdateIsLoggedAndTheFrameGoesOn) {
  World world;
  engine::log::Capture capture;
  world.CreateObject("bad")->AddComponent<Thrower>();
  // Made after the thrower, so its Update comes later in the same pass and is reached only if the
  // exception was caught.
  auto* counter = world.CreateObject("good")->AddComponent<Counter>();
  world.StepFrames(2);
  EXPECT_EQ(counter->updates, 2);
  EXPECT_TRUE(capture.Contains("boom"));
}

// Changes the world from inside its own hooks: it destroys its object during the update pass and
// makes a new object while being torn down.
class SelfDestroyer : public engine::Component {
 public:
  void Update() override { world().Destroy(&gameObject()); }
  void OnDestroy() override { world().CreateObject("born-in-destroy"); }
};

TEST(Lifecycle, DestroyFromUpdateAndCreateFromOnDestroyAreSafe) {
  World world;
  world.CreateObject("self")->AddComponent<SelfDestroyer>();
  // The first frame destroys the object and creates the new one; the second runs the loop over
  // what is left.
  world.StepFrames(2);
  EXPECT_EQ(world.Find("self"), nullptr);
  EXPECT_NE(world.Find("born-in-destroy"), nullptr);
}

// Counts the per-frame hooks it overrides.
class FrameCounter : public engine::Component {
 public:
  void FixedUpdate() override { ++fixed; }
  void LateUpdate() override { ++late; }
  int fixed = 0, late = 0;
};
// Overrides nothing itself: its base's hooks still run.
class QuietFrameCounter : public FrameCounter {};
// Overrides Update only.
class UpdateCounter : public engine::Component {
 public:
  void Update() override { ++updates; }
  int updates = 0;
};

// The frame loop calls a component only for the hooks its class (or a base of it) overrides,
// however the component was made: added, built from a template or cloned.
TEST(Lifecycle, EveryOverriddenHookRunsHoweverTheComponentWasMade) {
  World world;
  // The names registered here are the "type" strings the JSON below uses.
  engine::ComponentRegistry::Instance().Register<QuietFrameCounter>("QuietFrameCounter");
  engine::ComponentRegistry::Instance().Register<UpdateCounter>("UpdateCounter");
  GameObject* added = world.CreateObject("Added");
  added->AddComponent<QuietFrameCounter>();
  added->AddComponent<UpdateCounter>();
  GameObject* built = world.templates().InstantiateNode(nlohmann::json::parse(R"({"name": "Built", "components": [
      {"type": "QuietFrameCounter"}, {"type": "UpdateCounter"}]})"),
                                                        nullptr, "inline");
  GameObject* cloned = world.Clone(*built);
  // The hook mask of a class that overrides nothing includes what its base overrides.
  EXPECT_EQ(engine::Component::HooksOf<QuietFrameCounter>(),
            engine::Component::kFixedUpdateHook | engine::Component::kLateUpdateHook);
  EXPECT_EQ(engine::Component::HooksOf<UpdateCounter>(), engine::Component::kUpdateHook);
  world.StepFrames(3);
  for (GameObject* object : {added, built, cloned}) {
    SCOPED_TRACE(object->name());
    const auto* frames = object->GetComponent<QuietFrameCounter>();
    const auto* updates = object->GetComponent<UpdateCounter>();
    ASSERT_NE(frames, nullptr);
    ASSERT_NE(updates, nullptr);
    // FixedUpdate is also expected once per stepped frame here, so three frames give three calls.
    EXPECT_EQ(frames->fixed, 3);
    EXPECT_EQ(frames->late, 3);
    EXPECT_EQ(updates->updates, 3);
  }
}

// Counts its updates and, told to, leaves the frame loop until woken.
class Dozer : public engine::Component {
 public:
  void Update() override { ++updates; }
  void LateUpdate() override { ++late; }
  // Lets a test or another component change the idle state from outside.
  void Doze(bool idle) { SetFrameIdle(idle); }
  int updates = 0, late = 0;
};

// An idle component is skipped by every frame hook until it is woken, also across a deactivation,
// and a clone starts as idle as its original; its other hooks are not its to skip.
TEST(Lifecycle, AnIdleComponentIsLeftOutOfTheFrameUntilWoken) {
  World world;
  engine::ComponentRegistry::Instance().Register<Dozer>("Dozer");
  GameObject* object = world.CreateObject("Dozing");
  auto* dozer = object->AddComponent<Dozer>();
  world.StepFrames(1);
  dozer->Doze(true);
  world.StepFrames(2);
  EXPECT_EQ(dozer->updates, 1);
  EXPECT_EQ(dozer->late, 1);
  // Going off and on again would wake the component if enabling it reset the idle state.
  object->SetActive(false);
  object->SetActive(true);
  world.StepFrames(1);
  EXPECT_EQ(dozer->updates, 1) << "still idle when it comes back";
  auto* copy = world.Clone(*object)->GetComponent<Dozer>();
  ASSERT_NE(copy, nullptr);
  // Starts the clone's count from zero whatever it was cloned with, so the next check concerns the
  // clone's own frames.
  copy->updates = 0;
  world.StepFrames(1);
  EXPECT_EQ(copy->updates, 0);
  dozer->Doze(false);
  copy->Doze(false);
  world.StepFrames(2);
  // One update from before it dozed off and two after waking.
  EXPECT_EQ(dozer->updates, 3);
  EXPECT_EQ(dozer->late, 3);
  EXPECT_EQ(copy->updates, 2);
}

// Wakes its sleepers from its own Update.
class Waker : public engine::Component {
 public:
  void Update() override {
    ++updates;
    for (Dozer* sleeper : sleepers) sleeper->Doze(false);
    // Emptied after the first wake, so later updates leave the sleepers alone.
    sleepers.clear();
  }
  // Plain pointers: the sleepers must still be alive when the waker's next Update runs.
  std::vector<Dozer*> sleepers;
  int updates = 0;
};

// A component woken during a frame's pass is called in it only when its place lies ahead of the
// pass, as in one walk over every live component; one woken behind it waits for the next frame.
TEST(Lifecycle, AComponentWokenDuringAPassIsCalledInItOnlyAheadOfThePass) {
  World world;
  // The order of creation sets the places in the pass: Behind, Waker, Ahead. Swapping these lines
  // would change the expected counts.
  auto* behind = world.CreateObject("Behind")->AddComponent<Dozer>();
  auto* waker = world.CreateObject("Waker")->AddComponent<Waker>();
  auto* ahead = world.CreateObject("Ahead")->AddComponent<Dozer>();
  world.StepFrames(1);
  behind->Doze(true);
  ahead->Doze(true);
  world.StepFrames(1);  // long enough asleep to have left the frame altogether
  waker->sleepers = {behind, ahead};
  // The waker's Update wakes both. Ahead has yet to be reached and goes from 1 to 2; Behind's turn
  // has passed, so it stays at 1. LateUpdate is a pass of its own that starts afterwards, so
  // Behind does get that call.
  world.StepFrames(1);
  EXPECT_EQ(ahead->updates, 2) << "woken ahead of the pass";
  EXPECT_EQ(behind->updates, 1) << "woken behind the pass";
  EXPECT_EQ(behind->late, 2) << "its LateUpdate pass had not begun";
  EXPECT_EQ(waker->updates, 3) << "the waker is passed once, whatever moved behind it";
  world.StepFrames(1);
  EXPECT_EQ(behind->updates, 2);
  EXPECT_EQ(ahead->updates, 3);
  EXPECT_EQ(waker->updates, 4);
}

TEST(Messages, SendMessageReachesRegisteredHandlers) {
  World world;
  GameObject* object = world.CreateObject("CallbackHandler");
  std::string received;
  // The handler is registered on a component, yet the message is sent to the object. The send
  // returns true when a handler took it and false when the name is unknown.
  object->AddComponent<Counter>()->RegisterMessage("ShareResult", [&](const std::string& text) { received = text; });
  EXPECT_TRUE(object->SendMessage("ShareResult", "ok"));
  EXPECT_EQ(received, "ok");
  EXPECT_FALSE(object->SendMessage("Unknown", "x"));
}

TEST(Messages, AHandlerThatDestroysItsObjectAtOnceEndsTheSend) {
  World world;
  GameObject* object = world.CreateObject("Doomed");
  int later = 0;
  // This handler frees the object, its components and their handlers while the send is still under
  // way. The send must stop there without reaching the second handler, and still returns true
  // because one handler ran.
  object->AddComponent<Counter>()->RegisterMessage("Die", [&](const std::string&) { world.DestroyImmediate(object); });
  object->AddComponent<Counter>()->RegisterMessage("Die", [&](const std::string&) { ++later; });
  EXPECT_TRUE(object->SendMessage("Die"));
  EXPECT_EQ(later, 0);
}

}  // namespace
