#pragma once

#include "engine/core/Math.h"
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
class RectTransform;
class Text;
}  // namespace engine

namespace drovelGame {

// A pointer step: the upgrade panel's button to copy over the overlay, and where it is.
struct TutorialStep {
  engine::Ref<engine::Button> button;
  engine::Vec3 position;
};

struct TutorialWidgets {
  engine::Ref<engine::GameObject> rectTranBg;
  engine::Ref<engine::RectTransform> rectTranFinger;
  engine::Ref<engine::RectTransform> rectTranFingerRow;
  engine::Ref<engine::RectTransform> rectTranTip;
  engine::Ref<engine::GameObject> tranGamingTip;
  engine::Ref<engine::GameObject> tranPlane;
  engine::Ref<engine::Text> txtTip;
  engine::Ref<engine::Button> btnComfirn;
};

// The tutorial's overlay: the how-to-play panel over the first level, then the two pointers on
// the upgrade panel.
class TutorialView : public UIView, public TutorialWidgets {
 public:
  void OnLoad() override;
  void OnInit() override;
};

class TutorialViewMediator : public engine::mvc::Mediator {
 public:
  TutorialViewMediator(std::string name, const TutorialWidgets& view, const engine::Ref<engine::GameObject>& root);
  ~TutorialViewMediator() override;

  std::vector<std::string> ListNotificationInterests() const override;
  void HandleNotification(const engine::mvc::Notification& notification) override;
  void OnRegister() override;
  void OnRemove() override;

  void OnClickComfirn();
  // The copy of the step's button over the overlay; null between the steps.
  engine::GameObject* copy() const { return copy_.Get(); }

 private:
  void ShowGamingTip();
  void ShowOpenUpGradeView(const TutorialStep& step);
  void ShowUpGradePower(const TutorialStep& step);
  // Puts a copy of the step's button over the overlay; pressing it presses the button, removes
  // the copy and runs `next`.
  engine::GameObject* CopyButton(const TutorialStep& step, std::function<void()> next);
  void DropCopy();

  TutorialWidgets view_;
  engine::Ref<engine::GameObject> root_;
  engine::Ref<engine::GameObject> copy_;
  engine::Ref<engine::Button> original_;
  screens::ButtonListeners listeners_;
  std::shared_ptr<char> life_ = std::make_shared<char>(0);
};

}  // namespace drovelGame
