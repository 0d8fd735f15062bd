#pragma once

#include "game/battle/level/RoundVO.h"
#include "game/core/config/ConfigRecords.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace engine {
class Random;
}

namespace drovelGame {

// Generates a level's viruses from its BarrierCombine row and the player's damage per second:
// three rounds holding 20, 30 and 50 % of the row's hit points, each virus drawn by the row's
// weights with a hit count in the round's range. The result is written into a private copy of
// the row, never into the table.
class LevelDataHandle {
 public:
  // `random` is the game's random source; it must outlive the handle.
  LevelDataHandle(std::vector<FireSpeedStruct> speedJson, std::vector<FirePowerStruct> powerJson,
                  BarrierCombineStruct barrierCombineJson, engine::Random& random);

  void Init(int speedLevel, int powerLevel) { Init(speedLevel, powerLevel, 0); }
  void Init(int speedLevel, int powerLevel, int curLevel);
  void SetDps(int speedLevel, int powerLevel);
  void SetAve() { _ave = _dps * kAveFactor; }
  void SetRoundHp();
  void SetRoundHpRange();

  void SetRounds();
  void SetOneRound(float hp);
  void SetSecondRound(float hp);
  void SetThridRound(float hp);
  // The copy of the row with BallID, Rounds, HitCont, Dir and Coin of the generated viruses; the
  // boss, if any, joins the last round.
  BarrierCombineStruct RefreshBarrierCombineJson(int level);

  // Index into the row's ids of a weighted pick.
  int GetVenomWeightIndex();
  int GetVenomWeightIndex(int roll) const;
  // Hit points of a virus with all its splits (the id's last digit in base 5 is its split levels).
  static float GetSingleHp(int id, float hitCount);
  static float SingleHpToHitCount(int id, float hp);
  float GetHitCount(float min, float max);
  float GetHitCount(int round);
  float GetCoin(float hp) const;
  float GetBossHitCount(int level, float hpMul) const;
  float GetBossHitCount(int level) const;
  // The boss of the level given to Init; 10 while no boss table is given (the generator gets none).
  int GetBossID() const;

  // Virus counts of the non-empty rounds.
  std::vector<int> GetRounds() const;
  // Unit strings of every generated virus's hit count, or hit points.
  std::vector<std::string> GetHitCount() const;
  std::vector<std::string> GetHps() const;
  // All hits of the generated viruses, the whole split trees counted.
  float GetTotalHitCount() const;
  static void SetDivideCount(int level, float count, float& total);

  float RedAve() const { return _ave; }
  float Dps() const { return _dps; }
  const std::vector<std::vector<RoundVO>>& RoundList() const { return _roundList; }
  const std::vector<float>& RoundHps() const { return _roundHps; }
  const std::vector<RoundHpRangeVO>& RoundHpRangeList() const { return _roundHpRangeList; }
  const std::vector<float>& VenomWeights() const { return _venomWeights; }

 private:
  static constexpr float kAveFactor = 2.7f;
  static constexpr float kBossFactor = 0.27f;

  // A round of the first virus at the range's minimum, then random hit counts.
  void SetRandomRound(float hp, size_t rangeIndex);
  // Adds a virus of hit count `hitCount`, clamped to the budget left; returns the hp added.
  float AddClamped(std::vector<RoundVO>& round, float hitCount, float budgetLeft);
  void FillRound(std::vector<RoundVO>& round, const RoundHpRangeVO& range, float& budgetLeft);
  int PickVenomID();

  std::vector<FireSpeedStruct> _speedJson;
  std::vector<FirePowerStruct> _powerJson;
  BarrierCombineStruct _barrierCombineJson;
  std::vector<BossLevelStruct> _bossLevelJson;
  std::vector<std::vector<RoundVO>> _roundList;
  float _ave = 0;
  std::vector<RoundHpRangeVO> _roundHpRangeList;
  std::vector<float> _roundHps;
  static constexpr std::array<float, 3> _hpRate{0.2f, 0.3f, 0.5f};
  static constexpr std::array<float, 5> _thridRoundRate{0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
  float _totalHp = 0;
  int _coin = 0;
  std::vector<int> _venomIds;
  std::vector<float> _venomWeights;
  float _dps = 0;
  int _curLevel = 0;
  engine::Random* random_;
};

}  // namespace drovelGame
