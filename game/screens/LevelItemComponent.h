#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class ComponentRegistry;
class RectTransform;
class Text;
}  // namespace engine

namespace drovelGame {

// The badge over a node whose level unlocks a side weapon; it has no behaviour of its own.
class LevelUnLockComponent : public engine::Component {
 public:
  static constexpr const char* kTemplate = "GameUI/LevelView/ui_levelview_unlock";
  static void Register(engine::ComponentRegistry& registry);

  engine::Ref<engine::Button> btnClick;
  engine::Ref<engine::Text> txtContent;
  engine::Ref<engine::RectTransform> tran;

  void Awake() override;
};

// One numbered node of the older level map. Template fields: "btnClick", "txtContent".
class LevelItemComponent : public engine::Component {
 public:
  static void Register(engine::ComponentRegistry& registry);

  engine::Ref<engine::Button> btnClick;
  engine::Ref<engine::Text> txtContent;
  engine::Ref<LevelUnLockComponent> _unLockComponent;
  int data = 0;
  int index = 0;
  engine::Ref<engine::RectTransform> tran;

  void Awake() override;

  // Keeps the level value and node index and shows the value.
  void SetDate(int value, int nodeIndex);
  // Nodes have no states of their own yet.
  void SetState(int state) { (void)state; }
  // Shows the badge, made the first time it is needed, or hides it.
  void SetUnLock(bool unlocked);
};

}  // namespace drovelGame
