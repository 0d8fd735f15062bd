#pragma once

#include "engine/core/Math.h"

#include <string>

namespace drovelGame {

class EffectBehaviour;

// Where a handler gets its effect objects: a free one of its order from the pools, else a new one
// from its template under sprite layer 40 while fewer than `limit` have been made (no limit when
// negative). The count of made objects only grows: it caps the objects made, not those shown.
class PooledEffectSource {
 public:
  static constexpr int kNoLimit = -1;

  PooledEffectSource(std::string order, std::string resPath, int limit)
      : order_(std::move(order)), resPath_(std::move(resPath)), limit_(limit) {}

  // A shown object (a free one activated, or a new one), or null when none is free and making one
  // is not allowed.
  EffectBehaviour* Take() { return Take(BelowLimit()); }
  EffectBehaviour* Take(bool mayMake);
  bool BelowLimit() const { return limit_ < 0 || count_ < limit_; }

  // Local position and scale in the space of sprite layer 40.
  static void Place(EffectBehaviour& effect, engine::Vec3 position);
  static void Place(EffectBehaviour& effect, engine::Vec3 position, engine::Vec3 scale);

  const std::string& order() const { return order_; }
  const std::string& resPath() const { return resPath_; }
  int count() const { return count_; }

 private:
  EffectBehaviour* Make();

  std::string order_;
  std::string resPath_;
  int limit_;
  int count_ = 0;
};

}  // namespace drovelGame
