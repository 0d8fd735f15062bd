#pragma once

#include "engine/core/Math.h"
#include "game/battle/level/BallVO.h"
#include "game/core/Singleton.h"
#include "game/core/config/ConfigRecords.h"

#include <memory>
#include <vector>

namespace engine {
class Transform;
}

namespace drovelGame {

class BarrierBase;
class LevelBase;
class LevelCoomon;

// The level facade: the game flow, the screens and the virus kinds drive the viruses of the
// current level through it. Everything forwards to the current level object.
class BallManger : public Singleton<BallManger> {
 public:
  ~BallManger() override;

  // Builds the level of a Level row; Common and Boss rows (and a first Reward row) use the one
  // level object.
  virtual void Init(int curLevel, const LevelStruct& level);
  // Starts releasing the rounds.
  virtual void Start();
  virtual float GetCurProgress();
  // The first active virus (the rockets' target), or none; and all of them.
  virtual engine::Transform* GetBarrierTran();
  virtual std::vector<engine::Transform*> GetBarrierTrans();
  // Records released so far; 0 before any level.
  virtual int GetProgress();
  // Takes every virus out of play and stops the release.
  virtual void Clean();
  virtual void Destroy();
  // Destroys the pooled viruses of every kind not listed.
  virtual void DestroyWithOutType(const std::vector<int>& types);
  virtual void OnIce(bool isIce);
  virtual void Pause();
  // No more releases; the viruses on the field go on moving.
  virtual void Stop();
  virtual void Continue();
  // The two children of a dying virus.
  virtual void Divide(engine::Vec3 position, const BallVO& parent);
  // One extra virus made by another one.
  virtual BarrierBase* CreateOne(engine::Vec3 position, int venomID, float hitCount, int childFlag);
  // The boss or final-wave tip closed: the release goes on.
  virtual void Invading();

  LevelCoomon& levelCoomon() { return *_levelCoomon; }

 protected:
  BallManger();

 private:
  std::unique_ptr<LevelCoomon> _levelCoomon;
  LevelBase* _curLevel = nullptr;
};

}  // namespace drovelGame
