/*
 * Drives the screen shown after a battle: a timed offer to revive, then a reward panel where the
 * run's coins are collected. The view looks up its widgets and hands copies of the references to a
 * mediator, which does the rest. Notifications choose the panel and set _curType, the state the
 * button handlers test before acting. Videos answer later through RequestVideo, whose request
 * number lets an outdated answer be dropped. Taking the coins goes through TakeCoins, which starts
 * the animation, banks the amount after a delay and then hides the view. Timer callbacks pass
 * through Guard, so they do nothing once the mediator is destroyed.
 */
#include "game/screens/ResultView.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/timing/TimerScheduler.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/CoinManager.h"
#include "game/battle/GameItemManager.h"
#include "game/battle/PlayerManager.h"
#include "game/battle/items/FloatDiamond.h"
#include "game/battle/items/FloatGold.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/AudioManager.h"
#include "game/core/Commands.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameUtils.h"
#include "game/core/Mediators.h"
#include "game/core/ResPath.h"
#include "game/core/UIViewManager.h"
#include "game/core/Views.h"
#include "game/core/config/GameJson.h"
#include "game/core/language/LanguageConfig.h"
#include "game/economy/DailyTaskHandle.h"
#include "game/economy/DiamondManager.h"
#include "game/economy/DiamondStorageManager.h"
#include "game/screens/ScreenWidgets.h"
#include "game/screens/UnLockItem.h"
#include "game/services/AdManager.h"
#include "game/services/AnalyzeSdk.h"
#include "game/services/GameAnalysisData.h"
#include "game/services/UmConfig.h"

#include <fmt/format.h>

#include <cmath>

