/*
 * Builds the shop screen, keeps its coin and diamond counters current and pays diamonds for
 * rewarded videos. The view looks up its widgets by path and registers a mediator that keeps its
 * own copy of the weak references and answers notifications and clicks. A video runs from a tier's
 * button through OnClickAdsDiamond, which stores the tier in ShopManager, to ShowVedioByDiamond,
 * which reads it back, books the payment and resets the tier's row. The callbacks given to the
 * diamond panel and the ad manager hold a weak token of the mediator's life, since they may run
 * after it is gone.
 */
#include "game/screens/ShopView.h"

#include "engine/core/GameObject.h"
#include "engine/mvc/Notification.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/CoinManager.h"
#include "game/battle/items/FloatDiamond.h"
#include "game/core/AudioManager.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameUtils.h"
#include "game/core/Mediators.h"
#include "game/core/PlayerPrefs.h"
#include "game/core/ResPath.h"
#include "game/core/UIViewManager.h"
#include "game/core/Views.h"
#include "game/core/language/LanguageConfig.h"
#include "game/economy/ShopManager.h"
#include "game/screens/ScreenWidgets.h"
#include "game/screens/UIShopDiamond.h"
#include "game/services/AdManager.h"
#include "game/services/GameAnalysisData.h"

namespace drovelGame {
namespace {

using GD = GameGlobalData;
using screens::Find;
using screens::FindObject;
using screens::SetText;

// Ends in a slash so that OnInit can append a child's name directly.
constexpr const char* kContent = "slv_list/slv_viewport/slv_content/";

}  // namespace

void ShopView::OnLoad() {
  UIView::OnLoad();
  CreateView(ResPath::SHOP_VIEW, UIViewManager::Instance().GetLayerTran(UIViewManager::LAYER_SHORTEST));
}

// A path that finds nothing gives an empty reference, which the code using it tests first, so a
// layout without that widget loses only that widget's part.
void ShopView::OnInit() {
  UIView::OnInit();
  engine::GameObject* root = Root();
  const std::string content = kContent;
  btnClose = Find<engine::Button>(root, "btn_close");
  txtCoin = Find<engine::Text>(root, "root_currency/root_coin/txt_count");
  txtDiamond = Find<engine::Text>(root, "root_currency/root_diamond/txt_count");
  tranCoin = FindObject(root, "root_currency/root_coin/img_icon");
  tranDiamond = FindObject(root, "root_currency/root_diamond/img_icon");
  shopDiamond = Find<UIShopDiamond>(root, content + "ui_shopview_diamond");
  shopTitle = Find<engine::Text>(root, "txt_title");
  diamondTitle = Find<engine::Text>(root, content + "ui_shopview_diamond/txt_title");
  recommendTitle = Find<engine::Text>(root, content + "ui_shopview_recommend/txt_title");
  btnMember = Find<engine::Button>(root, content + "ui_shopview_recommend/ui_shopview_item_0");
  btnMemberDetail = Find<engine::Button>(root, content + "ui_shopview_recommend/ui_shopview_item_0/btn_detail");
  txtDetail = Find<engine::Text>(root, content + "ui_shopview_recommend/ui_shopview_item_0/btn_detail/txt_cotent");
  SetText(shopTitle, LanguageConfig::Shop_Title);
  SetText(diamondTitle, LanguageConfig::Shop_diamondTitle);
  SetText(recommendTitle, LanguageConfig::Shop_recommend);
  SetText(txtDetail, LanguageConfig::Shop_detail);
  // Comes last because the mediator copies the widget references when it is built: one looked up
  // after this would stay empty in its copy.
  ApplicationFacade::Instance().RegisterMediator(std::make_unique<ShopViewMediator>(Mediators::SHOP, *this));
}

ShopViewMediator::ShopViewMediator(std::string name, const ShopWidgets& view)
    : Mediator(std::move(name)), view_(view) {}

std::vector<std::string> ShopViewMediator::ListNotificationInterests() const {
  return {Mediators::SHOP_INIT, Mediators::SET_COIN, Mediators::SET_DIAMOND};
}

void ShopViewMediator::OnRegister() {
  listeners_.Listen(view_.btnClose, [] { UIViewManager::Instance().HideView(Views::SHOP_VIEW); });
}

void ShopViewMediator::OnRemove() { listeners_.Clear(); }

void ShopViewMediator::HandleNotification(const engine::mvc::Notification& notification) {
  const std::string& name = notification.GetName();
  if (name == Mediators::SET_COIN) {
    SetCoin();
  } else if (name == Mediators::SET_DIAMOND) {
    SetDiamond();
  } else if (name == Mediators::SHOP_INIT) {
    SetCoin();
    SetDiamond();
    // Wired once: a later opening only refreshes the counters, so one click starts one video.
    if (UIShopDiamond* diamonds = view_.shopDiamond.Get(); diamonds && !diamonds->_isInit) {
      diamonds->_isInit = true;
      // `this` is a bare pointer and is touched only after the token check. The mediator holds the
      // only shared owner of life_, so once it is destroyed the token has expired and a late tap
      // does nothing.
      diamonds->InitAdsDiamond([life = std::weak_ptr<char>(life_), this](int tier) {
        if (!life.expired()) OnClickAdsDiamond(tier);
      });
    }
    // Without the flag, a second SHOP_INIT would add the listeners again and one tap would call
    // ShowView twice.
    if (!memberWired_) {
      memberWired_ = true;
      for (const auto& button : {view_.btnMember, view_.btnMemberDetail}) {
        listeners_.Listen(button, [] { UIViewManager::Instance().ShowView(Views::VIP_VIEW, Mediators::VIP_INIT); });
      }
    }
  }
}

// Reads the balance at the time of the call, not the notification's body, so a repeated
// notification still shows the current number.
void ShopViewMediator::SetCoin() { SetText(view_.txtCoin, GameUtils::FloatToUnit(GD::CurCoin)); }

void ShopViewMediator::SetDiamond() { SetText(view_.txtDiamond, GameUtils::FloatToUnit(GD::CurDiamond)); }

void ShopViewMediator::OnClickAdsDiamond(int index) {
  AdManager& ads = AdManager::Instance();
  if (!ads.IsLoad(GD::AD_VEDIO, "OnClickAdsDiamond")) return;
  // Stored before the video starts, because its answer carries only isReward and
  // ShowVedioByDiamond has to fetch the tier from here.
  ShopManager::Instance().SetTempIndex(index);
  ads.ShowVideo(GD::AD_VEDIO, kVideoTag, [life = std::weak_ptr<char>(life_), this](bool isReward) {
    if (!life.expired()) ShowVedioByDiamond(isReward);
  });
}

void ShopViewMediator::ShowVedioByDiamond(bool isReward) {
  if (!isReward) return;
  GameAnalysisData::SendShowVedio(kVideoTag);
  ShopManager& shop = ShopManager::Instance();
  // Read before the reward call, so the row reset below belongs to this video whatever that call
  // does with the stored index.
  const int tier = shop.GetTempIndex();
  int paid = 0;
  {
    // The tier's count starts again and its diamonds are credited in one write, so that a game
    // stopped during the fly-in neither loses the diamonds nor pays them twice.
    PlayerPrefs::Transaction transaction;
    paid = shop.ShowVedioAndGetReward();
    if (paid > 0) GD::SetCurDiamond(GD::CurDiamond + static_cast<float>(paid));
  }
  // A negative result ends here with nothing changed on screen. Zero still resets the tier's row
  // but skips the fly-in and the sound, and a positive one gets all three.
  if (paid < 0) return;
  if (UIShopDiamond* diamonds = view_.shopDiamond.Get()) diamonds->ResetAdsDiamond(tier);
  if (paid == 0) return;
  // Only decoration: the balance was raised above. Without the diamond icon, WorldXY gives the
  // origin as the target.
  CoinManager::Instance().FloatByCircle<FloatDiamond>(
      ResPath::FLOATDIAMOND, kFlyInIcons, {0, 0}, screens::WorldXY(view_.tranDiamond.Get()), kFlyInSeconds, {},
      UIViewManager::Instance().GetLayerTran(UIViewManager::LAYER_SPRITE_SHORT));
  AudioManager::Instance().PlaySound("coin", 0.8f, 4, 0.2f);
}

}  // namespace drovelGame
