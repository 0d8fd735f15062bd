#pragma once

#include "engine/core/Math.h"
#include "engine/timing/Timer.h"
#include "game/battle/level/BallVO.h"
#include "game/battle/level/LevelBase.h"
#include "game/battle/level/LevelDataHandle.h"

#include <deque>
#include <memory>
#include <utility>
#include <vector>

namespace drovelGame {

class BarrierBase;

// The level object behind the level facade. It builds the virus records of a Level row and
// releases them round by round: a round at most every 1.5 s of game time, only while the
// viruses on the field weigh no more than the level's bound, big rounds three viruses a second.
class LevelCoomon : public LevelBase {
 public:
  static constexpr int LvNomal = 0;
  static constexpr int LvBoss = 2;

  LevelCoomon() = default;
  ~LevelCoomon() override;

  void SetLevelData(int curLevel, const LevelStruct& level) override;
  // Starts the release; the first round goes out at the spawner's first update.
  void SetTimer() override;
  void StopTimer() override;
  void PauseTimer() override;
  void ResumeTimer() override;
  float GetCurProgress() override;
  void Divide(engine::Vec3 position, const BallVO& parent) override;
  BarrierBase* CreateOneBall(engine::Vec3 position, int venomID, float hitCount, int childFlag) override;

  // The records of a generated combine row; empty (logged) when the row does not hold together.
  std::vector<BallVO> CreateBattleData(const BarrierCombineStruct& combine, const LevelStruct& level);
  engine::Vec3 GetInitPos(const LevelStruct& level, int num, int divideCount);
  // Marks the sure pickups among the candidates (indices into `list`, emptied on the way).
  std::vector<BallVO> GenerateItem(std::vector<int>& candidates, std::vector<BallVO> list);
  // The entries in random order; the input ends empty.
  std::vector<int> GetDisorderBytes(std::vector<int>& list);
  // The pooled object for a virus kind.
  BarrierBase* GetVenomState(int type);
  // One update of the spawner with the frame's scaled time.
  void UpdateSpawn(float frameTime);
  // Dispatches the next round when its time has come; also run when the boss tip closes.
  void Invading();
  // Hit points eased after the third failure in a row, at most by a fifth.
  float lowerHp(float hp) const;

  const std::vector<int>& Rounds() const { return _rounds; }
  int ShowBound() const { return _showBound; }
  bool ShowTips() const { return showTips; }
  const LevelDataHandle* Handle() const { return handle.get(); }

 private:
  void SpawnRecord(int index);
  void ReleaseGroup();
  void ForgetTimers();
  static BallVO RecordOf(int id, const VenomStruct& row);

  float _curTime = 0;
  float _timeMax = 1.5f;
  int _listLength = 0;
  int _showBound = 0;
  std::vector<int> _rounds;
  int _roundsIndex = 0;
  int lvType = 0;
  bool showTips = false;
  std::unique_ptr<LevelDataHandle> handle;
  std::vector<engine::Timer> _timerList;
  std::deque<std::pair<int, int>> l;  // pending groups (first, end) in release order
};

}  // namespace drovelGame
