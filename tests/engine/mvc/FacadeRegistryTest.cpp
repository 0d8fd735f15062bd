/*
 * Checks how a Facade registers, finds and removes proxies, mediators and commands, and who owns
 * them at each step. A proxy or mediator keeps its name until it is removed, and a second one of
 * the same name is refused with a logged warning. Removal runs OnRemove and hands the object back
 * to the caller. Commands differ: the facade keeps a factory and builds a new command for each
 * send.
 */
#include "engine/mvc/Facade.h"

#include "engine/core/Log.h"
#include "tests/engine/mvc/ScriptedMediator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine::mvc {
namespace {

using fakes::ScriptedMediator;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A proxy that announces its registration and removal through the facade.
class ScoreProxy : public Proxy {
 public:
  explicit ScoreProxy(std::string name = "GAMING") : Proxy(std::move(name)) {}
  // The facade must be attached before OnRegister runs, and must stay attached until OnRemove has
  // run, or these sends would be dropped.
  void OnRegister() override { SendNotification("PROXY_REGISTERED", GetProxyName()); }
  void OnRemove() override { SendNotification("PROXY_REMOVED", GetProxyName()); }
  int score = 0;
};

class OtherProxy : public Proxy {
 public:
  OtherProxy() : Proxy("MAIN") {}
};

TEST(FacadeProxies, RegisterRetrieveAndRemove) {
  Facade facade;
  std::vector<std::string> journal;
  facade.RegisterMediator(std::make_unique<ScriptedMediator>(
      "WATCH", std::vector<std::string>{"PROXY_REGISTERED", "PROXY_REMOVED"}, journal));

  auto first = std::make_unique<ScoreProxy>();
  first->score = 12;
  EXPECT_TRUE(facade.RegisterProxy(std::move(first)));
  EXPECT_TRUE(facade.RegisterProxy(std::make_unique<OtherProxy>()));
  // Only ScoreProxy announces itself, so registering OtherProxy adds no entry.
  EXPECT_THAT(journal, ElementsAre("WATCH:PROXY_REGISTERED"));

  EXPECT_TRUE(facade.HasProxy("GAMING"));
  ASSERT_NE(facade.RetrieveProxyAs<ScoreProxy>("GAMING"), nullptr);
  EXPECT_EQ(facade.RetrieveProxyAs<ScoreProxy>("GAMING")->score, 12);
  // MAIN exists but holds an OtherProxy, so the typed lookup gives null just as it does for an
  // unknown name.
  EXPECT_EQ(facade.RetrieveProxyAs<ScoreProxy>("MAIN"), nullptr);  // not that kind
  EXPECT_EQ(facade.RetrieveProxy("PROPERTY"), nullptr);

  std::unique_ptr<Proxy> removed = facade.RemoveProxy("GAMING");
  ASSERT_NE(removed, nullptr);
  // The cast holds because the proxy registered as GAMING above is a ScoreProxy. Its score of 12
  // shows that the same object came back.
  EXPECT_EQ(static_cast<ScoreProxy&>(*removed).score, 12);
  EXPECT_THAT(journal, ElementsAre("WATCH:PROXY_REGISTERED", "WATCH:PROXY_REMOVED"));
  EXPECT_FALSE(facade.HasProxy("GAMING"));
  EXPECT_EQ(facade.RemoveProxy("GAMING"), nullptr);

  // Once removed it belongs to no facade: its sends are dropped with a warning.
  log::Capture capture;
  removed->SendNotification("PROXY_REGISTERED");
  EXPECT_THAT(journal, ElementsAre("WATCH:PROXY_REGISTERED", "WATCH:PROXY_REMOVED"));
  EXPECT_TRUE(capture.Contains("SendNotification without facade:PROXY_REGISTERED"));
}

TEST(FacadeProxies, DuplicateNameKeepsTheFirst) {
  Facade facade;
  log::Capture capture;
  auto first = std::make_unique<ScoreProxy>();
  first->score = 1;
  facade.RegisterProxy(std::move(first));
  auto second = std::make_unique<ScoreProxy>();
  second->score = 2;
  EXPECT_FALSE(facade.RegisterProxy(std::move(second)));
  // The score tells the two proxies apart: 1 is the first, 2 the refused one.
  EXPECT_EQ(facade.RetrieveProxyAs<ScoreProxy>("GAMING")->score, 1);
  EXPECT_TRUE(capture.Contains("Proxy register is contain:GAMING"));
  EXPECT_FALSE(facade.RegisterProxy(nullptr));
}

// Records its lifecycle; sends to itself from OnRegister to show it already observes by then.
class LifecycleMediator : public Mediator {
 public:
  LifecycleMediator(std::vector<std::string>& journal, bool* destroyed)
      : Mediator("MAIN"), journal_(journal), destroyed_(destroyed) {}
  // Writes without a null check, so a flag must be passed, and it must outlive the mediator.
  ~LifecycleMediator() override { *destroyed_ = true; }
  std::vector<std::string> ListNotificationInterests() const override {
    // Allowed in a const method, because the journal is a reference to a vector outside the
    // object. The entry shows when, and how often, the facade asks for the interests.
    journal_.push_back("interests");
    return {"MAIN_INIT"};
  }
  void HandleNotification(const Notification& note) override { journal_.push_back("handle:" + note.GetName()); }
  void OnRegister() override {
    journal_.push_back("register");
    // Handled before OnRegister returns, which puts "handle" straight after "register" in the
    // journal.
    SendNotification("MAIN_INIT");
  }
  void OnRemove() override { journal_.push_back("remove"); }

