#pragma once

#include "engine/core/Object.h"
#include "game/battle/venom/VenomCommon.h"
#include "game/battle/venom/VenomScanner.h"

#include <string>

namespace drovelGame {

class LineSprite;
class Player;

// A virus that drags the craft: while the craft is inside its scanner's circle a line joins it to
// the craft's nose and the craft steers slowly. Each slower holds a slow key of its own on the
// craft, so two in range slow it more than one; the key goes when the craft leaves the circle or
// the slower leaves play, is frozen or destroyed.
class VenomSlower : public VenomCommon {
 public:
  // Template fields of the base and "Line", "Scanner".
  static void Register(engine::ComponentRegistry& registry);

  engine::Ref<LineSprite> Line;
  engine::Ref<VenomScanner> Scanner;

  // Creation: takes its key and listens to its scanner.
  void Awake() override;
  // However it leaves play, the craft gets its speed back.
  void OnDisable() override;
  void OnDestroy() override;
  // Every frame: the circle grows with the split level.
  void Update() override;
  void KeepOwnSortingOrders(LayeredSortingOrders& orders) override;
  void InitState(const BallVO& ballVO) override;
  // The line hides while paused; the drag itself stays.
  void Pause() override;
  void Continue() override;
  void OnDie() override;

  virtual void OnTargetStay(engine::GameObject* go);
  virtual void OnRemoveTarget(engine::GameObject* go);
  // Every frame after the scan while a craft is held: a living one is slowed and the line drawn to
  // its nose.
  virtual void OnProcessTarget();
  virtual void RecoverPlayerSpeed();

  // The craft's slow key of this slower.
  const std::string& SlowKey() const { return _slowKey; }
  bool IsSlowing() const { return _slowPlayer.IsAlive(); }

 private:
  void ShowLine(bool shown);
  // The scanner's every-frame call, taken only while a craft is held: most slowers of a crowded
  // field hold nothing, and would be called for nothing every frame.
  void ListenToFrames(bool listen);
  // 3.5 for the smallest, 5 for split level 2, and twice the level from 3 up.
  float ScanRadius(int divideCount) const;

  engine::Ref<Player> _slowPlayer;
  float _scanSmallestRadius = 2;
  std::string _slowKey;  // "VenomSlower_" and the instance id
  // The held craft has this slower's key and the line shows: only RecoverPlayerSpeed takes them
  // back, so they are given once rather than every frame.
  bool _holdTold = false;
  VenomScanner::Listeners _listeners;
};

}  // namespace drovelGame
