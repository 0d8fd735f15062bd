/*
 * Tests making game objects from JSON templates, with and without a pool. PreLoad puts one
 * instance per path under an inactive holder named PreResContainer; ResLoad then makes a new root
 * object, copied from the pooled instance if asked to and otherwise built from the template. The
 * typed form answers a component of the new object instead. The manager is a singleton that works
 * on the running world, so the fixture resets it, writes its templates to a folder of their own
 * and creates the world last.
 */
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/ResLoadManager.h"
#include "game/core/Singleton.h"
#include "tests/game/core/config/ConfigTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace drovelGame::testing {
namespace {

using engine::GameObject;

constexpr const char* kMarked = "GameObject/Test/Marked";
constexpr const char* kPinned = "GameObject/Test/Pinned";
constexpr const char* kPlain = "GameObject/Test/Plain";
constexpr const char* kBroken = "GameObject/Test/Broken";
constexpr const char* kMissing = "GameObject/Test/Missing";

// The value comes from the template, while awoken is set by Awake alone and so tells whether the
// engine ever started the component.
class ResMarker : public engine::Component {
 public:
  int value = 0;
  bool awoken = false;
  void Awake() override { awoken = true; }
};

// Cannot be copied, so a copy of its object goes without it.
class ResPinned : public engine::Component {
 public:
  ResPinned() = default;
  ResPinned(const ResPinned&) = delete;
};

// Templates in a folder of their own and a running world.
class ResLoad : public ::testing::Test {
 protected:
  ResLoad() {
    Singletons::ResetAll();
    engine::ComponentRegistry::Instance().Register<ResMarker>("ResMarker").Field("value", &ResMarker::value);
    engine::ComponentRegistry::Instance().Register<ResPinned>("ResPinned");
    Write(kMarked, R"({"name": "Marked", "components": [{"type": "ResMarker", "value": 7}]})");
    Write(kPinned, R"({"name": "Pinned", "components": [{"type": "ResPinned"}, {"type": "ResMarker", "value": 1}]})");
    Write(kPlain, R"({"name": "Plain"})");
    // Cut off in the middle, so the file exists but doesn't parse; kMissing gets no file at all.
    Write(kBroken, R"({"name": )");
    world = std::make_unique<engine::World>();
  }
  // The manager owns the holder inside the world, so it is reset here, before the members and with
  // them the world are destroyed.
  ~ResLoad() override { Singletons::ResetAll(); }

  void Write(const std::string& path, const std::string& text) {
    const auto file = assets.Path() / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }

  ResLoadManager& manager() { return ResLoadManager::Instance(); }

  // Root objects of that name, the inactive ones too.
  int RootsNamed(const std::string& name) const {
    int count = 0;
    for (const auto& root : world->roots()) count += root->name() == name ? 1 : 0;
    return count;
  }
  GameObject* Holder() const {
    for (const auto& root : world->roots()) {
      if (root->name() == "PreResContainer") return root.get();
    }
    return nullptr;
  }

  TempFolder assets{"resload"};
  ResourceRootGuard root{assets.Path()};
  std::unique_ptr<engine::World> world;
};

TEST_F(ResLoad, PreLoadKeepsInstancesUnderAnInactiveHolderWhereNothingRuns) {
  manager().PreLoad({kMarked, kPlain});

  GameObject* holder = Holder();
  ASSERT_NE(holder, nullptr);
  EXPECT_FALSE(holder->activeSelf());
  ASSERT_EQ(holder->children().size(), 2u);
  GameObject& pooled = *holder->children()[0];
  EXPECT_EQ(pooled.name(), "Marked");
  EXPECT_FALSE(pooled.activeInHierarchy());
  EXPECT_FALSE(pooled.GetComponent<ResMarker>()->awoken);

  // The manager owns the holder: a reset takes it out of the scene.
  Singletons::ResetAll();
  EXPECT_EQ(Holder(), nullptr);
}

TEST_F(ResLoad, ADuplicatePreLoadIsLoggedAndSkipped) {
  engine::log::Capture log;
  manager().PreLoad({kMarked, kMarked});
  manager().PreLoad({kMarked});

  // Two skips: one within the first call's own list, one against what that call had already
  // pooled.
  EXPECT_EQ(log.Count(std::string("PreLoad Key is exist:") + kMarked), 2);
  EXPECT_EQ(RootsNamed("PreResContainer"), 1);
  EXPECT_EQ(Holder()->children().size(), 1u);
}

TEST_F(ResLoad, APooledLoadCopiesThePooledObjectAndAPlainLoadTheTemplate) {
  manager().PreLoad({kMarked});
  GameObject& pooled = *Holder()->children()[0];
  // Sets the pooled instance apart from its template, which says 7, so a loaded 42 can only come
  // from the pool.
  pooled.GetComponent<ResMarker>()->value = 42;

  GameObject* copy = manager().ResLoad(kMarked, true);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, &pooled);
  EXPECT_EQ(copy->parent(), nullptr);
  EXPECT_TRUE(copy->activeInHierarchy());
  EXPECT_EQ(copy->GetComponent<ResMarker>()->value, 42);
  EXPECT_TRUE(copy->GetComponent<ResMarker>()->awoken);
  // The load copies the pooled instance and does not take it, so the pool can serve the same path
  // again.
  EXPECT_EQ(Holder()->children().size(), 1u);