 private:
  std::vector<std::string>& journal_;
  bool* destroyed_;
};

TEST(FacadeMediators, LifecycleRunsInOrderAndRemovalHandsTheMediatorBack) {
  Facade facade;
  std::vector<std::string> journal;
  bool destroyed = false;
  ASSERT_TRUE(facade.RegisterMediator(std::make_unique<LifecycleMediator>(journal, &destroyed)));
  EXPECT_THAT(journal, ElementsAre("interests", "register", "handle:MAIN_INIT"));
  EXPECT_NE(facade.RetrieveMediatorAs<LifecycleMediator>("MAIN"), nullptr);

  journal.clear();
  std::shared_ptr<Mediator> removed = facade.RemoveMediator("MAIN");
  // From here this pointer is the owner. The send below reaches nobody, so "remove" stays the only
  // entry.
  ASSERT_NE(removed, nullptr);
  facade.SendNotification("MAIN_INIT");
  EXPECT_THAT(journal, ElementsAre("remove"));
  EXPECT_FALSE(facade.HasMediator("MAIN"));
  EXPECT_EQ(facade.RetrieveMediator("MAIN"), nullptr);
  EXPECT_EQ(facade.RemoveMediator("MAIN"), nullptr);
  EXPECT_FALSE(destroyed);
  // Drops the last owner, which destroys the mediator. Had the facade kept a reference, the flag
  // would stay false.
  removed.reset();
  EXPECT_TRUE(destroyed);
}

TEST(FacadeMediators, DuplicateNameKeepsTheFirst) {
  Facade facade;
  log::Capture capture;
  std::vector<std::string> journal;
  bool secondDestroyed = false;
  ASSERT_TRUE(facade.RegisterMediator(
      std::make_unique<ScriptedMediator>("MAIN", std::vector<std::string>{"MAIN_INIT"}, journal)));
  EXPECT_FALSE(facade.RegisterMediator(std::make_unique<ScriptedMediator>("MAIN", std::vector<std::string>{"MAIN_HIDE"},
                                                                          journal, nullptr, &secondDestroyed)));
  // The refused mediator is destroyed within the call, since its ownership was passed in and is
  // not given back.
  EXPECT_TRUE(secondDestroyed);
  EXPECT_TRUE(capture.Contains("Mediator register is contain:MAIN"));

  facade.SendNotification("MAIN_INIT");
  facade.SendNotification("MAIN_HIDE");
  // MAIN_HIDE was an interest of the refused mediator only, so it must not have been added as an
  // observer.
  EXPECT_THAT(journal, ElementsAre("MAIN:MAIN_INIT"));
  EXPECT_FALSE(facade.RegisterMediator(nullptr));
}

// Counts its instances; its member shows that no state carries over between sends.
class CountingCommand : public Command {
 public:
  CountingCommand() { ++constructed; }
  ~CountingCommand() override { ++destroyed; }
  // A fresh instance always records 1. An instance reused for three sends would record 1, 2, 3.
  void Execute(const Notification&) override { runsOfThisInstance.push_back(++runs_); }

  static inline int constructed = 0;
  static inline int destroyed = 0;
  static inline std::vector<int> runsOfThisInstance;

 private:
  int runs_ = 0;
};

TEST(FacadeCommands, EverySendRunsANewInstance) {
  // The counters are static and outlive a test, so a repeated run in the same process needs them
  // reset.
  CountingCommand::constructed = CountingCommand::destroyed = 0;
  CountingCommand::runsOfThisInstance.clear();
  Facade facade;
  facade.RegisterCommand<CountingCommand>("GAME_AD_UPGRADE");
  EXPECT_TRUE(facade.HasCommand("GAME_AD_UPGRADE"));
  // Registering only stores how to make the command; nothing is built before the first send.
  EXPECT_EQ(CountingCommand::constructed, 0);

  for (int i = 0; i < 3; ++i) facade.SendNotification("GAME_AD_UPGRADE");
  EXPECT_EQ(CountingCommand::constructed, 3);
  // Equal to the number constructed, so no command outlives its send.
  EXPECT_EQ(CountingCommand::destroyed, 3);
  EXPECT_THAT(CountingCommand::runsOfThisInstance, ElementsAre(1, 1, 1));

  facade.RemoveCommand("GAME_AD_UPGRADE");
  facade.SendNotification("GAME_AD_UPGRADE");
  EXPECT_FALSE(facade.HasCommand("GAME_AD_UPGRADE"));
  EXPECT_EQ(CountingCommand::constructed, 3);
}

TEST(FacadeCommands, EmptyFactoriesAndNullCommandsAreHarmless) {
  Facade facade;
  log::Capture capture;
  // An empty factory is refused and logged, and the name stays unbound.
  facade.RegisterCommand("TASK_REFRESH", Controller::Factory());
  EXPECT_FALSE(facade.HasCommand("TASK_REFRESH"));
  EXPECT_TRUE(capture.Contains("Command register is null:TASK_REFRESH"));

  // A factory that returns null is accepted, because its result is known only when it runs. The
  // send then passes over the missing command and the binding stays.
  facade.RegisterCommand("TASK_REFRESH", [] { return std::unique_ptr<Command>(); });
  facade.SendNotification("TASK_REFRESH");
  EXPECT_TRUE(facade.HasCommand("TASK_REFRESH"));
}

}  // namespace
}  // namespace engine::mvc
