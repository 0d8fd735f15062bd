/*
 * Runs the battle HUD: the view finds its widgets under the template's root, and its mediator
 * drives them from notifications and button clicks. A level passes through Init, StartGame and
 * then PassGame or EndGame, with HideGame and ExitGame taking the HUD away. The boss or final-wave
 * banner also acts as the wave's delay, since closing it is what makes BallManger invade. Widget
 * handles are tested at each use, and callbacks that finish later go through Guard, so they do
 * nothing once the mediator is gone.
 */
#include "game/screens/BattleView.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/timing/TimerScheduler.h"
#include "engine/tween/TweenManager.h"
#include "engine/render/AtlasLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/BallManger.h"
#include "game/battle/BattleItemManager.h"
#include "game/battle/GameItemManager.h"
#include "game/battle/PlayerManager.h"
#include "game/battle/boosters/BattleItemBase.h"
#include "game/battle/items/ItemBase.h"
#include "game/widgets/AnimatorWidget.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/AudioManager.h"
#include "game/core/Commands.h"
#include "game/core/ConfigTables.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameUtils.h"
#include "game/core/Mediators.h"
#include "game/core/ResLoadManager.h"
#include "game/core/UIViewManager.h"
#include "game/core/Views.h"
#include "game/core/language/LanguageConfig.h"
#include "game/screens/CustomEventHandler.h"
#include "game/screens/ScreenWidgets.h"
#include "game/screens/UIItemIcon.h"
#include "game/screens/UIItemIconRenderer.h"
#include "game/services/GameAnalysisData.h"
#include "game/services/SdkUtils.h"
#include "game/economy/ShareManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace drovelGame {
namespace {

using GD = GameGlobalData;
using screens::Find;
using screens::FindObject;
using screens::Send;
using screens::World;

constexpr const char* kTemplate = "GameUI/BattleView/ui_battleview";
constexpr const char* kIconTemplate = "GameUI/BattleView/ui_battleview_itemicon";
constexpr const char* kWalls = "GameObject/Wall/PlayWalls";
constexpr const char* kMainAtlas = "GameAtlas/MainAtlas";
// Uses allowed per level; Init resets the count. The "/2" texts in SetBattleItemIconState spell
// this number out and must change with it.
constexpr int kBoosterLimit = 2;
constexpr float kDrawerSeconds = 0.4f;

// Exact float comparison works here because SetScale is called with the literals 0 and 1. A
// missing object matches no scale, so callers need no null test of their own.
bool ScaleIs(const engine::GameObject* object, float scale) {
  return object && object->transform().localScale().x == scale;
}

void SetScale(engine::GameObject* object, float scale) {
  if (object) object->transform().SetLocalScale({scale, scale, scale});
}

// The banner fades leave alpha at 0. Restoring white while hiding means the next SetActive(true)
// shows a visible widget rather than a transparent one.
template <class W>
void SetOpaqueWhiteHidden(W* widget) {
  if (!widget) return;
  widget->SetColor(engine::Color::White());
  widget->gameObject().SetActive(false);
}

}  // namespace

// OnInit assigns these lists by index, so they must have their full size before it runs.
BattleView::BattleView() {
  BattleItemButtons.resize(kBoosterButtons);
  BattleItemButtonsCustomEventHandler.resize(kBoosterButtons);
  BattleItemButtonsTexts.resize(kBoosterButtons);
}

void BattleView::OnLoad() {
  UIView::OnLoad();
  CreateView(kTemplate, UIViewManager::Instance().GetLayerTran(UIViewManager::LAYER_SHORT));
  // The play field's walls come with the HUD that frames them, for the whole run of the program.
  if (engine::World* world = World()) {
    if (!world->Instantiate(kWalls)) engine::log::Error("ResLoad is null:{}", kWalls);
  }
}

