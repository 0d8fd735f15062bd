#pragma once

#include "engine/core/Object.h"
#include "engine/mvc/Mediator.h"
#include "engine/timing/Timer.h"
#include "game/core/UIView.h"
#include "game/screens/ScreenWidgets.h"
#include "game/screens/DialogueVO.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace drovelGame {

struct DialogueWidgets {
  engine::Ref<engine::GameObject> objBg;
  engine::Ref<engine::Button> btnClick;
  engine::Ref<engine::GameObject> tranDialogue;
  engine::Ref<engine::GameObject> imgDialogueBg;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::Text> txtContent;
  engine::Ref<engine::Text> txtName;
  engine::Ref<engine::Text> continueTxt;
  engine::Ref<engine::GameObject> tranNpc;
  engine::Ref<engine::GameObject> objStar;
};

// The battle's viruses, craft and pickups go on after a pause for a line or the how-to-play panel.
void ResumeBattle();

// The NPC's box with its portrait, over the battle before a level, over the result screen after
// it, and for the short tips of other screens.
class DialogueView : public UIView, public DialogueWidgets {
 public:
  void OnLoad() override;
  void OnInit() override;
};

class DialogueViewMediator : public engine::mvc::Mediator {
 public:
  static constexpr const char* NAME = "DIALOGUE";
  static constexpr float AUTO_CLOSE_TIME = 3.0f;
  static constexpr float kWaitForTap = 100000.f;
  static constexpr float kClickDelay = 0.5f;
  static constexpr float kSlideSeconds = 0.5f;
  static constexpr float kSlideDistance = 500.f;
  static constexpr const char* kNpcTemplate = "GameUI/DialogueView/img_npc_";

  DialogueViewMediator(std::string name, const DialogueWidgets& view);
  ~DialogueViewMediator() override;

  std::vector<std::string> ListNotificationInterests() const override;
  void HandleNotification(const engine::mvc::Notification& notification) override;
  void OnRegister() override;
  void OnRemove() override;

  // "btn_click", or the tip's timer: the next line, or the end.
  void OnClickContinue();

  int index() const { return _index; }
  const std::vector<DialogueVO>& lines() const { return _dialogueVOs; }

 private:
  void ShowDialogue(std::vector<DialogueVO> lines);
  void ShowTip(DialogueVO line);
  void CreateNPC();
  void Present(float clickDelay, float slideSeconds);
  void HideDialogue();
  void Cancel(engine::Timer& timer);

  DialogueWidgets view_;
  std::vector<DialogueVO> _dialogueVOs;
  std::vector<engine::Ref<engine::GameObject>> _npcObjs;
  int _index = 0;
  engine::Timer _autoCloseTimer;
  engine::Timer clickTimer_;
  screens::ButtonListeners listeners_;
  std::shared_ptr<char> life_ = std::make_shared<char>(0);
};

}  // namespace drovelGame
