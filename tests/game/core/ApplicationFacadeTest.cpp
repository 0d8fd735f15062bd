/*
 * Tests the facade that carries the game's notifications: what is wired into it and in which order
 * messages arrive. The fixture resets the singletons and calls WireGame, and each test then
 * reaches the facade through Instance. Tests of delivery register mediators that write into a
 * shared trace and compare its lines in exact order. They show that a send runs its handlers
 * before returning and that nothing is kept for mediators registered later.
 */
#include "game/core/ApplicationFacade.h"
#include "game/core/Commands.h"
#include "game/core/GameGlobalData.h"
#include "game/flow/GameProxy.h"
#include "game/flow/GameWiring.h"
#include "game/core/Mediators.h"
#include "game/core/PlayerPrefs.h"
#include "game/core/Proxys.h"
#include "game/core/Singleton.h"
#include "game/screens/MainProxy.h"
#include "game/screens/PropertyProxy.h"
#include "tests/game/core/StandIns.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace drovelGame::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Facade : public ::testing::Test {
 protected:
  Facade() {
    // Old singletons and globals go first, so that WireGame starts from a clean state and no
    // mediator of an earlier test is still listening.
    Singletons::ResetAll();
    GameGlobalData::ResetToDefaults();
    WireGame();
  }
  ~Facade() override {
    Singletons::ResetAll();
    GameGlobalData::ResetToDefaults();
    PlayerPrefs::Use(nullptr);
  }

  // Mediators registered by the tests write here by reference. The destructor resets the
  // singletons in its body, before this member is destroyed.
  Trace trace;
};

TEST_F(Facade, HoldsTheThreeProxiesAndTheCommandBindings) {
  ApplicationFacade& facade = ApplicationFacade::Instance();
  // The address must be the same on both calls, or proxies and mediators would be registered on
  // one facade and sent to on another.
  EXPECT_EQ(&facade, &ApplicationFacade::Instance());
  EXPECT_NE(facade.RetrieveProxyAs<GameProxy>(Proxys::GAMING), nullptr);
  EXPECT_NE(facade.RetrieveProxyAs<MainProxy>(Proxys::MAIN), nullptr);
  EXPECT_NE(facade.RetrieveProxyAs<PropertyProxy>(Proxys::PROPERTY), nullptr);

  // Written as plain strings instead of the Commands constants, which pins the exact text.
  // Changing the spelling of a name such as MAIN_PORPERTY_UPGRADE on one side only makes this
  // fail.
  for (const char* name : {"GAME_MAIN",
                           "GAME_START",
                           "GAME_PASS",
                           "GAME_FAIL",
                           "GAME_CONTINUE",
                           "GAME_RESULT",
                           "GAME_AD_UPGRADE",
                           "MAIN_PORPERTY_UPGRADE",
                           "WEAPON_PORPERTY_UPGRADE",
                           "COIN_PORPERTY_UPGRADE",
                           "MAIN_PORPERTY_UPGRADE_FREE",
                           "WEAPON_PORPERTY_UPGRADE_FREE",
                           "COIN_PORPERTY_UPGRADE_FREE",
                           "PORPERTY_SHOW",
                           "PORPERTY_UPGRADE_FREE_FAIL",
                           "TUTORIAL_SET_STEP",
                           "DIALOGUE_CHECK_START",
                           "DIALOGUE_CHECK",
                           "TASK_GETREWARD",
                           "TASK_UPGRADE",
                           "TASK_GETREWARD_FINAL",
                           "TASK_COIN_MULT"}) {
    EXPECT_TRUE(facade.HasCommand(name)) << name;
  }
  // Not every name in Commands is bound to a command; this one must stay without one.
  EXPECT_FALSE(facade.HasCommand(Commands::TASK_REFRESH));
}

TEST_F(Facade, NestedSendsAreDeliveredBeforeTheOuterSendReturns) {
  ApplicationFacade& facade = ApplicationFacade::Instance();
  // Listens for the two notifications that a change of the coin balance sends, so their place in
  // the trace can be checked.
  facade.RegisterMediator(
      TraceNotifications(trace, std::vector<std::string>{Mediators::SET_COIN, Mediators::PROPERTY_GOLD_REFRESH_GUIDE}));

  // A mediator whose handler changes the balance, which sends again.
  class Spender : public engine::mvc::Mediator {
   public:
    explicit Spender(Trace& trace) : Mediator("SPENDER"), trace_(trace) {}
    std::vector<std::string> ListNotificationInterests() const override { return {Mediators::MAIN_INIT}; }
    void HandleNotification(const engine::mvc::Notification&) override {
      trace_.Add("MAIN_INIT begins");
      // Sends SET_COIN and then PROPERTY_GOLD_REFRESH_GUIDE from inside the handler, while the
      // outer send is still running.
      GameGlobalData::SetCurCoin(5);
      trace_.Add("MAIN_INIT ends");
    }

   private:
    Trace& trace_;
  };
  facade.RegisterMediator(std::make_unique<Spender>(trace));

  facade.SendNotification(Mediators::MAIN_INIT);
  trace.Add("send returned");
  // Both inner sends stand between the begin and end lines. A facade that queued them would put
  // them after "MAIN_INIT ends", and handlers that rely on the new balance being shown at once
  // would break.
  EXPECT_THAT(trace.lines(), ElementsAre("MAIN_INIT begins", "send SET_COIN", "send PROPERTY_GOLD_REFRESH_GUIDE",
                                         "MAIN_INIT ends", "send returned"));
}

TEST_F(Facade, ANotificationSentBeforeItsMediatorIsRegisteredIsLost) {
  ApplicationFacade& facade = ApplicationFacade::Instance();
  // Nobody listens yet. The send passes without effect, so a screen has to register its mediator
  // before anything is sent to it.
  facade.SendNotification(Mediators::CONTINUE_INIT);
  facade.RegisterMediator(TraceNotifications(trace, std::vector<std::string>{Mediators::CONTINUE_INIT}));
  EXPECT_THAT(trace.lines(), IsEmpty());
  facade.SendNotification(Mediators::CONTINUE_INIT);
  // Exactly one line: the second send arrives and the first is not replayed.
  EXPECT_THAT(trace.lines(), ElementsAre("send CONTINUE_INIT"));
}

TEST_F(Facade, ABalanceSetterMakesTheFacadeWhenNothingElseDidYet) {
  // This test body has not asked for the facade before this call. Finding the GAMING proxy
  // afterwards shows that a facade first reached through a setter is fully wired, not empty.
  GameGlobalData::SetCurDiamond(3);  // sends "SET_DIAMOND"
  // The facade it made is the one the view manager takes later.
  EXPECT_NE(ApplicationFacade::Instance().RetrieveProxy(Proxys::GAMING), nullptr);
}

}  // namespace
}  // namespace drovelGame::testing
