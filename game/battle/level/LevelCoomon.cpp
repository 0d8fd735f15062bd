/*
 * Draws a combine row for a level, turns it into virus records and releases those records round by
 * round, then builds the viruses that dying or special ones leave behind. SetLevelData has to run
 * before SetTimer, because the repeating timer only reads what it prepared. From then on control
 * goes from UpdateSpawn to Invading, which spawns a small round at once and queues a big one as
 * ranges that ReleaseGroup takes up later. _levelProgress is the shared cursor into the record
 * list and moves when a round is dispatched, not when its viruses appear. The hit counters in
 * GameGlobalData are updated alongside, so a path that adds or drops a virus has to book it there
 * too.
 */
#include "game/battle/level/LevelCoomon.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/timing/TimerScheduler.h"
#include "engine/util/Random.h"
#include "game/battle/ItemDropManager.h"
#include "game/battle/Venom.h"
#include "game/battle/venom/VenomCommon.h"
#include "game/battle/level/BarrierBase.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GamePlatform.h"
#include "game/core/GameUtils.h"
#include "game/core/Mediators.h"
#include "game/core/ResPath.h"
#include "game/core/config/GameJson.h"
#include "game/economy/CoinDataHandle.h"

#include <algorithm>
#include <cmath>

namespace drovelGame {

namespace {

constexpr int kGroupSize = 3;

// Coins of a record: halves go to the even neighbour; a negative worth still pays one coin.
int CoinsOf(float value, int coin) {
  // With a worth of 1.5 and 3 coins the product 4.5 becomes 4.
  const float rounded = std::nearbyint(value * static_cast<float>(coin));
  if (std::isnan(rounded)) return 1;
  if (rounded < 0) return 1;
  // 2147483520 is the largest float below 2^31; converting anything bigger to int would be
  // undefined.
  return rounded >= 2147483520.0f ? 2147483520 : static_cast<int>(rounded);
}

// Virus ids count from 1 and rows from 0, so id 1 reads row 0. An id without a row gives null,
// which every caller handles.
const VenomStruct* VenomRow(int id) {
  const auto& venoms = GameJson::Instance().VenomJson;
  return venoms.Has(id - 1) ? &venoms[id - 1] : nullptr;
}

}  // namespace

LevelCoomon::~LevelCoomon() { ForgetTimers(); }

// The timers' callbacks hold this object, so they are cancelled before it dies or is refilled. The
// queued ranges go with them, since they index the old record list.
void LevelCoomon::ForgetTimers() {
  _timer.Cancel();
  for (engine::Timer& timer : _timerList) timer.Cancel();
  _timerList.clear();
  l.clear();
}

void LevelCoomon::SetLevelData(int curLevel, const LevelStruct& level) {
  // Whatever the last level still had pending must not release into this one.
  ForgetTimers();
  LevelBase::SetLevelData(curLevel, level);
  // Reset before the lookup below can fail: with a length of 0, Invading releases nothing and
  // GetCurProgress stays at 0.
  _listLength = 0;
  _levelProgress = 0;
  _rounds.clear();
  _roundsIndex = 0;
  showTips = false;

  engine::Random& random = Rand();
  const std::vector<int>& ids = level.CombineIDs;
  const int combineID = ids.empty() ? 0 : ids[static_cast<size_t>(random.Range(0, static_cast<int>(ids.size())))];
  lvType = level.Type;
  const auto& combines = GameJson::Instance().BarrierCombineJson;
  if (!combines.Has(combineID - 1)) {
    engine::log::Warn("combineJson is null:{}", combineID);
    return;
  }

  const GameJson& tables = GameJson::Instance();
  handle = std::make_unique<LevelDataHandle>(tables.FireSpeedJson.Rows(), tables.FirePowerJson.Rows(),
                                             combines[combineID - 1], random);
  // The order is fixed: SetRounds needs the hit point budgets and ranges from Init, and
  // RefreshBarrierCombineJson writes out the rounds that SetRounds drew.
  handle->Init(GameGlobalData::FireSpeedLevel, GameGlobalData::FirePowerLevel, 0);
  handle->SetRounds();
  const BarrierCombineStruct combine = handle->RefreshBarrierCombineJson(curLevel);
  GameGlobalData::BallRedValue = handle->RedAve();

  _dataList = CreateBattleData(combine, level);
  _listLength = static_cast<int>(_dataList.size());
  // A full clock lets the first round leave without waiting out the interval.
  _curTime = _timeMax;
  CoinDataHandle::Instance().Init();
}

BallVO LevelCoomon::RecordOf(int id, const VenomStruct& row) {
  BallVO record;
  record.BallID = id;
  record.Type = row.Type;
  record.DivideCount = row.DivideCount;
  record.DivideID = row.DivideID;
  record.MoveSpeed = static_cast<float>(row.MoveSpeed);
  record.RatateSpeed = static_cast<float>(row.RotateSpeed);
  record.Scale = static_cast<float>(row.Scale);
  record.ShowValue = row.ShowValue;
  record.HitEffect = static_cast<float>(row.HitEffect);
  record.BombScale = static_cast<float>(row.BombScale);
  record.Shake = static_cast<float>(row.Shake);
  return record;
}

std::vector<BallVO> LevelCoomon::CreateBattleData(const BarrierCombineStruct& combine, const LevelStruct& level) {
  const size_t n = combine.BallID.size();
  if (n == 0) return {};
  // A row whose lists don't divide evenly by the number of ids is refused before any level state
  // or counter is touched.
  if (combine.HitCont.size() % n != 0 || combine.Dir.size() % n != 0) {
    engine::log::Warn("combine length is error :");
    return {};
  }
  const float coinValue =
      GameGlobalData::GetCoinValueTxt(GameGlobalData::GetCoinLevelData(GameGlobalData::CoinCountLevel));
  _showBound = level.ShowBound;
  _rounds = combine.Rounds;

  std::vector<BallVO> list;
  list.reserve(n);
  std::vector<int> candidates;
  // Counted into the level only once the whole list holds: a list that fails part-way must not
  // leave viruses to destroy that never come.
  float hitCountHp = 0;
  for (size_t i = 0; i < n; ++i) {
    const int id = combine.BallID[i];
    const float hitCount = GameUtils::UnitToFloat(combine.HitCont[i]);
    hitCountHp += hitCount;
    const VenomStruct* row = VenomRow(id);
    if (!row) {
      engine::log::Warn("BarrierConfigStruct data is null:{}", id);
      return {};
    }
    // The coin list may be shorter than the id list; the records beyond its end count as 0 coins.
    const int coin = i < combine.Coin.size() ? combine.Coin[i] : 0;
    BallVO record = RecordOf(id, *row);
    record.CoinDatas = GetCoinVO(CoinsOf(coinValue, coin), row->DivideCount);
    record.InitPos = GetInitPos(level, 0, row->DivideCount);
    record.HitCount = hitCount;
    // Only viruses with a divide count of at least 3 can be chosen to carry an item.
    if (row->DivideCount >= 3) candidates.push_back(static_cast<int>(i));
    list.push_back(std::move(record));
  }
  GameGlobalData::HitCountHp += hitCountHp;
  for (const BallVO& record : list) GameGlobalData::SetNeedHitCount(record.DivideCount);
  return GenerateItem(candidates, std::move(list));
}

// One roll picks both the side and the height, so the two are tied together. With an offset of 2
// and a divide count of 2, a roll of 49 gives x = -2 at BALL_INIT_Y3 and a roll of 50 gives x = 2
// at BALL_INIT_Y2. An empty position list gives an offset of 0.
engine::Vec3 LevelCoomon::GetInitPos(const LevelStruct& level, int num, int divideCount) {
  (void)num;
  engine::Random& random = Rand();
  const int index = random.Range(0, static_cast<int>(level.InitPos.size()));
  const int roll = random.Range(0, 100);
  const float side = roll <= 49 ? -1.0f : 1.0f;
  const float offset = level.InitPos.empty() ? 0.0f : static_cast<float>(level.InitPos[static_cast<size_t>(index)]);
  const bool high = roll > 49;
  if (divideCount <= 2) {
    return {side * offset, high ? GameGlobalData::BALL_INIT_Y2 : GameGlobalData::BALL_INIT_Y3, 0};
  }
  if (divideCount == 5) {
    // The biggest viruses come down the middle.
    return {0, high ? GameGlobalData::BALL_INIT_Y2 : GameGlobalData::BALL_INIT_Y3, 0};
  }
  return {side * offset, high ? GameGlobalData::BALL_INIT_Y : GameGlobalData::BALL_INIT_Y2, 0};
}

std::vector<BallVO> LevelCoomon::GenerateItem(std::vector<int>& candidates, std::vector<BallVO> list) {
  std::deque<int> shuffled;
  for (int index : GetDisorderBytes(candidates)) shuffled.push_back(index);
  int budget = ItemDropManager::Instance().DropItemCount();
  // Every other candidate is taken out unmarked, so at most half of them (rounded up) drop.
  for (size_t taken = 0; taken < shuffled.size(); ++taken) {
    const int index = shuffled.front();
    shuffled.pop_front();
    if (budget < 1) break;
    if (!shuffled.empty() && index >= 0 && index < static_cast<int>(list.size())) {
      list[static_cast<size_t>(index)].HasItem = 1;
      --budget;
    }
  }
  return list;
}

// Draws without replacement by erasing each picked entry. As the final entry is kept out of the
// draw, it also ends the result: from A, B, C the outcome is A, B, C or B, A, C.
std::vector<int> LevelCoomon::GetDisorderBytes(std::vector<int>& list) {
  engine::Random& random = Rand();
  std::vector<int> result;
  result.reserve(list.size());
  while (!list.empty()) {
    // The last entry is only ever drawn once it is the only one left.
    const int index = random.Range(0, static_cast<int>(list.size()) - 1);
    result.push_back(list[static_cast<size_t>(index)]);
    list.erase(list.begin() + index);
  }
  return result;
}

// On iOS every kind shares the common template; elsewhere the kinds from Healer to Copy get their
// own. The result can be null, so callers must check it and book the virus themselves.
BarrierBase* LevelCoomon::GetVenomState(int type) {
  const bool special = type >= static_cast<int>(Venom::Healer) && type <= static_cast<int>(Venom::Copy);
  if (GamePlatform::IsIOS() || !special) return GetBall<VenomCommon>(ResPath::VENOM_0);
  // The kind's template names its class.
  return GetBall<BarrierBase>(GetVenomPath(type));
}

void LevelCoomon::SetTimer() {
  engine::World* world = engine::World::Current();
  if (!world) return;
  // A second running timer would add each frame's time twice and halve the spacing of the rounds.
  _timer.Cancel();
  // Runs at every update and adds the frame's scaled time, so the rounds keep their game-time
  // spacing however the time scale changes before or during the release.
  const engine::Time& clock = world->time();
  _timer = world->timers().Repeat(
      0, [this, &clock] { UpdateSpawn(clock.deltaTime); }, engine::Owner::World());
}

void LevelCoomon::StopTimer() {
  LevelBase::StopTimer();
  for (engine::Timer& timer : _timerList) {
    if (!timer.IsCancelled()) timer.Cancel();
  }
}

void LevelCoomon::PauseTimer() {
  LevelBase::PauseTimer();
  for (engine::Timer& timer : _timerList) {
    if (!timer.IsPaused() && !timer.IsCancelled()) timer.Pause();
  }
}

void LevelCoomon::ResumeTimer() {
  LevelBase::ResumeTimer();
  for (engine::Timer& timer : _timerList) {
    if (timer.IsPaused() && !timer.IsCancelled()) timer.Resume();
  }
}

float LevelCoomon::GetCurProgress() {
  if (_listLength <= 0) return 0;
  // Groups that are still waiting count as released: with 10 records, 3 on the field and 4 queued,
  // this is already 0.7.
  return static_cast<float>(_levelProgress) / static_cast<float>(_listLength);
}

void LevelCoomon::UpdateSpawn(float frameTime) {
  // Time runs on while the load or the tip holds the release back, so a round that is overdue
  // leaves on the first update that is let through.
  _curTime += frameTime;
  if (GameGlobalData::ShowValue > _showBound || showTips) return;
  const bool tipLevel = lvType == LvNomal || lvType == LvBoss;
  // The index equals the number of rounds once the last one has been taken, and levels with fewer
  // than two rounds never get here. The flag set below then holds the spawner until Invading
  // clears it.
  if (_rounds.size() >= 2 && tipLevel && _roundsIndex == static_cast<int>(_rounds.size())) {
    showTips = true;
    ApplicationFacade::Instance().SendNotification(Mediators::BATTLE_VIEW_BOSSTPIS,
                                                   engine::mvc::Body(lvType == LvBoss));
    return;
  }
  Invading();
}

void LevelCoomon::Invading() {
  showTips = false;
  if (_curTime < _timeMax) return;
  // The surplus over the interval is dropped rather than carried over, so two rounds are never
  // closer than _timeMax.
  _curTime = 0;
  if (_levelProgress >= _listLength) return;
  if (_roundsIndex >= static_cast<int>(_rounds.size())) return;
  const int m = _rounds[static_cast<size_t>(_roundsIndex)];
  ++_roundsIndex;

  // Small rounds skip the queue: with progress 5 and a round of 2, records 5 and 6 spawn and
  // progress becomes 7. A count of zero or below spawns nothing, and the cursor can't fall under
  // 0.
  if (m >= -2 && m <= 2) {
    const int first = _levelProgress;
    for (int i = first; i < first + m; ++i) SpawnRecord(i);
    _levelProgress = std::max(first + m, 0);
    if (_levelProgress >= _listLength) _timer.Cancel();
    return;
  }

  // A round of 8 from progress 4 gives the ranges 4-7, 7-10 and 10-12 (end excluded), released
  // after 0, 1 and 2 seconds. A count below -2 has no full group and is passed over.
  const int fullGroups = m / kGroupSize;
  if (fullGroups <= 0) return;
  const int rest = m % kGroupSize;
  const int groups = fullGroups + (rest > 0 ? 1 : 0);
  engine::World* world = engine::World::Current();
  if (!world) return;
  for (int k = 0; k < groups; ++k) {
    const int first = _levelProgress;
    const int end = first + (k < fullGroups ? kGroupSize : rest);
    l.emplace_back(first, end);
    // Moved on at scheduling time, so that a round dispatched while groups are still waiting
    // starts behind them.
    _levelProgress = end;
    _timerList.push_back(world->timers().Once(
        static_cast<float>(k), [this] { ReleaseGroup(); }, engine::Owner::World()));
  }
}

// The timers carry no range of their own; whichever fires takes the oldest one. That keeps the
// records in order even when the groups of two rounds overlap.
void LevelCoomon::ReleaseGroup() {
  if (l.empty()) return;
  const auto [first, end] = l.front();
  l.pop_front();
  for (int i = first; i < end; ++i) SpawnRecord(i);
  // Progress already includes the waiting groups, so the first group of the last round may stop
  // the spawner here. The others still come, as each has its own timer.
  if (_levelProgress >= _listLength) _timer.Cancel();
}

void LevelCoomon::SpawnRecord(int index) {
  // The rounds may add up to more than the list holds; the surplus indices are ignored.
  if (index < 0 || index >= static_cast<int>(_dataList.size())) return;
  // A copy: spawning may reach back into the level and change the list.
  const BallVO record = _dataList[static_cast<size_t>(index)];
  if (BarrierBase* barrier = GetVenomState(record.Type)) {
    barrier->Spawn(record);
  } else {
    GameGlobalData::AddSplitHitCount(record.DivideCount);  // released, but no object to show it
  }
}

void LevelCoomon::Divide(engine::Vec3 position, const BallVO& parent) {
  const VenomStruct* row = VenomRow(parent.DivideID);
  if (!row) {
    engine::log::Warn("BarrierConfigStruct data is null:{}", parent.DivideID);
    // The children will never exist, so their share is booked here instead.
    GameGlobalData::AddSplitHitCount(parent.DivideCount);
    return;
  }
  BallVO child = RecordOf(parent.DivideID, *row);
  child.InitPos = {position.x, position.y, 0};
  child.Type = parent.Type;  // the kind and its template are inherited
  child.CoinDatas = parent.CoinDatas;
  child.HasItem = parent.HasItem;
  child.ChildFlag = parent.ChildFlag;
  child.isLaserHit = parent.isLaserHit;

  // Halves the hit count so that the children add up to the parent: 7 gives 3.5 with a fraction of
  // 0.5, hence 4 and 3. Below 2 each child still gets 1, so a parent of 1 leaves two children of
  // 1.
  const float half = parent.HitCount * 0.5f;
  const float fraction = half >= 1 ? half - std::floor(half) : 0.0f;
  const float base = std::max(half, 1.0f);
  // Copied before the fields that differ are set, so both children share everything above.
  BallVO second = child;
  child.HitCount = base + fraction;
  // Numbers the descendants like a binary heap: parent 1 has children 2 and 3, and parent 3 has 6
  // and 7.
  child.DivideValue = 2 * parent.DivideValue;
  child.Dir = 1;
  second.HitCount = base - fraction;
  second.DivideValue = 2 * parent.DivideValue + 1;
  second.Dir = -1;

  for (const BallVO* split : {&child, &second}) {
    // CreateBattleData counted only the undivided viruses, so each child's hits join the total as
    // it splits off.
    GameGlobalData::HitCountHp += split->HitCount;
    if (BarrierBase* barrier = GetVenomState(parent.Type)) {
      barrier->Divide(*split);
    } else {
      GameGlobalData::AddSplitHitCount(split->DivideCount);
    }
  }
}

BarrierBase* LevelCoomon::CreateOneBall(engine::Vec3 position, int venomID, float hitCount, int childFlag) {
  BallVO record;
  const VenomStruct* row = VenomRow(venomID);
  if (row) {
    record = RecordOf(venomID, *row);
    record.CoinDatas = GetCoinVO(1, row->DivideCount);
    record.ChildFlag = childFlag;
  } else {
    engine::log::Warn("BarrierConfigStruct data is null:{}", venomID);
    // A plain virus of the smallest size that weighs on the load like one, so that it counts
    // toward the level's end when destroyed.
    record.DivideCount = 1;
    record.ShowValue = 1;
  }
  record.InitPos = {position.x, position.y, 0};
  record.HitCount = hitCount;
  BarrierBase* barrier = GetVenomState(record.Type);
  if (!barrier) return nullptr;
  // Counted only once it is on the field.
  GameGlobalData::SetNeedHitCount(record.DivideCount);
  barrier->Spawn(record);
  return barrier;
}

// Three failures take 5 percent and six or more take 20. The cut is rounded down: 50 hit points
// become 48 after three failures and 40 after six, while 10 stay 10 after three.
float LevelCoomon::lowerHp(float hp) const {
  const int fails = GameGlobalData::FailCount;
  if (fails < 2) return hp;
  const float rate = std::min(static_cast<float>(fails - 2) * 0.05f, 0.2f);
  return hp - std::floor(rate * hp);
}

}  // namespace drovelGame