// The order matters: the handles are looked up first, then the closed positions are set, and the
// mediator is registered last because its constructor reads Root and its OnRegister works through
// the handles filled here.
void BattleView::OnInit() {
  UIView::OnInit();
  engine::GameObject* root = Root();
  tranWall = FindObject(root, "TranWall");
  tranLevel = FindObject(root, "TranLevel");
  animWidgetLevel = Find<AnimatorWidget>(root, "TranLevel");
  for (int i = 0; i < kLevelSlots; ++i) {
    const std::string slot = fmt::format("ImgLevel{}", i);
    imgLevels[i] = FindObject(tranLevel.Get(), slot);
    txtLevels[i] = Find<engine::Text>(tranLevel.Get(), slot + "/TxtLevel");
    bossTou[i] = FindObject(tranLevel.Get(), slot + "/Tou");
  }
  animWidgetProgress = Find<AnimatorWidget>(root, "TranProgress");
  txtProgress = Find<engine::Text>(root, "TranProgress/TxtProgress");
  imgProgress = FindObject(root, "TranProgress/TranProgress/ImgProgress");
  txtCurCoin = Find<engine::Text>(root, "TranProgress/TxtCurCoin");
  tranCoin = FindObject(root, "TranProgress/TxtCurCoin/ImgCoin");
  imgMark_0 = Find<engine::Image>(root, "ImgMark_0");
  imgMark_1 = Find<engine::Image>(root, "ImgMark_1");
  bossTips = FindObject(root, "BossTips");
  bossImg = Find<engine::Image>(bossTips.Get(), "img");
  bossTipsBg = Find<engine::Image>(bossTips.Get(), "bosstips");
  txtBossTip = Find<engine::Text>(bossTips.Get(), "bosstips/Text");
  FinalTxt = Find<engine::Text>(bossTips.Get(), "FinalTxt");
  TranBattleItem = FindObject(root, "TranBattleItem");
  engine::GameObject* boosters = TranBattleItem.Get();
  BattleItemBgClose = Find<CustomEventHandler>(boosters, "bgClose");
  // Template names count from 1 and the lists from 0, so btnItem1 lands at index 0.
  for (int n = 1; n <= kBoosterButtons; ++n) {
    const std::string path = fmt::format("btnItemParent/btnItem{}", n);
    BattleItemButtons[n - 1] = Find<engine::Button>(boosters, path);
    BattleItemButtonsCustomEventHandler[n - 1] = Find<CustomEventHandler>(boosters, path);
    BattleItemButtonsTexts[n - 1] = Find<engine::Text>(boosters, path + "/Text");
  }
  TranBattleItemButtonUse = FindObject(boosters, "btnItemParent/useitemTips");
  BattleItemButtonUseNumText = Find<engine::Text>(TranBattleItemButtonUse.Get(), "useitemNums");
  BattleItemButtonUseTitleText = Find<engine::Text>(TranBattleItemButtonUse.Get(), "tiptitle");
  TranUseItemHasnt = FindObject(boosters, "btnItemParent/useitemHasnt");
  BattleUseItemHasntTitleText = Find<engine::Text>(TranUseItemHasnt.Get(), "tiptitle");
  uIItemIconContent = Find<UIItemIcon>(root, "TranItemIcon");
  btnSetting = Find<engine::Button>(root, "TranSetting/BtnSetting");
  tranSettingTips = FindObject(root, "TranSetting/SettingTips");
  btnSettingClose = Find<engine::Button>(root, "BtnCloseSetting");
  tranSettingDetail = FindObject(root, "TraSettingDetailCull/TraSettingDetail");
  engine::GameObject* drawer = tranSettingDetail.Get();
  tranSound = FindObject(drawer, "TranSound");
  btnSound = Find<engine::Button>(tranSound.Get(), "BtnSound");
  btnNoSound = Find<engine::Button>(tranSound.Get(), "BtnNoSound");
  btnShake = Find<engine::Button>(drawer, "TranShake/BtnShake");
  tranShare = FindObject(drawer, "TranShare");
  btnShare = Find<engine::Button>(tranShare.Get(), "BtnShare");
  tranShareDiamondBG = FindObject(tranShare.Get(), "ShareDiamondBG");
  tranSettingbg = Find<engine::RectTransform>(drawer, "TranSettingbg");
  rectTranSharePanel = Find<engine::RectTransform>(root, "TranSharePanel");
  btnShareFb = Find<engine::Button>(root, "TranSharePanel/btnFaceBookShare");
  btnShareMessage = Find<engine::Button>(root, "TranSharePanel/btnMessageShare");
  shareTxt = Find<engine::Text>(root, "TranSharePanel/Text");
  tranTask = FindObject(root, "TranTask");
  txtTaskProgress = Find<engine::Text>(tranTask.Get(), "TxtTaskProgress");
  rootAnimator = root ? root->GetComponent<engine::Animator>() : nullptr;

  screens::SetActive(btnSettingClose ? &btnSettingClose->gameObject() : nullptr, false);
  if (drawer) drawer->transform().SetLocalPosition({kDrawerClosedX, -18, 0});
  if (engine::RectTransform* panel = rectTranSharePanel.Get()) panel->SetAnchoredPosition({0, kSharePanelClosedY});
  // Scale 0 is the collapsed state that Mark tests for before it opens the booster panel.
  SetScale(boosters, 0);

  ApplicationFacade::Instance().RegisterMediator(std::make_unique<BattleViewMediator>(Mediators::BATTLE, *this));
}

// The callback runs from the completion of an empty sequence instead of being passed to the base,
// which gets null so that it is not called twice. The sequence is kept alive after finishing, so a
// later show restarts it rather than creating another.
void BattleView::OnShow(Callback callback) {
  UIView::OnShow(nullptr);
  engine::World* world = World();
  if (!world || !callback) return;
  if (!showSequence_.IsActive()) {
    showSequence_ = world->tweens().CreateSequence(Root()).SetAutoKill(false);
  } else {
    showSequence_.Restart();
  }
  showSequence_.OnComplete(std::move(callback));
}

void BattleView::OnHide(Callback callback) {
  engine::World* world = World();
  if (!world) return UIView::OnHide(std::move(callback));
  // The caller's callback runs before the base hides the view, so it still finds the view as it
  // was shown.
  world->tweens().CreateSequence(Root()).AppendCallback([this, callback = std::move(callback)] {
    if (callback) callback();
    UIView::OnHide(nullptr);
  });
}

BattleViewMediator::BattleViewMediator(std::string name, const BattleView& view)
    : Mediator(std::move(name)), view_(view), root_(view.Root()) {}

// Stops what could still call into this object. The drawer, share panel and coin tweens carry no
// callback, so they are left to run out; other late callbacks are stopped by Guard when life_
// goes.
BattleViewMediator::~BattleViewMediator() {
  listeners_.Clear();
  for (engine::Timer& timer : timers_) timer.Cancel();
  for (engine::Tween& tween : bossTweens_) tween.Kill();
}

