#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <functional>
#include <vector>

namespace engine {
class Button;
class ComponentRegistry;
class Text;
}  // namespace engine

namespace drovelGame {

// The shop's diamond section: per video tier (index = tier) its video button, its diamonds and
// its progress label, all set in the template.
class UIShopDiamond : public engine::Component {
 public:
  static void Register(engine::ComponentRegistry& registry);

  // Fills the tiers' diamonds and progress and wires each video button to `action` with its tier.
  void InitAdsDiamond(const std::function<void(int)>& action);
  // The tier's progress label: the videos watched, " / ", the videos needed.
  void ResetAdsDiamond(int index);

  std::vector<engine::Ref<engine::Button>> btnDiamondsAds;
  std::vector<engine::Ref<engine::Text>> txtAdsDiamondCosts;
  std::vector<engine::Ref<engine::Text>> txtAdsDiamondRemian;
  bool _isInit = false;
};

}  // namespace drovelGame
