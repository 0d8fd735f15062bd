// Cost of one committed set on a store backed by a real file.
#include "engine/store/KeyValueStore.h"

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace {

// A store in a fresh temporary folder, removed afterwards.
class TempStore {
 public:
  TempStore() {
    std::string pattern = (std::filesystem::temp_directory_path() / "store-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) folder_ = pattern;
    store_.emplace(folder_ / "prefs.db");
  }
  ~TempStore() {
    store_.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  engine::KeyValueStore& store() { return *store_; }

 private:
  std::filesystem::path folder_;
  std::optional<engine::KeyValueStore> store_;
};

// The game writes a few dozen keys over and over; cycle through as many.
std::array<std::string, 64> Keys() {
  std::array<std::string, 64> keys;
  for (std::size_t i = 0; i < keys.size(); ++i) keys[i] = "WeaponLevel_" + std::to_string(i);
  return keys;
}

// Times every set on its own as well: the mean that the benchmark reports carries the rare
// checkpoint (an fsync of several milliseconds every thousand pages of log), the median does not.
template <typename Set>
void RunSets(benchmark::State& state, Set set) {
  TempStore temp;
  const auto keys = Keys();
  std::vector<double> micros;
  int i = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    set(temp.store(), keys[i % keys.size()], i);
    micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    ++i;
  }
  if (micros.empty()) return;
  auto middle = micros.begin() + static_cast<std::ptrdiff_t>(micros.size() / 2);
  std::nth_element(micros.begin(), middle, micros.end());
  state.counters["set_median_us"] = *middle;
}

void BM_SetInt(benchmark::State& state) {
  RunSets(state, [](engine::KeyValueStore& store, const std::string& key, int i) { store.SetInt(key, i); });
}

void BM_SetString(benchmark::State& state) {
  RunSets(state, [](engine::KeyValueStore& store, const std::string& key, int i) {
    store.SetString(key, "6384000000000000" + std::to_string(i));
  });
}

// Read the median aggregate of set_median_us (target: 50 us); Time is the mean per set.
BENCHMARK(BM_SetInt)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_SetString)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace
