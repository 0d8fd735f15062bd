#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/util/Random.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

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

// The needles of a crowded field: 1,000 blasters with two rings of three needles pulsing their
// y scale, and 1,000 copiers with two needles bobbing, every pulse an endless yoyo (8,000 tweens).
// What a tweened field stands on: objects to tween, a clock and a tween manager, stepped a frame
// at a time.
class TweenedField {
 protected:
  TweenedField() : tweens_(clock_, random_) {}
  void Step() {
    clock_.Advance(engine::Time::kFixedStep);
    tweens_.Update();
  }

  engine::World world_;  // only to own the tweened objects
  engine::Time clock_;
  engine::Random random_{1};
  engine::TweenManager tweens_;
};

// The viruses were let out in one order and their tweens made in another, as a pool reused over
// a level leaves them, so the tweens' targets lie scattered in memory. With `controls`, every
// frame also has the game's controls by target: 60 bullets cleaned (two kills each, by the bullet
// and by its transform, and a bullet has no tween), 30 viruses paused and played again by their
// transform (no tween either), and four copiers restarting their needles (complete, kill and a
// new pulse on a needle that has one).
class NeedleField : TweenedField {
 public:
  static constexpr int kBlasters = 1000, kCopiers = 1000, kBullets = 60;

  NeedleField() {
    struct Needle {
      engine::Transform* node;
      bool bobs;
    };
    std::vector<Needle> needles;
    for (int i = 0; i < kBlasters + kCopiers; ++i) {
      const bool copier = i >= kBlasters;
      engine::Transform& body = world_.CreateObject(copier ? "copier" : "blaster")->transform();
      viruses_.push_back(&body);
      for (int n = 0; n < (copier ? 2 : 6); ++n) {
        engine::Transform& node = world_.CreateObject("needle", &body)->transform();
        needles.push_back({&node, copier});
        if (copier) copierNeedles_.push_back(&node);
      }
    }
    for (int i = 0; i < kBullets; ++i) bullets_.push_back(&world_.CreateObject("bullet")->transform());
    std::mt19937 order(20240611);
    std::shuffle(needles.begin(), needles.end(), order);
    for (const Needle& needle : needles) {
      if (needle.bobs) {
        Bob(*needle.node);
      } else {
        tweens_.ScaleY(*needle.node, 0.8f, 0.4f).SetLoops(-1, engine::LoopType::Yoyo);
      }
    }
    Step();
  }

  int activeCount() const { return tweens_.activeCount(); }

  // The tween manager's share of one frame of the field.
  void Frame(bool controls) {
    if (controls) Controls();
    ++frame_;
    Step();
  }

 private:
  void Controls() {
    for (engine::Transform* bullet : bullets_) {
      tweens_.Kill(&bullet->gameObject());
      tweens_.Kill(bullet);
    }
    for (int i = 0; i < 30; ++i) {
      engine::Transform* virus = viruses_[(frame_ * 30 + i) % viruses_.size()];
      tweens_.Pause(virus);
      tweens_.Play(virus);
    }
    for (int i = 0; i < 4 * 2; ++i) {
      engine::Transform& node = *copierNeedles_[(frame_ * 8 + i) % copierNeedles_.size()];
      tweens_.Complete(node);
      tweens_.Kill(node);
      Bob(node);
    }
  }
  void Bob(engine::Transform& node) { tweens_.LocalMoveY(node, 0.1f, 0.3f).SetLoops(-1, engine::LoopType::Yoyo); }
  std::vector<engine::Transform*> viruses_, copierNeedles_, bullets_;
  size_t frame_ = 0;
};

// In play the rest of a frame (physics, the viruses' own updates) runs between two tween updates
// and leaves little of the tweens in the caches: this stands in for it, untimed, touching more
// memory than the caches hold.
class RestOfTheFrame {
 public:
  void Run() {
    for (size_t i = 0; i < memory_.size(); i += 64 / sizeof(memory_[0])) memory_[i] += 1;
    benchmark::DoNotOptimize(memory_.data());
  }

 private:
  std::vector<int> memory_ = std::vector<int>((64 << 20) / sizeof(int));
};

// Times `frame` over and over, each time after the rest of a frame, untimed.
template <typename Frame>
void TimeFramesAmidPlay(benchmark::State& state, Frame frame) {
  RestOfTheFrame rest;
  for (auto _ : state) {
    state.PauseTiming();
    rest.Run();
    state.ResumeTiming();
    frame();
  }
}

void BM_FrameOfANeedleField(benchmark::State& state) {
  NeedleField field;
  TimeFramesAmidPlay(state, [&] { field.Frame(state.range(0) != 0); });
  state.counters["tweens"] = field.activeCount();
}
BENCHMARK(BM_FrameOfANeedleField)->ArgName("controls")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The main gun's bullets in a crowded field: 300 in flight, each a sequence of two moves owned by
// the bullet (to its row, then up the screen) that cleans the bullet when it completes. Every frame
// 10 bullets hit a virus: cleaned (two kills, by the bullet and by its transform) and fired again,
// so that the field holds bullets in both steps and new sequences every frame.
class BulletField : TweenedField {
 public:
  static constexpr int kBullets = 300, kHitsPerFrame = 10;

  BulletField() {
    for (int i = 0; i < kBullets; ++i) bullets_.push_back(&world_.CreateObject("bullet")->transform());
    std::vector<int> order(kBullets);
    for (int i = 0; i < kBullets; ++i) order[i] = i;
    std::shuffle(order.begin(), order.end(), std::mt19937(20240611));
    for (int i : order) Fire(i);
    Step();
  }

  int activeCount() const { return tweens_.activeCount(); }
  int landed() const { return landed_; }

  void Frame() {
    for (int i = 0; i < kHitsPerFrame; ++i) {
      const int hit = static_cast<int>((frame_ * 7 + static_cast<size_t>(i) * 11) % kBullets);
      Clean(hit);
      Fire(hit);
    }
    ++frame_;
    Step();
  }

 private:
  void Fire(int i) {
    engine::Transform& bullet = *bullets_[i];
    const float column = static_cast<float>(i % 10) * 0.3f;
    bullet.SetPosition({column, -6, 0});
    tweens_.CreateSequence(bullet.gameObject())
        .Append(tweens_.Move(bullet, {column, -5, 0}, 0.1f))
        .Append(tweens_.MoveY(bullet, 8, 0.1f + 0.001f * static_cast<float>(i)))
        .OnComplete([this, i] {
          ++landed_;
          Clean(i);
          Fire(i);
        });
  }
  void Clean(int i) {
    tweens_.Kill(&bullets_[i]->gameObject());
    tweens_.Kill(*bullets_[i]);
  }
  std::vector<engine::Transform*> bullets_;
  size_t frame_ = 0;
  int landed_ = 0;
};

void BM_FrameOfABulletField(benchmark::State& state) {
  BulletField field;
  TimeFramesAmidPlay(state, [&] { field.Frame(); });
  state.counters["sequences"] = field.activeCount();
  state.counters["landed_per_frame"] = benchmark::Counter(field.landed(), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FrameOfABulletField)->Unit(benchmark::kMicrosecond);

}  // namespace