// Has to stay in step with HandleNotification: each name listed here has a branch there, and a new
// notification needs both.
std::vector<std::string> BattleViewMediator::ListNotificationInterests() const {
  return {Mediators::BATTLE_VIEW_INIT,
          Mediators::BATTLE_START_GAME,
          Mediators::BATTLE_SET_PROGRESS,
          Mediators::BATTLE_END_GAME,
          Mediators::BATTLE_EXIT_GAME,
          Mediators::BATTLE_PASS_GAME,
          Mediators::BATTLE_GAMING_MARK,
          Mediators::BATTLE_HIDE,
          Mediators::SHARE_FAIL,
          Mediators::SHARE_SUCCESS,
          Mediators::SET_TEMPCOIN,
          Mediators::BATTLE_GAIN_ITEM,
          Mediators::BATTLE_VIEW_BOSSTPIS,
          Mediators::VIEW_GET_COIN_ANI,
          Mediators::BATTLE_ROLE_BEHIT,
          Mediators::BATTLE_ROLE_REVIVE,
          Mediators::BATTLE_LEVEL_RESULT_MOVEDOWN,
          Mediators::BATTLE_ITEM_STATE_TIMEOUT,
          Mediators::BATTLE_ITEM_STATE_START,
          Mediators::BATTLE_WALL_ACTIVE};
}

void BattleViewMediator::HandleNotification(const engine::mvc::Notification& notification) {
  const std::string& name = notification.GetName();
  if (name == Mediators::BATTLE_VIEW_INIT) {
    Init();
  } else if (name == Mediators::BATTLE_START_GAME) {
    StartGame();
  } else if (name == Mediators::BATTLE_SET_PROGRESS) {
    SetProgress(GD::GetCurHitCountPro());
  } else if (name == Mediators::BATTLE_END_GAME) {
    EndGame();
  } else if (name == Mediators::BATTLE_EXIT_GAME) {
    ExitGame();
  } else if (name == Mediators::BATTLE_PASS_GAME) {
    PassGame();
  } else if (name == Mediators::BATTLE_GAMING_MARK) {
    Mark(notification.BodyBool());
  } else if (name == Mediators::BATTLE_HIDE) {
    HideGame();
  } else if (name == Mediators::SHARE_FAIL || name == Mediators::SHARE_SUCCESS) {
    ShareResult(name == Mediators::SHARE_SUCCESS);
  } else if (name == Mediators::SET_TEMPCOIN) {
    SetCoinText();
  } else if (name == Mediators::BATTLE_GAIN_ITEM) {
    // A body of another type yields null and is skipped. The reference is then copied and tested
    // again at the moment the icon is filled.
    if (const auto* item = notification.GetBody().AsRecord<engine::Ref<ItemBase>>()) {
      const engine::Ref<ItemBase> pickup = *item;
      AddIcon([pickup](UIItemIconRenderer& icon) {
        if (ItemBase* live = pickup.Get()) icon.SetItem(*live);
      });
    }
  } else if (name == Mediators::BATTLE_ITEM_STATE_START) {
    if (const auto* item = notification.GetBody().AsRecord<engine::Ref<BattleItemBase>>()) {
      const engine::Ref<BattleItemBase> booster = *item;
      AddIcon([booster](UIItemIconRenderer& icon) {
        if (BattleItemBase* live = booster.Get()) icon.SetBattleItem(*live);
      });
    }
  } else if (name == Mediators::BATTLE_VIEW_BOSSTPIS) {
    SetBossActive(notification.BodyBool());
  } else if (name == Mediators::VIEW_GET_COIN_ANI) {
    CoinPulse();
  } else if (name == Mediators::BATTLE_ROLE_BEHIT) {
    if (engine::Animator* animator = view_.rootAnimator.Get()) animator->Play(ANIM_BG_IN);
  } else if (name == Mediators::BATTLE_ROLE_REVIVE) {
    if (engine::Animator* animator = view_.rootAnimator.Get()) animator->Play(ANIM_BG_OUT);
    // The battle goes on: a wave announced while the craft was down goes out now.
    if (bossTipsShown_) CloseBossTips();
    // One announced wave goes out once. If closing the banner already called Invading, waveHeld_
    // is false and this does nothing; if IsDie was still set, the close put the wave on hold and
    // it is released here.
    ReleaseWave();
  } else if (name == Mediators::BATTLE_LEVEL_RESULT_MOVEDOWN) {
    engine::GameObject* strip = view_.tranLevel.Get();
    engine::Transform* parent = strip ? strip->transform().parent() : nullptr;
    engine::RectTransform* rect = parent ? engine::RectTransform::Find(parent->gameObject()) : nullptr;
    // The target is relative to the present position: a parent at y 50 moves to -50, and a second
    // notification takes it 100 further down.
    if (rect && World()) World()->tweens().AnchorPosY(*rect, rect->anchoredPosition().y - 100, 0.3f);
  } else if (name == Mediators::BATTLE_ITEM_STATE_TIMEOUT) {
    // The body counts boosters from 1, so 3 refreshes index 2, and 0 becomes -1 and is ignored.
    const int index = notification.BodyInt() - 1;
    if (index >= 0 && index < BattleWidgets::kBoosterButtons) SetBattleItemIconState(index);
  } else if (name == Mediators::BATTLE_WALL_ACTIVE) {
    screens::SetActive(view_.tranWall.Get(), true);
  }
}

