/*
 * Declares the prop shop as a view that finds widgets and a mediator that runs the purchase.
 * PropShopWidgets is a plain block of references used by both: the view inherits it and fills it
 * in OnInit, and the mediator keeps its own copy. Input arrives at the public Click methods, while
 * the private methods keep selection, count and cost in step. The mediator must be built after the
 * block is filled.
 */
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/mvc/Mediator.h"
#include "engine/render/SpriteAtlas.h"
#include "game/core/UIView.h"
#include "game/core/config/ConfigRecords.h"
#include "game/screens/ScreenWidgets.h"
#include "game/widgets/HoldRepeat.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine {
// Forward declarations are enough here, since the header holds these types only through
// engine::Ref.
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace drovelGame {

class CustomEventHandler;

// One booster row of the prop shop.
struct PropShopRow {
  engine::Ref<engine::GameObject> tranPropItem;
  engine::Ref<engine::Button> btnItem;
  engine::Ref<engine::Image> imaPropItemBg;
  engine::Ref<engine::Text> txtItemName;
  engine::Ref<engine::Text> txtItemValue;
  engine::Ref<engine::Text> txtItemOwn;
  engine::Ref<engine::Image> imaItemIcon;
  engine::Ref<engine::Text> txtItemOwnTxt;
};

// The prop shop's widgets, held weakly: they go with the scene.
struct PropShopWidgets {
  engine::Ref<engine::GameObject> tranShop;
  engine::Ref<engine::Button> btnClose;
  engine::Ref<engine::Text> txtTitle;
  engine::Ref<engine::GameObject> tranItemParent;
  engine::Ref<engine::GameObject> tranConversion;
  engine::Ref<CustomEventHandler> eventSub;
  engine::Ref<CustomEventHandler> eventAdd;
  engine::Ref<engine::Button> btnConver;
  engine::Ref<engine::Button> btnShop;
  engine::Ref<engine::Text> txtConverCount;
  engine::Ref<engine::Text> txtCostValue;
  engine::Ref<engine::Text> txtCostNumber;
  engine::Ref<engine::Image> imaCostIcon;
  engine::Ref<engine::GameObject> tranPropList;
  std::vector<PropShopRow> rows;  // one per BattleItem row the template has
  engine::Ref<engine::Text> converTxt;
  engine::Ref<engine::Text> useTxt;
  engine::Ref<engine::Text> getTxt;
  engine::Ref<engine::Text> getMoreTxt;
};

// The prop shop: boosters bought for diamonds in a chosen count.
class PropShopView : public UIView, public PropShopWidgets {
 public:
  void OnLoad() override;
  void OnInit() override;
};

// Its state outlives a single opening: the selection carries over, while count and cost are reset
// at PROPSHOP_INIT.
class PropShopMediator : public engine::mvc::Mediator {
 public:
  static constexpr const char* PROP_POWER = "daoju_1";
  static constexpr const char* PROP_SPEED = "daoju_2";
  static constexpr const char* PROP_WEAKEN = "daoju_3";
  static constexpr const char* PROP_SHIELD = "daoju_4";
  static constexpr const char* PROP_WAVE = "daoju_5";
  static constexpr const char* PROP_BG_UNSELECT = "daoju_xuanzhe_1";
  static constexpr const char* PROP_BG_SELECT = "daoju_xuanzhe_2";
  // Icon names are looked up by table row, so the order must follow the table: row 2 is drawn with
  // PROP_WEAKEN.
  static constexpr std::array<const char*, 7> _propNames{PROP_POWER, PROP_SPEED,       PROP_WEAKEN,   PROP_SHIELD,
                                                         PROP_WAVE,  PROP_BG_UNSELECT, PROP_BG_SELECT};
  // Upper limit on the icons flown for one purchase, whatever the count.
  static constexpr int kFlyInIcons = 20;
  static constexpr float kFlyInSeconds = 0.25f;

  PropShopMediator(std::string name, const PropShopWidgets& view);
  ~PropShopMediator() override;

  std::vector<std::string> ListNotificationInterests() const override;
  void HandleNotification(const engine::mvc::Notification& notification) override;
  void OnRegister() override;
  void OnRemove() override;

  void ClickSelect(int index);
  void ClickAddDown();
  void ClickAddUp();
  void ClickSubDown();
  void ClickSubUp();
  // Buys the chosen count of the selected booster; nothing when the diamonds do not cover it.
  void ClickConver();
  void ClickShop();
  void ClickClose();

  int count() const { return _count; }
  int maxConverCount() const { return _maxConverCount; }
  int selectIndex() const { return _selectIndex; }
  int curCostDiamond() const { return curCostDiamond_; }

 private:
  void SetItemListData();
  void RefreshOwned();
  void SetConverCount(int count);
  void SetMaxConverCount(int price);
  void ClickAdd();
  void ClickSub();
  void SetRowBackground(int index, const char* sprite);
  int PriceOf(int index) const;
  // Takes the screen's callbacks back from its widgets.
  void Unwire();

  // A copy taken at construction, so widgets the view finds later do not show up here.
  PropShopWidgets view_;
  // The repeats call ClickAdd and ClickSub through a captured this, so the mediator must not be
  // copied or moved.
  HoldRepeat addRepeat_{[this] { ClickAdd(); }};
  HoldRepeat subRepeat_{[this] { ClickSub(); }};
  int _count = 1;
  int _selectIndex = 0;
  // At least 1, even when the balance covers none.
  int _maxConverCount = 1;
  // Price by table row, refilled together with _bateItemStructs and AnimPath, so that one index
  // fits the three.
  std::vector<int> _costs;
  int curCostSelect = 0;
  // The amount ClickConver charges: the clamped product of _count and curCostSelect.
  int curCostDiamond_ = 0;
  engine::SpriteAtlasPtr _mainAtlas;
  std::vector<BattleItemStruct> _bateItemStructs;
  // World position of a row's widget by table row, the target of the icons after a purchase.
  std::vector<engine::Vec2> AnimPath;
  screens::ButtonListeners listeners_;
};

}  // namespace drovelGame
