// Whole levels played headless through the game flow by a scripted finger: the real frame loop,
// physics, timers and tweens, the level started as the home screen starts it.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/RecordingBridge.h"
#include "engine/platform/ScriptedAds.h"
#include "engine/store/KeyValueStore.h"
#include "game/battle/BallManger.h"
#include "game/battle/Bullet.h"
#include "game/battle/BulletManager.h"
#include "game/battle/CoinManager.h"
#include "game/battle/PlayerManager.h"
#include "game/battle/ShooterManager.h"
#include "game/battle/craft/ShooterVO.h"
#include "game/battle/level/LevelCoomon.h"
#include "game/battle/craft/Player.h"
#include "game/battle/venom/VenomCommon.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/Commands.h"
#include "game/flow/GameComponents.h"
#include "game/core/GameGlobalData.h"
#include "game/flow/GameManager.h"
#include "game/core/Mediators.h"
#include "game/core/PlayerPrefs.h"
#include "game/core/Singleton.h"
#include "game/services/AdManager.h"
#include "game/services/SdkUtils.h"
#include "game/services/UrlController.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using drovelGame::GameGlobalData;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The processor time this thread has had: what a frame costs on its core, whatever else the
// machine was running in the meantime.
double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// One frame's wall time and processor time, in seconds.
struct FrameCost {
  double wall = 0;
  double processor = 0;
};

// A player at `level` (1-based) with the gun's upgrade levels who has seen the story, the how-to-play
// panel and the first level's character lines (they wait for a tap), started up as the executable
// starts it, at the home screen.
class LevelPlay {
 public:
  explicit LevelPlay(int level, int fireSpeedLevel = 0, int firePowerLevel = 0) : ads_(world_.dispatcher()) {
    engine::log::SetConsoleLevel(engine::log::Level::Error);
    drovelGame::Singletons::ResetAll();
    GameGlobalData::ResetToDefaults();
    store_.SetInt("CurLevel", level - 1);
    store_.SetInt("FireSpeedLevel", fireSpeedLevel);
    store_.SetInt("FirePowerLevel", firePowerLevel);
    store_.SetInt("ShowFirstNpc", 1);
    store_.SetInt("TutorialState", 3);
    store_.SetString("NpcLevelID", "[1,2]");
    drovelGame::PlayerPrefs::Use(&store_);
    drovelGame::RegisterGameComponents();
    drovelGame::AdManager::UseService(&ads_);
    drovelGame::SdkUtils::UseBridge(&bridge_);
    world_.random().Seed(20240611);
    engine::GameObject* scene = world_.CreateObject("GameManager");
    scene->SetActive(false);
    auto* manager = scene->AddComponent<drovelGame::GameManager>();
    manager->urlController = scene->AddComponent<UrlController>();
    scene->SetActive(true);
    ok_ = !manager->StartUpFailed();
    world_.StepSeconds(1);  // the home screen is up
  }
  ~LevelPlay() {
    drovelGame::Singletons::ResetAll();
    drovelGame::AdManager::UseService(nullptr);
    drovelGame::SdkUtils::UseBridge(nullptr);
    drovelGame::PlayerPrefs::Use(nullptr);
    GameGlobalData::ResetToDefaults();
  }
  LevelPlay(const LevelPlay&) = delete;
  LevelPlay& operator=(const LevelPlay&) = delete;

  bool ok() const { return ok_; }
  engine::World& world() { return world_; }

  // What the home screen's start area sends, then the finger goes down on the craft.
  void Start() {
    auto& facade = drovelGame::ApplicationFacade::Instance();
    facade.SendNotification(drovelGame::Commands::GAME_START);
    facade.SendNotification(drovelGame::Mediators::BG_ZOOM, engine::mvc::Body(false));
    facade.SendNotification(drovelGame::Mediators::BATTLE_START_GAME);
    // Until the battle view brings its walls at the level start, they are put up here.
    if (!world_.Find("WallLeft")) world_.Instantiate("GameObject/Wall/PlayWalls");
    world_.input().PressFinger(FingerAt(0.5f));
  }

  // One frame, the finger sweeping slowly left and right across the lower field.
  FrameCost Frame() {
    const double t = world_.time().unscaledTime;
    world_.input().MoveFinger(FingerAt(static_cast<float>(0.5 + 0.4 * std::sin(t * 1.3))));
    const auto start = Clock::now();
    const double startCpu = ThreadSeconds();
    world_.Step(engine::Time::kFixedStep);
    return {Seconds(Clock::now() - start), ThreadSeconds() - startCpu};
  }

