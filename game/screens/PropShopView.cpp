/*
 * Sells boosters for diamonds: the view finds its widgets, then hands a copy of them to a mediator
 * that does the work. PROPSHOP_INIT rereads the booster table, marks the kept selection and resets
 * the count to 1. Selecting a row or holding the add and subtract buttons goes through
 * SetConverCount, which recomputes the total that ClickConver later charges. _costs, AnimPath and
 * _bateItemStructs are refilled together by SetItemListData and share the row index, so that
 * notification has to come before a purchase can go through.
 */
#include "game/screens/PropShopView.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/mvc/Notification.h"
#include "engine/render/AtlasLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleItemManager.h"
#include "game/battle/CoinManager.h"
#include "game/battle/items/FloatProp.h"
#include "game/core/AudioManager.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GamePlatform.h"
#include "game/core/Mediators.h"
#include "game/core/PlayerPrefs.h"
#include "game/core/ResPath.h"
#include "game/core/UIViewManager.h"
#include "game/core/Views.h"
#include "game/core/config/GameJson.h"
#include "game/core/language/LanguageConfig.h"
#include "game/economy/DiamondManager.h"
#include "game/screens/CustomEventHandler.h"
#include "game/screens/ScreenWidgets.h"
#include "game/services/GameAnalysisData.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

