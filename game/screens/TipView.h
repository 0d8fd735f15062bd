#pragma once

#include "engine/core/Object.h"
#include "engine/mvc/Mediator.h"
#include "engine/tween/Tween.h"
#include "game/core/UIView.h"

#include <deque>
#include <memory>
#include <string>

namespace engine {
class CanvasGroup;
class GameObject;
class Text;
}  // namespace engine

namespace drovelGame {

// The toast overlay on the topmost layer: short messages shown one after another.
class TipView : public UIView {
 public:
  void OnLoad() override;
  void OnInit() override;

  engine::Ref<engine::GameObject> tranAnimTip;  // the toast; carries the canvas group it fades by
  engine::Ref<engine::CanvasGroup> tipGroup;
  engine::Ref<engine::Text> txtAnimTip;
};

// Queues the texts of "TIP_ANIM" and shows each for its fade-in, stay and fade-out in turn.
class TipViewMediator : public engine::mvc::Mediator {
 public:
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr float kStaySeconds = 1.f;

  TipViewMediator(std::string name, const TipView& view);
  ~TipViewMediator() override;

  std::vector<std::string> ListNotificationInterests() const override;
  void HandleNotification(const engine::mvc::Notification& notification) override;

  // The queue, head first: the head is the text showing.
  const std::deque<std::string>& queue() const { return _animTip; }

 private:
  void ShowHead();
  void HeadDone();

  // The view's widgets, held weakly: they go with the scene.
  engine::Ref<engine::GameObject> tranAnimTip_;
  engine::Ref<engine::CanvasGroup> tipGroup_;
  engine::Ref<engine::Text> txtAnimTip_;
  std::deque<std::string> _animTip;
  engine::Sequence fade_;
  // The fade's completion holds it weakly, so it does nothing once the mediator is gone.
  std::shared_ptr<char> life_ = std::make_shared<char>(0);
};

}  // namespace drovelGame