  GameObject* fresh = manager().ResLoad(kMarked);
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->GetComponent<ResMarker>()->value, 7);

  // Asked from the pool but never pooled: the template.
  GameObject* plain = manager().ResLoad(kPlain, true);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->name(), "Plain");
}

TEST_F(ResLoad, APathThatIsNoObjectTemplateGivesNothingAndIsNotPooled) {
  engine::log::Capture log;
  manager().PreLoad({kMissing, kBroken});
  EXPECT_TRUE(Holder()->children().empty());

  for (const char* path : {kMissing, kBroken}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(manager().ResLoad(path), nullptr);
    EXPECT_EQ(manager().ResLoad(path, true), nullptr);
    EXPECT_EQ(manager().ResLoad<ResMarker>(path, true), nullptr);
  }
  EXPECT_EQ(world->roots().size(), 1u);  // the holder only
  EXPECT_TRUE(log.Contains(kMissing));
  EXPECT_TRUE(log.Contains(kBroken));
}

TEST_F(ResLoad, ATypedLoadAnswersTheComponentOfTheNewObject) {
  manager().PreLoad({kMarked, kPinned});
  Holder()->children()[0]->GetComponent<ResMarker>()->value = 42;
  // 99 marks the pooled object; the 1 expected further down is the template's and shows which
  // source served.
  Holder()->children()[1]->GetComponent<ResMarker>()->value = 99;

  ResMarker* copied = manager().ResLoad<ResMarker>(kMarked, true);
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->value, 42);

  // The pooled copy goes without the component it cannot copy, so the template serves.
  ResPinned* pinned = manager().ResLoad<ResPinned>(kPinned, true);
  ASSERT_NE(pinned, nullptr);
  EXPECT_EQ(pinned->gameObject().GetComponent<ResMarker>()->value, 1);

  // A template without the component gives nothing and leaves nothing behind.
  engine::log::Capture log;
  EXPECT_EQ(manager().ResLoad<ResPinned>(kMarked), nullptr);
  EXPECT_TRUE(log.Contains(std::string("ResLoad template lacks the component asked for:") + kMarked));

  // The frame step comes before the count, so a removal that waits for the frame is done by then.
  // Pooled objects hang under the holder and aren't roots; one root of each name means that the
  // copy without ResPinned and the rejected Marked object are both gone.
  world->StepFrames(1);
  EXPECT_EQ(RootsNamed("Pinned"), 1);
  EXPECT_EQ(RootsNamed("Marked"), 1);
}

TEST_F(ResLoad, ANewWorldGetsAHolderAndPoolOfItsOwn) {
  manager().PreLoad({kMarked});
  // The holder and its pooled instances belong to this world, but the manager lives on without it.
  world.reset();

  engine::log::Capture log;
  EXPECT_EQ(manager().ResLoad(kMarked, true), nullptr);
  EXPECT_TRUE(log.Contains("ResLoad without a running world"));

  world = std::make_unique<engine::World>();
  // Nothing is pooled for the new world yet, so the request falls back to the template.
  GameObject* loaded = manager().ResLoad(kMarked, true);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(&loaded->world(), world.get());
  EXPECT_EQ(loaded->GetComponent<ResMarker>()->value, 7);

  manager().PreLoad({kMarked});
  // The same path is accepted as new, so the record of pooled paths must not outlive its world.
  EXPECT_FALSE(log.Contains("PreLoad Key is exist:"));
  ASSERT_NE(Holder(), nullptr);
  EXPECT_EQ(Holder()->children().size(), 1u);
}

}  // namespace
}  // namespace drovelGame::testing
