#pragma once

#include "engine/core/Object.h"
#include "engine/mvc/Mediator.h"
#include "engine/util/Event.h"
#include "game/core/UIView.h"
#include "game/screens/ScreenWidgets.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace drovelGame {

// The widgets of the member screen, held weakly: they go with the scene.
struct VipWidgets {
  engine::Ref<engine::Button> BtnClose;
  engine::Ref<engine::GameObject> TranVipPanel;
  engine::Ref<engine::GameObject> TranNotVipPanel;
  engine::Ref<engine::Button> BtnClaim;
  engine::Ref<engine::Text> TranVipPanelTips;
  engine::Ref<engine::Text> BtnClaimText;
  engine::Ref<engine::Text> HasClaimText;
  engine::Ref<engine::GameObject> img_en;
  engine::Ref<engine::GameObject> img_cn;
};

// The member screen with the daily free diamonds.
class VipView : public UIView, public VipWidgets {
 public:
  void OnLoad() override;
  void OnInit() override;
  // Hides this view (the close button).
  void ClickClose();
};

class VipViewMediator : public engine::mvc::Mediator {
 public:
  static constexpr int kFlyInDiamonds = 20;

  VipViewMediator(std::string name, VipView& view);
  ~VipViewMediator() override;

  std::vector<std::string> ListNotificationInterests() const override;
  void HandleNotification(const engine::mvc::Notification& notification) override;
  // Wires the buttons and shows the title logo of the language.
  void OnRegister() override;
  void OnRemove() override;

  // Claims today's diamonds (credited at once) and shows them flying in.
  void ClickClaim();

 private:
  // The claim button is shown exactly while today's diamonds are unclaimed.
  void ShowCliamBtnState();

  VipView& view_;
  screens::ButtonListeners listeners_;
};

}  // namespace drovelGame