namespace drovelGame {
namespace {

using GD = GameGlobalData;
using screens::Find;
using screens::FindObject;
using screens::ObjectOf;
using screens::Send;
using screens::SetText;
using screens::World;
using screens::WorldXY;

constexpr const char* kFloatCoin = "GameObject/Item/FloatCoin";
constexpr const char* kFloatDiamond = "GameObject/Item/FloatDiamond";
// BurstCoins steps the angle by 18 per coin, so 20 coins cover 0 to 342 degrees, one full turn.
// Changing this count alone leaves a gap or an overlap in the ring.
constexpr int kBurstCoins = 20;
constexpr float kBankDelay = 0.8f;
constexpr engine::Color kUnlockedYellow{1, 0.92156863f, 0.015686275f, 1};

void Click(const char* type) { AnalyzeSdk::Instance().OnEventByArgs(UmConfig::Click, {type}); }

// The type goes behind the common parameters, so its position in the list depends on how many of
// those SetCommonParam returns.
void VideoRewardEvent(const char* type) {
  std::vector<std::string> args = UmConfig::SetCommonParam();
  args.push_back(type);
  AnalyzeSdk::Instance().OnEventByArgs(UmConfig::ADSVideoReward, args);
}

// Changes x and keeps y and z, so a button slides sideways within its row. A null object is
// ignored.
void SetLocalX(engine::GameObject* object, float x) {
  if (!object) return;
  engine::Vec3 at = object->transform().localPosition();
  at.x = x;
  object->transform().SetLocalPosition(at);
}

// The spot where the revive and death effects spawn. Without a leader it falls back to a default
// vector, so the callers need no check of their own.
engine::Vec3 CraftPosition() {
  engine::Transform* craft = PlayerManager::Instance().GetLeader();
  return craft ? craft->localPosition() : engine::Vec3{};
}

}  // namespace

void ResultView::OnLoad() {
  UIView::OnLoad();
  CreateView(ResPath::RESULT_VIEW, UIViewManager::Instance().GetLayerTran(UIViewManager::LAYER_SHORT));
}

// Paths are relative to the object passed as the first argument: the root, a panel or the storage
// box. Moving or renaming a node in the view's layout means changing its path here too.
void ResultView::OnInit() {
  UIView::OnInit();
  engine::GameObject* root = Root();
  tranContinue = FindObject(root, "TranContinue");
  engine::GameObject* revive = tranContinue.Get();
  animatorContinue = revive ? revive->GetComponent<engine::Animator>() : nullptr;
  btnContinue = Find<engine::Button>(revive, "BtnContinue");
  txtContinue = Find<engine::Text>(revive, "BtnContinue/TxtTitle");
  txtTime = Find<engine::Text>(revive, "BtnContinue/TxtTime");
  btnDiamondContinue = Find<engine::Button>(revive, "BtnDiamondContinue");
  txtDiamondContinue = Find<engine::Text>(revive, "BtnDiamondContinue/TxtTitle");
  txtDiamond = Find<engine::Text>(revive, "BtnDiamondContinue/TxtDiamond");
  btnAgain = Find<engine::Button>(revive, "BtnAgain");
  cGAgain = Find<engine::CanvasGroup>(revive, "BtnAgain");
  if (engine::GameObject* again = ObjectOf(btnAgain)) txtNoThanks = again->GetComponentInChildren<engine::Text>(true);

  tranPass = FindObject(root, "TranPass");
  engine::GameObject* pass = tranPass.Get();
  txtTitle = Find<engine::Text>(pass, "TxtTitle");
  btnGetReward = Find<engine::Button>(pass, "BtnGetReward");
  txtReward = Find<engine::Text>(pass, "BtnGetReward/TxtContent");
  txtRewardCollect = Find<engine::Text>(pass, "BtnGetReward/TxtTitle");
  btnGetAdReward = Find<engine::Button>(pass, "BtnGetAdReward");
  txtAdReward = Find<engine::Text>(pass, "BtnGetAdReward/TxtContent");
  txtAdRate = Find<engine::Text>(pass, "BtnGetAdReward/TxtRate");
  txtTipsImg = FindObject(pass, "Image");
  txtTips = Find<engine::Text>(pass, "Image/TxtTips");
  imgSlotsProgress = Find<engine::Image>(pass, "TranSlots/ImgSlotsProgress");
  btnSlots = Find<engine::Button>(pass, "BtnSlots");
  textSlots = Find<engine::Text>(pass, "BtnSlots/TxtContent");
  textSlotsRate = Find<engine::Text>(pass, "BtnSlots/TxtRate");
  tranDiamondStorage = FindObject(pass, "TranDiamondStorage");
  engine::GameObject* box = tranDiamondStorage.Get();
  btnGetDiamond = Find<engine::Button>(box, "BtnGet");
  ImgDiamond = FindObject(box, "ImgDiamond");
  ImgAds = FindObject(box, "ImgAds");
  TxtCost = Find<engine::Text>(box, "TxtCost");
  TxtFree = Find<engine::Text>(box, "TxtFree");
  btnJumpLuckyBox = Find<engine::Button>(box, "BtnLuckyBox");
  txtLuckyBoxProgress = Find<engine::Text>(box, "ImgBg/TxtProgress");
  TxtFull = Find<engine::Text>(box, "ImgBg/TxtFull");
  fullImgDiamond = FindObject(box, "ImgBg/fullImgDiamond");
  tranUnLock = FindObject(pass, "root_unlock");
  // The position in this list matters: FillUnlockStrip shows item i for weapon i.
  for (int i = 0; i < kUnlockItems; ++i)
    unLockItems.emplace_back(Find<UnLockItem>(tranUnLock.Get(), fmt::format("item_{}", i)));
  txtUnLockContent = Find<engine::Text>(tranUnLock.Get(), "txt_content");

  txtAdNotice = FindObject(root, "TxtAdNotice");
  screens::SetActive(txtAdNotice.Get(), false);
  tranCoin = FindObject(root, "TranCoin");
  txtCoin = Find<engine::Text>(tranCoin.Get(), "TxtCoin");
  tranImgCoin = FindObject(tranCoin.Get(), "ImgIcon");
  tranDiamond = FindObject(root, "TranDiamond");
  tranDiamondIcon = FindObject(tranDiamond.Get(), "ImgIcon");
  txtCurDiamond = Find<engine::Text>(tranDiamond.Get(), "TxtCoin");
  objMark = FindObject(root, "ImgMark");
  // Registration comes last because the mediator copies the widget references when it is built. A
  // reference filled in after this line would stay empty in the mediator.
  ApplicationFacade::Instance().RegisterMediator(std::make_unique<ResultViewMediator>(Mediators::RESULT, *this));
}

// view_ is a ResultWidgets, so this copies just the widget part of the view and keeps no link to
// the ResultView itself.
ResultViewMediator::ResultViewMediator(std::string name, const ResultView& view)
    : Mediator(std::move(name)), view_(view) {}

// Listeners and timers hold callbacks that capture this, so they are released before the members
// go away.
ResultViewMediator::~ResultViewMediator() {
  listeners_.Clear();
  _timer.Cancel();
  for (engine::Timer& timer : timers_) timer.Cancel();
  for (engine::Tween& tween : tweens_) tween.Kill();
}

std::vector<std::string> ResultViewMediator::ListNotificationInterests() const {
  return {
      Mediators::CONTINUE_INIT,     Mediators::DIAMOND_CONTINUE_INIT, Mediators::RESULT_INIT, Mediators::PASS_INIT,
      Mediators::DIE_INIT,          Mediators::CONTINUE_INIT_NOAD,    Mediators::SET_COIN,    Mediators::SET_DIAMOND,
      Mediators::VIEW_GET_COIN_ANI, Mediators::RESULT_VIEW_HIDE};
}

// Selects the panel or refreshes a counter. A loss and a pass share RewardPanel and differ in the
// flag passed to it, while DIE_INIT skips the offer and goes straight to the death sequence.
void ResultViewMediator::HandleNotification(const engine::mvc::Notification& notification) {
  const std::string& name = notification.GetName();
  const bool reviveOffer = name == Mediators::CONTINUE_INIT || name == Mediators::DIAMOND_CONTINUE_INIT ||
                           name == Mediators::CONTINUE_INIT_NOAD || name == Mediators::DIE_INIT;
  if (name == Mediators::CONTINUE_INIT) {
    SetTranActive(Type::Continue, true);
    HandleContinue();
    SetDiamondText();
  } else if (name == Mediators::DIAMOND_CONTINUE_INIT) {
    SetTranActive(Type::DiamondContinue, true);
    HandleContinue();
  } else if (name == Mediators::CONTINUE_INIT_NOAD) {
    HandleContinueNoAdLoad();
  } else if (name == Mediators::DIE_INIT) {
    OnClickAgain();
  } else if (name == Mediators::RESULT_INIT || name == Mediators::PASS_INIT) {
    RewardPanel(name == Mediators::PASS_INIT);
  } else if (name == Mediators::SET_COIN) {
    SetCoinText();
  } else if (name == Mediators::SET_DIAMOND) {
    SetDiamondText();
  } else if (name == Mediators::VIEW_GET_COIN_ANI) {
    CoinPulse();
  } else if (name == Mediators::RESULT_VIEW_HIDE) {
    SavingBoxAtClose();
  }
  // Undoes what an earlier reward panel left visible: RewardPanel shows the diamond counter, and
  // SavingBoxAtClose may have turned objMark on.
  if (reviveOffer) {
    screens::SetActive(view_.objMark.Get(), false);
    screens::SetActive(view_.tranDiamond.Get(), false);
  }
}

void ResultViewMediator::OnRegister() {
  listeners_.Listen(view_.btnContinue, [this] { VideoRevive(); });
  listeners_.Listen(view_.btnDiamondContinue, [this] { DiamondRevive(); });
  listeners_.Listen(view_.btnAgain, [this] { OnClickAgain(); });
  listeners_.Listen(view_.btnGetReward, [this] { Collect(); });
  listeners_.Listen(view_.btnGetAdReward, [this] { VideoCoins(); });
  listeners_.Listen(view_.btnSlots, [this] { LuckySlots(); });
  listeners_.Listen(view_.btnGetDiamond, [this] { VideoDiamonds(); });
  SetText(view_.txtContinue, LanguageConfig::REVIVE);
  SetText(view_.txtDiamondContinue, LanguageConfig::REVIVE);
  SetText(view_.txtNoThanks, LanguageConfig::NO_THANKS);
  SetText(view_.txtTitle, LanguageConfig::RESULT_TITLE);
  SetText(view_.txtRewardCollect, LanguageConfig::COLLECT);
  SetText(view_.TxtFree, LanguageConfig::FREE);
  // BurstCoins uses this shared position as the target its coins fly to, so it has to be written
  // before the first burst.
  GD::CoinRecoverTopLeftPos = WorldXY(view_.tranImgCoin.Get());
}

void ResultViewMediator::OnRemove() { listeners_.Clear(); }

// Records the state first, then shows the matching panel. withVideo matters for DiamondContinue
// alone, where it decides whether the video button stands beside the diamond button. Result hides
// both panels, and None leaves the widgets untouched.
void ResultViewMediator::SetTranActive(Type type, bool withVideo) {
  _curType = type;
  engine::GameObject* video = ObjectOf(view_.btnContinue);
  engine::GameObject* diamond = ObjectOf(view_.btnDiamondContinue);
  // The two panels exclude each other: the pass panel appears only when the revive panel is hidden
  // and the type is Pass.
  auto revivePanel = [&](bool shown) {
    screens::SetActive(view_.tranContinue.Get(), shown);
    screens::SetActive(view_.tranPass.Get(), !shown && type == Type::Pass);
  };
  switch (type) {
    case Type::Continue:
      // An earlier countdown may have shrunk this button to zero and disabled the animator, so
      // scale, position and animator are restored for the new offer.
      if (video) video->transform().SetLocalScale({1, 1, 1});
      SetLocalX(video, 0);
      if (engine::Animator* animator = view_.animatorContinue.Get()) animator->SetEnabled(true);
      revivePanel(true);
      screens::SetActive(diamond, false);
      screens::SetActive(video, true);
      break;
    case Type::DiamondContinue:
      // With both offers the buttons sit side by side at 210 and -200. A lone diamond button is
      // centred at 0, the same place CountdownTick slides it to once the video offer ends.
      if (withVideo) {
        SetLocalX(video, 210);
        SetLocalX(diamond, -200);
      } else {
        SetLocalX(diamond, 0);
      }
      screens::SetActive(diamond, true);
      SetText(view_.txtDiamond, std::to_string(DiamondManager::Instance().CalCostDiamondRetry()));
      if (engine::Animator* animator = view_.animatorContinue.Get()) animator->SetEnabled(true);
      if (video) video->transform().SetLocalScale({1, 1, 1});
      screens::SetActive(video, withVideo);
      revivePanel(true);
      break;
    case Type::Pass:
      revivePanel(false);
      break;
    case Type::Result:
    case Type::Womman:
      screens::SetActive(view_.tranContinue.Get(), false);
      screens::SetActive(view_.tranPass.Get(), false);
      break;
    case Type::None:
      break;
  }
}

// Starts the offer at 9 with the no-thanks button hidden. Any countdown still running is cancelled
// first, since two timers would lower _time twice a second.
void ResultViewMediator::HandleContinue() {
  engine::World* world = World();
  _time = _timeContinue;
  ShowNoThanks(false);
  SetText(view_.txtTime, std::to_string(_time));
  _timer.Cancel();
  if (world) _timer = world->timers().Repeat(1, Guard([this] { CountdownTick(); }), engine::Owner::World());
  SetCoinText();
}

// Offers the diamond revive alone and without a time limit. With no countdown to reveal the
// no-thanks button, it is made visible and clickable at once, after killing a fade that could
// still be changing its alpha.
void ResultViewMediator::HandleContinueNoAdLoad() {
  SetTranActive(Type::DiamondContinue, false);
  CancelCountdown();
  noThanksFade_.Kill();
  if (engine::CanvasGroup* group = view_.cGAgain.Get()) group->SetAlpha(1);
  if (engine::Button* again = view_.btnAgain.Get()) again->SetInteractable(true);
  SetCoinText();
}

// Runs once a second. From 9, the ticks show 8 down to 0 and the tenth one reaches -1, which ends
// the offer. The no-thanks button appears on the third tick, when _time is 6.
void ResultViewMediator::CountdownTick() {
  --_time;
  if (_time < 0) {
    CancelCountdown();
    // With no diamond button to fall back on, running out of time counts as giving up.
    if (_curType != Type::DiamondContinue) {
      OnClickAgain();
      return;
    }
    // The diamond revive and the no-thanks button stay; the video offer goes.
    if (engine::Animator* animator = view_.animatorContinue.Get()) animator->SetEnabled(false);
    engine::World* world = World();
    engine::GameObject* video = ObjectOf(view_.btnContinue);
    engine::GameObject* diamond = ObjectOf(view_.btnDiamondContinue);
    if (!world || !video || !diamond) return;
    engine::TweenManager& tweens = world->tweens();
    // The steps run in sequence: the video button shrinks to nothing in 0.2 seconds, then the
    // diamond button slides to the centre in 0.3. The handle is kept so that the destructor can
    // kill the tween.
    tweens_.push_back(tweens.CreateSequence(video)
                          .Append(tweens.Scale(video->transform(), 0, 0.2f))
                          .Append(tweens.LocalMoveX(diamond->transform(), 0, 0.3f)));
    return;
  }
  SetText(view_.txtTime, std::to_string(_time));
  if (_time == _showAgainTime) ShowNoThanks(true);
}

// False hides the button and blocks taps. True makes it clickable immediately, while its alpha
// takes 0.8 seconds to reach 1.
void ResultViewMediator::ShowNoThanks(bool fade) {
  // A fade left from the previous offer would keep raising the alpha after it is set to 0 below.
  noThanksFade_.Kill();
  engine::CanvasGroup* group = view_.cGAgain.Get();
  if (engine::Button* again = view_.btnAgain.Get()) again->SetInteractable(fade);
  if (!group) return;
  if (!fade) {
    group->SetAlpha(0);
  } else if (engine::World* world = World()) {
    noThanksFade_ = world->tweens().Fade(*group, 1, 0.8f);
  }
}

void ResultViewMediator::CancelCountdown() { _timer.Cancel(); }

void ResultViewMediator::VideoRevive() {
  if (_curType != Type::Continue && _curType != Type::DiamondContinue) return;
  if (videoPending_) return;
  Click(UmConfig::Click_Revive);
  // Stopped before the video is requested, otherwise time could run out while the player is
  // watching and trigger the death sequence.
  CancelCountdown();
  RequestVideo("retry", [this](bool watched) {
    // A refusal ends the offer like a tap on no-thanks. This can happen before RequestVideo
    // returns, when no video is ready.
    if (!watched) return OnClickAgain();
    VideoRewardEvent(UmConfig::ADSVideoReward_Revive);
    GameAnalysisData::SendShowVedio("retry");
    ReviveSteps();
  });
}

// Works with the video button's states as well. Too few diamonds opens the shop and leaves the
// offer and its countdown running.
void ResultViewMediator::DiamondRevive() {
  if (_curType != Type::Continue && _curType != Type::DiamondContinue) return;
  DiamondManager& diamonds = DiamondManager::Instance();
  if (!diamonds.IsEnough(diamonds.CalCostDiamondRetry())) {
    UIViewManager::Instance().ShowView(Views::SHOP_VIEW, Mediators::SHOP_INIT);
    return;
  }
  CancelCountdown();
  // A video requested earlier may still answer. Its answer is discarded so that it cannot revive a
  // second time or start the death sequence.
  ForgetVideo();
  diamonds.SetUseDiamondRetry();
  ReviveSteps();
}

void ResultViewMediator::ReviveSteps() {
  // The offer is over: a second tap or a late answer revives nothing more.
  _curType = Type::None;
  UIViewManager::Instance().HideView(Views::RESULT_VIEW);
  Send(Mediators::BATTLE_ROLE_REVIVE);
  Send(Commands::GAME_CONTINUE, 0);
  _impactWaveEffect.Spawn(CraftPosition());
  DailyTaskHandle::Instance().AddProgress(DailyTaskType::Revive_3, 1);
}

// Ends the offer and plays the death. Setting Type::Result hides both panels and also blocks
// repeats, until a later offer or reward panel sets another type.
void ResultViewMediator::OnClickAgain() {
  // Once per offer: the countdown's end, a tap and a refused video may all ask for it.
  if (_curType == Type::Result) return;
  CancelCountdown();
  ForgetVideo();
  SetTranActive(Type::Result, false);
  // GAME_RESULT is sent from the callback handed to the shake. The callback captures nothing, so
  // it does not depend on this mediator being alive.
  UIViewManager::Instance().LayerShake(UIViewManager::LAYER_LONG, 0.8f, {0, 10, 0}, 15, 10, false, false,
                                       [] { Send(Commands::GAME_RESULT); });
  AudioManager::Instance().PlaySound("die");
  PlayerManager::Instance().LeaderDie();
  _somkeEffect.Spawn(CraftPosition());
}

// Resets the flags of the previous round, then fills the panel. Type::Pass is set for a loss too,
// because it is the state in which the reward buttons react.
void ResultViewMediator::RewardPanel(bool pass) {
  ForgetVideo();
  _isClickSlots = false;
  _isPlayCoin = false;
  for (engine::GameObject* shown :
       {view_.txtTitle ? &view_.txtTitle->gameObject() : nullptr, ObjectOf(view_.btnGetReward),
        ObjectOf(view_.btnGetAdReward), ObjectOf(view_.btnSlots)}) {
    screens::SetActive(shown, true);
  }
  // Hidden first so that a loss shows no strip left over from an earlier pass.
  screens::SetActive(view_.tranUnLock.Get(), false);
  if (pass) FillUnlockStrip();
  SetTranActive(Type::Pass, false);

  const float coins = GD::CurGetCoin;
  SetText(view_.txtReward, GameUtils::FloatToUnit(coins));
  screens::SetActive(ObjectOf(view_.btnGetAdReward), coins > 0);
  // With 50 coins the video button offers 4 * 50 = 200.
  if (coins > 0) {
    SetText(view_.txtAdRate, "x" + std::to_string(VIDEO_REWARD_RATE));
    SetText(view_.txtAdReward, GameUtils::FloatToUnit(VIDEO_REWARD_RATE * coins));
  }
  SetCoinText();
  // An empty list has no valid index, so the tip text is then left as it was.
  if (!LanguageConfig::TIPS.empty() && World()) {
    const int tip = World()->random().Range(0, static_cast<int>(LanguageConfig::TIPS.size()));
    SetText(view_.txtTips, LanguageConfig::TIPS[tip]);
  }
  if (engine::Image* fill = view_.imgSlotsProgress.Get()) {
    // The cast forces a float division, so partial progress is not cut down to 0.
    fill->SetFillAmount(static_cast<float>(GD::SlotProgress) / GD::SLOT_MAXPROGRESS);
  }
  // The slots offer needs a progress of at least 5 and some coins to multiply. It replaces the
  // smaller video offer: with 50 coins it shows 8 * 50 = 400.
  const bool slots = GD::SlotProgress > 4 && coins > 0;
  screens::SetActive(ObjectOf(view_.btnSlots), slots);
  if (slots) {
    screens::SetActive(ObjectOf(view_.btnGetAdReward), false);
    SetText(view_.textSlotsRate, "x" + std::to_string(SLOTS_REWARD_RATE));
    SetText(view_.textSlots, GameUtils::FloatToUnit(SLOTS_REWARD_RATE * coins));
  }
  // Drawn once per panel and kept, so the amount shown is the amount granted, whether by video or
  // through the storage box on closing.
  _diamond = DiamondStorageManager::Instance().RandomDiamond();
  _isGetDiamond = false;
  SetText(view_.TxtCost, "x" + std::to_string(_diamond));
  FillSavingBox();
  SetDiamondText();
  screens::SetActive(view_.objMark.Get(), false);
  screens::SetActive(view_.tranDiamond.Get(), true);
}

// The box appears from level 16 on. SavingBoxAtClose tests the same limit, and the two must agree,
// or diamonds would fly to a hidden box.
void ResultViewMediator::FillSavingBox() {
  const bool shown = GD::ActualLevel() > 15;
  screens::SetActive(view_.tranDiamondStorage.Get(), shown);
  if (!shown) return;
  for (engine::GameObject* widget : {ObjectOf(view_.btnGetDiamond), view_.ImgDiamond.Get(), view_.ImgAds.Get(),
                                     view_.TxtCost ? &view_.TxtCost->gameObject() : nullptr,
                                     view_.TxtFree ? &view_.TxtFree->gameObject() : nullptr}) {
    screens::SetActive(widget, true);
  }
  const DiamondStorageManager& box = DiamondStorageManager::Instance();
  // Rounded down so that the box reads as full only when it is: 0.996 gives 99 and still shows the
  // number, 1.0 gives 100 and shows the full text.
  const int percent = static_cast<int>(std::floor(box.GetProcess() * 100));
  const bool full = percent >= 100;
  SetText(view_.txtLuckyBoxProgress, std::to_string(box.GetTotalDiamond()));
  screens::SetActive(view_.txtLuckyBoxProgress ? &view_.txtLuckyBoxProgress->gameObject() : nullptr, !full);
  screens::SetActive(view_.fullImgDiamond.Get(), !full);
  screens::SetActive(view_.TxtFull ? &view_.TxtFull->gameObject() : nullptr, full);
  if (full) SetText(view_.TxtFull, LanguageConfig::FULL);
}

// Presents one weapon, the first in table order that is either still locked or unlocked by the
// level just passed. The order of the weapon table therefore decides which one is shown.
void ResultViewMediator::FillUnlockStrip() {
  for (const engine::Ref<UnLockItem>& item : view_.unLockItems) {
    if (UnLockItem* it = item.Get()) it->gameObject().SetActive(false);
  }
  const int level = GD::ActualLevel();
  const auto& weapons = GameJson::Instance().WeaponJson;
  for (int i = 0; i < weapons.Count(); ++i) {
    const int unlockAt = weapons[i].UnLockLevel;
    // At level 8, a weapon with unlock level 6 is skipped, 7 counts as just unlocked because 8 ==
    // 7 + 1, and 8 or higher is still locked.
    const bool locked = unlockAt >= level;
    if (!locked && level != unlockAt + 1) continue;
    screens::SetActive(view_.tranUnLock.Get(), true);
    // The table may be longer than the strip's five items. A weapon beyond them gets the text
    // without an icon.
    if (i < static_cast<int>(view_.unLockItems.size())) {
      if (UnLockItem* it = view_.unLockItems[i].Get()) {
        it->gameObject().SetActive(true);
        screens::SetActive(it->objLock.Get(), locked);
        screens::SetActive(it->objUnLock.Get(), !locked);
      }
    }
    if (engine::Text* text = view_.txtUnLockContent.Get()) {
      text->SetColor(locked ? engine::Color::White() : kUnlockedYellow);
      text->SetText(locked ? screens::FormatText(LanguageConfig::unlock_content, std::to_string(unlockAt))
                           : LanguageConfig::unlock_success);
    }
    return;
  }
  screens::SetActive(view_.tranUnLock.Get(), false);
}

// Takes the plain reward. A pending video is forgotten first, so that its late answer cannot pay
// the same coins again.
void ResultViewMediator::Collect() {
  if (_isPlayCoin || _curType != Type::Pass) return;
  screens::SetActive(view_.tranDiamond.Get(), true);
  ForgetVideo();
  TakeCoins(1, 0, false);
}

void ResultViewMediator::VideoCoins() {
  if (_isPlayCoin || videoPending_ || _curType != Type::Pass) return;
  screens::SetActive(view_.tranDiamond.Get(), true);
  Click(UmConfig::Click_ResultVideoGold);
  RequestVideo("getgold", [this](bool watched) {
    // A refusal withdraws the video offer but keeps the panel open, so the plain reward can still
    // be collected.
    if (watched) return TakeCoins(VIDEO_REWARD_RATE, 2, true);
    screens::SetActive(ObjectOf(view_.btnGetAdReward), false);
    screens::SetActive(view_.objMark.Get(), false);
  });
}

void ResultViewMediator::LuckySlots() {
  if (_isClickSlots || _isPlayCoin || videoPending_ || _curType != Type::Pass) return;
  screens::SetActive(view_.tranDiamond.Get(), true);
  Click(UmConfig::Click_LuckyDraw);
  // Set before the request because the answer may arrive inside it. Setting it afterwards would
  // leave the flag stuck on after an immediate refusal.
  _isClickSlots = true;
  const bool asked = RequestVideo("luckyReward", [this](bool watched) {
    _isClickSlots = false;
    if (watched) return TakeCoins(SLOTS_REWARD_RATE, 3, true);
    screens::SetActive(ObjectOf(view_.btnGetAdReward), false);
    screens::SetActive(view_.objMark.Get(), false);
  });
  if (!asked) _isClickSlots = false;
}

// Grants the stored offer without closing the panel, so the coins can still be taken afterwards.
void ResultViewMediator::VideoDiamonds() {
  if (_isGetDiamond || videoPending_ || _curType != Type::Pass) return;
  RequestVideo("resultdiamond", [this](bool watched) {
    if (!watched) return;
    // Tells SavingBoxAtClose that this round's diamonds are already taken, so they are not also
    // added to the box.
    _isGetDiamond = true;
    screens::SetActive(view_.tranDiamondStorage.Get(), false);
    // The amount is copied because the animation's callback runs later and captures no mediator
    // state.
    const int amount = _diamond;
    CoinManager::Instance().FloatByCircle<FloatDiamond>(
        kFloatDiamond, kBurstCoins, {0, 0}, WorldXY(view_.tranDiamondIcon.Get()), 0.25f,
        [amount] { DiamondStorageManager::Instance().ShowVideoAndClean(amount); },
        UIViewManager::Instance().GetLayerTran(UIViewManager::LAYER_SPRITE_SHORT));
    AudioManager::Instance().PlaySound("coin", 0.8f, 4, 0.2f);
  });
}

// _isPlayCoin blocks another take until the view is hidden. The hide notification comes back to
// this mediator and settles the storage box, then the coins are animated and the buttons removed.
void ResultViewMediator::TakeCoins(int rate, int extraBursts, bool video) {
  _isPlayCoin = true;
  // Read once up front, so the report sent after the delay uses the value this reward was based
  // on.
  const float coins = GD::CurGetCoin;
  Send(Mediators::RESULT_VIEW_HIDE);
  CoinAnim(static_cast<float>(rate) * coins);
  // Bursts start 0.2 seconds apart. Three extra ones begin at 0.2, 0.4 and 0.6, and the last coin
  // sound follows at 1.4, just before the view is hidden.
  for (int i = 1; i <= extraBursts; ++i) After(0.2f * static_cast<float>(i), [this] { ExtraBurst(); });
  for (engine::GameObject* hidden :
       {view_.txtTitle ? &view_.txtTitle->gameObject() : nullptr, ObjectOf(view_.btnGetReward),
        ObjectOf(view_.btnGetAdReward), ObjectOf(view_.btnSlots)}) {
    screens::SetActive(hidden, false);
  }
  // The rate alone identifies a slots reward here, so the two multipliers must stay different, or
  // an ordinary video reward would also reset the slot progress.
  if (rate == SLOTS_REWARD_RATE) GD::SetSlotProgress(0);
  Send(Mediators::BATTLE_EXIT_GAME);
  if (video) DailyTaskHandle::Instance().AddProgress(DailyTaskType::CoinReward_3, 1);
  // The longer wait leaves room for the animation and the banking at 0.8 seconds. A plain collect
  // of zero coins has nothing to play and closes after 0.5.
  After(video || coins > 0 ? 1.5f : 0.5f, [this, video, rate, coins] {
    if (video) {
      VideoRewardEvent(UmConfig::ADSVideoReward_ResultGold);
      GameAnalysisData::SendShowVedio("getgold");
      GameAnalysisData::GetGold(coins, rate == SLOTS_REWARD_RATE ? "resultX6" : "resultX3");
    } else {
      Click(UmConfig::Click_ResultGold);
    }
    UIViewManager::Instance().HideView(Views::RESULT_VIEW);
    _isPlayCoin = false;
  });
}

// The amount already includes the multiplier and is banked here in one step, whatever the number
// of coins flying. BATTLE_HIDE is sent even when there are no coins.
void ResultViewMediator::CoinAnim(float amount) {
  if (GD::CurGetCoin > 0) {
    BurstCoins(nullptr, true);
    After(kBankDelay, [amount] {
      GD::AddCurCoin(amount);
      GameAnalysisData::GetGold(amount, "result");
      AudioManager::Instance().PlaySound("coin", 0, 4, 0.2f);
    });
  }
  Send(Mediators::BATTLE_HIDE);
}

// For show: it plays coins and sound but banks nothing.
void ResultViewMediator::ExtraBurst() {
  if (GD::CurGetCoin <= 0) return;
  BurstCoins(UIViewManager::Instance().GetLayerTran(UIViewManager::LAYER_SPRITE), false);
  After(kBankDelay, [] { AudioManager::Instance().PlaySound("coin", 0, 4, 0.2f); });
}

// Sends out a ring of pooled coins that gather at the coin counter. A null parent selects the
// pool's default placement, and a coin the pool cannot supply is skipped.
void ResultViewMediator::BurstCoins(engine::Transform* parent, bool randomDistance) {
  engine::World* world = World();
  if (!world) return;
  GameItemManager& pool = GameItemManager::Instance();
  for (int i = 0; i < kBurstCoins; ++i) {
    FloatGold* coin =
        parent ? pool.Spawn<FloatGold>(kFloatCoin, kFloatCoin, parent) : pool.Spawn<FloatGold>(kFloatCoin, kFloatCoin);
    if (!coin) continue;
    coin->SetInit();
    // The main burst scatters its coins between 0.5 and 0.75, while the extra bursts form an even
    // ring at 0.3.
    const float distance = randomDistance ? world->random().Range(0.5f, 0.75f) : 0.3f;
    coin->Moving({0, 0}, static_cast<float>(i) * 18.f, distance, GD::CoinRecoverTopLeftPos,
                 world->random().Range(2.5f, 4.3f), 0.25f);
  }
}

// Diamonds not taken by video go into the storage box when the coins are collected. Nothing is
// added below level 16 or once the box is full.
void ResultViewMediator::SavingBoxAtClose() {
  if (GD::ActualLevel() <= 15) return;
  // The flag is used up here, so it covers a single closing.
  if (_isGetDiamond) {
    _isGetDiamond = false;
    return;
  }
  screens::SetActive(view_.objMark.Get(), true);
  DiamondStorageManager& box = DiamondStorageManager::Instance();
  if (box.GetProcess() >= 1) return;
  const int amount = _diamond;
  CoinManager::Instance().FloatByCircle<FloatDiamond>(
      kFloatDiamond, kBurstCoins, {0, 0}, WorldXY(ObjectOf(view_.btnJumpLuckyBox)), 0.25f,
      [amount] { DiamondStorageManager::Instance().AddStorageDiamond(amount); },
      UIViewManager::Instance().GetLayerTran(UIViewManager::LAYER_SPRITE_SHORT));
}

void ResultViewMediator::SetCoinText() { SetText(view_.txtCoin, GameUtils::FloatToUnit(GD::CurCoin)); }

void ResultViewMediator::SetDiamondText() { SetText(view_.txtCurDiamond, GameUtils::FloatToUnit(GD::CurDiamond)); }

// Grows the icon to 1.5 and back, 0.05 seconds each way. Requests during a pulse are ignored,
// since one started halfway would return to an enlarged scale.
void ResultViewMediator::CoinPulse() {
  engine::GameObject* coin = view_.tranImgCoin.Get();
  if (!coin || !World() || _coinTweener.IsPlaying()) return;
  _coinTweener = World()->tweens().Scale(coin->transform(), 1.5f, 0.05f).SetLoops(2, engine::LoopType::Yoyo);
}

// The return value says whether the request was accepted, not whether the video was watched. An
// immediate refusal returns true as well, because onAnswer has already run.
bool ResultViewMediator::RequestVideo(const std::string& tag, std::function<void(bool)> onAnswer) {
  if (videoPending_) return false;
  AdManager& ads = AdManager::Instance();
  // No video to show would never answer: that counts as a refusal now.
  if (!ads.GetRewardedAdsReady()) {
    onAnswer(false);
    return true;
  }
  // Set before ShowVideo, so that an answer arriving during the call clears the flag rather than
  // being overwritten by it.
  videoPending_ = true;
  const unsigned request = ++videoRequest_;
  ads.ShowVideo(GD::AD_VEDIO, tag,
                [life = std::weak_ptr<char>(life_), this, request, onAnswer = std::move(onAnswer)](bool watched) {
                  // The life check must come first, because videoRequest_ cannot be read once the
                  // mediator is gone. A different number means that the request was forgotten or
                  // replaced.
                  if (life.expired() || request != videoRequest_) return;
                  videoPending_ = false;
                  onAnswer(watched);
                });
  return true;
}

// Raising the number makes the old answer stale: if request 3 is pending, the counter moves to 4
// and an answer carrying 3 is ignored. The flags are cleared here because that answer will no
// longer do it.
void ResultViewMediator::ForgetVideo() {
  ++videoRequest_;
  videoPending_ = false;
  _isClickSlots = false;
}

// Runs the callback once after the delay. The handle is kept so that the destructor can cancel it,
// and without a world the callback is dropped.
void ResultViewMediator::After(float seconds, std::function<void()> callback) {
  if (engine::World* world = World())
    timers_.push_back(world->timers().Once(seconds, Guard(std::move(callback)), engine::Owner::World()));
}

// Wraps a callback with a weak reference to life_, which expires with the mediator. Holding a
// shared reference instead would keep the token alive and defeat the check.
std::function<void()> ResultViewMediator::Guard(std::function<void()> callback) const {
  return [life = std::weak_ptr<char>(life_), callback = std::move(callback)] {
    if (!life.expired()) callback();
  };
}

}  // namespace drovelGame
