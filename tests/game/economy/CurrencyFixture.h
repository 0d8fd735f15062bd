#pragma once

#include "engine/store/KeyValueStore.h"
#include "engine/util/ManualClock.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/GameClock.h"
#include "game/core/GameGlobalData.h"
#include "game/core/Mediators.h"
#include "game/core/PlayerPrefs.h"
#include "game/core/Singleton.h"
#include "game/core/config/GameJson.h"
#include "tests/game/core/StandIns.h"
#include "tests/game/GameFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace drovelGame::testing {

// A launch over an empty store in memory, a clock standing at a fixed instant and a trace of the
// wallet notifications; config tables are empty until a test assigns rows.
class CurrencyFixture : public GameFixture {
 protected:
  static constexpr int64_t kNow = 1'780'000'000'000;

  CurrencyFixture() {
    auto manual = std::make_unique<engine::ManualClock>(kNow);
    clock = manual.get();
    GameClock::Set(std::move(manual));
    ApplicationFacade::Instance().RegisterMediator(
        TraceNotifications(trace, std::vector<std::string>{Mediators::SET_DIAMOND, Mediators::SET_COIN}));
  }
  ~CurrencyFixture() override { GameClock::Set(nullptr); }

  // Fire-power upgrade prices and coin worths at a rate of 1, so a row's numbers are the prices.
  static void UseTables(std::vector<FirePowerStruct> firePower, std::vector<CoinLevelStruct> coinLevels = {}) {
    CoinCostRateStruct rates;
    rates.CostFire = 1;
    rates.CoinCount = 1;
    GameJson::Instance().CoinCostRateStruct.Assign({rates});
    GameJson::Instance().FirePowerJson.Assign(std::move(firePower));
    GameJson::Instance().CoinLevelJson.Assign(std::move(coinLevels));
  }

  static FirePowerStruct FirePowerCosting(std::string cost) {
    FirePowerStruct row;
    row.Cost = std::move(cost);
    return row;
  }
  engine::ManualClock* clock = nullptr;
  Trace trace;
};

}  // namespace drovelGame::testing
