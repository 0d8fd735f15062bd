/*
 * Checks who receives a notification, in which order, and what happens when handlers send,
 * register or remove while a send is under way. Mediators and commands write to one shared
 * journal, so the order of its entries is the order of delivery. Sending is synchronous: a nested
 * send runs to its end inside the handler that made it. Registrations made during a send wait for
 * the next send of that name, while removals take effect at once.
 */
#include "engine/mvc/Facade.h"

#include "tests/engine/mvc/ScriptedMediator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine::mvc {
namespace {

using fakes::JournalCommand;
using fakes::ScriptedMediator;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class FacadeDelivery : public ::testing::Test {
 protected:
  void AddMediator(const std::string& name, std::vector<std::string> interests, ScriptedMediator::Handler handler = {},
                   bool* destroyed = nullptr) {
    // A failed assertion here leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(facade.RegisterMediator(
        std::make_unique<ScriptedMediator>(name, std::move(interests), journal, std::move(handler), destroyed)));
  }
  void BindCommand(const std::string& name) {
    // The factory runs once for each send, so every command it makes writes to the same journal.
    facade.RegisterCommand(name, [this] { return std::make_unique<JournalCommand>(journal); });
  }

  // The facade outlives the locals of a test body, so a mediator given a pointer to a local
  // destroyed flag must be gone before the body ends.
  Facade facade;
  // Destroyed before the facade, as members go in reverse order. Mediators still registered then
  // must not write to it from their destructors; ScriptedMediator writes only its flag there.
  std::vector<std::string> journal;
};

TEST_F(FacadeDelivery, MediatorsGetOnlyTheNamesTheyList) {
  AddMediator("MAIN", {"MAIN_INIT", "SET_COIN"});
  AddMediator("BATTLE", {"BATTLE_INIT", "SET_COIN"});
  // A name listed twice still gives one delivery per send. SET_HEART is listed by nobody and
  // leaves no entry.
  AddMediator("TIP", {"TIP_ANIM", "TIP_ANIM"});
  for (const char* name : {"MAIN_INIT", "BATTLE_INIT", "SET_COIN", "SET_HEART", "TIP_ANIM"}) {
    facade.SendNotification(name);
  }
  EXPECT_THAT(journal,
              ElementsAre("MAIN:MAIN_INIT", "BATTLE:BATTLE_INIT", "MAIN:SET_COIN", "BATTLE:SET_COIN", "TIP:TIP_ANIM"));
}

TEST_F(FacadeDelivery, BodyAndTypeArriveAsSent) {
  int continued = -1;
  std::string type;
  AddMediator("RESULT", {"GAME_CONTINUE"}, [&](ScriptedMediator&, const Notification& note) {
    // The fallback of -1 tells a body of 0 that arrived from a body that did not.
    continued = note.BodyInt(-1);
    type = note.GetType();
  });
  facade.SendNotification("GAME_CONTINUE", 0, "revive");
  EXPECT_EQ(continued, 0);
  EXPECT_EQ(type, "revive");
}

TEST_F(FacadeDelivery, CommandsAndMediatorsRunInRegistrationOrder) {
  AddMediator("FIRST", {"GAME_MAIN"});
  BindCommand("GAME_MAIN");
  AddMediator("SECOND", {"GAME_MAIN"});
  facade.SendNotification("GAME_MAIN");
  EXPECT_THAT(journal, ElementsAre("FIRST:GAME_MAIN", "command:GAME_MAIN", "SECOND:GAME_MAIN"));

  // Rebinding swaps the command class but keeps its place.
  journal.clear();
  facade.RegisterCommand("GAME_MAIN", [this] { return std::make_unique<JournalCommand>(journal, "rebound"); });
  facade.SendNotification("GAME_MAIN");
  EXPECT_THAT(journal, ElementsAre("FIRST:GAME_MAIN", "rebound:GAME_MAIN", "SECOND:GAME_MAIN"));
}

// Every send completes all nested sends before it returns, through mediators and commands.
TEST_F(FacadeDelivery, NestedSendsFinishInsideTheOuterSend) {
  AddMediator("OUTER", {"ONE"}, [this](ScriptedMediator& self, const Notification&) {
    self.SendNotification("TWO");
    journal.push_back("OUTER:done");
  });
  AddMediator("MIDDLE", {"TWO"}, [this](ScriptedMediator& self, const Notification&) {
    self.SendNotification("THREE");
    journal.push_back("MIDDLE:done");
  });
  struct Relay : Command {
    // Writes nothing to the journal itself; that INNER receives FOUR is the proof that it ran and
    // could send.
    void Execute(const Notification&) override { SendNotification("FOUR"); }
  };
  facade.RegisterCommand<Relay>("THREE");
  AddMediator("INNER", {"FOUR"});

  facade.SendNotification("ONE");
  EXPECT_THAT(journal, ElementsAre("OUTER:ONE", "MIDDLE:TWO", "INNER:FOUR", "MIDDLE:done", "OUTER:done"));
}