// Connects the controls and sets the texts that stay the same for every level. Both sound buttons
// run the same toggle, because SetSoundButtons shows one of them at a time.
void BattleViewMediator::OnRegister() {
  listeners_.Listen(view_.btnSound, [this] { ToggleSound(); });
  listeners_.Listen(view_.btnNoSound, [this] { ToggleSound(); });
  listeners_.Listen(view_.btnShake, [this] { ToggleShake(); });
  listeners_.Listen(view_.btnSetting, [this] { ClickSetting(); });
  listeners_.Listen(view_.btnSettingClose, [this] { CloseSetting(); });
  listeners_.Listen(view_.btnShare, [this] { OpenSharePanel(); });
  listeners_.Listen(view_.btnShareFb, [this] { Share(true); });
  listeners_.Listen(view_.btnShareMessage, [this] { Share(false); });
  for (int i = 0; i < BattleWidgets::kBoosterButtons; ++i) {
    listeners_.Listen(view_.BattleItemButtons[i], [this, i] { ClickBattleItem(i); });
    if (CustomEventHandler* handler = view_.BattleItemButtonsCustomEventHandler[i].Get()) {
      // Dragging on a booster button collapses the panel just as touching the background does, so
      // a drag that begins on a button is not lost to it.
      handler->ActionDrag = [this](engine::PointerEvent&) { CollapseBattleItems(); };
    }
  }
  if (CustomEventHandler* handler = view_.BattleItemBgClose.Get()) {
    handler->ActionPointerDown = [this](engine::PointerEvent&) { CollapseBattleItems(); };
    handler->ActionDrag = [this](engine::PointerEvent&) { CollapseBattleItems(); };
  }
  if (engine::Text* text = view_.FinalTxt.Get()) text->SetText(LanguageConfig::FINAL_WAVE);
  if (engine::Text* text = view_.txtBossTip.Get()) text->SetText(LanguageConfig::BOSS_TIP);
  if (engine::Text* text = view_.shareTxt.Get()) text->SetText(LanguageConfig::Share);
  if (engine::GameObject* coin = view_.tranCoin.Get()) {
    // The coin icon's world position is published once, at registration. Moving the icon later
    // does not update CoinRecoverPos.
    const engine::Vec3 at = coin->transform().position();
    GD::CoinRecoverPos = {at.x, at.y};
  }
}

void BattleViewMediator::OnRemove() { listeners_.Clear(); }

// Slot i shows level + i, and that number belongs to table row number - 1. With CurLevel 4, slot 0
// shows 4 from row 3, the level before, and slot 1 shows 5 from row 4, which is the current level.
void BattleViewMediator::SetLevel(int level) {
  const ConfigTables& tables = ConfigTables::Instance();
  for (int i = 0; i < BattleWidgets::kLevelSlots; ++i) {
    const int number = level + i;
    if (engine::Text* text = view_.txtLevels[i].Get()) text->SetText(std::to_string(number));
    // Number 0 would look up row -1. It occurs in slot 0 on the first level, and that slot is
    // hidden after the loop.
    if (number == 0) continue;
    // Past the last row there is no level to announce: the number stands alone.
    const int row = number - 1;
    const bool boss = row < tables.LevelRowCount() && tables.LevelRowType(row) == LevelType::Boss;
    screens::SetActive(view_.bossTou[i].Get(), boss);
    // A boss level shows the head in place of its number.
    if (engine::Text* text = view_.txtLevels[i].Get()) screens::SetActive(&text->gameObject(), !boss);
  }
  screens::SetActive(view_.imgLevels[0].Get(), level != 0);
}

// p is the share already done, while the bar and the text show what is left. For p = 0.254 the
// remainder is 74.6, which is rounded up to 75, so 0 is not shown until p reaches 1.
void BattleViewMediator::SetProgress(float p) {
  // 0/0 gives NaN, which would pass through clamp and reach both the scale and the text. It counts
  // as no progress, giving a full bar.
  if (std::isnan(p)) p = 0;
  if (engine::GameObject* bar = view_.imgProgress.Get()) bar->transform().SetLocalScale({1 - p, 1, 1});
  const float remaining = std::ceil(100.f + (0.f - 100.f) * std::clamp(p, 0.f, 1.f));
  if (engine::Text* text = view_.txtProgress.Get()) {
    text->SetText(screens::FormatText(LanguageConfig::BATTLE_PROGRESS, fmt::format("{}", remaining)));
  }
}

// Shows the boss banner or the final-wave text and arranges for CloseBossTips to run when it ends,
// which releases the wave. Each path must therefore end in that call, even when a widget is
// missing.
void BattleViewMediator::SetBossActive(bool isBoss) {
  engine::World* world = World();
  if (!world) return;
  // An earlier banner's tweens go first, so that its completion cannot close the new banner ahead
  // of time.
  for (engine::Tween& tween : bossTweens_) tween.Kill();
  bossTweens_.clear();
  bossTipsShown_ = true;
  screens::SetActive(view_.bossTips.Get(), true);
  engine::TweenManager& tweens = world->tweens();
  if (isBoss) {
    AudioManager::Instance().PlaySpeciSound("boss");
    for (engine::Image* image : {view_.bossImg.Get(), view_.bossTipsBg.Get()}) {
      if (!image) continue;
      image->gameObject().SetActive(true);
      // Five yoyo passes of one second run 1 to 0, back to 1 and so on. The odd count ends at 0,
      // so the banner finishes invisible, 5.5 seconds after the start with the delay included.
      engine::Tween fade =
          tweens.Fade(*image, 0, 1).SetDelay(0.5f).SetEase(engine::Ease::Linear).SetLoops(5, engine::LoopType::Yoyo);
      // One of the two images is enough to close the banner, as CloseBossTips ends the tweens of
      // both.
      if (image == view_.bossTipsBg.Get()) fade.OnComplete(Guard([this] { CloseBossTips(); }));
      bossTweens_.push_back(fade);
    }
    // Without a background nothing would close the banner.
    if (!view_.bossTipsBg)
      bossTweens_.push_back(tweens
                                .Value(
                                    0, 1, 5.5f, [](float) {}, root_.Get())
                                .OnComplete(Guard([this] { CloseBossTips(); })));
  } else if (engine::Text* text = view_.FinalTxt.Get()) {
    text->gameObject().SetActive(true);
    // The text stands still for 1.5 seconds and then vanishes almost at once; the tiny fade mainly
    // carries the completion.
    bossTweens_.push_back(tweens.Fade(*text, 0, 0.01f).SetDelay(1.5f).OnComplete(Guard([this] { CloseBossTips(); })));
  } else {
    // With no text to fade, an empty tween keeps the same 1.51 seconds, so the wave's timing does
    // not change.
    bossTweens_.push_back(tweens
                              .Value(
                                  0, 1, 1.51f, [](float) {}, root_.Get())
                              .OnComplete(Guard([this] { CloseBossTips(); })));
  }
}

