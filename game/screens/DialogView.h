#pragma once

#include "engine/core/Object.h"
#include "engine/mvc/Mediator.h"
#include "game/core/UIView.h"
#include "game/screens/ScreenWidgets.h"
#include "game/screens/DialogData.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace drovelGame {

// The dialog's widgets, held weakly: they go with the scene.
struct DialogWidgets {
  engine::Ref<engine::Button> dialogBlackGround;
  engine::Ref<engine::GameObject> tranReward;
  engine::Ref<engine::Text> txtTitle;
  engine::Ref<engine::Button> btnLeft;
  engine::Ref<engine::Text> txtLeftCollect;
  engine::Ref<engine::Button> btnRight;
  engine::Ref<engine::Text> txtRightCollect;
  engine::Ref<engine::Button> btnClose;
  engine::Ref<engine::GameObject> tranDialog;
  engine::Ref<engine::Text> txtDialogContent;
  engine::Ref<engine::Button> btnDialogLeft;
  engine::Ref<engine::Button> btnDialogRight;
  engine::Ref<engine::Text> txtDialogLeft;
  engine::Ref<engine::Text> txtDialogRight;
  engine::Ref<engine::GameObject> tranDownload;
  engine::Ref<engine::Button> btnDonwload;
  engine::Ref<engine::Text> txtDownLoad;
};

// One dialog with four uses: the offline income, a daily task's reward, a confirm question and
// the update prompt. Hiding it hides every panel, so each show starts with none.
class DialogView : public UIView, public DialogWidgets {
 public:
  void OnLoad() override;
  void OnInit() override;
  void OnHide(Callback callback) override;
};

class DialogViewMediator : public engine::mvc::Mediator {
 public:
  static constexpr const char* UPGRADE_GREEN = "anniu_b_2";
  static constexpr const char* UPGRADE_INACTIVE = "anniu_b_3";
  static constexpr int kFlyCoins = 20;
  static constexpr float kFlySeconds = 0.25f;

  DialogViewMediator(std::string name, const DialogWidgets& view);

  std::vector<std::string> ListNotificationInterests() const override;
  void HandleNotification(const engine::mvc::Notification& notification) override;
  void OnRegister() override;
  void OnRemove() override;

  void OnClickCollect();
  void OnClickVideo();
  void OnClickClose();

  int state() const { return _state; }
  int taskIndex() const { return _taskIndex; }

 private:
  void ShowReward(int state, const std::string& amount);
  void TakeOffline(bool byVideo);
  void TakeTask(bool byVideo);
  void OnVideoAnswer(bool watched);
  // Ends the reward panel's round: a video answer that comes later pays nothing.
  void EndRound();

  DialogWidgets view_;
  int _state = 0;
  int _taskIndex = 0;
  DialogData _dialogData;
  // Counts the reward panel's rounds; a video answer pays only in the round that asked for it.
  unsigned round_ = 0;
  bool roundOpen_ = false;
  screens::ButtonListeners listeners_;
  std::shared_ptr<char> life_ = std::make_shared<char>(0);
};

}  // namespace drovelGame