// A handler that sends its own name again: the inner sends reach everybody before the outer
// send moves on to its next observer.
TEST_F(FacadeDelivery, SendingTheSameNameAgainIsDepthFirst) {
  std::vector<std::string> seen;
  AddMediator("LOOP", {"COUNT"}, [&](ScriptedMediator& self, const Notification& note) {
    seen.push_back("loop" + std::to_string(note.BodyInt()));
    // The limit ends the recursion: bodies 0 and 1 send again, 2 does not. AFTER therefore hears 2
    // first, then 1 and 0 as the outer sends resume.
    if (note.BodyInt() < 2) self.SendNotification("COUNT", note.BodyInt() + 1);
  });
  AddMediator("AFTER", {"COUNT"}, [&](ScriptedMediator&, const Notification& note) {
    seen.push_back("after" + std::to_string(note.BodyInt()));
  });
  facade.SendNotification("COUNT", 0);
  EXPECT_THAT(seen, ElementsAre("loop0", "loop1", "loop2", "after2", "after1", "after0"));
}

TEST_F(FacadeDelivery, NotificationBeforeRegistrationIsLost) {
  facade.SendNotification("MAIN_INIT");
  AddMediator("MAIN", {"MAIN_INIT"});
  // The earlier send was not kept for the mediator that came later.
  EXPECT_THAT(journal, IsEmpty());
  facade.SendNotification("MAIN_INIT");
  EXPECT_THAT(journal, ElementsAre("MAIN:MAIN_INIT"));
}

// The view manager's shape: a handler registers a mediator, then sends it its first notification.
TEST_F(FacadeDelivery, MediatorRegisteredDuringSendWaitsForTheNextSend) {
  AddMediator("OPENER", {"SHOW"}, [this](ScriptedMediator& self, const Notification&) {
    // The second SHOW runs this handler again, and LATE must not be registered twice.
    if (facade.HasMediator("LATE")) return;
    AddMediator("LATE", {"SHOW", "LATE_INIT"});
    // Reaches LATE at once, since this is a new send that starts after the registration. Only the
    // SHOW already under way passes it by.
    self.SendNotification("LATE_INIT");
  });
  AddMediator("TAIL", {"SHOW"});
  facade.SendNotification("SHOW");
  EXPECT_THAT(journal, ElementsAre("OPENER:SHOW", "LATE:LATE_INIT", "TAIL:SHOW"));

  journal.clear();
  facade.SendNotification("SHOW");
  // LATE now receives SHOW, in last place because it registered after TAIL.
  EXPECT_THAT(journal, ElementsAre("OPENER:SHOW", "TAIL:SHOW", "LATE:SHOW"));
}

TEST_F(FacadeDelivery, ObserversRemovedDuringSendAreSkippedButStayAlive) {
  bool victimDestroyed = false;
  bool victimAliveAfterRemoval = false;
  AddMediator("REMOVER", {"HIDE"}, [&](ScriptedMediator&, const Notification&) {
    EXPECT_NE(facade.RemoveMediator("VICTIM"), nullptr);  // the handed-back owner is dropped
    facade.RemoveCommand("HIDE");
    // The pointer returned by RemoveMediator is already gone here, so the mediator lives on only
    // because the facade holds it until the send is over.
    victimAliveAfterRemoval = !victimDestroyed;
  });
  AddMediator("VICTIM", {"HIDE"}, {}, &victimDestroyed);
  BindCommand("HIDE");
  AddMediator("LAST", {"HIDE"});

  facade.SendNotification("HIDE");
  EXPECT_THAT(journal, ElementsAre("REMOVER:HIDE", "LAST:HIDE"));
  EXPECT_TRUE(victimAliveAfterRemoval);
  EXPECT_TRUE(victimDestroyed);
  EXPECT_FALSE(facade.HasMediator("VICTIM"));
  EXPECT_FALSE(facade.HasCommand("HIDE"));
}

// A mediator removing itself keeps running its handler on a live object (the sanitizer build
// would report a use after free otherwise), and nested sends no longer reach it.
TEST_F(FacadeDelivery, MediatorRemovingItselfFinishesItsHandler) {
  bool destroyed = false;
  AddMediator(
      "SELF", {"CLOSE", "AFTER_CLOSE"},
      [&](ScriptedMediator& self, const Notification& note) {
        // ScriptedMediator writes its journal entry before it calls this handler, so a stray
        // AFTER_CLOSE would still show up in the journal.
        if (note.GetName() != "CLOSE") return;
        // The handler and its captures are stored inside the mediator, so destroying it here would
        // pull them away from the running code below.
        facade.RemoveMediator(self.GetMediatorName());
        facade.SendNotification("AFTER_CLOSE");
        journal.push_back(self.GetMediatorName() + ":still here");
      },
      &destroyed);
  facade.SendNotification("CLOSE");
  EXPECT_THAT(journal, ElementsAre("SELF:CLOSE", "SELF:still here"));
  EXPECT_TRUE(destroyed);
}

}  // namespace
}  // namespace engine::mvc
