/*
 * Generates the three rounds of a level by spending hit point budgets on randomly drawn viruses,
 * then writes the result into a combine row. Init derives the player's damage, the budget of each
 * round and the range of hit counts; SetRounds spends the budgets; RefreshBarrierCombineJson
 * flattens the rounds into parallel lists and adds the boss. They have to be called in that order.
 * All draws come from the one random source passed in, so adding, dropping or reordering a draw
 * changes every later one.
 */
#include "game/battle/level/LevelDataHandle.h"

#include "engine/core/Log.h"
#include "engine/util/Random.h"
#include "game/core/CumulativePick.h"
#include "game/core/GameUtils.h"
#include "game/core/config/GameJson.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace drovelGame {

namespace {

// One pair per round, multiplied by _ave in SetRoundHpRange to bound the random hit counts.
constexpr std::array<float, 3> kRangeMinRate{0.01f, 0.1f, 0.2f};
constexpr std::array<float, 3> kRangeMaxRate{1.88f, 2.22f, 3.0f};
// Beyond this many viruses a round is cut off: only a player far too weak for the level (or bad
// data) gets there, and the list would otherwise grow without bound.
constexpr size_t kMaxVirusesPerRound = 2000;

// Split levels of a virus id: its remainder by 5.
int SplitLevels(int id) { return std::max(id % 5, 0); }

bool IsSplasher(int id) { return id >= 26 && id <= 30; }

int TruncToInt(float value) {
  // Clamping doesn't remove NaN, and converting NaN to int is undefined, so it is caught first.
  if (std::isnan(value)) return 0;
  constexpr float kMax = 2147483520.0f;  // the largest float below 2^31
  return static_cast<int>(std::clamp(value, -kMax, kMax));
}

// An index past the end uses the last row and a negative one the first; only an empty table gives
// null.
template <typename Row>
const Row* RowAt(const std::vector<Row>& rows, int index) {
  if (rows.empty()) return nullptr;
  return &rows[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(rows.size()) - 1))];
}

}  // namespace

LevelDataHandle::LevelDataHandle(std::vector<FireSpeedStruct> speedJson, std::vector<FirePowerStruct> powerJson,
                                 BarrierCombineStruct barrierCombineJson, engine::Random& random)
    : _speedJson(std::move(speedJson)),
      _powerJson(std::move(powerJson)),
      _barrierCombineJson(std::move(barrierCombineJson)),
      random_(&random) {}

void LevelDataHandle::Init(int speedLevel, int powerLevel, int curLevel) {
  _totalHp = GameUtils::UnitToFloat(_barrierCombineJson.TotalHp);
  _coin = _barrierCombineJson.CoinNum;
  _venomIds = _barrierCombineJson.VenomIDs;

  const std::vector<int>& weights = _barrierCombineJson.VenomWeights;
  float sum = 0;
  for (int weight : weights) sum += static_cast<float>(weight);
  _venomWeights.clear();
  float running = 0;
  for (int weight : weights) {
    running += static_cast<float>(weight);
    // Stores running sums in percent, in step with _venomIds: weights 1 and 3 become 25 and 100.
    // Weights that add up to 0 give all zeros instead of a division by zero.
    _venomWeights.push_back(sum > 0 ? running / sum * 100.0f : 0.0f);
  }

  SetDps(speedLevel, powerLevel);
  SetAve();
  SetRoundHp();
  // Comes after SetAve because the ranges are multiples of _ave.
  SetRoundHpRange();
  _curLevel = curLevel;
}

void LevelDataHandle::SetDps(int speedLevel, int powerLevel) {
  const FireSpeedStruct* speed = RowAt(_speedJson, speedLevel);
  const FirePowerStruct* power = RowAt(_powerJson, powerLevel);
  const float n = speed ? static_cast<float>(speed->Count) : 0.0f;
  const float p = power ? GameUtils::UnitToFloat(power->Power) : 0.0f;
  // Past 50 shots a second only half of each further shot counts, and nothing past 100.
  float shots = 75.0f;
  if (n <= 50) {
    shots = n;
  } else if (n <= 100) {
    // 80 shots count as 50 + 15 = 65; 100 or more count as 75.
    shots = 50.0f + (n - 50.0f) * 0.5f;
  }
  _dps = p * shots;
}

