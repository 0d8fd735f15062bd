#pragma once

#include "engine/core/Object.h"

namespace drovelGame {

class LineSprite;
class VenomCommon;
class VenomHealer;

// One healer's link to one damaged virus: a line between the two and a small heal every
// HealPeriod seconds, the first one period after the link is made. Owned by its healer.
class HealerModule {
 public:
  static constexpr float kHealPeriod = 0.5f;

  // Copies `lineTran` beside itself for this link's line; a missing line template links without one.
  HealerModule(VenomHealer& master, VenomCommon& target, LineSprite* lineTran, float healRating);
  HealerModule(const HealerModule&) = delete;
  HealerModule& operator=(const HealerModule&) = delete;
  ~HealerModule();

  float HealRating;
  VenomHealer* Master;
  engine::Ref<VenomCommon> Target;
  float HealPeriod = kHealPeriod;
  // 0 while the healer is paused: the link stays but heals nothing.
  float HealFactor = 1;

  // The line runs from the healer to the target, in the healer's colour.
  void UpdateLinePos();
  // One frame of the link: the line follows, and a heal is due every HealPeriod.
  void Step(float deltaTime);
  void Heal();
  // Takes the line away and stops the target's heal particles; the link then holds nothing.
  void Destroy();

  bool GetIsTargetFullHitCount() const;
  // Dead, destroyed, or taken out of play (its object inactive).
  bool GetIsTargetDie() const;
  // Stopped by a freeze.
  bool GetIsTargetFrozen() const;

 private:
  engine::Ref<LineSprite> _lineRenderer;
  float _healTimer = kHealPeriod;
};

}  // namespace drovelGame
