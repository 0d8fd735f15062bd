#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/util/Random.h"

#include <benchmark/benchmark.h>

namespace {

// Target: one frame of 10,000 running tweens within 1 ms. The figure is the time per iteration,
// one iteration being one frame of the tween manager.
void BM_FrameOf10000Tweens(benchmark::State& state) {
  engine::World world;  // only to own the tweened objects
  engine::Time clock;
  engine::Random random(1);
  engine::TweenManager tweens(clock, random);
  for (int i = 0; i < 10000; ++i) {
    engine::Transform& transform = world.CreateObject("o")->transform();
    // The game's usual mix: endless spins, yoyo pulses, eased moves.
    switch (i % 3) {
      case 0:
        tweens.LocalRotate(transform, 360, 2)
            .SetRelative()
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Incremental);
        break;
      case 1:
        tweens.Scale(transform, 0.5f, 2).SetLoops(-1, engine::LoopType::Yoyo);
        break;
      default:
        tweens.Move(transform, {5, 5, 0}, 3).SetEase(engine::Ease::OutBack).SetLoops(-1, engine::LoopType::Yoyo);
        break;
    }
  }
  clock.Advance(engine::Time::kFixedStep);
  tweens.Update();
  for (auto _ : state) {
    clock.Advance(engine::Time::kFixedStep);
    tweens.Update();
  }
  state.counters["tweens"] = tweens.activeCount();
}
BENCHMARK(BM_FrameOf10000Tweens)->Unit(benchmark::kMicrosecond);

}  // namespace
