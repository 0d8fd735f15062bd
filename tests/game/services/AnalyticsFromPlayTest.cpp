#include "game/economy/DiamondManager.h"
#include "game/economy/ShareManager.h"
#include "tests/game/services/AnalyticsFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace drovelGame::testing {
namespace {

using ::testing::ElementsAreArray;
using Fields = std::vector<std::pair<std::string, std::string>>;

// The events that play sends, with the arguments the game's own state gives them. The player has
// 37.5 diamonds and 1250.5 coins.
class AnalyticsFromPlay : public AnalyticsFixture {};

TEST_F(AnalyticsFromPlay, RevivesExchangesAndTheShareRewardReportWhatTheyPaidAndHeld) {
  GD::CurDiamond = 37.5f;
  const std::string gold = std::to_string(static_cast<int>(DiamondManager::Instance().CalDiamondExchangeGold(5)));
  struct Case {
    const char* event;
    std::function<void()> play;
    Fields own;  // the event's own fields, after the common ones
  };
  const std::vector<Case> cases = {
      {"DiamondRelive",
       [] { DiamondManager::Instance().SetUseDiamondRetry(); },
       {{"ReliveTimes", "1"}, {"OldDiamond", "37.5"}, {"Cost", "10"}}},
      {"DiamondRelive",
       [] { DiamondManager::Instance().SetUseDiamondRetry(); },
       {{"ReliveTimes", "2"}, {"OldDiamond", "27.5"}, {"Cost", "20"}}},
      {"DiamondExchange",
       [] { DiamondManager::Instance().DiamondExchangeGold(5); },
       {{"DiamondNum", "5"}, {"OldDiamondNum", "7.5"}, {"Gold", gold}, {"OldGold", "1250.5"}}},
      {"ShareAndGotDiamond",
       [] { ShareManager::Instance().GotShareReward(); },
       {{"DiamondNum", "10"}, {"OldDiamond", "2"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    sink->Clear();
    c.play();
    const EventMap* sent = sink->LastMap(c.event);
    ASSERT_NE(sent, nullptr);
    const auto& entries = sent->Entries();
    ASSERT_GE(entries.size(), c.own.size());
    const Fields own(entries.end() - static_cast<std::ptrdiff_t>(c.own.size()), entries.end());
    EXPECT_THAT(own, ElementsAreArray(c.own));
  }
  // A refused revive and a second share of the day send nothing.
  sink->Clear();
  DiamondManager::Instance().SetUseDiamondRetry();  // 30 asked, 12.5 held
  ShareManager::Instance().GotShareReward();
  EXPECT_TRUE(sink->Records().empty());
}

}  // namespace
}  // namespace drovelGame::testing
