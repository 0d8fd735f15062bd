#include "game/core/config/ConfigValidator.h"
#include "game/core/config/GameJson.h"

#include <benchmark/benchmark.h>

namespace {

using drovelGame::GameJson;

// Start-up's step that loads every config table (budget: 30 ms).
void BM_LoadAllTables(benchmark::State& state) {
  GameJson& tables = GameJson::Instance();
  for (auto _ : state) {
    tables.Reset();
    if (!tables.Load()) state.SkipWithError("the config tables did not load");
  }
  state.counters["levels"] = tables.LevelJson.Count();
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMillisecond);

// The check of the data's rules that debug builds add to it.
void BM_CheckRules(benchmark::State& state) {
  GameJson& tables = GameJson::Instance();
  if (!tables.Load()) state.SkipWithError("the config tables did not load");
  for (auto _ : state) benchmark::DoNotOptimize(drovelGame::ConfigValidator::Check(tables));
}
BENCHMARK(BM_CheckRules)->Unit(benchmark::kMillisecond);

}  // namespace
