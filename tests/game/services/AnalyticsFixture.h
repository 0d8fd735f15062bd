/*
 * Puts the game into a fixed mid-game state, so that tests can compare analytics output with known
 * numbers. The constructor fills the upgrade tables and the global data, then hands a recording
 * sink to AnalyzeSdk and keeps a plain pointer for reading it.
 */
#pragma once

#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/GameGlobalData.h"
#include "game/core/PlayerPrefs.h"
#include "game/core/Singleton.h"
#include "game/core/config/GameJson.h"
#include "game/services/AnalyzeSdk.h"
#include "game/services/GameAnalysisData.h"
#include "game/services/RecordingAnalyticsSink.h"
#include "tests/game/GameFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace drovelGame::testing {

// A player part-way through the game, upgrade tables of three rows, and the analytics sink
// recording. The main gun's output is 3 bullets x 40 = 120.
class AnalyticsFixture : public GameFixture {
 protected:
  using GD = GameGlobalData;

  AnalyticsFixture() {
    // These are static values and would otherwise carry over from an earlier test.
    GameAnalysisData::TotalGameTime = 0;
    GameAnalysisData::StartGameTime = 0;
    GameAnalysisData::UseRetry = false;

    GameJson& tables = GameJson::Instance();
    tables.FireSpeedJson.Assign({{.Count = 2, .Cost = "100"}, {.Count = 3, .Cost = "200"}, {.Count = 4, .Cost = "1K"}});
    tables.FirePowerJson.Assign({{.Power = "20", .Cost = "100"}, {.Power = "40", .Cost = "300"}});
    tables.CoinLevelJson.Assign({{.CoinCount = 1, .CoinCountCost = "50", .OffLine = 1, .OffLineCost = "60"},
                                 {.CoinCount = 2, .CoinCountCost = "500", .OffLine = 2, .OffLineCost = "600"}});

    GD::WeaponLevels = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // Levels count rows from zero: level 1 is the second row, Count 3 here and Power "40" below.
    GD::FireSpeedLevel = 1;
    GD::FirePowerLevel = 1;
    GD::CoinCountLevel = 1;
    GD::CoinOffLineLevel = 0;
    GD::CurLevel = 11;
    // The fractions here and in the diamonds show how a value is made whole: 37.9 gives 37 when
    // cut and 38 when rounded.
    GD::CurCoin = 1250.5f;
    GD::FailCount = 2;
    GD::CurDiamond = 37.9f;
    GD::CurHeart = 3;

    auto sinkStandIn = std::make_unique<RecordingAnalyticsSink>();
    // Taken before the move, after which the local pointer is empty. AnalyzeSdk owns the sink, so
    // this is valid only while it keeps it.
    sink = sinkStandIn.get();
    AnalyzeSdk::Instance().SetSink(std::move(sinkStandIn));
  }
  RecordingAnalyticsSink* sink = nullptr;
};

}  // namespace drovelGame::testing
