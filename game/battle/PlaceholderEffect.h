#pragma once

#include "game/battle/IEffectAction.h"

#include <string>
#include <utility>

namespace drovelGame {

// Stands for a hit-effect handler class that does not exist yet; places nothing.
class PlaceholderEffect : public IEffectAction {
 public:
  explicit PlaceholderEffect(std::string className) : className_(std::move(className)) {}

  // The handler class this one stands for.
  const std::string& ClassName() const { return className_; }

  void Spawn(engine::Vec3) override {}
  void Spawn(engine::Vec3, engine::Vec3) override {}
  void Spawn(engine::Vec3, engine::Vec3, int) override {}
  void Clean() override {}

 private:
  std::string className_;
};

}  // namespace drovelGame
