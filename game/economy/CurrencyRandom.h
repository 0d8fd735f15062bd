#pragma once

#include "engine/util/Random.h"

namespace drovelGame {

// The random source of the currency draws: the running world's, so that a seeded world gives the
// same drops and saving-box amounts every run; a private source while no world exists.
class CurrencyRandom {
 public:
  static engine::Random& Get();
};

}  // namespace drovelGame
