#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/timing/Timer.h"
#include "game/battle/level/BallVO.h"
#include "game/battle/level/BarrierBase.h"
#include "game/core/config/ConfigRecords.h"

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {
class Random;
class Transform;
}  // namespace engine

namespace drovelGame {

// A level on the play field: its virus records in release order, the spawn timer and the pool of
// virus objects by template path. The concrete level fills the records and releases them.
class LevelBase {
 public:
  LevelBase() = default;
  LevelBase(const LevelBase&) = delete;
  LevelBase& operator=(const LevelBase&) = delete;
  virtual ~LevelBase();

  // Builds the level of a Level row. Default: empties the record list.
  virtual void SetLevelData(int curLevel, const LevelStruct& level);
  // Starts releasing. Default: nothing.
  virtual void SetTimer() {}
  // Cancel, pause and resume the release.
  virtual void StopTimer();
  virtual void PauseTimer();
  virtual void ResumeTimer();
  // Share of the records released so far, 0..1. Default: 0.
  virtual float GetCurProgress() { return 0; }
  // The two children of a dying virus at `position`. Default: nothing.
  virtual void Divide(engine::Vec3 position, const BallVO& parent);
  // One extra virus, made by another one. Default: none.
  virtual BarrierBase* CreateOneBall(engine::Vec3 position, int venomID, float hitCount, int childFlag);

  // A free pooled object of the template at `key` (activated), or a new one under the play
  // field's layer; none when the object found is not a T (it stays free) or the template has no
  // virus.
  template <class T>
  T* GetBall(const std::string& key) {
    return static_cast<T*>(TakeFromPool(key, [](const BarrierBase& barrier) {
      if constexpr (std::is_same_v<T, BarrierBase>) {
        return true;
      } else {
        return dynamic_cast<const T*>(&barrier) != nullptr;
      }
    }));
  }

  // Walks over the pool.
  // Stops the release and takes every active virus out of play.
  void CleanAllBallList();
  // Pauses the release and every pooled virus, active or not.
  void Pause();
  // No more releases; the viruses on the field go on moving.
  void Stop();
  void Continue();
  // Destroys every pooled object.
  void Destroy();
  // Destroys the pooled objects of every kind not in `types`.
  void DestroyWithOutType(const std::vector<int>& types);
  void OnIce(bool isIce) { (void)isIce; }
  // The first active virus, or none; and all of them.
  engine::Transform* GetBarrierTran() const;
  std::vector<engine::Transform*> GetBarrierTrans() const;

  // The template path of a virus kind; "" outside the kinds.
  static std::string GetVenomPath(int type);
  // Coins of a record split over its 2^(divideCount - 1) smallest descendants, each broken into
  // the Coin table's denominations.
  static std::vector<std::vector<CoinVO>> GetCoinVO(int coins, int divideCount);
  // Coins per Coin row (row order) that make `amount`, largest denominations first.
  static std::vector<int> GetCoinCost(const std::vector<CoinStruct>& rows, int amount);

  int LevelProgress() const { return _levelProgress; }
  const std::vector<BallVO>& DataList() const { return _dataList; }

 protected:
  // The game's random source (the current world's).
  static engine::Random& Rand();

  std::vector<BallVO> _dataList;
  // Kept in the order the kinds first appeared, which is the order of every walk.
  std::vector<std::pair<std::string, std::vector<engine::Ref<BarrierBase>>>> _objPool;
  engine::Timer _timer;
  int _levelProgress = 0;

 private:
  BarrierBase* TakeFromPool(const std::string& key, bool (*isKind)(const BarrierBase&));
  std::vector<engine::Ref<BarrierBase>>& PoolList(const std::string& key);
  template <typename Visit>
  void ForEachMember(bool activeOnly, Visit&& visit) const;
};

}  // namespace drovelGame
