/*
 * Runs the screen that exchanges diamonds for coins. The view loads its prefab, looks up the
 * widgets by name and registers a mediator, which holds all further behaviour. An init
 * notification resets the chosen count, and the plus and minus buttons then step it through two
 * hold repeaters while the cost and yield texts follow. Converting starts a coin flight whose
 * landing callback makes the exchange, so the balances change only at its end. Every exit from the
 * screen releases the repeaters first.
 */
#include "game/screens/ConversionView.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/mvc/Notification.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/CoinManager.h"
#include "game/battle/items/FloatGold.h"
#include "game/core/AudioManager.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GamePlatform.h"
#include "game/core/GameUtils.h"
#include "game/core/Mediators.h"
#include "game/core/ResPath.h"
#include "game/core/UIViewManager.h"
#include "game/core/Views.h"
#include "game/core/language/LanguageConfig.h"
#include "game/economy/DiamondManager.h"
#include "game/screens/CustomEventHandler.h"
#include "game/screens/ScreenWidgets.h"

#include <climits>
#include <string>

namespace drovelGame {
namespace {

using GD = GameGlobalData;
using screens::Find;
using screens::FindObject;
using screens::SetText;

// Reuses a forwarder already on the button and adds one only when there is none, so a repeated
// lookup does not stack components. A missing button yields null, which the users of the two
// forwarders test for.
CustomEventHandler* Forwarder(const engine::Ref<engine::Button>& button) {
  engine::Button* b = button.Get();
  if (!b) return nullptr;
  auto* handler = b->gameObject().GetComponent<CustomEventHandler>();
  return handler ? handler : b->gameObject().AddComponent<CustomEventHandler>();
}

}  // namespace

void ConversionView::OnLoad() {
  UIView::OnLoad();
  CreateView(ResPath::CONVERSION_VIEW, UIViewManager::Instance().GetLayerTran(UIViewManager::LAYER_SHORTEST));
}

// The mediator copies the widget references when it is constructed, so every lookup has to come
// before the registration at the end. Anything bound later would stay empty in its copy.
void ConversionView::OnInit() {
  UIView::OnInit();
  engine::GameObject* root = Root();
  btnClose = Find<engine::Button>(root, "btn_close");
  engine::GameObject* panel = FindObject(root, "root_conversion");
  tranConversion = panel;
  btnAdd = Find<engine::Button>(panel, "btn_add");
  btnSub = Find<engine::Button>(panel, "btn_sub");
  eventAdd = Forwarder(btnAdd);
  eventSub = Forwarder(btnSub);
  btnConver = Find<engine::Button>(panel, "btn_conver");
  btnFree = Find<engine::Button>(panel, "btn_free");
  txtDiamondCount = Find<engine::Text>(panel, "txt_diamondcount");
  txtConverDiamond = Find<engine::Text>(panel, "txt_converdiamond");
  txtConverCoin = Find<engine::Text>(panel, "txt_converdiamond/txt_convercoin");
  txtTitle = Find<engine::Text>(panel, "txt_title");
  // Both buttons have a child called TxtCost, so the path has to include the button to tell the
  // two labels apart.
  txtConvert = Find<engine::Text>(panel, "btn_conver/TxtCost");
  txtGetMore = Find<engine::Text>(panel, "btn_free/TxtCost");
  ApplicationFacade::Instance().RegisterMediator(
      std::make_unique<ConversionViewMediation>(Mediators::CONVERSION, *this));
}

ConversionViewMediation::ConversionViewMediation(std::string name, const ConversionWidgets& view)
    : Mediator(std::move(name)), view_(view) {}

std::vector<std::string> ConversionViewMediation::ListNotificationInterests() const {
  return {Mediators::CONVERSION_INIT};
}

void ConversionViewMediation::OnRegister() {
  // Plus and minus listen for down and up rather than for clicks, because a held button must keep
  // stepping until it is let go.
  if (CustomEventHandler* add = view_.eventAdd.Get()) {
    add->ActionPointerDown = [this](engine::PointerEvent&) { OnClickAddDown(); };
    add->ActionPointerUp = [this](engine::PointerEvent&) { OnClickAddUp(); };
  }
  if (CustomEventHandler* sub = view_.eventSub.Get()) {
    sub->ActionPointerDown = [this](engine::PointerEvent&) { OnClickSubDown(); };
    sub->ActionPointerUp = [this](engine::PointerEvent&) { OnClickSubUp(); };
  }
  listeners_.Listen(view_.btnConver, [this] { OnClickConver(); });
  listeners_.Listen(view_.btnFree, [this] { OnClickFree(); });
  listeners_.Listen(view_.btnClose, [this] { OnClickClose(); });
  SetText(view_.txtTitle, LanguageConfig::CONVERSION_TITLE);
  SetText(view_.txtConvert, LanguageConfig::CONVERT);
  SetText(view_.txtGetMore, LanguageConfig::item_sale_getmore);
  if (GamePlatform::IsIOS()) {
    if (engine::Button* free = view_.btnFree.Get()) free->gameObject().SetActive(false);
  }
}

ConversionViewMediation::~ConversionViewMediation() { Unwire(); }

void ConversionViewMediation::OnRemove() { Unwire(); }

// The callbacks capture a bare `this` while the widgets are only held weakly and may outlive the
// mediator, so the slots must be emptied before it goes. Both OnRemove and the destructor come
// here; a second pass only clears what is already empty.
void ConversionViewMediation::Unwire() {
  listeners_.Clear();
  for (const auto& forwarder : {view_.eventAdd, view_.eventSub}) {
    if (CustomEventHandler* handler = forwarder.Get()) {
      handler->ActionPointerDown = nullptr;
      handler->ActionPointerUp = nullptr;
    }
  }
  ReleaseHolds();
}

void ConversionViewMediation::HandleNotification(const engine::mvc::Notification& notification) {
  if (notification.GetName() != Mediators::CONVERSION_INIT) return;
  // Each opening starts afresh: the count becomes 1 if there are any diamonds and 0 otherwise, and
  // the convert button is usable only in the first case.
  _diamondCount = 0;
  converting_ = false;
  const bool any = GD::CurDiamond != 0;
  SetDiamondCount(any ? 1 : 0);
  screens::SetUsable(view_.btnConver, any);
}

// Writes the count and the three texts derived from it together, so the shown cost and coin yield
// cannot drift from the amount that will be converted.
void ConversionViewMediation::SetDiamondCount(int count) {
  _diamondCount = count;
  SetText(view_.txtDiamondCount, std::to_string(count));
  SetText(view_.txtConverDiamond, screens::FormatText(LanguageConfig::CONVERSION_USE_DIAMOND, std::to_string(count)));
  const float coins = DiamondManager::Instance().CalDiamondExchangeGold(count);
  SetText(view_.txtConverCoin, screens::FormatText(LanguageConfig::CONVERSION_GET_COIN, GameUtils::FloatToUnit(coins)));
}

void ConversionViewMediation::OnClickAdd() {
  // Asks about the next value, not the current one: at a count of 5 it checks for 6, and a refusal
  // leaves 5 standing. The INT_MAX test comes first because adding one to it would overflow.
  if (_diamondCount == INT_MAX || !DiamondManager::Instance().IsEnough(_diamondCount + 1)) return;
  SetDiamondCount(_diamondCount + 1);
}

void ConversionViewMediation::OnClickSub() {
  // Zero is the floor: 1 steps down to 0, and at 0 the test sees -1 and nothing changes.
  if (_diamondCount - 1 >= 0) SetDiamondCount(_diamondCount - 1);
}

void ConversionViewMediation::OnClickAddDown() {
  // Releasing the opposite repeater first keeps the two from running together when both buttons
  // are pressed. Without a current world the press is ignored.
  subRepeat_.Release();
  if (engine::World* world = engine::World::Current()) addRepeat_.Press(*world, engine::Owner::World());
}

void ConversionViewMediation::OnClickAddUp() { addRepeat_.Release(); }

void ConversionViewMediation::OnClickSubDown() {
  addRepeat_.Release();
  if (engine::World* world = engine::World::Current()) subRepeat_.Press(*world, engine::Owner::World());
}

void ConversionViewMediation::OnClickSubUp() { subRepeat_.Release(); }

void ConversionViewMediation::ReleaseHolds() {
  addRepeat_.Release();
  subRepeat_.Release();
}

void ConversionViewMediation::OnClickConver() {
  // A second tap while the coins fly would convert again.
  if (converting_) return;
  converting_ = true;
  ReleaseHolds();
  // Copied before the flight so that the exchange uses the amount chosen at the tap, even if the
  // count changes before the coins land.
  const int diamonds = _diamondCount;
  CoinManager::Instance().FloatByCircle<FloatGold>(
      ResPath::FLOATCOIN, kFlyInIcons, {0, 0}, GD::CoinRecoverTopLeftPos, kFlyInSeconds,
      [life = std::weak_ptr<char>(life_), this, diamonds] {
        // The flight can outlast the mediator, so this test must precede any use of `this`. If the
        // mediator is gone, no exchange takes place.
        if (life.expired()) return;
        // The diamonds are taken and the coins added in one write, or nothing when the balance no
        // longer covers them.
        DiamondManager::Instance().DiamondExchangeGold(diamonds);
        converting_ = false;
        // Sent after the exchange, so a receiver that reads the balances sees the result of the
        // conversion.
        screens::Send(Mediators::PROPERTY_INIT);
        UIViewManager::Instance().HideView(Views::CONVERSION_VIEW);
      },
      UIViewManager::Instance().GetLayerTran(UIViewManager::LAYER_SPRITE_SHORT));
  AudioManager::Instance().PlaySound("coin", 0.8f, 4, 0.2f);
}

void ConversionViewMediation::OnClickFree() {
  ReleaseHolds();
  UIViewManager::Instance().ShowView(Views::SHOP_VIEW, Mediators::SHOP_INIT);
  UIViewManager::Instance().HideView(Views::CONVERSION_VIEW);
}

void ConversionViewMediation::OnClickClose() {
  ReleaseHolds();
  UIViewManager::Instance().HideView(Views::CONVERSION_VIEW);
}

}  // namespace drovelGame