namespace drovelGame {
namespace {

using GD = GameGlobalData;
using screens::Find;
using screens::FindObject;
using screens::SetText;

constexpr const char* kMainAtlas = "GameAtlas/MainAtlas";

// The localised names of the first five boosters; later rows keep the template's name.
const std::string* RowName(int index) {
  switch (index) {
    case 0:
      return &LanguageConfig::item_sale_title1;
    case 1:
      return &LanguageConfig::item_sale_title2;
    case 2:
      return &LanguageConfig::item_sale_title3;
    case 3:
      return &LanguageConfig::item_sale_title4;
    case 4:
      return &LanguageConfig::item_sale_title5;
    default:
      return nullptr;
  }
}

// The whole diamonds of the balance, held within the int range.
int WholeDiamonds() {
  // The negated test also catches NaN, for which the comparison is false. The upper bound is
  // needed because casting a float beyond the int range is undefined; a balance of 7.9 gives 7.
  const float diamonds = GD::CurDiamond;
  if (!(diamonds > 0)) return 0;
  return diamonds >= static_cast<float>(INT_MAX) ? INT_MAX : static_cast<int>(diamonds);
}

// Returns the button's pointer forwarder and adds one when the button has none, so an existing
// component is reused, not doubled. Gives nullptr when the path is not found, and callers must
// allow for that.
CustomEventHandler* Forwarder(engine::GameObject* parent, const char* path) {
  engine::GameObject* button = FindObject(parent, path);
  if (!button) return nullptr;
  auto* handler = button->GetComponent<CustomEventHandler>();
  return handler ? handler : button->AddComponent<CustomEventHandler>();
}

}  // namespace

void PropShopView::OnLoad() {
  UIView::OnLoad();
  CreateView(ResPath::PROPSHOP_VIEW, UIViewManager::Instance().GetLayerTran(UIViewManager::LAYER_SHORTEST));
}

void PropShopView::OnInit() {
  UIView::OnInit();
  engine::GameObject* root = Root();
  engine::GameObject* shop = FindObject(root, "root_shop");
  tranShop = shop;
  btnClose = Find<engine::Button>(shop, "btn_close");
  txtTitle = Find<engine::Text>(shop, "txt_title");
  tranItemParent = FindObject(shop, "slv_list/slv_viewport/slv_content");
  engine::GameObject* panel = FindObject(root, "root_conversion");
  tranConversion = panel;
  eventSub = Forwarder(panel, "btn_sub");
  eventAdd = Forwarder(panel, "btn_add");
  btnConver = Find<engine::Button>(panel, "btn_conver");
  btnShop = Find<engine::Button>(panel, "btn_shop");
  txtConverCount = Find<engine::Text>(panel, "txt_convercount");
  txtCostValue = Find<engine::Text>(panel, "img_bg_1/txt_value");
  txtCostNumber = Find<engine::Text>(panel, "img_bg_1/txt_number");
  imaCostIcon = Find<engine::Image>(panel, "img_bg_1/ima_propicon");
  engine::GameObject* list = FindObject(root, "root_shop/root_list");
  tranPropList = list;
  // The table decides how many rows are looked up. A row whose object is absent is still pushed,
  // with empty references, which keeps rows[i] lined up with table row i.
  const size_t count = GameJson::Instance().BattleItemJson.Rows().size();
  for (size_t i = 0; i < count; ++i) {
    engine::GameObject* item = FindObject(list, "prop_item_" + std::to_string(i));
    PropShopRow row;
    row.tranPropItem = item;
    row.btnItem = item ? item->GetComponent<engine::Button>() : nullptr;
    row.imaPropItemBg = item ? item->GetComponent<engine::Image>() : nullptr;
    row.txtItemName = Find<engine::Text>(item, "txt_name");
    row.txtItemValue = Find<engine::Text>(item, "img_icon_1/txt_value");
    row.txtItemOwn = Find<engine::Text>(item, "txt_cotent");
    row.imaItemIcon = Find<engine::Image>(item, "img_icon_0");
    row.txtItemOwnTxt = Find<engine::Text>(item, "txt_owned");
    rows.push_back(row);
  }
  converTxt = Find<engine::Text>(panel, "btn_conver/TxtCost");
  useTxt = Find<engine::Text>(panel, "img_bg_1/txt_use");
  getTxt = Find<engine::Text>(panel, "img_bg_1/txt_get");
  getMoreTxt = Find<engine::Text>(panel, "btn_shop/TxtCost");
  // Registration comes last because the mediator copies the widget block in its constructor; a
  // widget found after this line would stay empty in that copy.
  ApplicationFacade::Instance().RegisterMediator(std::make_unique<PropShopMediator>(Mediators::PROPSHOP, *this));
}

PropShopMediator::PropShopMediator(std::string name, const PropShopWidgets& view)
    : Mediator(std::move(name)), view_(view) {}

std::vector<std::string> PropShopMediator::ListNotificationInterests() const { return {Mediators::PROPSHOP_INIT}; }

void PropShopMediator::OnRegister() {
  for (int i = 0; i < static_cast<int>(view_.rows.size()); ++i) {
    listeners_.Listen(view_.rows[i].btnItem, [this, i] { ClickSelect(i); });
  }
  // Add and subtract use pointer down and up instead of a click, because holding the button
  // repeats the step.
  if (CustomEventHandler* add = view_.eventAdd.Get()) {
    add->ActionPointerDown = [this](engine::PointerEvent&) { ClickAddDown(); };
    add->ActionPointerUp = [this](engine::PointerEvent&) { ClickAddUp(); };
  }
  if (CustomEventHandler* sub = view_.eventSub.Get()) {
    sub->ActionPointerDown = [this](engine::PointerEvent&) { ClickSubDown(); };
    sub->ActionPointerUp = [this](engine::PointerEvent&) { ClickSubUp(); };
  }
  listeners_.Listen(view_.btnConver, [this] { ClickConver(); });
  listeners_.Listen(view_.btnShop, [this] { ClickShop(); });
  listeners_.Listen(view_.btnClose, [this] { ClickClose(); });
  _mainAtlas = engine::AtlasLibrary::Load(kMainAtlas);
  SetText(view_.converTxt, LanguageConfig::item_sale_purchase);
  SetText(view_.useTxt, LanguageConfig::item_sale_use);
  SetText(view_.getTxt, LanguageConfig::item_sale_get);
  SetText(view_.getMoreTxt, LanguageConfig::item_sale_getmore);
  if (GamePlatform::IsIOS()) {
    if (engine::Button* shop = view_.btnShop.Get()) shop->gameObject().SetActive(false);
  }
}

// The callbacks capture this, so they must be gone before the object is; this covers a mediator
// destroyed without OnRemove.
PropShopMediator::~PropShopMediator() { Unwire(); }

void PropShopMediator::OnRemove() { Unwire(); }

void PropShopMediator::Unwire() {
  listeners_.Clear();
  for (const auto& forwarder : {view_.eventAdd, view_.eventSub}) {
    if (CustomEventHandler* handler = forwarder.Get()) {
      handler->ActionPointerDown = nullptr;
      handler->ActionPointerUp = nullptr;
    }
  }
  addRepeat_.Release();
  subRepeat_.Release();
}

void PropShopMediator::HandleNotification(const engine::mvc::Notification& notification) {
  if (notification.GetName() != Mediators::PROPSHOP_INIT) return;
  // The order matters: SetItemListData paints the rows unselected and loads the prices, and the
  // steps after it need both. Highlighting the selection first would be undone by that repaint.
  SetItemListData();
  SetConverCount(1);
  SetRowBackground(_selectIndex, PROP_BG_SELECT);
  SetMaxConverCount(PriceOf(_selectIndex));
  screens::Send(Mediators::MAIN_PROPSHOP_TIP, false);
}

void PropShopMediator::SetItemListData() {
  _bateItemStructs = GameJson::Instance().BattleItemJson.Rows();
  const int rows = static_cast<int>(_bateItemStructs.size());
  // The selection is kept between openings, unless the table shrank below it.
  if (_selectIndex >= rows) _selectIndex = 0;
  _costs.assign(static_cast<size_t>(rows), 0);
  AnimPath.assign(static_cast<size_t>(rows), engine::Vec2{});
  for (int i = 0; i < rows; ++i) {
    const BattleItemStruct& item = _bateItemStructs[i];
    _costs[i] = item.Price;
    // The price is stored before this check, so a table row without widgets still has its cost on
    // record.
    if (i >= static_cast<int>(view_.rows.size())) continue;
    const PropShopRow& row = view_.rows[i];
    if (const std::string* name = RowName(i)) SetText(row.txtItemName, *name);
    SetText(row.txtItemOwnTxt, LanguageConfig::item_sale_owned);
    SetText(row.txtItemValue, "x " + std::to_string(item.Price));
    SetRowBackground(i, PROP_BG_UNSELECT);
    SetText(row.txtItemOwn, std::to_string(BattleItemManager::Instance().GetOwnBattleItem(item.ID)));
    if (engine::Image* icon = row.imaItemIcon.Get(); icon && _mainAtlas && i < static_cast<int>(_propNames.size())) {
      if (engine::SpritePtr sprite = _mainAtlas->GetSprite(_propNames[i])) icon->SetSprite(std::move(sprite));
    }
    // Bought icons later fly to this point, so it is measured again at each opening. Rows without
    // widgets keep the zero vector.
    AnimPath[i] = screens::WorldXY(row.tranPropItem.Get());
  }
}

void PropShopMediator::RefreshOwned() {
  // The widget rows were counted when the view was built and the table is reread at each opening,
  // so the shorter of the two sets the limit.
  const size_t rows = std::min(view_.rows.size(), _bateItemStructs.size());
  for (size_t i = 0; i < rows; ++i) {
    SetText(view_.rows[i].txtItemOwn,
            std::to_string(BattleItemManager::Instance().GetOwnBattleItem(_bateItemStructs[i].ID)));
  }
}

int PropShopMediator::PriceOf(int index) const {
  // An index outside the table costs 0, which covers an empty table, where _selectIndex is still
  // 0.
  return index >= 0 && index < static_cast<int>(_costs.size()) ? _costs[index] : 0;
}

// The single place where _count changes, so count, total and button state cannot drift apart. With
// a price of 20 and a count of 3 the total is 60, and the buy button is usable from 60 diamonds
// up.
void PropShopMediator::SetConverCount(int count) {
  _count = count;
  SetText(view_.txtConverCount, std::to_string(count));
  curCostSelect = PriceOf(_selectIndex);
  // Held within the int range, so that a huge count or price cannot wrap into a small total.
  const int64_t total = std::clamp<int64_t>(int64_t{count} * curCostSelect, 0, INT_MAX);
  // Two factors of 50000 would give 2.5 billion; the 64-bit product is held at INT_MAX before this
  // cast.
  curCostDiamond_ = static_cast<int>(total);
  SetText(view_.txtCostValue, std::to_string(curCostDiamond_));
  screens::SetUsable(view_.btnConver, GD::CurDiamond >= static_cast<float>(curCostDiamond_));
  SetText(view_.txtCostNumber, "x " + std::to_string(count));
}

void PropShopMediator::SetMaxConverCount(int price) {
  // Integer division gives how many the balance covers: 100 diamonds at 30 make 3, while 20 at 30
  // make 0, which the next line lifts to 1. The price test avoids a division by zero.
  const int most = price <= 0 ? 0 : WholeDiamonds() / price;
  _maxConverCount = most == 0 ? 1 : most;
}

void PropShopMediator::SetRowBackground(int index, const char* sprite) {
  if (index < 0 || index >= static_cast<int>(view_.rows.size()) || !_mainAtlas) return;
  if (engine::Image* bg = view_.rows[index].imaPropItemBg.Get()) {
    if (engine::SpritePtr picture = _mainAtlas->GetSprite(sprite)) bg->SetSprite(std::move(picture));
  }
}

void PropShopMediator::ClickSelect(int index) {
  if (index == _selectIndex || index < 0 || index >= static_cast<int>(_costs.size())) return;
  SetRowBackground(index, PROP_BG_SELECT);
  SetRowBackground(_selectIndex, PROP_BG_UNSELECT);
  // _selectIndex must change after the old row is repainted and before SetConverCount, which looks
  // up the price through it.
  _selectIndex = index;
  SetConverCount(1);
  SetMaxConverCount(PriceOf(index));
  if (engine::Image* icon = view_.imaCostIcon.Get();
      icon && _mainAtlas && index < static_cast<int>(_propNames.size())) {
    if (engine::SpritePtr sprite = _mainAtlas->GetSprite(_propNames[index])) icon->SetSprite(std::move(sprite));
  }
}

void PropShopMediator::ClickAdd() {
  if (_count >= _maxConverCount) {
    screens::Send(Mediators::TIP_ANIM, LanguageConfig::NOT_ENOUGH_DIAMONDS);
    return;
  }
  SetConverCount(_count + 1);
}

void PropShopMediator::ClickSub() {
  if (_count - 1 > 0) SetConverCount(_count - 1);
}

void PropShopMediator::ClickAddDown() {
  // The opposite hold is released first, so that two fingers cannot run both repeats at once.
  subRepeat_.Release();
  if (engine::World* world = engine::World::Current()) addRepeat_.Press(*world, engine::Owner::World());
}

void PropShopMediator::ClickAddUp() { addRepeat_.Release(); }

void PropShopMediator::ClickSubDown() {
  addRepeat_.Release();
  if (engine::World* world = engine::World::Current()) subRepeat_.Press(*world, engine::Owner::World());
}

void PropShopMediator::ClickSubUp() { subRepeat_.Release(); }

void PropShopMediator::ClickConver() {
  if (_selectIndex < 0 || _selectIndex >= static_cast<int>(_bateItemStructs.size())) return;
  const BattleItemStruct& item = _bateItemStructs[_selectIndex];
  // Both values are copied before the reset, since SetConverCount(1) overwrites them and the icons
  // and the purchase record still need what was paid and bought.
  const int paid = curCostDiamond_;
  const int bought = _count;
  {
    // Paid and credited in one write: a stop in between neither loses the diamonds nor the boosters.
    PlayerPrefs::Transaction transaction;
    // Leaving here skips the credit, the sound and the record, so a refused payment changes
    // nothing on this screen.
    if (!DiamondManager::Instance().ComsumeDiamond(paid)) return;
    BattleItemManager::Instance().SetBattleItemNumber(item.ID, bought, true);
  }
  SetConverCount(1);
  RefreshOwned();
  AudioManager::Instance().PlaySound("coin", 0.8f, 4, 0.2f);
  // One icon per booster, up to the usual burst: a big order must not fill the scene.
  const engine::Vec2 from = view_.imaCostIcon ? screens::WorldXY(&view_.imaCostIcon->gameObject()) : engine::Vec2{};
  // A purchase of 3 sends 3 icons, one of 250 sends kFlyInIcons, which is 20.
  // AnimPath[_selectIndex] is in range because SetItemListData gives it the same size as the table
  // checked at the top.
  CoinManager::Instance().FloatByCircle<FloatProp>(
      ResPath::FLOATPROP, std::min(bought, kFlyInIcons), from, AnimPath[_selectIndex], kFlyInSeconds, {},
      UIViewManager::Instance().GetLayerTran(UIViewManager::LAYER_SPRITE_SHORT));
  GameAnalysisData::BuyItem(paid, bought, item.ID);
}

void PropShopMediator::ClickShop() {
  ClickClose();
  UIViewManager::Instance().ShowView(Views::SHOP_VIEW, Mediators::SHOP_INIT);
}

void PropShopMediator::ClickClose() {
  // A button hidden under a finger may not get its pointer-up, so the holds are ended here;
  // otherwise the count could go on changing behind a closed view.
  addRepeat_.Release();
  subRepeat_.Release();
  UIViewManager::Instance().HideView(Views::PROPSHOP_VIEW);
}

}  // namespace drovelGame
