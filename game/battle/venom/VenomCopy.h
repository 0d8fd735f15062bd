#pragma once

#include "engine/core/Object.h"
#include "engine/timing/Timer.h"
#include "engine/util/Event.h"
#include "game/battle/venom/PartPulses.h"
#include "game/battle/venom/VenomCommon.h"

namespace engine {
class GameObject;
}

namespace drovelGame {

class VenomScanner;

// A virus that swallows a smaller one coming within reach and, two seconds later, turns it into
// a new copier with the swallowed virus's hit count. While it copies it stands still and nothing
// touches it; it may swallow again six seconds after a swallow. A pause gives up a copy: the
// swallowed virus comes back out.
class VenomCopy : public VenomCommon {
 public:
  // Template fields of the base, "Scanner", "Needle1" and "Needle2".
  static void Register(engine::ComponentRegistry& registry);

  engine::Ref<VenomScanner> Scanner;
  engine::Ref<engine::GameObject> Needle1;
  engine::Ref<engine::GameObject> Needle2;

  void OnDestroy() override;
  void Update() override;
  void KeepOwnSortingOrders(LayeredSortingOrders& orders) override;
  void InitState(const BallVO& ballVO) override;
  void Pause() override;
  void Continue() override;
  // The copier does not spin.
  void SetRotate() override {}
  // Its timers end with its life; a copy under way gives the swallowed virus back.
  void OnDie() override;

  // A virus in reach: swallowed when everything allows it.
  virtual void TargetStay(engine::GameObject* go);
  virtual void SpawnChild();

  void HandlerCopy();
  void CopyStayCompelte();
  void CantCopyCompelte();
  void CopyCanel();
  // The needles bob `distance` up and down, 0.3 s each way.
  void MoveYTweenDis(float distance);
  // Within 2 units of an edge of the screen.
  bool CheckBounds() const;
  // The body grows from nothing to its size.
  void StartApperaAnim();

  bool IsCanTeamrHand() const { return _canTeam; }
  bool IsCopying() const { return _copyTarget.Get() != nullptr; }

 private:
  void NewDirection();
  void Subscribe();
  void Unsubscribe();
  void CancelTimers();
  // Gives the swallowed virus back to the field, if it still is the one swallowed.
  void ReleaseSwallowed();
  void ForgetSwallowed();

  float _normalDistance = 0.15f;
  float _copyStateDistance = 0.45f;
  float _scanSmallestRadius = 1;
  float _copyStayTime = 6;
  float _copyPowerTime = 2;
  float _copyStartTime = 2;
  bool _canTeam = true;
  BallVO _copyTargetBallVo;
  engine::Vec2 _copySpeed;
  engine::Timer CopyStartTimer;
  engine::Timer CopyStatTimer;
  engine::Timer CantCopyTimer;
  bool isMoveInit = false;
  // Whether the scanner is on, as the copier alone turns it on and off: it is reached only to
  // change that.
  bool _scanning = false;
  PartPulses _needlePulses;

  engine::Event<>::Id _stayListener = 0;
  engine::Ref<VenomCommon> _copyTarget;  // the virus being swallowed or copied
  int _copyTargetLife = 0;
  int _copyRound = 0;  // a swallow's end that arrives after its copy was given up is ignored
};

}  // namespace drovelGame
