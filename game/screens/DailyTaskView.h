#pragma once

#include "engine/core/Object.h"
#include "engine/mvc/Mediator.h"
#include "engine/timing/Timer.h"
#include "engine/util/Event.h"
#include "game/core/UIView.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace drovelGame {

class UITaskItem;

// The widgets of the daily task screen, held weakly: they go with the scene.
struct DailyTaskWidgets {
  engine::Ref<engine::GameObject> tranTask;
  engine::Ref<engine::Button> btnClose;
  engine::Ref<engine::Text> txtTime;
  engine::Ref<engine::Text> txtTitle;
  engine::Ref<engine::Text> txtTimeTitle;
  engine::Ref<engine::GameObject> root;
};

// The daily task screen: the day's six rows and the countdown to the next task day.
class DailyTaskView : public UIView, public DailyTaskWidgets {
 public:
  void OnLoad() override;
  void OnInit() override;
};

// Fills the rows, runs the countdown and answers claims. The rows are built once per run.
class DailyTaskViewMediator : public engine::mvc::Mediator {
 public:
  static constexpr float kFirstRowY = 450;
  static constexpr float kRowStep = 185;
  static constexpr int kFlyInCoins = 20;

  DailyTaskViewMediator(std::string name, const DailyTaskWidgets& view);
  ~DailyTaskViewMediator() override;

  std::vector<std::string> ListNotificationInterests() const override;
  void HandleNotification(const engine::mvc::Notification& notification) override;
  // Wires the close button and sets the static texts.
  void OnRegister() override;
  void OnRemove() override;

  void OnClickClose();
  const std::vector<engine::Ref<UITaskItem>>& items() const { return _items; }
  int curTime() const { return _curTime; }

 private:
  void InitTaskItems();
  void SetTaskItems();
  void SetTimer();
  void TimerCallback();
  void ShowTime();
  void CancelTimer();
  // The final row's coins fly to the coin counter; they were banked with the claim.
  void FlyFinalCoins();

  DailyTaskWidgets view_;
  engine::Timer _timer;
  int _curTime = 0;
  std::vector<engine::Ref<UITaskItem>> _items;
  engine::Event<>::Id closeId_ = 0;
  std::shared_ptr<char> life_ = std::make_shared<char>(0);
};

}  // namespace drovelGame
