#pragma once

#include "engine/core/Object.h"
#include "engine/mvc/Mediator.h"
#include "engine/timing/Timer.h"
#include "engine/tween/Tween.h"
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

struct StoryWidgets {
  engine::Ref<engine::GameObject> item;  // the scrolling backdrop, left paused
  engine::Ref<engine::Text> txtContent;
  engine::Ref<engine::Button> btnClick;
  engine::Ref<engine::Text> txtClick;
};

// The story of the first start: its text types itself, then the NPC greets the player.
class StoryView : public UIView, public StoryWidgets {
 public:
  void OnLoad() override;
  void OnInit() override;
};

class StoryViewMediator : public engine::mvc::Mediator {
 public:
  static constexpr const char* NAME = "STORY";
  static constexpr float kTypingSeconds = 2.f;
  static constexpr float kReadSeconds = 2.f;

  StoryViewMediator(std::string name, const StoryWidgets& view);
  ~StoryViewMediator() override;

  std::vector<std::string> ListNotificationInterests() const override;
  void HandleNotification(const engine::mvc::Notification& notification) override;
  void OnRegister() override;
  void OnRemove() override;

  // A tap or the end of the typing: first the whole text and the hint, then the greeting.
  void OnClick();

  int clickIndex() const { return _clickIndex; }

 private:
  void Cancel();

  StoryWidgets view_;
  int _clickIndex = 0;
  engine::Timer _timer;
  engine::Tween typing_;
  screens::ButtonListeners listeners_;
  std::shared_ptr<char> life_ = std::make_shared<char>(0);
};

}  // namespace drovelGame
