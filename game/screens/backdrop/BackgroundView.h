#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/core/UIView.h"
#include "game/screens/backdrop/BackgroundMediatorBase.h"

#include <array>
#include <memory>
#include <string>

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace drovelGame {

class UIBackgroundItem;

// The backdrop of layered scrollers over a flat colour, one scroller per background.
class BackgroundView : public UIView {
 public:
  void OnLoad() override;
  void OnInit() override;
  void OnRemove() override;

  engine::Ref<engine::RectTransform> rootItem;  // "root_uiitem", the scroller's parent
  engine::Ref<engine::Image> rimgBgLong;        // "img_bg_0", the colour behind the scroller
  engine::Ref<UIBackgroundItem> item;           // the scroller shown; none at first

 private:
  friend class BackgroundViewMediator;
  // The mediator writes `item` only while this view lives.
  std::shared_ptr<char> life_ = std::make_shared<char>(0);
};

// Shows the current level's scroller and colour, zoomed and drifted sideways by the base's rules.
class BackgroundViewMediator : public BackgroundMediatorBase {
 public:
  static constexpr std::array<engine::Color, 6> BG_COLORS{
      engine::Color::FromBytes(22, 14, 44), engine::Color::FromBytes(6, 40, 74), engine::Color::FromBytes(117, 37, 34),
      engine::Color::FromBytes(22, 14, 44), engine::Color::FromBytes(6, 40, 74), engine::Color::FromBytes(117, 37, 34)};

  BackgroundViewMediator(std::string name, BackgroundView& view);

  // The background number shown; 0 before the first.
  int curID() const { return _curID; }
  UIBackgroundItem* item() const { return item_.Get(); }

 protected:
  void ShowLevel() override;
  void ShowTest(int index) override;
  void OnZoomed() override;
  engine::RectTransform* ZoomLayer() const override;

 private:
  // Replaces the scroller with that of background `number` (1-based) and colours the backdrop.
  void Show(int number);

  BackgroundView* view_;
  std::weak_ptr<char> viewLife_;
  engine::Ref<engine::RectTransform> rootItem_;
  engine::Ref<engine::Image> rimgBgLong_;
  engine::Ref<UIBackgroundItem> item_;
  int _curID = 0;
};

}  // namespace drovelGame
