#include "engine/core/Time.h"
#include "engine/timing/TimerScheduler.h"

#include <benchmark/benchmark.h>

namespace {

// Target: one frame of 10,000 timers within 0.5 ms. The figure is the time per iteration, one
// iteration being one frame of the scheduler.
void BM_FrameOf10000Timers(benchmark::State& state) {
  engine::Time clock;
  engine::TimerScheduler timers(clock);
  float sink = 0;
  int fired = 0;
  for (int i = 0; i < 10000; ++i) {
    // Repeating timers of various periods, half of them with a per-update callback.
    const float period = 0.05f + 0.01f * static_cast<float>(i % 50);
    if (i % 2 == 0) {
      timers.Repeat(
          period, [&] { ++fired; }, [&](float elapsed) { sink += elapsed; }, engine::Owner::World());
    } else {
      timers.Repeat(
          period, [&] { ++fired; }, engine::Owner::World());
    }
  }
  for (auto _ : state) {
    clock.Advance(engine::Time::kFixedStep);
    timers.Update();
  }
  benchmark::DoNotOptimize(sink);
  state.counters["timers"] = timers.activeCount();
  state.counters["fires_per_frame"] = benchmark::Counter(fired, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FrameOf10000Timers)->Unit(benchmark::kMicrosecond);

}  // namespace
