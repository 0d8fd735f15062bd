#pragma once

#include "engine/core/Object.h"
#include "engine/render/ResetOnCopy.h"
#include "game/battle/venom/VenomCommon.h"
#include "game/battle/venom/HealerModule.h"
#include "game/battle/venom/VenomScanner.h"

#include <memory>
#include <vector>

namespace drovelGame {

class LineSprite;

// A virus that links itself by a line to up to three damaged viruses inside its scanner's circle
// and heals each one a little every half second, until it is full, dies, leaves the circle or is
// frozen. It never links another healer.
class VenomHealer : public VenomCommon {
 public:
  // Template fields of the base and "Scanner", "LineTran" (the line copied for every link).
  static void Register(engine::ComponentRegistry& registry);

  static constexpr float kHealRating = 0.02f;

  engine::Ref<VenomScanner> Scanner;
  engine::Ref<LineSprite> LineTran;

  // Creation: listens to its scanner.
  void Awake() override;
  // However it leaves play (dies, is cleaned, recycled or destroyed), its links end.
  void OnDisable() override;
  void OnDestroy() override;
  void KeepOwnSortingOrders(LayeredSortingOrders& orders) override;
  // Every reuse starts without links.
  void InitState(const BallVO& ballVO) override;
  // A paused healer keeps its links and lines but heals nothing.
  void Pause() override;
  void Continue() override;
  void OnDie() override;

  // A virus inside the circle: linked when it may be (see the class comment).
  virtual void OnTargetStay(engine::GameObject* go);
  // A virus left the circle: its link ends.
  virtual void OnRemoveTarget(engine::GameObject* go);
  // Ends that link; null does nothing.
  virtual void RemoveTargetHealer(HealerModule* healer);
  // Every frame: links whose target is full or gone end, the others run their step.
  virtual void StartHealing();

  const std::vector<std::unique_ptr<HealerModule>>& Links() const { return *_healerModules; }

 private:
  void ClearHealerModules();
  HealerModule* LinkTo(const VenomCommon& target) const;

  int _maxHealCount = 3;
  // A copy of the healer starts without links.
  engine::ResetOnCopy<std::vector<std::unique_ptr<HealerModule>>> _healerModules;
  VenomScanner::Listeners _listeners;
};

}  // namespace drovelGame
