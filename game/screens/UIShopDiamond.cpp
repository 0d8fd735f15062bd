/*
 * Fills the shop's video tiers from ShopManager and passes button clicks on with their tier
 * number. InitAdsDiamond sets up the whole section once, and ResetAdsDiamond rewrites a single
 * tier's progress afterwards.
 */
#include "game/screens/UIShopDiamond.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/economy/ShopManager.h"

#include <string>

namespace drovelGame {

void UIShopDiamond::Register(engine::ComponentRegistry& registry) {
  registry.Register<UIShopDiamond>("UIShopDiamond")
      .Field("btnDiamondsAds", &UIShopDiamond::btnDiamondsAds)
      .Field("txtAdsDiamondCosts", &UIShopDiamond::txtAdsDiamondCosts)
      .Field("txtAdsDiamondRemian", &UIShopDiamond::txtAdsDiamondRemian);
}

// Each call adds another click listener to the buttons, so a second call would make one click run
// the action twice.
void UIShopDiamond::InitAdsDiamond(const std::function<void(int)>& action) {
  const ShopManager& shop = ShopManager::Instance();
  for (int i = 0; i < ShopManager::kTiers; ++i) {
    // The template may list fewer widgets than there are tiers; each list is bounded on its own.
    if (i < static_cast<int>(txtAdsDiamondCosts.size())) {
      if (engine::Text* cost = txtAdsDiamondCosts[i].Get()) cost->SetText(std::to_string(shop.GetAdsDiamondNum(i)));
    }
    ResetAdsDiamond(i);
    if (i < static_cast<int>(btnDiamondsAds.size())) {
      if (engine::Button* button = btnDiamondsAds[i].Get()) button->onClick.Add([action, i] { action(i); });
    }
  }
}

void UIShopDiamond::ResetAdsDiamond(int index) {
  if (index < 0 || index >= static_cast<int>(txtAdsDiamondRemian.size())) return;
  const ShopManager& shop = ShopManager::Instance();
  if (engine::Text* label = txtAdsDiamondRemian[index].Get()) {
    // One video watched of three needed reads "1 / 3".
    label->SetText(std::to_string(shop.GetShowAdsTimes(index)) + " / " + std::to_string(shop.GetAdsToBuyTimes(index)));
  }
}

}  // namespace drovelGame
