#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/util/Event.h"

namespace engine {
class ComponentRegistry;
class Image;
class LineRenderer;
class Transform;
}  // namespace engine

namespace drovelGame {

class BattleItemBase;
class ItemBase;

// One icon of the HUD's column: the pickup's or booster's picture with a trace around it that
// shrinks toward its first corner as the effect's time runs out; the icon goes with the effect.
// Template fields: "CountDown", "CountDownPosTran", "Icon".
class UIItemIconRenderer : public engine::Component {
 public:
  static constexpr const char* BATTLE_ITEM_ATLAS = "GameAtlas/BattleItemUIIconAtlas";

  static void Register(engine::ComponentRegistry& registry);

  engine::Ref<engine::LineRenderer> CountDown;
  engine::Ref<engine::GameObject> CountDownPosTran;  // its children, in order, are the trace's corners
  engine::Ref<engine::Image> Icon;

  void SetItem(ItemBase& item);
  void SetBattleItem(BattleItemBase& item);
  void UpdateCountDown(float elapsed, float duration);
  void ItemTimeOut();

  void OnDestroy() override;

 private:
  void SetLineColor(engine::Color color);

  int _posCount = 0;
  engine::Ref<ItemBase> _item;
  engine::Event<float, float>::Id countDownListener_ = 0;
  engine::Event<>::Id timeOutListener_ = 0;
};

}  // namespace drovelGame