void LevelDataHandle::SetRoundHp() {
  _roundHps.clear();
  for (float rate : _hpRate) _roundHps.push_back(std::ceil(_totalHp * rate));
}

void LevelDataHandle::SetRoundHpRange() {
  _roundHpRangeList.clear();
  for (size_t i = 0; i < kRangeMinRate.size(); ++i) {
    // With an _ave of 50 the third range runs from 10 to 150.
    _roundHpRangeList.push_back({std::ceil(_ave * kRangeMinRate[i]), std::ceil(_ave * kRangeMaxRate[i])});
  }
}

void LevelDataHandle::SetRounds() {
  _roundList.clear();
  if (_roundHps.size() < 3 || _roundHpRangeList.size() < 3) return;  // Init has not run
  SetOneRound(_roundHps[0]);
  SetSecondRound(_roundHps[1]);
  SetThridRound(_roundHps[2]);
}

// Gives 0 when the weight list is longer than the id list and the draw lands beyond it. Id 0 has
// no split levels, so it is worth no hit points.
int LevelDataHandle::PickVenomID() {
  const int index = GetVenomWeightIndex();
  return index < static_cast<int>(_venomIds.size()) ? _venomIds[static_cast<size_t>(index)] : 0;
}

float LevelDataHandle::AddClamped(std::vector<RoundVO>& round, float hitCount, float budgetLeft) {
  const int id = PickVenomID();
  float hp = GetSingleHp(id, hitCount);
  if (hp > budgetLeft) {
    // Fits the virus into what is left: three levels at 20 hits are worth 60, so with 40 left the
    // hit count becomes 14 (40 / 3 rounded up). Recording exactly 40 brings the caller's budget to
    // 0.
    hitCount = SingleHpToHitCount(id, budgetLeft);
    hp = budgetLeft;
  }
  round.push_back({id, hp, hitCount, GetCoin(hp)});
  return hp;
}

void LevelDataHandle::FillRound(std::vector<RoundVO>& round, const RoundHpRangeVO& range, float& budgetLeft) {
  while (budgetLeft > 0 && round.size() < kMaxVirusesPerRound) {
    // The id is drawn before the hit count.
    const int id = PickVenomID();
    float hitCount = GetHitCount(range.minHp, range.maxHp);
    float hp = GetSingleHp(id, hitCount);
    if (hp > budgetLeft) {
      hitCount = SingleHpToHitCount(id, budgetLeft);
      // Setting hp to the remainder makes the subtraction below end at exactly 0, which stops the
      // loop.
      hp = budgetLeft;
    }
    round.push_back({id, hp, hitCount, GetCoin(hp)});
    // A virus worth nothing would never use the budget up.
    if (hp <= 0) break;
    budgetLeft -= hp;
  }
  // Budget is left over only when the size limit or a virus worth nothing ended the loop.
  if (budgetLeft > 0) engine::log::Warn("round is cut off at {} viruses, hp left {}", round.size(), budgetLeft);
}

void LevelDataHandle::SetOneRound(float hp) { SetRandomRound(hp, 0); }

void LevelDataHandle::SetSecondRound(float hp) { SetRandomRound(hp, 1); }

void LevelDataHandle::SetRandomRound(float hp, size_t rangeIndex) {
  // The round is added before the checks, so an early return leaves an empty one; the readers of
  // _roundList skip it.
  std::vector<RoundVO>& round = _roundList.emplace_back();
  if (_venomIds.empty() || rangeIndex >= _roundHpRangeList.size()) return;
  const RoundHpRangeVO& range = _roundHpRangeList[rangeIndex];
  // The first virus is always there, even when it alone is above the budget.
  const int id = PickVenomID();
  const float first = GetSingleHp(id, range.minHp);
  round.push_back({id, first, range.minHp, GetCoin(first)});
  // Negative when the first virus alone exceeds the budget; FillRound then adds nothing.
  float left = hp - first;
  FillRound(round, range, left);
}