  bool Playing() const { return GameGlobalData::GameState == drovelGame::GameState::Gaming && !GameGlobalData::IsDie; }
  bool Passed() const { return GameGlobalData::GameState == drovelGame::GameState::Result; }

  // The shield booster's protection, kept up so that a level is played to its end whatever the
  // balance of a fresh install's craft against it.
  static void Shield() {
    if (drovelGame::Player* craft = drovelGame::PlayerManager::Instance().GetLeaderObj()) craft->ShieldItemActive(true);
  }

  static int VirusesAlive() { return static_cast<int>(drovelGame::BallManger::Instance().GetBarrierTrans().size()); }
  static int BulletsInFlight() {
    int count = 0;
    for (int kind = 0; kind <= static_cast<int>(drovelGame::BulletType::DefenseBullet); ++kind) {
      for (drovelGame::Bullet* bullet :
           drovelGame::BulletManager::Instance().Pool(static_cast<drovelGame::BulletType>(kind))) {
        count += bullet->isDirty ? 0 : 1;
      }
    }
    return count;
  }

 private:
  // A point of the lower field, `across` from the left edge (0) to the right edge (1).
  engine::Vec2 FingerAt(float across) const {
    const engine::Screen& screen = world_.screen();
    return {across * static_cast<float>(screen.width), 0.2f * static_cast<float>(screen.height)};
  }

  engine::KeyValueStore store_{":memory:"};
  engine::World world_;
  engine::ScriptedAds ads_;
  engine::RecordingBridge bridge_;
  bool ok_ = false;
};

// A main gun below the craft that keeps `count` bullets of the pool in the air.
class BulletFeed {
 public:
  explicit BulletFeed(engine::World& world) {
    engine::GameObject* muzzle = world.CreateObject("BenchMuzzle");
    muzzle->transform().SetPosition({0, -6, 0});
    drovelGame::ShooterVO vo;
    vo.FireBulletCount = 220;
    vo.FireSpeedMax = 0.0357f;
    vo.FirePower = 1;
    vo.BulletMoveSpeed = 0.05f;
    vo.Type = drovelGame::ShooterType::Change;
    gun_ = drovelGame::ShooterManager::Instance().Spawn(vo, &muzzle->transform());
  }
  void TopUp(int count) {
    for (int fired = 0; gun_ && LevelPlay::BulletsInFlight() < count && fired < count; ++fired) gun_->Fire();
  }

 private:
  std::unique_ptr<drovelGame::Shooter> gun_;
};

// Puts a virus just let out at a random place of the upper field, flying a random way.
void Scatter(drovelGame::BarrierBase& barrier, std::mt19937& random) {
  auto* venom = dynamic_cast<drovelGame::VenomCommon*>(&barrier);
  if (!venom) return;
  const float halfWidth = GameGlobalData::SCENE_WIDE_HALF - 1;
  std::uniform_real_distribution<float> across(-halfWidth, halfWidth), height(-4, 9);
  venom->transform().SetLocalPosition({across(random), height(random), 0});
  venom->ChangeDirection(0, 360);
}

// A whole level from the start to its pass, the craft under the shield, capped at ten minutes of
// play (targets: under 0.1 s wall time; a late level's slowest frame under 1 ms). Level 1 with a
// fresh install's gun, level 300 with the gun a player typically has late in the game.
void BM_PlayLevel(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  const int fireSpeedLevel = static_cast<int>(state.range(1)), firePowerLevel = static_cast<int>(state.range(2));
  constexpr int kMostFrames = 60 * 600;
  double slowest = 0, frames = 0, passes = 0, gameSeconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto play = std::make_unique<LevelPlay>(level, fireSpeedLevel, firePowerLevel);
    if (!play->ok()) {
      state.SkipWithError("start-up failed");
      break;
    }
    play->Start();
    state.ResumeTiming();
    const double startedAt = play->world().time().unscaledTime;
    int frame = 0;
    for (; frame < kMostFrames && play->Playing(); ++frame) {
      LevelPlay::Shield();
      slowest = std::max(slowest, play->Frame().wall);
    }
    frames += frame;
    passes += play->Passed() ? 1 : 0;
    gameSeconds += play->world().time().unscaledTime - startedAt;
    state.PauseTiming();  // the world's teardown is not play
    play.reset();
    state.ResumeTiming();
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["slowest_frame_ms"] = slowest * 1e3;
  state.counters["frames"] = frames / runs;
  state.counters["game_seconds"] = gameSeconds / runs;
  state.counters["passed"] = passes / runs;
}
BENCHMARK(BM_PlayLevel)
    ->ArgNames({"level", "fireSpeed", "firePower"})
    ->Args({1, 0, 0})
    ->Args({300, 120, 345})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The crowded field: level 300 against a fresh install's craft, its first round let out within a