// Ends the banner and passes its wave on: released now, held or dropped. The shown flag is read
// before DropBossTips clears it, and a second call finds it false and releases nothing.
void BattleViewMediator::CloseBossTips() {
  const bool wasShown = bossTipsShown_;
  DropBossTips();
  if (!wasShown) return;
  // A craft that is down holds the wave until it is revived; a level that ended drops it.
  if (GD::GameState != GameState::Gaming) return;
  if (GD::IsDie) {
    // Must be set after DropBossTips, which resets it. ReleaseWave picks it up on revival.
    waveHeld_ = true;
    return;
  }
  BallManger::Instance().Invading();
}

// Clears the banner and any held wave without releasing one. Init, PassGame, EndGame and ExitGame
// use it so that a wave announced in one level cannot start in the next.
void BattleViewMediator::DropBossTips() {
  for (engine::Tween& tween : bossTweens_) tween.Kill();
  bossTweens_.clear();
  SetOpaqueWhiteHidden(view_.bossImg.Get());
  SetOpaqueWhiteHidden(view_.bossTipsBg.Get());
  SetOpaqueWhiteHidden(view_.FinalTxt.Get());
  bossTipsShown_ = false;
  waveHeld_ = false;
}

// The hold is cleared before the state is tested, so a wave held for a level that has since ended
// is forgotten rather than kept for later.
void BattleViewMediator::ReleaseWave() {
  if (!waveHeld_) return;
  waveHeld_ = false;
  if (GD::GameState == GameState::Gaming) BallManger::Instance().Invading();
}

// Lifting fades the mark in and, from level 20, opens the booster panel if it is collapsed.
// Lowering fades the mark out but leaves the panel alone; closing it is up to CollapseBattleItems.
void BattleViewMediator::Mark(bool lifted) {
  _isMark = lifted;
  engine::GameObject* panel = view_.TranBattleItem.Get();
  if (lifted && ScaleIs(panel, 0) && GD::ActualLevel() > 19) SetScale(panel, 1);
  if (engine::Image* mark = view_.imgMark_0.Get(); mark && World()) {
    // Unscaled time keeps the fade at half a second whatever the world's timeScale is.
    World()->tweens().Fade(*mark, lifted ? 1.f : 0.f, 0.5f).SetTimeMode(engine::TimeMode::Unscaled);
  }
}

void BattleViewMediator::CollapseBattleItems() {
  engine::GameObject* panel = view_.TranBattleItem.Get();
  if (ScaleIs(panel, 1)) SetScale(panel, 0);
}

// Refreshes one booster button and the shared use counter, and returns whether the booster is
// owned, regardless of the limit. A button that is owned but not ready stays visible and cannot be
// pressed; one that is not owned, or any once the limit is reached, is hidden.
bool BattleViewMediator::SetBattleItemIconState(int index) {
  BattleItemManager& boosters = BattleItemManager::Instance();
  const int id = boosters.GetBattleItemStructByIndex(index).ID;
  const bool ready = boosters.CheckItemStateReady(id);
  const bool owned = boosters.CheckItemNums(id);
  const bool below = _useBattleItemTimes < kBoosterLimit;
  if (engine::Text* text = view_.BattleItemButtonsTexts[index].Get()) {
    text->SetText("x" + std::to_string(boosters.GetOwnBattleItem(id)));
  }
  if (engine::Button* button = view_.BattleItemButtons[index].Get()) {
    button->gameObject().SetActive(below && owned);
    button->SetInteractable(ready && owned && below);
  }
  if (engine::Text* text = view_.BattleItemButtonUseNumText.Get()) {
    // After one use this reads "1/2"; from the second use on it is the red "2/2".
    text->SetText(below ? std::to_string(_useBattleItemTimes) + "/2" : "<color=#ff2121>2/2</color>");
  }
  return owned;
}

void BattleViewMediator::ResetAllBattleItemIcon() {
  bool any = false;
  // The call stands left of || so that it runs for every button. The other way round, the first
  // owned booster would stop the rest from being refreshed.
  for (int i = 0; i < BattleWidgets::kBoosterButtons; ++i) any = SetBattleItemIconState(i) || any;
  // The "none left" hint needs both no owned booster and uses remaining. The counter below appears
  // whenever something is owned, even at the limit, where it shows the red text.
  screens::SetActive(view_.TranUseItemHasnt.Get(), !any && _useBattleItemTimes < kBoosterLimit);
  screens::SetActive(view_.TranBattleItemButtonUse.Get(), any);
}