void LevelDataHandle::SetThridRound(float hp) {
  std::vector<RoundVO>& round = _roundList.emplace_back();
  if (_venomIds.empty() || _roundHpRangeList.size() < 3) return;
  const RoundHpRangeVO& range = _roundHpRangeList[2];
  float left = hp;
  // The last round ramps up to the range's minimum before the random hit counts.
  for (float factor : _thridRoundRate) {
    if (left <= 0) break;
    // Unlike the opening virus of the other rounds, these are cut to the budget, so the round
    // can't overspend here.
    left -= AddClamped(round, std::ceil(range.minHp * factor), left);
  }
  if (left > 0) FillRound(round, range, left);
}

// Rebuilds the lists from scratch, so a second call doesn't append to the first. BallID, HitCont,
// Dir and Coin share one index, and Rounds must add up to their length, because the level consumes
// the records by these counts.
BarrierCombineStruct LevelDataHandle::RefreshBarrierCombineJson(int level) {
  BarrierCombineStruct& combine = _barrierCombineJson;
  combine.BallID.clear();
  combine.Rounds.clear();
  combine.HitCont.clear();
  combine.Dir.clear();
  combine.Coin.clear();
  for (const std::vector<RoundVO>& round : _roundList) {
    if (round.empty()) continue;
    combine.Rounds.push_back(static_cast<int>(round.size()));
    for (const RoundVO& virus : round) {
      combine.BallID.push_back(virus.id);
      combine.HitCont.push_back(GameUtils::FloatToUnit(virus.hitCount));
      combine.Dir.push_back(random_->Range(0, 2));
      combine.Coin.push_back(TruncToInt(virus.coin));
    }
  }
  if (combine.BossID != 0) {
    const float boss = GetBossHitCount(level, static_cast<float>(combine.BossHPMul));
    combine.BallID.push_back(combine.BossID);
    combine.HitCont.push_back(GameUtils::FloatToUnit(boss));
    combine.Dir.push_back(random_->Range(0, 2));
    combine.Coin.push_back(TruncToInt(GetCoin(boss)));
    if (combine.Rounds.empty()) {
      combine.Rounds.push_back(1);
    } else {
      // The boss joins the last round as its final virus: counts of 6 and 9 become 6 and 10.
      ++combine.Rounds.back();
    }
  }
  return combine;
}

int LevelDataHandle::GetVenomWeightIndex() { return GetVenomWeightIndex(random_->Range(0, 100)); }

int LevelDataHandle::GetVenomWeightIndex(int roll) const {
  // Falls back to the first entry when no sum qualifies, for example with no weights at all.
  return static_cast<int>(FirstSumReaching(_venomWeights, static_cast<float>(roll)).value_or(0));
}

// Totals the hits of a virus and all its descendants. Halving keeps the sum of each generation, so
// three levels at 10 hits cost 30. For a splasher each level grows by half: id 28 has three levels
// and costs 10 + 15 + 22.5 = 47.5, left unrounded.
float LevelDataHandle::GetSingleHp(int id, float hitCount) {
  const int levels = SplitLevels(id);
  if (IsSplasher(id)) {
    // A splasher's children are each half again as strong as their parent.
    float hp = 0;
    float factor = 1;
    for (int k = 0; k < levels; ++k) {
      hp += factor * hitCount;
      factor *= 1.5f;
    }
    return hp;
  }
  return std::ceil(static_cast<float>(levels) * hitCount);
}

// Reverses the plain formula of GetSingleHp for splashers too, without their growth factor. An id
// with no levels returns hp itself, which avoids a division by zero.
float LevelDataHandle::SingleHpToHitCount(int id, float hp) {
  const int levels = SplitLevels(id);
  return std::ceil(levels > 0 ? hp / static_cast<float>(levels) : hp);
}