// third of a second rather than three a second, until 2,500 viruses are alive, with 300 main-gun bullets kept in the
// air, 32 pickups drifting, the wingman firing and the craft under the shield; then single frames,
// the median and the worst (target: 2 ms worst). Hits split viruses, so the crowd grows while it is
// measured. Each virus let out is put somewhere in the field and sent some way, as a round released
// over minutes spreads: all of them starting together at the release point would move as one clump
// that no play gives, and all of them let out in one frame would scan their surroundings in step.
void BM_CrowdedFieldFrame(benchmark::State& state) {
  constexpr int kCrowd = 2500, kBullets = 300;
  // Frames the crowd is let out over: three times the 7 frames between two scans of a copier, so
  // that the copiers' scans fall evenly on the frames, as those of a round let out over minutes do.
  constexpr int kReleaseFrames = 21;
  LevelPlay play(300);
  if (!play.ok()) {
    state.SkipWithError("start-up failed");
    return;
  }
  play.Start();
  for (int frame = 0; frame < 120; ++frame) {  // the release has begun
    LevelPlay::Shield();
    play.Frame();
  }
  drovelGame::LevelCoomon& level = drovelGame::BallManger::Instance().levelCoomon();
  std::mt19937 spread(20240611);
  const std::vector<drovelGame::BallVO>& round = level.DataList();
  size_t next = 0;
  for (int frame = 0; frame < kReleaseFrames; ++frame) {
    const int wanted = kCrowd * (frame + 1) / kReleaseFrames;
    for (; next < round.size() && LevelPlay::VirusesAlive() < wanted; ++next) {
      if (drovelGame::BarrierBase* venom = level.GetVenomState(round[next].Type)) {
        venom->Spawn(round[next]);
        Scatter(*venom, spread);
      }
    }
    LevelPlay::Shield();
    play.Frame();
  }
  if (LevelPlay::VirusesAlive() < kCrowd) state.SkipWithError("the level holds fewer viruses");
  BulletFeed feed(play.world());
  for (int frame = 0; frame < 60 * 2; ++frame) {  // the bullets spread over the field
    LevelPlay::Shield();
    feed.TopUp(kBullets);
    play.Frame();
  }
  // Four pickups of every kind drifting, and the wingman firing beside the craft.
  for (int kind = drovelGame::CoinManager::WeakenVenom; kind <= drovelGame::CoinManager::ItemWingman; ++kind) {
    for (int copy = 0; copy < 4; ++copy) {
      drovelGame::CoinManager::Instance().Sqawn({static_cast<float>(kind) - 4.5f, 6.f - static_cast<float>(copy)},
                                                static_cast<drovelGame::CoinManager::Type>(kind), {1, 0}, false);
    }
  }
  if (!drovelGame::PlayerManager::Instance().WingmanSpawn()) state.SkipWithError("no wingman");
  std::vector<double> times, processorTimes;
  for (auto _ : state) {
    LevelPlay::Shield();
    feed.TopUp(kBullets);
    const FrameCost cost = play.Frame();
    state.SetIterationTime(cost.wall);
    times.push_back(cost.wall);
    processorTimes.push_back(cost.processor);
  }
  // In milliseconds; the processor's leave out the time the machine gave to other work.
  auto report = [&](std::vector<double>& seconds, const std::string& prefix) {
    if (seconds.empty()) return;
    std::sort(seconds.begin(), seconds.end());
    state.counters[prefix + "median_ms"] = seconds[seconds.size() / 2] * 1e3;
    state.counters[prefix + "p99_ms"] = seconds[seconds.size() * 99 / 100] * 1e3;
    state.counters[prefix + "worst_ms"] = seconds.back() * 1e3;
  };
  report(times, "");
  report(processorTimes, "cpu_");
  state.counters["viruses"] = LevelPlay::VirusesAlive();
  state.counters["bullets"] = LevelPlay::BulletsInFlight();
  state.counters["pickups_collected"] = static_cast<double>(GameGlobalData::ItemsInCurrentLevel.size());
}
BENCHMARK(BM_CrowdedFieldFrame)->UseManualTime()->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
