/*
 * Plays one lucky draw from the closed chest to the confirmed prize. The view looks up its widgets
 * and registers a mediator, which works on its own copy of those weak references.
 * LUCK_DRAW_BOX_INIT starts a draw: the prize is fixed first and kept in _drawVo, so the spin only
 * leads to a result that already stands. Sequence callbacks carry control from the chest to the
 * spin and on to the panel, and ClickConfirm then hands the prize over and empties _drawVo.
 */
#include "game/screens/LuckyDrawBoxView.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/mvc/Notification.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/CoinManager.h"
#include "game/battle/items/FloatDiamond.h"
#include "game/battle/items/FloatGold.h"
#include "game/battle/items/FloatProp.h"
#include "game/core/GameGlobalData.h"
#include "game/core/Mediators.h"
#include "game/core/ResPath.h"
#include "game/core/UIViewManager.h"
#include "game/core/Views.h"
#include "game/core/config/GameJson.h"
#include "game/core/language/LanguageConfig.h"
#include "game/screens/ScreenWidgets.h"
#include "game/services/AnalyticsText.h"
#include "game/services/GameAnalysisData.h"

#include <string>

namespace drovelGame {
namespace {

using GD = GameGlobalData;
using Kind = LuckyDrawManager::PrizeKind;
using screens::Find;
using screens::FindObject;
using screens::SetText;

// Five fast passes of 0.6 s, a slow one of 0.8 s and a last move of 1 s make 4.8 s of spinning,
// after the 3 s of kChestSeconds.
constexpr int kSpinLoops = 5;
constexpr float kSpinSeconds = 0.6f;
constexpr float kSlowSpinSeconds = 0.8f;
constexpr float kStopSeconds = 1;
constexpr float kSpinRestartX = -8;

}  // namespace

void LuckDrawBoxView::OnLoad() {
  UIView::OnLoad();
  CreateView(ResPath::LUCKYDRAWBOX_VIEW, UIViewManager::Instance().GetLayerTran(UIViewManager::LAYER_SHORTEST));
}

// The mediator copies the widget references when it is built, so it has to be registered after
// every lookup; a reference filled in later would not reach it.
void LuckDrawBoxView::OnInit() {
  UIView::OnInit();
  engine::GameObject* root = Root();
  engine::GameObject* panel = FindObject(root, "boxItemPanel");
  btnConfirm = Find<engine::Button>(panel, "btn_conofirm");
  TreasureBox = FindObject(root, "TreasureBox");
  BoxItemTransform = panel;
  AnimationTransform = FindObject(panel, "animationParent");
  // The scene numbers its cells from 1, so index 0 holds item1 and index 7 holds item8. An entry
  // is added for each cell, which keeps index and cell in step.
  for (int k = 0; k < kCells; ++k) {
    ItemNumsTexts.emplace_back(
        Find<engine::Text>(panel, "animationParent/itemList/item" + std::to_string(k + 1) + "/nums"));
  }
  TitleText = Find<engine::Text>(panel, "txtTitle");
  btn_conofirm_text = Find<engine::Text>(btnConfirm ? &btnConfirm->gameObject() : nullptr, "Text");
  SetText(TitleText, LanguageConfig::LUCKYDRAW);
  SetText(btn_conofirm_text, LanguageConfig::LUCKYDRAW_CONFIRM);
  ApplicationFacade::Instance().RegisterMediator(std::make_unique<LuckDrawBoxMediator>(Mediators::LUCKYDRAWBOX, *this));
}

void LuckDrawBoxView::OnRemove() {
  UIView::OnRemove();
  ApplicationFacade::Instance().RemoveMediator(Mediators::LUCKYDRAWBOX);
}

LuckDrawBoxMediator::LuckDrawBoxMediator(std::string name, const LuckDrawBoxWidgets& view)
    : Mediator(std::move(name)), view_(view) {}

LuckDrawBoxMediator::~LuckDrawBoxMediator() { sequence_.Kill(); }

std::vector<std::string> LuckDrawBoxMediator::ListNotificationInterests() const {
  return {Mediators::LUCK_DRAW_BOX_INIT};
}

void LuckDrawBoxMediator::OnRegister() {
  listeners_.Listen(view_.btnConfirm, [this] { ClickConfirm(); });
}

void LuckDrawBoxMediator::OnRemove() {
  listeners_.Clear();
  sequence_.Kill();
}

void LuckDrawBoxMediator::HandleNotification(const engine::mvc::Notification& notification) {
  if (notification.GetName() == Mediators::LUCK_DRAW_BOX_INIT) LuckDrawInit();
}

// Puts the screen back to its first state, since an earlier draw may have left the panel open and
// the strip at its stop, then takes the prize and waits out the chest.
void LuckDrawBoxMediator::LuckDrawInit() {
  // A sequence still running from an earlier init would move the same strip as the new one.
  sequence_.Kill();
  screens::SetActive(view_.TreasureBox.Get(), true);
  screens::SetActive(view_.BoxItemTransform.Get(), false);
  if (view_.btnConfirm) screens::SetActive(&view_.btnConfirm->gameObject(), false);
  if (engine::GameObject* strip = view_.AnimationTransform.Get()) strip->transform().SetLocalPosition({0, 0, 0});

  // Bounded by both the table and the cells, as either may be shorter. Row i labels cell i, and
  // only coin rows write a text.
  const auto& rows = GameJson::Instance().LuckyDrawJson.Rows();
  for (size_t i = 0; i < rows.size() && i < view_.ItemNumsTexts.size(); ++i) {
    const LuckyDrawVo cell(rows[i].Type, rows[i].ItemId, static_cast<float>(rows[i].AddNum), 0);
    if (LuckyDrawManager::KindOf(cell) == Kind::Coin) SetText(view_.ItemNumsTexts[i], LuckyDrawManager::CellText(cell));
  }
  // The day is marked used before anything moves, so that leaving early gives no second draw.
  _drawVo = LuckyDrawManager::Instance().LuckyDraw();

  engine::World* world = engine::World::Current();
  if (!world) return;
  sequence_ = world->tweens()
                  .CreateSequence(view_.AnimationTransform.Get())
                  .AppendInterval(kChestSeconds)
                  .AppendCallback([life = std::weak_ptr<char>(life_), this] {
                    if (!life.expired()) Spin();
                  });
}

// Swaps the chest for the strip and builds the whole spin as one sequence, with ShowPrizePanel as
// its last step.
void LuckDrawBoxMediator::Spin() {
  screens::SetActive(view_.TreasureBox.Get(), false);
  screens::SetActive(view_.BoxItemTransform.Get(), true);
  engine::GameObject* strip = view_.AnimationTransform.Get();
  engine::World* world = engine::World::Current();
  // Without a prize (an empty table) there is nothing to spin to: the panel offers to close.
  if (!strip || !world || !_drawVo) {
    ShowPrizePanel();
    return;
  }
  engine::Transform& tran = strip->transform();
  engine::TweenManager& tweens = world->tweens();
  // Eight cells of 420 put the end of the strip at x = -3360.
  const float stripEnd = -_itemWide * LuckDrawBoxView::kCells;
  // Draw types count from 1: type 1 stops at 0, type 3 at -840 and type 8 at -2940.
  const float stop = -_itemWide * static_cast<float>(_drawVo->GetDrawType() - 1);
  // The strip's sequence dies with the strip, so the jump never outlives it.
  const auto jumpBack = [strip = &tran] {
    engine::Vec3 at = strip->localPosition();
    at.x = kSpinRestartX;
    strip->SetLocalPosition(at);
  };
  // The last move takes 1 s whatever its length, so the strip creeps 8 units for type 1 but runs
  // 2932 units, from -8 to -2940, for type 8.
  sequence_ = tweens.CreateSequence(strip)
                  .Append(tweens.LocalMoveX(tran, stripEnd, kSpinSeconds)
                              .SetEase(engine::Ease::Linear)
                              .SetLoops(kSpinLoops, engine::LoopType::Restart))
                  .AppendCallback(jumpBack)
                  .Append(tweens.LocalMoveX(tran, stripEnd, kSlowSpinSeconds).SetEase(engine::Ease::Linear))
                  .AppendCallback(jumpBack)
                  .Append(tweens.LocalMoveX(tran, stop, kStopSeconds).SetEase(engine::Ease::Linear))
                  .AppendCallback([life = std::weak_ptr<char>(life_), this] {
                    if (!life.expired()) ShowPrizePanel();
                  });
}

// Reached at the end of the spin and also straight from Spin when there is nothing to spin to. The
// button appears only here, so it is not on screen during the spin.
void LuckDrawBoxMediator::ShowPrizePanel() {
  screens::SetActive(view_.TreasureBox.Get(), false);
  screens::SetActive(view_.BoxItemTransform.Get(), true);
  if (view_.btnConfirm) screens::SetActive(&view_.btnConfirm->gameObject(), true);
}

void LuckDrawBoxMediator::ClickConfirm() {
  // The prize is granted once, however often the button is tapped before the screen has gone.
  if (_drawVo) {
    // The prize is copied before the member is emptied, because the grant callback needs its own
    // value after _drawVo is gone.
    const LuckyDrawVo vo = *_drawVo;
    _drawVo.reset();
    GameAnalysisData::DrawItem(AnalyticsText::Of(vo.GetDrawType()), AnalyticsText::Of(vo.GetAddNum()));
    // The grant does not need this screen: it lands even when the screen has gone meanwhile.
    auto grant = [vo] { LuckyDrawManager::Instance().AddLuckyDraw(vo); };
    CoinManager& coins = CoinManager::Instance();
    engine::Transform* layer = UIViewManager::Instance().GetLayerTran(UIViewManager::LAYER_SPRITE_SHORT);
    // The kind picks the icon, its number and its target: 2 icons to the prop button for a
    // booster, 20 to the counter for coins or diamonds. The grant is passed along as the fly-in's
    // callback, not called here.
    switch (LuckyDrawManager::KindOf(vo)) {
      case Kind::Booster:
        coins.FloatByCircle<FloatProp>(ResPath::FLOATPROP, kBoosterFlyInIcons, {0, 0}, GD::MainViewPropBtnPos,
                                       kFlyInSeconds, grant, layer);
        break;
      case Kind::Coin:
        coins.FloatByCircle<FloatGold>(ResPath::FLOATCOIN, kFlyInIcons, {0, 0}, GD::CoinRecoverTopLeftPos,
                                       kFlyInSeconds, grant, layer);
        break;
      case Kind::Diamond:
        coins.FloatByCircle<FloatDiamond>(ResPath::FLOATDIAMOND, kFlyInIcons, {0, 0}, GD::DiamondRecoverTopLeftPos,
                                          kFlyInSeconds, grant, layer);
        break;
      case Kind::None:
        break;
    }
  }
  // Outside the prize check, so a tap without a prize still closes the screen.
  UIViewManager::Instance().HideView(Views::LUCK_BOX_DRAW_VIEW);
}

}  // namespace drovelGame
