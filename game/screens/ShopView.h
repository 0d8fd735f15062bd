#pragma once

#include "engine/core/Object.h"
#include "engine/mvc/Mediator.h"
#include "game/core/UIView.h"
#include "game/screens/ScreenWidgets.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace drovelGame {

class UIShopDiamond;

// The shop's widgets, held weakly: they go with the scene.
struct ShopWidgets {
  engine::Ref<engine::Button> btnClose;
  engine::Ref<engine::Text> txtCoin;
  engine::Ref<engine::Text> txtDiamond;
  engine::Ref<engine::GameObject> tranCoin;
  engine::Ref<engine::GameObject> tranDiamond;  // where the diamonds of a video fly to
  engine::Ref<UIShopDiamond> shopDiamond;
  engine::Ref<engine::Text> shopTitle;
  engine::Ref<engine::Text> diamondTitle;
  engine::Ref<engine::Text> recommendTitle;
  engine::Ref<engine::Button> btnMember;
  engine::Ref<engine::Button> btnMemberDetail;
  engine::Ref<engine::Text> txtDetail;
};

// The shop: the balances and the diamonds for rewarded videos in three tiers.
class ShopView : public UIView, public ShopWidgets {
 public:
  void OnLoad() override;
  void OnInit() override;
};

class ShopViewMediator : public engine::mvc::Mediator {
 public:
  static constexpr const char* kVideoTag = "shopbuydiamond";
  static constexpr int kFlyInIcons = 20;
  static constexpr float kFlyInSeconds = 0.25f;

  ShopViewMediator(std::string name, const ShopWidgets& view);

  std::vector<std::string> ListNotificationInterests() const override;
  void HandleNotification(const engine::mvc::Notification& notification) override;
  void OnRegister() override;
  void OnRemove() override;

  // A tier's video button: starts its video when one is ready.
  void OnClickAdsDiamond(int index);
  // The video's answer: a finished video counts toward its tier, and a full tier pays.
  void ShowVedioByDiamond(bool isReward);

 private:
  void SetCoin();
  void SetDiamond();

  ShopWidgets view_;
  bool memberWired_ = false;
  screens::ButtonListeners listeners_;
  std::shared_ptr<char> life_ = std::make_shared<char>(0);
};

}  // namespace drovelGame
