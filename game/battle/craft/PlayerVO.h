#pragma once

#include "game/battle/craft/ShooterVO.h"

#include <array>
#include <optional>
#include <string>

namespace drovelGame {

// The two side weapons' records, index 0 left and 1 right.
using WeaponVOs = std::array<ShooterVO, 2>;

// Everything that describes one craft.
struct PlayerVO {
  std::string name;                  // the craft template's resource path, also the scene object's name
  std::optional<WeaponVOs> weapons;  // absent when no side weapon is selected
  ShooterVO shooter;                 // the main gun
};

}  // namespace drovelGame
