#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/util/Event.h"
#include "game/economy/DailyTaskVO.h"

#include <string>

namespace engine {
class Button;
class ComponentRegistry;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace drovelGame {

// One row of the daily task screen: number, title, progress, coin reward and its claim button.
// Template fields: the widgets below, by reference.
class UITaskItem : public engine::Component {
 public:
  static constexpr const char* BTN_FINISHED = "anniu_b_1";
  static constexpr const char* BTN_UNFINISHED = "anniu_b_3";
  static constexpr engine::Color kSpecialBg1 = engine::Color::FromBytes(238, 89, 233);
  static constexpr engine::Color kSpecialBg2 = engine::Color::FromBytes(189, 24, 188);

  static void Register(engine::ComponentRegistry& registry);

  engine::Ref<engine::Image> imgBg1;
  engine::Ref<engine::Image> imgBg2;
  engine::Ref<engine::Button> btnReward;
  engine::Ref<engine::Text> txtCollect;
  engine::Ref<engine::GameObject> objStar;
  engine::Ref<engine::GameObject> objGet;
  engine::Ref<engine::Text> txtNum;
  engine::Ref<engine::Text> txtTitle;
  engine::Ref<engine::Text> txtProgress;
  engine::Ref<engine::Text> txtReward;
  engine::Ref<engine::GameObject> objBtnImage;

  void Awake() override;
  void OnDestroy() override;

  // Puts the row under `parent` at the anchored position (x, y) and wires its claim button.
  void Init(engine::Transform& parent, float x, float y);
  // Fills the row from the task; `cost` is the day's reward base (a unit string).
  void SetTask(const DailyTaskVO& vo, const std::string& cost);
  // The last row: the same, with a star, magenta backgrounds and the video mark once finished.
  void SetSpecialTask(const DailyTaskVO& vo, const std::string& cost);
  void SetBtnRewardActive(bool active);
  // Asks the daily-task command to pay the row (it checks that the row may be claimed).
  void OnClickReward();

  int index() const { return _index; }
  bool isSpecial() const { return _isSpecial; }

 private:
  engine::Ref<engine::RectTransform> _tran;
  int _index = 0;
  bool _isSpecial = false;
  engine::Event<>::Id clickId_ = 0;  // 0 until Init wires the button
};

}  // namespace drovelGame
