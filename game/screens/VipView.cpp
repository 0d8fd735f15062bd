/*
 * Runs the member screen: the view builds its object tree and finds its widgets, and the mediator
 * reacts to clicks and to the VIP_INIT notification. OnLoad creates the tree on the top layer, and
 * OnInit binds the widgets, sets the fixed texts and registers the mediator last. A claim goes
 * through VipManager, whose answer decides whether diamonds fly and whether the button stays
 * visible.
 */
#include "game/screens/VipView.h"

#include "engine/core/GameObject.h"
#include "engine/mvc/Notification.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/CoinManager.h"
#include "game/battle/items/FloatDiamond.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/AudioManager.h"
#include "game/core/GameGlobalData.h"
#include "game/core/Mediators.h"
#include "game/core/ResPath.h"
#include "game/core/UIViewManager.h"
#include "game/core/Views.h"
#include "game/core/language/LanguageConfig.h"
#include "game/core/language/LanguageManager.h"
#include "game/economy/VipManager.h"
#include "game/screens/ScreenWidgets.h"
#include "game/screens/ShopView.h"

namespace drovelGame {
namespace {

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* t = text.Get()) t->SetText(value);
}

// Turns a possibly dead button reference into its object or null, so that callers need no check of
// their own.
engine::GameObject* ObjectOf(const engine::Ref<engine::Button>& button) {
  engine::Button* b = button.Get();
  return b ? &b->gameObject() : nullptr;
}

}  // namespace

void VipView::OnLoad() {
  UIView::OnLoad();
  CreateView(ResPath::VIP_VIEW, UIViewManager::Instance().GetLayerTran(UIViewManager::LAYER_TOP));
}

void VipView::OnInit() {
  UIView::OnInit();
  engine::GameObject* root = Root();
  BtnClose = screens::Find<engine::Button>(root, "btnClose");
  // The panel is looked up before the claim button and its texts, because those are searched for
  // below it.
  TranVipPanel = screens::FindObject(root, "TranVipPanel");
  TranNotVipPanel = screens::FindObject(root, "TranNotVipPanel");
  BtnClaim = screens::Find<engine::Button>(TranVipPanel.Get(), "btnClaim");
  TranVipPanelTips = screens::Find<engine::Text>(TranVipPanel.Get(), "Tips");
  BtnClaimText = screens::Find<engine::Text>(ObjectOf(BtnClaim), "Text");
  HasClaimText = screens::Find<engine::Text>(TranVipPanel.Get(), "txtHasClaim");
  img_en = screens::FindObject(root, "bg/tiitleLogo");
  img_cn = screens::FindObject(root, "bg/tiitleLogo_cn");
  SetText(TranVipPanelTips, LanguageConfig::DAILYBENIFIT);
  SetText(BtnClaimText, LanguageConfig::CHAIM);
  SetText(HasClaimText, LanguageConfig::HASCHAIM);
  // The mediator's OnRegister reads the widgets, so they must be bound by now. It also keeps a
  // reference to this view, which therefore has to outlive it.
  ApplicationFacade::Instance().RegisterMediator(std::make_unique<VipViewMediator>(Mediators::VIP, *this));
}

void VipView::ClickClose() { OnHide({}); }

VipViewMediator::VipViewMediator(std::string name, VipView& view) : Mediator(std::move(name)), view_(view) {}

// Inside a destructor the call resolves to this class's own OnRemove. It drops the button
// listeners, which capture this mediator, even if it was never removed explicitly.
VipViewMediator::~VipViewMediator() { OnRemove(); }

std::vector<std::string> VipViewMediator::ListNotificationInterests() const { return {Mediators::VIP_INIT}; }

void VipViewMediator::OnRegister() {
  listeners_.Listen(view_.BtnClose, [this] { view_.ClickClose(); });
  listeners_.Listen(view_.BtnClaim, [this] { ClickClaim(); });
  const bool cn = LanguageManager::Instance().IsCn();
  screens::SetActive(view_.img_cn.Get(), cn);
  screens::SetActive(view_.img_en.Get(), !cn);
}

void VipViewMediator::OnRemove() { listeners_.Clear(); }

void VipViewMediator::HandleNotification(const engine::mvc::Notification& notification) {
  if (notification.GetName() != Mediators::VIP_INIT) return;
  // Opening always shows the member panel; the other one is switched off.
  screens::SetActive(view_.TranVipPanel.Get(), true);
  screens::SetActive(view_.TranNotVipPanel.Get(), false);
  ShowCliamBtnState();
}

// The member screen opens from the shop, so its diamonds fly to the shop's diamond icon.
static engine::Vec2 ShopDiamondIcon() {
  const auto* shop = UIViewManager::Instance().GetView<ShopView>(Views::SHOP_VIEW);
  // Without an open shop or its icon, the diamonds fly to a fixed position instead.
  if (!shop || !shop->tranDiamond) return GameGlobalData::DiamondRecoverTopLeftPos;
  return screens::WorldXY(shop->tranDiamond.Get());
}

void VipViewMediator::ClickClaim() {
  // The flight and the sound are display only and play just when the manager grants the claim.
  if (VipManager::Instance().GetFreeDiamond()) {
    CoinManager::Instance().FloatByCircle<FloatDiamond>(
        ResPath::FLOATDIAMOND, kFlyInDiamonds, {0, 0}, ShopDiamondIcon(), 0.25f, {},
        UIViewManager::Instance().GetLayerTran(UIViewManager::LAYER_SPRITE_SHORT));
    AudioManager::Instance().PlaySound("coin", 0.8f, 4, 0.2f);
  }
  // Refreshed after a refused claim too, so the button follows the manager's state and not the
  // outcome of this click.
  ShowCliamBtnState();
}

void VipViewMediator::ShowCliamBtnState() {
  screens::SetActive(ObjectOf(view_.BtnClaim), !VipManager::Instance().IsGotFreeDiamond());
}

}  // namespace drovelGame