void BattleViewMediator::ClickBattleItem(int index) {
  if (_useBattleItemTimes >= kBoosterLimit) return;
  BattleItemManager& boosters = BattleItemManager::Instance();
  // ConsumeItem decides: if it refuses, the pause, the panel and the count all stay as they are.
  if (!boosters.ConsumeItem(boosters.GetBattleItemStructByIndex(index).ID)) return;
  GD::IsGameAuto = true;
  // This comes back to Mark(false) through the facade, which fades the mark while the lines below
  // restore the game's speed.
  Send(Mediators::BATTLE_GAMING_MARK, false);
  if (engine::World* world = World()) world->time().timeScale = GD::GAME_TIMESCALE;
  CollapseBattleItems();
  // Counted before the refresh, so that the buttons and the counter already reflect this use.
  ++_useBattleItemTimes;
  ResetAllBattleItemIcon();
}

// Toggles the settings drawer. The first click ever also marks the share tip as seen, and this
// happens before the widget checks, so it is recorded even if the drawer cannot move.
void BattleViewMediator::ClickSetting() {
  ShareManager& share = ShareManager::Instance();
  if (!share.HasClickShareTips()) {
    share.SetClickShareTips(true);
    screens::SetActive(view_.tranSettingTips.Get(), false);
  }
  engine::GameObject* drawer = view_.tranSettingDetail.Get();
  engine::World* world = World();
  if (!drawer || !world) return;
  // A slide still under way is stopped first; otherwise two tweens would pull the drawer towards
  // different targets.
  drawerTween_.Kill();
  // Being open is read from the position, not from a flag: x within 0.01 of 0 counts as open. A
  // click in mid-slide therefore counts as closed and sends the drawer to 0.
  const bool open = std::fabs(drawer->transform().localPosition().x) <= 0.01f;
  const float target = open ? BattleView::kDrawerClosedX : 0.f;
  drawerTween_ = world->tweens()
                     .LocalMoveX(drawer->transform(), target, kDrawerSeconds)
                     .SetEase(engine::Ease::OutQuart)
                     .SetTimeMode(engine::TimeMode::Unscaled);
  if (!open) {
    // The last sibling is drawn on top, which puts the open drawer and its closing button above
    // the other views of the layer.
    SetRootSibling(true);
    screens::SetActive(view_.btnSettingClose ? &view_.btnSettingClose->gameObject() : nullptr, true);
    const bool shareOffered = GD::ActualLevel() > 15;
    screens::SetActive(view_.tranShare.Get(), shareOffered);
    if (engine::RectTransform* bg = view_.tranSettingbg.Get()) {
      // Without the share entry the left edge moves in from 89 to 220, which narrows the
      // background to the remaining buttons. The y offset is kept.
      bg->SetOffsetMin({shareOffered ? 89.f : 220.f, bg->offsetMin().y});
    }
  } else {
    SetRootSibling(false);
  }
  CloseSharePanel();
}

// Closes the drawer whatever its position, unlike ClickSetting, and takes away the button that
// called it.
void BattleViewMediator::CloseSetting() {
  SetRootSibling(false);
  engine::GameObject* drawer = view_.tranSettingDetail.Get();
  if (drawer && World()) {
    drawerTween_.Kill();
    drawerTween_ = World()
                       ->tweens()
                       .LocalMoveX(drawer->transform(), BattleView::kDrawerClosedX, kDrawerSeconds)
                       .SetEase(engine::Ease::OutQuart)
                       .SetTimeMode(engine::TimeMode::Unscaled);
  }
  screens::SetActive(view_.btnSettingClose ? &view_.btnSettingClose->gameObject() : nullptr, false);
  CloseSharePanel();
}

// The open position mirrors the closed one: the same distance with the opposite sign.
// CloseSharePanel is the counterpart, and both kill the shared tween first so that a quick
// reversal starts from where the panel is.
void BattleViewMediator::OpenSharePanel() {
  engine::RectTransform* panel = view_.rectTranSharePanel.Get();
  if (!panel || !World()) return;
  sharePanelTween_.Kill();
  sharePanelTween_ =
      World()->tweens().AnchorPos(*panel, {0, -BattleView::kSharePanelClosedY}, 0.4f).SetEase(engine::Ease::OutQuart);
}

void BattleViewMediator::CloseSharePanel() {
  engine::RectTransform* panel = view_.rectTranSharePanel.Get();
  if (!panel || !World()) return;
  sharePanelTween_.Kill();
  sharePanelTween_ =
      World()->tweens().AnchorPos(*panel, {0, BattleView::kSharePanelClosedY}, 0.4f).SetEase(engine::Ease::OutQuart);
}

// Opens the chosen share path. The outcome is not known here; ShareResult deals with it when
// SHARE_SUCCESS or SHARE_FAIL arrives.
void BattleViewMediator::Share(bool faceBook) {
  GameAnalysisData::Share(faceBook ? "FaceBook" : "Message");
  SdkUtils& sdk = SdkUtils::Instance();
  if (faceBook) {
    sdk.ShareFB(LanguageConfig::FaceBookShareTitle, LanguageConfig::shareLink, "");
  } else {
    sdk.ShareMessenger(LanguageConfig::MessageShareTitle, LanguageConfig::shareLink, "");
  }
}

void BattleViewMediator::ShareResult(bool success) {
  GameAnalysisData::ShareCallBack(success);
  CloseSharePanel();
  if (!success) {
    Send(Mediators::TIP_ANIM, LanguageConfig::ShareTips);
    return;
  }
  ShareManager& share = ShareManager::Instance();
  // The reward is claimed before HasShareToday is asked, so the diamond badge follows the state
  // after this share.
  share.GotShareReward();
  if (share.HasShareToday()) screens::SetActive(view_.tranShareDiamondBG.Get(), false);
}