float LevelDataHandle::GetHitCount(float min, float max) {
  const int roll = random_->Range(0, 100);
  // The roll stops at 99, so the maximum is reached only through rounding up: 10 to 110 gives at
  // most 109.
  return std::ceil((max - min) * (static_cast<float>(roll) / 100.0f) + min);
}

float LevelDataHandle::GetHitCount(int round) {
  if (round < 0 || round >= static_cast<int>(_roundHpRangeList.size())) return 0;
  const RoundHpRangeVO& range = _roundHpRangeList[static_cast<size_t>(round)];
  return GetHitCount(range.minHp, range.maxHp);
}

float LevelDataHandle::GetCoin(float hp) const {
  if (_totalHp <= 0) return 0;
  // Pays in proportion to hit points: 45 of 1000 with 100 coins is 4.5, so 5. As each virus is
  // rounded up, a level can pay slightly more than _coin.
  return std::ceil(static_cast<float>(_coin) * hp / _totalHp);
}

float LevelDataHandle::GetBossHitCount(int level, float hpMul) const {
  (void)level;
  return std::ceil(hpMul * kBossFactor * _dps);
}

float LevelDataHandle::GetBossHitCount(int level) const {
  // Grows by half per level from 9.5 at level 0 and stays at 36 from level 53 on.
  const float hpMul = std::min(static_cast<float>(level + 1) * 0.5f + 9.0f, 36.0f);
  return std::ceil(hpMul * kBossFactor * _dps);
}

int LevelDataHandle::GetBossID() const {
  // The first matching row wins; a level without one gets boss 10.
  for (const BossLevelStruct& row : _bossLevelJson) {
    if (row.LevelID == _curLevel) return row.BossID;
  }
  return 10;
}

// Skips empty rounds as RefreshBarrierCombineJson does, but the boss is not in these counts.
std::vector<int> LevelDataHandle::GetRounds() const {
  std::vector<int> counts;
  for (const auto& round : _roundList) {
    if (!round.empty()) counts.push_back(static_cast<int>(round.size()));
  }
  return counts;
}

std::vector<std::string> LevelDataHandle::GetHitCount() const {
  std::vector<std::string> texts;
  for (const auto& round : _roundList) {
    for (const RoundVO& virus : round) texts.push_back(GameUtils::FloatToUnit(virus.hitCount));
  }
  return texts;
}

std::vector<std::string> LevelDataHandle::GetHps() const {
  std::vector<std::string> texts;
  for (const auto& round : _roundList) {
    for (const RoundVO& virus : round) texts.push_back(GameUtils::FloatToUnit(virus.hp));
  }
  return texts;
}

float LevelDataHandle::GetTotalHitCount() const {
  const auto& venoms = GameJson::Instance().VenomJson;
  float total = 0;
  for (const auto& round : _roundList) {
    for (const RoundVO& virus : round) {
      total += virus.hitCount;
      // A virus without a table row still counts its own hits, just no descendants.
      if (!venoms.Has(virus.id - 1)) continue;
      const int divideCount = venoms[virus.id - 1].DivideCount;
      if (divideCount != 1) SetDivideCount(divideCount, virus.hitCount, total);
    }
  }
  return total;
}

// Adds the hits of all descendants, using the same split as LevelCoomon::Divide; if one changes,
// the other must follow. Level 3 with 10 hits adds 5 + 5, then 3 + 2 twice, so 20 on top of the
// parent's 10. The calls double with each level.
void LevelDataHandle::SetDivideCount(int level, float count, float& total) {
  if (level < 2) return;
  const float half = count * 0.5f;
  const float fraction = half >= 1 ? half - std::floor(half) : 0.0f;
  const float base = std::max(half, 1.0f);
  const float first = base + fraction;
  const float second = base - fraction;
  total += first + second;
  SetDivideCount(level - 1, first, total);
  SetDivideCount(level - 1, second, total);
}

}  // namespace drovelGame
