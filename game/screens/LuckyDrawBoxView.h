#pragma once

#include "engine/core/Object.h"
#include "engine/mvc/Mediator.h"
#include "engine/tween/Tween.h"
#include "game/core/UIView.h"
#include "game/economy/LuckyDrawManager.h"
#include "game/screens/ScreenWidgets.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace drovelGame {

// The lucky draw screen's widgets, held weakly: they go with the scene.
struct LuckDrawBoxWidgets {
  engine::Ref<engine::Button> btnConfirm;
  engine::Ref<engine::GameObject> TreasureBox;
  engine::Ref<engine::GameObject> BoxItemTransform;
  engine::Ref<engine::GameObject> AnimationTransform;  // the strip of prize cells
  std::vector<engine::Ref<engine::Text>> ItemNumsTexts;
  engine::Ref<engine::Text> TitleText;
  engine::Ref<engine::Text> btn_conofirm_text;
};

// The daily lucky draw: the chest opens, the strip of eight prizes spins and stops on the prize.
class LuckDrawBoxView : public UIView, public LuckDrawBoxWidgets {
 public:
  static constexpr int kCells = 8;

  void OnLoad() override;
  void OnInit() override;
  void OnRemove() override;
};

class LuckDrawBoxMediator : public engine::mvc::Mediator {
 public:
  static constexpr float kChestSeconds = 3;
  static constexpr int kFlyInIcons = 20;
  static constexpr int kBoosterFlyInIcons = 2;
  static constexpr float kFlyInSeconds = 0.25f;

  LuckDrawBoxMediator(std::string name, const LuckDrawBoxWidgets& view);
  ~LuckDrawBoxMediator() override;

  std::vector<std::string> ListNotificationInterests() const override;
  void HandleNotification(const engine::mvc::Notification& notification) override;
  void OnRegister() override;
  void OnRemove() override;

  // Grants the prize of this opening (once) with its fly-in and closes the screen.
  void ClickConfirm();

  const std::optional<LuckyDrawVo>& drawVo() const { return _drawVo; }

 private:
  void LuckDrawInit();
  void Spin();
  void ShowPrizePanel();

  LuckDrawBoxWidgets view_;
  std::optional<LuckyDrawVo> _drawVo;
  float _itemWide = 420;
  engine::Sequence sequence_;
  screens::ButtonListeners listeners_;
  std::shared_ptr<char> life_ = std::make_shared<char>(0);
};

}  // namespace drovelGame