// The flag is flipped first, and everything after it reads the new value. The report is inverted:
// it sends true when sound is now off.
void BattleViewMediator::ToggleSound() {
  GD::SetIsMusice(!GD::IsMusice);
  SetSoundButtons();
  if (GD::IsMusice) {
    AudioManager::Instance().SetAllVolume(GD::BGM_VOLUME, GD::SOUND_VOLUME);
  } else {
    AudioManager::Instance().SetAllVolume(0, 0);
  }
  GameAnalysisData::SendSoundState(!GD::IsMusice);
}

void BattleViewMediator::ToggleShake() {
  GD::SetShake();
  // Drawn after SetShake, because the icon is chosen from the changed ShakeFlag.
  SetShakeIcon();
  GameAnalysisData::SendShakeState(GD::ShakeFlag);
}

void BattleViewMediator::SetSoundButtons() {
  screens::SetActive(view_.btnSound ? &view_.btnSound->gameObject() : nullptr, GD::IsMusice);
  screens::SetActive(view_.btnNoSound ? &view_.btnNoSound->gameObject() : nullptr, !GD::IsMusice);
}

void BattleViewMediator::SetShakeIcon() {
  engine::Button* button = view_.btnShake.Get();
  engine::Image* image = button ? button->gameObject().GetComponent<engine::Image>() : nullptr;
  if (!image) return;
  image->SetSprite(engine::AtlasLibrary::LoadSprite(kMainAtlas, GD::ShakeFlag == 0 ? SHAKE : UNSHAKE));
  // Takes the size from the sprite just set, so it has to follow SetSprite.
  image->SetNativeSize();
}

// Both hints begin at level 16, the same limit at which ClickSetting offers the share entry. The
// tip goes after the first click on settings, the diamond badge after the day's share.
void BattleViewMediator::SetShareSetting() {
  const ShareManager& share = ShareManager::Instance();
  const bool from16 = GD::ActualLevel() >= 16;
  screens::SetActive(view_.tranSettingTips.Get(), from16 && !share.HasClickShareTips());
  screens::SetActive(view_.tranShareDiamondBG.Get(), from16 && !share.HasShareToday());
}

void BattleViewMediator::SetCoinText() {
  if (engine::Text* text = view_.txtCurCoin.Get()) text->SetText(GameUtils::FloatToUnit(GD::CurGetCoin));
}

void BattleViewMediator::CoinPulse() {
  engine::GameObject* coin = view_.tranCoin.Get();
  // A pulse runs from the current scale to 1.5 and back in 0.1 seconds. Starting another halfway
  // would take the enlarged scale as the one to return to and leave the coin too big, so coins
  // arriving meanwhile are skipped.
  if (!coin || !World() || _coinTweener.IsPlaying()) return;
  _coinTweener = World()->tweens().Scale(coin->transform(), 1.5f, 0.05f).SetLoops(2, engine::LoopType::Yoyo);
}

// Grants the free boosters from level 20. Init calls this for every level, and the stored flag,
// set before the grant, keeps it from being repeated.
void BattleViewMediator::GiveProps() {
  if (GD::ActualLevel() < 20 || !GD::BattleItemData || GD::BattleItemData->IsGiveProps()) return;
  GD::BattleItemData->IsGiveProps(true);
  BattleItemManager::Instance().GivePropsFree();
}

// Loads an icon, places it in the column and lets the caller fill it. fill runs before this
// returns, so passing it by reference is enough.
void BattleViewMediator::AddIcon(const std::function<void(UIItemIconRenderer&)>& fill) {
  UIItemIcon* column = view_.uIItemIconContent.Get();
  if (!column) return;
  UIItemIconRenderer* icon = ResLoadManager::Instance().ResLoad<UIItemIconRenderer>(kIconTemplate);
  if (!icon) return;
  column->AppendChild(icon->gameObject());
  fill(*icon);
}

// Resets the HUD for a new level. The banner goes first, so nothing left from the previous level
// can release a wave into this one.
void BattleViewMediator::Init() {
  DropBossTips();
  screens::SetActive(view_.tranWall.Get(), false);
  PlayLevel(LEVEL_RECOVER);
  SetLevel(GD::CurLevel);
  SetProgress(0);
  SetSoundButtons();
  SetCoinText();
  SetShakeIcon();
  SetShareSetting();
  if (engine::Text* text = view_.BattleItemButtonUseTitleText.Get())
    text->SetText(LanguageConfig::BATTLE_ITEM_LIMIT_ITEM_TITLE);
  if (engine::Text* text = view_.BattleUseItemHasntTitleText.Get())
    text->SetText(LanguageConfig::BATTLE_ITEM_NO_ITEM_TITLE);
  // The booster buttons are not redrawn here; StartGame does that, by which time the free boosters
  // from GiveProps are counted.
  _useBattleItemTimes = 0;
  GiveProps();
  if (engine::World* world = World()) {
    // The entry animation follows LEVEL_RECOVER after a short delay instead of replacing it at
    // once. The timer belongs to the world, not to this object, hence the Guard.
    timers_.push_back(
        world->timers().Once(0.1f, Guard([this] { PlayLevel(ANIM_ENTRY_MAIN); }), engine::Owner::World()));
  }
}

void BattleViewMediator::StartGame() {
  // The progress widget comes in when the level strip has finished going out, so the two are not
  // on screen together.
  PlayLevel(LEVEL_OUT, [this] { PlayProgress(LEVEL_PROGRESS_IN); });
  ResetAllBattleItemIcon();
}

// Plays the victory sequence: LEVEL_IN, one second's wait, LEVEL_NEXT, and then the result view.
// Each step starts from the end of the one before, while the craft flies out on its own tween.
void BattleViewMediator::PassGame() {
  DropBossTips();
  engine::World* world = World();
  if (!world) return;
  if (engine::Image* mark = view_.imgMark_1.Get()) world->tweens().Fade(*mark, 0.7f, 0.5f);
  if (engine::Transform* craft = PlayerManager::Instance().GetLeader()) {
    // After a second's delay the craft moves to 8 units beyond the top half-height, which takes it
    // off the screen.
    world->tweens()
        .MoveY(*craft, UIViewManager::Instance().screenHeightHalf() + 8, 0.45f)
        .SetDelay(1)
        .SetEase(engine::Ease::InSine);
  }
  PlayProgress(LEVEL_PROGRESS_OUT);
  PlayLevel(LEVEL_IN, [this] {
    // The world is fetched again because this runs when the animation ends, not when PassGame
    // does.
    engine::World* current = World();
    if (!current) return;
    timers_.push_back(current->timers().Once(1, Guard([this] {
                                               PlayLevel(LEVEL_NEXT, [] {
                                                 UIViewManager::Instance().ShowView(Views::RESULT_VIEW,
                                                                                    Mediators::PASS_INIT);
                                                 // Sent after ShowView, so the dialogue check finds
                                                 // the result view already requested.
                                                 Send(Commands::DIALOGUE_CHECK_RESULT);
                                               });
                                             }),
                                             engine::Owner::World()));
  });
  // Tells the next ExitGame to play the exit animation for a passed level; that call clears it
  // again.
  _crossLevel = true;
}

void BattleViewMediator::EndGame() {
  DropBossTips();
  PlayLevel(LEVEL_IN);
  // The result data is requested when the progress animation ends, so the result does not cut into
  // it.
  PlayProgress(LEVEL_PROGRESS_MOVE, [] { Send(Mediators::RESULT_INIT); });
  FadeMarks(0, 0.1f);
  CollapseBattleItems();
}

void BattleViewMediator::HideGame() {
  FadeMarks(0, 0.1f);
  CollapseBattleItems();
  // The widget is shifted only after its exit animation has finished; ExitGame brings it back.
  PlayProgress(LEVEL_PROGRESS_OUT, [this] { MoveProgress(kProgressAway); });
}

void BattleViewMediator::ExitGame() {
  DropBossTips();
  if (engine::World* world = World()) {
    // The return to the main screen waits 1.5 seconds for the exit animations, while items and
    // balls are cleaned at once below. If HideGame did not run before, the widget is not away and
    // MoveProgress leaves it in place.
    timers_.push_back(world->timers().Once(1.5f, Guard([this] {
                                             MoveProgress(-kProgressAway);
                                             Send(Commands::GAME_MAIN);
                                           }),
                                           engine::Owner::World()));
  }
  if (engine::Animator* animator = view_.rootAnimator.Get()) animator->Play(ANIM_BG_OUT);
  PlayLevel(_crossLevel ? ANIM_NEXT_LEVEL_EXIT_GAME : ANIM_EXIT_GAME);
  _crossLevel = false;
  GameItemManager::Instance().CleanAllItems();
  BallManger::Instance().Clean();
}

void BattleViewMediator::FadeMarks(float alpha, float seconds) {
  engine::World* world = World();
  if (!world) return;
  for (engine::Image* mark : {view_.imgMark_0.Get(), view_.imgMark_1.Get()}) {
    if (mark) world->tweens().Fade(*mark, alpha, seconds);
  }
}

// Passes null when there is nothing to run afterwards. Wrapping an empty function in Guard would
// make it look callable, and calling it would throw. The callback depends on the strip playing, so
// steps chained to it need that widget.
void BattleViewMediator::PlayLevel(const char* state, std::function<void()> finished) {
  if (AnimatorWidget* strip = view_.animWidgetLevel.Get())
    strip->Play(state, finished ? Guard(std::move(finished)) : nullptr);
}

void BattleViewMediator::PlayProgress(const char* state, std::function<void()> finished) {
  if (AnimatorWidget* progress = view_.animWidgetProgress.Get()) {
    progress->Play(state, finished ? Guard(std::move(finished)) : nullptr);
  }
}

// The progress widget steps out of sight and back by a fixed offset; each way only once, so that a
// hide and a return that cross never leave it astray.
void BattleViewMediator::MoveProgress(float by) {
  const bool away = by > 0;
  // A repeated move in the same direction ends here. Two hides shift the widget once, and one
  // return then brings it exactly home.
  if (progressAway_ == away) return;
  progressAway_ = away;
  if (AnimatorWidget* progress = view_.animWidgetProgress.Get()) {
    engine::Transform& tran = progress->transform();
    // The offset is added to the present position and the home position is not stored, so
    // progressAway_ is the sole record of the shift.
    tran.SetLocalPosition(tran.localPosition() + engine::Vec3{by, by, by});
  }
}

void BattleViewMediator::SetRootSibling(bool last) {
  engine::GameObject* root = root_.Get();
  if (!root) return;
  if (last) {
    root->transform().SetAsLastSibling();
  } else {
    root->transform().SetAsFirstSibling();
  }
}

// Wraps a callback so that it runs only while this mediator exists. The wrapper holds a weak
// reference to life_, which expires when the mediator is destroyed; a strong one would keep it
// valid and defeat the test. Callbacks that capture this and are handed to timers, tweens or
// animators need this wrapper.
std::function<void()> BattleViewMediator::Guard(std::function<void()> callback) const {
  return [life = std::weak_ptr<char>(life_), callback = std::move(callback)] {
    if (!life.expired()) callback();
  };
}

}  // namespace drovelGame
