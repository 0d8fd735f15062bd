/*
 * Runs the home screen: counters, offline income, the diamond video, the side panel and the touch
 * that starts a battle. The view finds the widgets and plays the in and out animations; the
 * mediator gets a copy of the references and reacts to notifications, buttons and timers.
 * MAIN_INIT rebuilds the state from the stored game data, and MAIN_HIDE stops the countdowns.
 * Offline income and the diamond video share _isClickOffline, so one blocks the other until it
 * ends. Callbacks that can outlive the mediator check life_ before they touch it.
 */
#include "game/screens/MainView.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/timing/TimerScheduler.h"
#include "engine/tween/TweenManager.h"
#include "engine/render/AtlasLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/CoinManager.h"
#include "game/battle/items/FloatDiamond.h"
#include "game/battle/items/FloatGold.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/AudioManager.h"
#include "game/core/Commands.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GamePlatform.h"
#include "game/core/GameUtils.h"
#include "game/core/Mediators.h"
#include "game/core/ResPath.h"
#include "game/core/UIViewManager.h"
#include "game/core/Views.h"
#include "game/core/language/LanguageConfig.h"
#include "game/core/language/LanguageManager.h"
#include "game/economy/DailyTaskHandle.h"
#include "game/economy/DiamondManager.h"
#include "game/economy/DiamondStorageManager.h"
#include "game/economy/LuckyDrawManager.h"
#include "game/screens/CustomEventHandler.h"
#include "game/screens/ScreenWidgets.h"
#include "game/services/AdManager.h"
#include "game/services/AnalyzeSdk.h"
#include "game/services/GameAnalysisData.h"
#include "game/services/UmConfig.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace drovelGame {
namespace {

using GD = GameGlobalData;
using screens::Find;
using screens::FindObject;
using screens::Send;
using screens::SetText;
using screens::World;
using screens::WorldXY;

constexpr const char* kMainAtlas = "GameAtlas/MainAtlas";
constexpr const char* kSideEntries = "root_extent/btn_extend/img_extend/";
constexpr float kHideSeconds = 0.3f;
constexpr float kStartAreaDelay = 1;
constexpr float kOfflineStep = 10;
constexpr float kOfflineCountdownStep = 60;
constexpr float kFingerSeconds = 0.5f;
constexpr float kFingerOffset = 15;
constexpr float kExtendSeconds = 0.3f;
constexpr float kFullBlinkSeconds = 5;
constexpr int kFlyInIcons = 20;
constexpr float kFlyInSeconds = 0.25f;
constexpr int kEntriesLevel = 7;  // the side panel and its first entries come after this level
// Compared with >=, as is the prop shop's level, so the box shows at 16 itself. kEntriesLevel and
// kLuckyDrawLevel are compared with >, so their entries show from 8 and 26.
constexpr int kSavingBoxLevel = 16;
constexpr int kPropShopLevel = 20;
constexpr int kLuckyDrawLevel = 25;  // the lucky draw comes after this level
constexpr const char* kDiamondVideoAvailability = "ClickDiamondOffline";
constexpr const char* kDiamondVideoTag = "offlinediamond";

void SetFill(const engine::Ref<engine::Image>& image, float fill) {
  if (engine::Image* i = image.Get()) i->SetFillAmount(fill);
}

// These small setters take weak references and do nothing once the widget is gone, which spares
// the callers a check.
template <class T>
void SetActive(const engine::Ref<T>& widget, bool active) {
  if (T* w = widget.Get()) w->gameObject().SetActive(active);
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

// Changes the button only when its state differs.
void SetInteractable(const engine::Ref<engine::Button>& button, bool on) {
  if (engine::Button* b = button.Get(); b && b->interactable() != on) b->SetInteractable(on);
}

void SetImageEnabled(const engine::Ref<engine::Image>& image, bool on) {
  if (engine::Image* i = image.Get()) i->SetEnabled(on);
}

// Also empties the handle, so it can be called again on a timer already stopped or never started.
void Cancel(engine::Timer& timer) {
  if (timer && !timer.IsCancelled()) timer.Cancel();
  timer = {};
}

}  // namespace

// ---- MainView ----

void MainView::OnLoad() {
  UIView::OnLoad();
  CreateView(ResPath::MAIN_VIEW, UIViewManager::Instance().GetLayerTran(UIViewManager::LAYER_LONG));
}

void MainView::OnInit() {
  UIView::OnInit();
  engine::GameObject* root = Root();
  engine::GameObject* start = FindObject(root, "BtnStart");
  if (start) {
    // The handler is added when the scene object does not carry one, so that there is something
    // for the start touch to be hooked to.
    eventStart = start->GetComponent<CustomEventHandler>();
    if (!eventStart) eventStart = start->AddComponent<CustomEventHandler>();
  }
  engine::GameObject* coin = FindObject(root, "TranCoin");
  txtCoin = Find<engine::Text>(coin, "TxtCoin");
  traIcon = FindObject(coin, "ImgIcon");
  btnCoinAdd = Find<engine::Button>(coin, "BtnAdd");
  tranCoin = Find<engine::RectTransform>(root, "TranCoin");
  engine::GameObject* diamond = FindObject(root, "TranDiamond");
  tranDiamond = Find<engine::RectTransform>(root, "TranDiamond");
  traDiamondIcon = FindObject(diamond, "ImgDiamond");
  txtDiamond = Find<engine::Text>(diamond, "TxtDiamond");
  btnDiamondAdd = Find<engine::Button>(diamond, "BtnAdd");
  objShootText = FindObject(root, "ShootText");
  shooterImg = Find<engine::Image>(root, "ShootText");
  engine::GameObject* offline = FindObject(root, "TranOffline");
  tranOffline = Find<engine::RectTransform>(root, "TranOffline");
  btnOffline = Find<engine::Button>(offline, "ImgOffline/BtnGet");
  imgYellowBg = Find<engine::Image>(offline, "ImgOffline/ImgBg");
  imgProgress = Find<engine::Image>(offline, "ImgOffline/ImgProgress");
  txtOfflineCost = Find<engine::Text>(offline, "ImgOffline/TxtCost");
  txtOfflineTime = Find<engine::Text>(offline, "ImgOffline/TxtTime");
  txtCollect = Find<engine::Text>(offline, "ImgOffline/TxtTip");
  const std::string entries = kSideEntries;
  btnTask = Find<engine::Button>(root, entries + "BtnTask");
  engine::GameObject* task = btnTask ? &btnTask->gameObject() : nullptr;
  tranTaskTip = FindObject(task, "ImgTip");
  tranTaskUnlockTip = Find<engine::RectTransform>(task, "ImgFinger");
  tranDiamondOffline = Find<engine::RectTransform>(root, entries + "TranDiamondOffline");
  // Nested lookups start from a parent that may itself be missing, hence the null fallback here
  // and at the other entries.
  engine::GameObject* video = tranDiamondOffline ? &tranDiamondOffline->gameObject() : nullptr;
  btnDiamondOffline = Find<engine::Button>(video, "BtnGet");
  engine::GameObject* claim = btnDiamondOffline ? &btnDiamondOffline->gameObject() : nullptr;
  tranDiamondOfflineTip = Find<engine::RectTransform>(claim, "ImgFinger");
  objDiamondOfflineBubble = FindObject(video, "img_bg_0");
  imgDiamond = Find<engine::Image>(video, "img_bg_0/TxtCost/ImgDiamond");
  imgDiamondOffline = Find<engine::Image>(claim, "img_bg");
  txtDiamondOfflineTime = Find<engine::Text>(video, "TxtTime");
  txtDiamondOfflineFree = Find<engine::Text>(video, "img_bg_0/TxtFree");
  // A second name for the same text: the label is written through txtFree and shown or hidden
  // through txtDiamondOfflineFree.
  txtFree = txtDiamondOfflineFree;
  btnShop = Find<engine::Button>(root, "BtnShop");
  btnFull = Find<engine::Button>(root, entries + "BtnFull");
  txtFull = Find<engine::Text>(root, entries + "BtnFull/FullTip/txtFull");
  txtNum = Find<engine::Text>(root, entries + "BtnFull/FullTip/txtNum");
  fullImgDiamond = Find<engine::Image>(root, entries + "BtnFull/FullTip/ImgDiamond");
  TranFullTips = FindObject(root, entries + "BtnFull/FullTip");
  btnProp = Find<engine::Button>(root, entries + "BtnProp");
  engine::GameObject* prop = btnProp ? &btnProp->gameObject() : nullptr;
  tranPropTip = FindObject(prop, "ImgTip");
  tranPropUnlockTip = Find<engine::RectTransform>(prop, "ImgFinger");
  btnLuckDrawBox = Find<engine::Button>(root, entries + "BtnLuckyBox");
  engine::GameObject* lucky = btnLuckDrawBox ? &btnLuckDrawBox->gameObject() : nullptr;
  imgLuckDrawBoxUnLock = Find<engine::Image>(lucky, "img_bg_0");
  imgLuckDrawBoxLock = Find<engine::Image>(lucky, "img_bg_1");
  txtLuckDrawBoxTime = Find<engine::Text>(lucky, "txt_time");
  objLuckUnlockRedTip = FindObject(lucky, "ImgTip");
  tranLuckUnlockTip = Find<engine::RectTransform>(lucky, "ImgFinger");
  btnLevel = Find<engine::Button>(root, "BtnLevel");
  if (btnLevel) txtLevelName = btnLevel->gameObject().GetComponentInChildren<engine::Text>(true);
  btnExtend = Find<engine::Button>(root, "root_extent/btn_extend");
  engine::GameObject* extend = btnExtend ? &btnExtend->gameObject() : nullptr;
  btnExtendClose = Find<engine::Button>(extend, "btn_extend");
  tranExtend = Find<engine::RectTransform>(extend, "img_extend/img_extend");
  objExtendTip = FindObject(extend, "img_redtip");
  if (root) ani = root->GetComponent<engine::Animator>();

  // Comes after the lookups because the mediator copies the references when it is built.
  ApplicationFacade::Instance().RegisterMediator(std::make_unique<MainViewMediator>(Mediators::MAIN, *this));
  // Published for other screens; the lucky draw, for one, flies its coins and diamonds to these
  // two points.
  GD::CoinRecoverTopLeftPos = WorldXY(traIcon);
  GD::DiamondRecoverTopLeftPos = WorldXY(traDiamondIcon);
}

void MainView::OnShow(Callback callback) {
  // The base gets an empty callback because the caller's own is run by the kept sequence below.
  UIView::OnShow({});
  RunKept(_sequenceIn, showDone_, std::move(callback));
  PlayAnimation(ANIM_IN);
}

void MainView::OnHide(Callback callback) {
  // The start area goes dead at once, so no touch can start a battle while the screen leaves.
  // MainInit turns it on again.
  SetActive(eventStart, false);
  RunKept(_sequenceOut, hideDone_, std::move(callback));
  PlayAnimation(ANIM_OUT);
  HideLater(kHideSeconds);
}

void MainView::OnRemove() { ApplicationFacade::Instance().RemoveMediator(Mediators::MAIN); }

// Runs the callback through a sequence that is created once and then restarted. The completion
// handler refers to the slot and not to a particular callback, so a restart runs whatever was
// stored last. The slot must therefore be a member of the view, whose lifetime the life_ check
// covers.
void MainView::RunKept(engine::Sequence& sequence, Callback& slot, Callback callback) {
  slot = std::move(callback);
  engine::World* world = World();
  if (!world) return;
  if (!sequence.IsActive()) {
    sequence = world->tweens().CreateSequence(Root());
    // Auto-kill is off so that the finished sequence stays available for the Restart below.
    sequence.SetAutoKill(false).OnComplete([life = std::weak_ptr<char>(life_), &slot] {
      if (!life.expired() && slot) slot();
    });
  } else {
    sequence.Restart();
  }
}

void MainView::PlayAnimation(const char* state) {
  if (engine::Animator* animator = ani.Get(); animator && animator->HasState(state)) animator->Play(state, 0, 0);
}

// ---- MainViewMediator ----

MainViewMediator::MainViewMediator(std::string name, const MainWidgets& view)
    : Mediator(std::move(name)), view_(view) {}

// Timers belong to the world and not to the mediator, so they are cancelled here and do not go on
// ticking without it.
MainViewMediator::~MainViewMediator() {
  listeners_.Clear();
  MainHide();
  _coinTweener.Kill();
}

std::vector<std::string> MainViewMediator::ListNotificationInterests() const {
  return {Mediators::MAIN_INIT,
          Mediators::MAIN_HIDE,
          Mediators::SET_COIN,
          Mediators::SET_DIAMOND,
          Mediators::MAIN_TIP_SET_ACTIVE,
          Mediators::MAIN_GET_OFFLINE,
          Mediators::MAIN_SET_CLICK_OFFLINE_STATE,
          Mediators::VIEW_GET_COIN_ANI,
          Mediators::MAIN_TASK_TIP,
          Mediators::MAIN_PROPSHOP_TIP,
          Mediators::MAIN_START_GAME,
          Mediators::MAIN_EXTEND_INACTIVE};
}

void MainViewMediator::HandleNotification(const engine::mvc::Notification& notification) {
  const std::string& name = notification.GetName();
  if (name == Mediators::MAIN_INIT) {
    MainInit();
  } else if (name == Mediators::MAIN_HIDE) {
    MainHide();
  } else if (name == Mediators::SET_COIN) {
    SetCoin();
  } else if (name == Mediators::SET_DIAMOND) {
    SetDiamond();
  } else if (name == Mediators::MAIN_TIP_SET_ACTIVE) {
    SetActive(view_.objShootText, notification.BodyBool());
  } else if (name == Mediators::MAIN_GET_OFFLINE) {
    GetOffLineReward(notification.BodyBool());
  } else if (name == Mediators::MAIN_SET_CLICK_OFFLINE_STATE) {
    OnSetOfflineState(notification.BodyBool());
  } else if (name == Mediators::VIEW_GET_COIN_ANI) {
    CoinPulse();
  } else if (name == Mediators::MAIN_TASK_TIP) {
    // The task mark feeds the mark on the closed panel, so the panel's has to be worked out after
    // it.
    SetTaskTip();
    CheckExtendTip();
  } else if (name == Mediators::MAIN_PROPSHOP_TIP) {
    SetPropShopTip(notification.BodyBool());
  } else if (name == Mediators::MAIN_START_GAME) {
    // A start without a touch: from screen point (0, 0).
    if (CustomEventHandler* start = view_.eventStart.Get(); start && start->ActionPointerDown) {
      engine::PointerEvent none;
      start->ActionPointerDown(none);
    }
  } else if (name == Mediators::MAIN_EXTEND_INACTIVE) {
    // Checked first because closing also starts the slide and updates marks and fingers, which a
    // closed panel does not need.
    if (_isExtend) CloseExtend();
  }
}

void MainViewMediator::OnRegister() {
  if (CustomEventHandler* start = view_.eventStart.Get()) {
    // The handler sits on a scene object that may outlive this mediator; the weak token turns a
    // late touch into nothing.
    start->ActionPointerDown = [life = std::weak_ptr<char>(life_), this](engine::PointerEvent& event) {
      if (!life.expired()) OnClickStart(&event);
    };
  }
  listeners_.Listen(view_.btnOffline, [this] { OnClickOffline(); });
  listeners_.Listen(view_.btnTask, [this] { OnClickTask(); });
  listeners_.Listen(view_.btnProp, [this] { OnClickProp(); });
  listeners_.Listen(view_.btnLuckDrawBox, [this] { OnClickLuckDrawBox(); });
  listeners_.Listen(view_.btnCoinAdd,
                    [] { UIViewManager::Instance().ShowView(Views::CONVERSION_VIEW, Mediators::CONVERSION_INIT); });
  listeners_.Listen(view_.btnShop, [] { UIViewManager::Instance().ShowView(Views::SHOP_VIEW, Mediators::SHOP_INIT); });
  listeners_.Listen(view_.btnDiamondOffline, [this] { OnClickDiamondOffline(); });
  listeners_.Listen(view_.btnLevel, [this] { OnClickLevel(); });
  // Both buttons toggle: the outer one is the panel itself, the other is active only while the
  // panel is open.
  listeners_.Listen(view_.btnExtend, [this] { OnClickExtend(); });
  listeners_.Listen(view_.btnExtendClose, [this] { OnClickExtend(); });
  SetActive(view_.btnExtendClose, false);
  _isClickOffline = false;
  SetText(view_.txtCollect, LanguageConfig::COLLECT);
  SetText(view_.txtFree, LanguageConfig::FREE);
  _mainAtlas = engine::AtlasLibrary::Load(kMainAtlas);

  const LanguageManager& language = LanguageManager::Instance();
  // English is the fallback for any language not matched below.
  const char* hint = Shooting_en;
  if (language.IsCn()) {
    hint = Shooting_cn;
  } else if (language.IsKorean()) {
    hint = Shooting_korean;
  } else if (language.IsTraditional()) {
    hint = Shooting_traditional;
  } else if (language.IsSpanish()) {
    hint = Shooting_spanish;
  } else if (language.IsPortuguese()) {
    hint = Shooting_portuguese;
  } else if (language.IsRu()) {
    hint = Shooting_ru;
  } else if (language.IsDe()) {
    hint = Shooting_de;
  }
  // If the atlas or the sprite is missing, the picture from the scene stays.
  if (engine::Image* picture = view_.shooterImg.Get(); picture && _mainAtlas) {
    if (engine::SpritePtr sprite = _mainAtlas->GetSprite(hint)) picture->SetSprite(std::move(sprite));
  }

  // On iOS the shop entry is hidden and the diamond button gets no listener, so neither of them
  // leads to the shop.
  if (GamePlatform::IsIOS()) {
    SetActive(view_.btnShop, false);
  } else {
    listeners_.Listen(view_.btnDiamondAdd,
                      [] { UIViewManager::Instance().ShowView(Views::SHOP_VIEW, Mediators::SHOP_INIT); });
  }
}

void MainViewMediator::OnRemove() {
  listeners_.Clear();
  MainHide();
}

// Brings every part of the screen in line with the stored data. The order matters: the panel's
// mark, its automatic opening and its height all read which entries and marks the earlier calls
// have shown.
void MainViewMediator::MainInit() {
  const int level = GD::ActualLevel();
  if (level > kEntriesLevel) {
    SetActive(view_.btnTask, true);
    DailyTaskHandle::Instance().Init();
  }
  // The panel counts as closed from here on; CheckPropShopState further down returns at once for
  // an open one.
  _isExtend = false;
  _curTime = 0;
  // A video that never answered must not keep the buttons inert for ever; a collection in
  // flight ends by itself within a second.
  if (!offlinePaying_) _isClickOffline = false;
  SetCoin();
  SetDiamond();
  SetOffline();
  SetTaskTip();
  SetDiamondOffline();
  SetDiamondFull();
  SetActive(view_.btnProp, level >= kPropShopLevel);
  SetLuckDrawBoxState();
  SetLevelName();
  CheckExtendTip();
  // A second init within the second would otherwise leave two timers running.
  Cancel(startAreaTimer_);
  if (engine::World* world = World()) {
    startAreaTimer_ = world->timers().Once(kStartAreaDelay, Guarded([](MainViewMediator& self) {
                                             SetActive(self.view_.eventStart, true);
                                             self.SetMainViewPropBtnPos();
                                           }),
                                           engine::Owner::World());
  }
  // SetDiamondFull above has started the bubble's blinking, which a closed panel must not keep.
  // This has to run before the next call, since that one may open the panel and start the blinking
  // again.
  SetDiamondFullInActive();
  CheckPropShopState();
  SetActive(view_.btnExtend, level > kEntriesLevel);
  // Counts active entries, so it must follow the calls that show or hide them.
  SetBtnExtendBgHeight();
  SetTaskLockState();
  SetBtnCoinAddEnable();
}

// Called on the hide notification, on removal and from the destructor; repeating it does no harm
// because Cancel accepts an empty handle.
void MainViewMediator::MainHide() {
  CloseOfflineTimer();
  Cancel(_diamondOfflineTimer);
  Cancel(_fullTimer);
  SetLuckyDrawTimerCanel();
}

void MainViewMediator::SetCoin() { SetText(view_.txtCoin, GameUtils::FloatToUnit(GD::CurCoin)); }

void MainViewMediator::SetDiamond() {
  SetText(view_.txtDiamond, GameUtils::FloatToUnit(GD::CurDiamond));
  // Whether coins can be exchanged depends on the diamonds, so the button follows each change of
  // them.
  SetBtnCoinAddEnable();
}

void MainViewMediator::SetLevelName() {
  const int level = GD::ActualLevel();
  // Takes the first chapter whose last level is not below the current one, which relies on the
  // levels being in ascending order. Beyond the last entry the text stays as it is.
  for (size_t i = 0; i < CHAPTER_LEVELS.size(); ++i) {
    if (CHAPTER_LEVELS[i] >= level) {
      SetText(view_.txtLevelName, CHAPTER_CODES[i]);
      return;
    }
  }
}

void MainViewMediator::OnClickStart(engine::PointerEvent* event) {
  // With the property view open, a touch only closes that view; it takes another one to start the
  // battle.
  if (UIViewManager::Instance().GetPropertyViewShow()) {
    Send(Mediators::PROPERTY_HIDE_VIEW, false);
    return;
  }
  if (_isExtend) CloseExtend();
  const engine::Vec2 at = event ? event->currentRaycast.screenPosition : engine::Vec2{};
  // Stored before GAME_START goes out, so that its receivers already find the touch point.
  GD::ClickStartPos = {at.x, at.y, 0};
  Send(Commands::GAME_START);
  Send(Mediators::BG_ZOOM, false);
  Send(Mediators::BATTLE_START_GAME);
}

// ---- Offline income ----

int64_t MainViewMediator::OfflineSeconds() const {
  // Keeps the time away between 0 and the cap: with a cap of 3600, 5000 s count as 3600 and -20 s
  // as 0. The inner max keeps the upper bound from falling below the lower one.
  return std::clamp<int64_t>(GD::GetOutOfflineTime(), 0, std::max(GD::OffLineTime, 0));
}

void MainViewMediator::RefreshOfflineCoin() {
  // Dividing by 10.0 keeps the fraction, so a table value of 25 gives 2.5 per step.
  const float perStep = static_cast<float>(GD::GetCoinLevelData(GD::CoinOffLineLevel).OffLine / 10.0);
  GD::OffLineCoin = GD::MaxGetOutOfflineGold(0, perStep);
}

void MainViewMediator::SetOffline() {
  // A fresh install starts its record now rather than counting from 1970, and a record in the
  // future (the clock was set back) starts again now instead of freezing the income.
  if (GD::OfflineTimeRecord > GD::GetTimestamp()) {
    GD::UpdateOfflineTimeRecord(true);
  } else {
    GD::UpdateOfflineTimeRecord(false);
  }
  const int64_t away = OfflineSeconds();
  // During a payout the stored amount is left alone and the label shows 0, because those coins are
  // already on their way to the counter.
  if (!offlinePaying_) RefreshOfflineCoin();
  SetText(view_.txtOfflineCost, GameUtils::FloatToUnit(static_cast<float>(offlinePaying_ ? 0 : GD::OffLineCoin)));
  // Shows the time left until the cap: with a cap of 7200 and 600 s away, 6600 s.
  SetText(view_.txtOfflineTime, GameUtils::ParseSecondToMMSS(static_cast<int>(GD::OffLineTime - away)));
  CloseOfflineTimer();
  if (engine::World* world = World()) {
    // UpdateLogic hangs on the timer's update callback, which passes the time elapsed in the
    // round; the slot for a completed round stays empty.
    _offlintTimer = world->timers().Repeat(
        kOfflineStep, {},
        [life = std::weak_ptr<char>(life_), this](float elapsed) {
          if (!life.expired()) UpdateLogic(elapsed);
        },
        engine::Owner::World());
  }
  SetOffLineBgProgress(static_cast<float>(GD::OffLineTime - away));
}

void MainViewMediator::SetOffLineBgProgress(float timeLeft) {
  const float cap = static_cast<float>(GD::OffLineTime);
  // Takes the time left and fills by the share already used: a cap of 7200 with 1800 left gives
  // 0.75. A cap of 0 gives an empty bar instead of a division by zero.
  SetFill(view_.imgYellowBg, cap > 0 ? (cap - timeLeft) / cap : 0);
}

void MainViewMediator::UpdateLogic(float elapsed) {
  // Elapsed time times 0.1 fills the bar over one ten-second round: 5 s give 0.5.
  SetFill(view_.imgProgress, elapsed * 0.1f);
  // Everything below is for the end of a round; before that only the bar moves.
  if (elapsed < kOfflineStep) return;
  // While a collection is offered or under way the amount stays the one offered.
  if (!_isClickOffline) RefreshOfflineCoin();
  _curTime += kOfflineStep;
  // Each round adds 10, so the countdown text is rewritten on every sixth round, once a minute.
  // The tolerance is there because _curTime is compared as a floating-point value.
  if (std::abs(_curTime - kOfflineCountdownStep) < 0.01f) {
    _curTime = 0;
    const int64_t away = OfflineSeconds();
    SetText(view_.txtOfflineTime, GameUtils::ParseSecondToMMSS(static_cast<int>(GD::OffLineTime - away)));
    SetOffLineBgProgress(static_cast<float>(GD::OffLineTime - away));
  }
  SetText(view_.txtOfflineCost, GameUtils::CoinParse(offlinePaying_ ? 0 : GD::OffLineCoin));
}

void MainViewMediator::OnClickOffline() {
  if (GD::OffLineCoin == 0 || _isClickOffline) return;
  // Set before the dialog opens, so that UpdateLogic stops refreshing the amount while the player
  // decides.
  _isClickOffline = true;
  // A long absence first offers the dialog, whose answer comes back as MAIN_GET_OFFLINE; a shorter
  // one is paid at once without a video.
  if (GD::GetOutOfflineTime() > GD::ShowOfflineAdsTime) {
    UIViewManager::Instance().ShowView(Views::DIALOG_VIEW, Mediators::DIALOG_OFFLINE);
  } else {
    GetOffLineReward(false);
  }
}

// Starts a payout: fixes the amount, reports it and sends the coins flying. The balance does not
// change here; OnCompleteRewardOffline adds the coins when the flight calls back.
void MainViewMediator::GetOffLineReward(bool byVideo) {
  // One collection at a time: a second answer of the dialog or the video pays nothing more.
  if (offlinePaying_ || GD::OffLineCoin <= 0) return;
  _isClickOffline = true;
  // The amount is fixed in its own member, and a filled offlinePaying_ also marks a payout in
  // progress for the other methods.
  offlinePaying_ = GD::OffLineCoin;

  AnalyzeSdk& analytics = AnalyzeSdk::Instance();
  std::vector<std::string> args = UmConfig::SetCommonParam();
  args.push_back(fmt::format(fmt::runtime(UmConfig::GetOfflineGold_Video), byVideo ? "1" : "0"));
  analytics.OnEventByArgs(UmConfig::GetOfflineGold, args);
  if (byVideo) {
    std::vector<std::string> video = UmConfig::SetCommonParam();
    video.push_back(UmConfig::ADSVideoReward_OfflineGold);
    analytics.OnEventByArgs(UmConfig::ADSVideoReward, video);
    GameAnalysisData::SendShowVedio("offlinegold");
  }
  GameAnalysisData::SendGetOffline(byVideo, *offlinePaying_);

  SetText(view_.txtOfflineCost, "0");
  SetOffLineBgProgress(86400);
  // The minute count starts afresh, so the next rewrite of the countdown is six rounds away.
  _curTime = 0;
  const engine::Vec2 from = view_.btnOffline ? view_.btnOffline->transform().position().xy() : engine::Vec2{};
  CoinManager::Instance().FloatByCircle<FloatGold>(
      ResPath::FLOATCOIN, kFlyInIcons, from, WorldXY(view_.traIcon), kFlyInSeconds,
      Guarded([](MainViewMediator& self) { self.OnCompleteRewardOffline(); }),
      UIViewManager::Instance().GetLayerTran(UIViewManager::LAYER_SPRITE));
  AudioManager::Instance().PlaySound("coin", 0.5f, 4, 0.2f);
}

// Credits the amount fixed at the start, not whatever OffLineCoin holds by now.
void MainViewMediator::OnCompleteRewardOffline() {
  const int amount = offlinePaying_.value_or(0);
  GameAnalysisData::GetGold(static_cast<float>(amount), "offline");
  GD::AddCurCoin(static_cast<float>(amount));
  // Amount, payout mark and time record are all reset before the notification below, so a receiver
  // that reads them sees the payout finished.
  GD::OffLineCoin = 0;
  offlinePaying_.reset();
  GD::UpdateOfflineTimeRecord(true);
  Send(Mediators::PROPERTY_REFRESH_VIEW);
  _isClickOffline = false;
  // The full cap as time left empties the bar: (cap - cap) / cap is 0.
  SetOffLineBgProgress(static_cast<float>(GD::OffLineTime));
  SetText(view_.txtOfflineCost, "0");
  SetText(view_.txtOfflineTime, GameUtils::ParseSecondToMMSS(GD::OffLineTime));
}

void MainViewMediator::CloseOfflineTimer() { Cancel(_offlintTimer); }

void MainViewMediator::OnSetOfflineState(bool busy) {
  // The dialog closing must not reopen the button while its collection is still flying in.
  if (!busy && offlinePaying_) return;
  _isClickOffline = busy;
}

// ---- Diamonds for a video ----

void MainViewMediator::SetDiamondOffline() {
  // Up to level 7 nothing is touched; from 8 on the entry shows. The finger appears only at level
  // 8 with a reward ready, and any other level hides it.
  const int level = GD::ActualLevel();
  if (level <= kEntriesLevel) return;
  SetActive(view_.tranDiamondOffline, true);
  if (level == kEntriesLevel + 1 && !Shown(view_.tranDiamondOfflineTip) &&
      DiamondManager::Instance().IsCanGotShowVideoReward()) {
    Bounce(view_.tranDiamondOfflineTip, {0, kFingerOffset});
  } else if (level != kEntriesLevel + 1) {
    HideFinger(view_.tranDiamondOfflineTip);
  }
  SetDiamondOfflineTime();
}

// Switches the entry between two states, ready to claim or counting down, and starts the
// one-second timer for the second. The old timer goes first, so repeated calls never leave two
// ticking.
void MainViewMediator::SetDiamondOfflineTime() {
  Cancel(_diamondOfflineTimer);
  DiamondManager& diamonds = DiamondManager::Instance();
  if (diamonds.IsCanGotShowVideoReward()) {
    SetActive(view_.txtDiamondOfflineTime, false);
    SetActive(view_.txtDiamondOfflineFree, true);
    SetActive(view_.imgDiamondOffline, false);
    SetInteractable(view_.btnDiamondOffline, true);
    return;
  }
  SetActive(view_.txtDiamondOfflineTime, true);
  SetActive(view_.txtDiamondOfflineFree, false);
  SetActive(view_.imgDiamondOffline, true);
  // A clock set back can put the last claim in the future; the countdown never shows more than
  // one cool-down.
  const int64_t remain = std::clamp<int64_t>(diamonds.RemainGetShowVideoRewardTime(), 0, diamonds.GetCoolTime());
  // The cool-down is in milliseconds and the countdown in whole seconds: 90,500 ms become 90 s.
  _diamondOfflineTime = remain / 1000;
  SetText(view_.txtDiamondOfflineTime, GameUtils::ParseSecondToHHMMSS(static_cast<int>(_diamondOfflineTime)));
  if (engine::World* world = World()) {
    _diamondOfflineTimer = world->timers().Repeat(1, Guarded([](MainViewMediator& self) { self.DiamondOfflineTick(); }),
                                                  engine::Owner::World());
  }
  SetInteractable(view_.btnDiamondOffline, false);
  // Only this branch refreshes the panel's mark; the ready state returns before it.
  CheckExtendTip();
}

void MainViewMediator::DiamondOfflineTick() {
  _diamondOfflineTime -= 1;
  // At zero the state is read from the clock again and not assumed. A countdown from 90,500 ms
  // ends its 90 s with about half a second left, so a new one starts at 0 and its first tick asks
  // once more.
  if (_diamondOfflineTime <= 0) {
    SetDiamondOfflineTime();
    return;
  }
  SetText(view_.txtDiamondOfflineTime, GameUtils::ParseSecondToHHMMSS(static_cast<int>(_diamondOfflineTime)));
  const double cool = static_cast<double>(DiamondManager::Instance().GetCoolTime());
  // The picture fills as the wait passes: with a cool-down of 600,000 ms and 150 s left, it is 1 -
  // 0.25 = 0.75.
  if (cool > 0) SetFill(view_.imgDiamondOffline, static_cast<float>(1.0 - _diamondOfflineTime * 1000.0 / cool));
}

void MainViewMediator::OnClickDiamondOffline() {
  // The finger has done its job once the button is tapped, even if no video can be shown now.
  if (Shown(view_.tranDiamondOfflineTip)) HideFinger(view_.tranDiamondOfflineTip);
  if (!AdManager::Instance().IsLoad(GD::AD_VEDIO, kDiamondVideoAvailability) || _isClickOffline ||
      !DiamondManager::Instance().IsCanGotShowVideoReward()) {
    return;
  }
  // Also blocks the offline income button until the video is dismissed or its diamonds have
  // landed.
  _isClickOffline = true;
  AdManager::Instance().ShowVideo(GD::AD_VEDIO, kDiamondVideoTag, [life = std::weak_ptr<char>(life_), this](bool done) {
    if (!life.expired()) OnDiamondVideo(done);
  });
}

void MainViewMediator::OnDiamondVideo(bool finished) {
  // An unfinished video pays nothing and frees the buttons at once; after a finished one they stay
  // blocked until the icons arrive.
  if (!finished) {
    _isClickOffline = false;
    return;
  }
  GameAnalysisData::SendShowVedio(kDiamondVideoTag);
  CoinManager::Instance().FloatByCircle<FloatDiamond>(
      ResPath::FLOATDIAMOND, kFlyInIcons, {0, 0}, WorldXY(view_.traDiamondIcon), kFlyInSeconds,
      Guarded([](MainViewMediator& self) {
        // The claim is recorded first, because SetDiamondOfflineTime reads it to decide that the
        // countdown starts. The block is lifted last.
        DiamondManager::Instance().DoGotShowVideoReward();
        self.SetDiamondOfflineTime();
        self._isClickOffline = false;
      }),
      UIViewManager::Instance().GetLayerTran(UIViewManager::LAYER_SPRITE_SHORT));
  AudioManager::Instance().PlaySound("coin", 0.8f, 4, 0.2f);
}

// ---- Side panel ----

void MainViewMediator::OnClickExtend() {
  if (_isExtend) {
    CloseExtend();
  } else {
    OpenExtend();
  }
}

void MainViewMediator::CloseExtend() {
  engine::World* world = World();
  if (engine::Button* panel = view_.btnExtend.Get(); panel && world) {
    if (auto* rect = engine::RectTransform::Find(panel->gameObject()))
      world->tweens().AnchorPosX(*rect, kExtendClosedX, kExtendSeconds);
  }
  // Stops the blinking along with the bubble; a timer left running would show the bubble again on
  // the closed panel.
  SetDiamondFullInActive();
  SetActive(view_.btnExtendClose, false);
  if (engine::Button* panel = view_.btnExtend.Get()) {
    if (auto* picture = panel->gameObject().GetComponent<engine::Image>()) picture->SetEnabled(true);
  }
  // Called while _isExtend is still true, which makes it hide the prop shop's finger. After the
  // flag changes it could start the finger instead.
  SetPropShopState();
  _isExtend = false;
  // Needs the flag already false, as the mark is shown on a closed panel only.
  CheckExtendTip();
  if (Shown(view_.tranLuckUnlockTip)) HideFinger(view_.tranLuckUnlockTip);
}

// Slides the panel out and swaps its own picture for the close button. The flag is set late on
// purpose: SetPropShopState may start its finger only while the panel still counts as closed.
void MainViewMediator::OpenExtend() {
  engine::World* world = World();
  if (engine::Button* panel = view_.btnExtend.Get(); panel && world) {
    if (auto* rect = engine::RectTransform::Find(panel->gameObject()))
      world->tweens().AnchorPosX(*rect, kExtendOpenX, kExtendSeconds);
  }
  SetActive(view_.objExtendTip, false);
  SetActive(view_.btnExtendClose, true);
  if (engine::Button* panel = view_.btnExtend.Get()) {
    if (auto* picture = panel->gameObject().GetComponent<engine::Image>()) picture->SetEnabled(false);
  }
  SetDiamondFull();
  SetPropShopState();
  Send(Mediators::PROPERTY_HIDE_VIEW);
  _isExtend = true;
  // At level 26, the first with the lucky draw, the finger points at the box on each opening until
  // the day's draw is used.
  if (GD::ActualLevel() == kLuckyDrawLevel + 1 && LuckyDrawManager::Instance().IsLuckyBox() == 0) {
    Bounce(view_.tranLuckUnlockTip, {kFingerOffset, 0});
  }
}

// The closed panel carries a mark when something inside waits: a task reward, a prop shop hint or
// an unused lucky draw. With the panel open the entries show that themselves.
void MainViewMediator::CheckExtendTip() {
  // The button is wrapped as a game object to fit Shown; a missing button gives an empty
  // reference, which counts as not shown.
  const bool luckyOpen =
      Shown(view_.btnLuckDrawBox ? engine::Ref<engine::GameObject>(&view_.btnLuckDrawBox->gameObject())
                                 : engine::Ref<engine::GameObject>()) &&
      LuckyDrawManager::Instance().IsLuckyBox() == 0;
  const bool any = Shown(view_.tranTaskTip) || Shown(view_.tranPropTip) || luckyOpen;
  SetActive(view_.objExtendTip, !_isExtend && any);
}

// Opens the panel by itself at the levels that bring something new: 8, 16, 20 and 26. Level 20
// counts only while the prop shop's finger is not up, and level 26 only while the draw is unused.
void MainViewMediator::CheckPropShopState() {
  if (_isExtend) return;
  const int level = GD::ActualLevel();
  const bool open = level == kEntriesLevel + 1 || level == kSavingBoxLevel ||
                    (level == kPropShopLevel && !Shown(view_.tranPropUnlockTip)) ||
                    (level == kLuckyDrawLevel + 1 && LuckyDrawManager::Instance().IsLuckyBox() == 0);
  if (open) OpenExtend();
}

void MainViewMediator::SetBtnExtendBgHeight() {
  engine::RectTransform* background = view_.tranExtend.Get();
  if (!background) return;
  int entries = 0;
  for (engine::GameObject* entry :
       {view_.btnTask ? &view_.btnTask->gameObject() : nullptr, view_.btnFull ? &view_.btnFull->gameObject() : nullptr,
        view_.btnProp ? &view_.btnProp->gameObject() : nullptr,
        view_.tranDiamondOffline ? &view_.tranDiamondOffline->gameObject() : nullptr,
        view_.btnLuckDrawBox ? &view_.btnLuckDrawBox->gameObject() : nullptr}) {
    // Looks at each entry's own flag, so an entry counts even while an object above it is
    // inactive. Three active entries make the background three times kEntryHeight, and its width
    // stays.
    if (entry && entry->activeSelf()) ++entries;
  }
  background->SetSizeDelta({background->sizeDelta().x, kEntryHeight * static_cast<float>(entries)});
}

void MainViewMediator::SetTaskTip() {
  // The level is tested first, so the task handler is not asked before tasks are open.
  SetActive(view_.tranTaskTip, GD::ActualLevel() > kEntriesLevel && DailyTaskHandle::Instance().IsReward());
}

void MainViewMediator::SetTaskLockState() {
  if (GD::ActualLevel() > kEntriesLevel && GD::TaskLock == 0) {
    // The stored lock is set as soon as the finger is shown, so it appears for one init only; the
    // next finds 1 and hides it.
    GD::SetTaskLock(1);
    Bounce(view_.tranTaskUnlockTip, {0, kFingerOffset});
  } else {
    HideFinger(view_.tranTaskUnlockTip);
  }
}

void MainViewMediator::SetPropShopTip(bool shown) {
  SetActive(view_.tranPropTip, shown);
  CheckExtendTip();
}

void MainViewMediator::SetPropShopState() {
  // _isClickBtnProp is set when the finger is shown, not on a tap, so this mediator shows it once.
  // With the panel already open, the call hides the finger.
  if (GD::ActualLevel() == kPropShopLevel && !Shown(view_.tranPropUnlockTip) && !_isExtend && !_isClickBtnProp) {
    _isClickBtnProp = true;
    Bounce(view_.tranPropUnlockTip, {-kFingerOffset, 0});
  } else {
    HideFinger(view_.tranPropUnlockTip);
  }
}

void MainViewMediator::SetDiamondFull() {
  // Shown from its level on, also when that level is reached in the same run of the game (the
  // panel opens by itself at that level to show it).
  const bool unlocked = GD::ActualLevel() >= kSavingBoxLevel && !GamePlatform::IsIOS();
  SetActive(view_.btnFull, unlocked);
  if (!unlocked) return;
  // Both MainInit and OpenExtend come here, so the old blink timer has to go before a new one
  // starts.
  Cancel(_fullTimer);
  SetActive(view_.TranFullTips, true);
  if (engine::World* world = World()) {
    // Flips the bubble every 5 s, starting from the visible state set above.
    _fullTimer = world->timers().Repeat(kFullBlinkSeconds, Guarded([](MainViewMediator& self) {
                                          if (engine::GameObject* bubble = self.view_.TranFullTips.Get())
                                            bubble->SetActive(!bubble->activeSelf());
                                        }),
                                        engine::Owner::World());
  }
  const DiamondStorageManager& box = DiamondStorageManager::Instance();
  // Rounded down so the box does not count as full too early: 0.999 gives 99 and still shows the
  // number, 1.0 gives 100 and shows the full label.
  const float percent = std::floor(box.GetProcess() * 100);
  const bool full = percent >= 100;
  SetActive(view_.txtFull, full);
  SetActive(view_.txtNum, !full);
  SetActive(view_.fullImgDiamond, !full);
  if (full) {
    SetText(view_.txtFull, LanguageConfig::FULL);
  } else {
    SetText(view_.txtNum, std::to_string(box.GetTotalDiamond()));
  }
}

void MainViewMediator::SetDiamondFullInActive() {
  Cancel(_fullTimer);
  SetActive(view_.TranFullTips, false);
}

void MainViewMediator::SetLuckDrawBoxState() {
  const int level = GD::ActualLevel();
  SetActive(view_.btnLuckDrawBox, level > kLuckyDrawLevel);
  // Up to level 25 the button is hidden and no countdown is started.
  if (level <= kLuckyDrawLevel) return;
  SetLuckDrawBoxTime();
  // A finger already up is not started again: this call then takes the other branch and hides it.
  const bool wasShown = Shown(view_.tranLuckUnlockTip);
  if (level == kLuckyDrawLevel + 1 && !wasShown && LuckyDrawManager::Instance().IsLuckyBox() == 0) {
    Bounce(view_.tranLuckUnlockTip, {kFingerOffset, 0});
  } else {
    HideFinger(view_.tranLuckUnlockTip);
  }
}

void MainViewMediator::SetLuckDrawBoxTime() {
  SetLuckyDrawTimerCanel();
  // IsLuckyBox returning 0 means that today's draw is still open.
  const bool open = LuckyDrawManager::Instance().IsLuckyBox() == 0;
  SetInteractable(view_.btnLuckDrawBox, open);
  SetImageEnabled(view_.imgLuckDrawBoxUnLock, open);
  SetImageEnabled(view_.imgLuckDrawBoxLock, !open);
  SetActive(view_.objLuckUnlockRedTip, open);
  if (open) {
    SetText(view_.txtLuckDrawBoxTime, "");
    return;
  }
  // Limited to between 0 and 86400 s, one day, so the text never shows a negative time or more
  // than 24 hours.
  auto writeCountdown = [](MainViewMediator& self) {
    const double seconds = std::max(0.0, GameUtils::GetNextDayTime());
    SetText(self.view_.txtLuckDrawBoxTime,
            GameUtils::ParseSecondToHHMMSS(static_cast<int>(std::min(seconds, 86400.0))));
  };
  // Written once right away, so the text does not wait for the first tick.
  writeCountdown(*this);
  if (engine::World* world = World())
    _luckyDrawTimer = world->timers().Repeat(1, Guarded(writeCountdown), engine::Owner::World());
}

void MainViewMediator::SetLuckyDrawTimerCanel() { Cancel(_luckyDrawTimer); }

void MainViewMediator::SetMainViewPropBtnPos() {
  engine::Button* prop = view_.btnProp.Get();
  if (!prop) return;
  const engine::Vec3 at = prop->transform().position();
  const engine::RectTransform* rect = engine::RectTransform::Find(prop->gameObject());
  const float pivotX = rect ? rect->pivot().x : 0;
  // Moves the target left by the pivot's x, taken as world units: a button at x = 4 with a pivot
  // of 0.5 gives 3.5. The lucky draw flies boosters to this point.
  GD::MainViewPropBtnPos = {at.x - pivotX, at.y};
}

void MainViewMediator::SetBtnCoinAddEnable() {
  engine::Button* add = view_.btnCoinAdd.Get();
  if (!add) return;
  const bool on = GD::CurDiamond > 0;
  // The material changes only together with the state, so repeated diamond updates cost nothing
  // here.
  if (add->interactable() == on) return;
  add->SetInteractable(on);
  if (auto* picture = add->gameObject().GetComponent<engine::Image>()) {
    picture->SetMaterial(on ? nullptr : GameUtils::GetGrayMaterial());
  }
}

void MainViewMediator::CoinPulse() {
  engine::GameObject* icon = view_.traIcon.Get();
  engine::World* world = World();
  // A pulse still playing is left to finish. A second one would start from the enlarged icon and
  // swing back to that size, so the icon could stay too big.
  if (!icon || !world || _coinTweener.IsPlaying()) return;
  // Two yoyo loops of 0.05 s grow the icon to 1.5 and bring it back.
  _coinTweener = world->tweens().Scale(icon->transform(), 1.5f, 0.05f).SetLoops(2, engine::LoopType::Yoyo);
}

void MainViewMediator::OnClickTask() {
  if (GD::ActualLevel() <= kEntriesLevel) return;
  DailyTaskHandle::Instance().Init();
  UIViewManager::Instance().ShowView(Views::TASK_VIEW, Mediators::TASK_INIT);
}

void MainViewMediator::OnClickProp() {
  if (Shown(view_.tranPropUnlockTip)) HideFinger(view_.tranPropUnlockTip);
  UIViewManager::Instance().ShowView(Views::PROPSHOP_VIEW, Mediators::PROPSHOP_INIT);
}

void MainViewMediator::OnClickLuckDrawBox() {
  if (Shown(view_.tranLuckUnlockTip)) HideFinger(view_.tranLuckUnlockTip);
  UIViewManager::Instance().ShowView(Views::LUCK_BOX_DRAW_VIEW, Mediators::LUCK_DRAW_BOX_INIT);
  // Opening the screen asks for the draw, which uses up the day, so the button's state is read
  // again and can change to the countdown.
  SetLuckDrawBoxTime();
}

void MainViewMediator::OnClickLevel() {
  UIViewManager::Instance().ShowView(Views::LEVEL_VIEW);
  Send(Mediators::LEVEL_VIEW_SHOW);
}

// ---- Helpers ----

void MainViewMediator::Bounce(const engine::Ref<engine::RectTransform>& finger, engine::Vec2 offset) {
  // Swings a finger between its home and home plus the offset without end: a home y of 40 and an
  // offset of 15 move it between 40 and 55.
  engine::RectTransform* rect = finger.Get();
  engine::World* world = World();
  if (!rect || !world) return;
  world->tweens().Kill(*rect);
  // The home is recorded on the first call only, as try_emplace keeps an existing entry. Reading
  // the position each time would take a finger stopped in mid-swing for its home and let it drift.
  const engine::Vec2 home = fingerHomes_.try_emplace(rect, rect->anchoredPosition()).first->second;
  rect->SetAnchoredPosition(home);
  rect->gameObject().SetActive(true);
  world->tweens().AnchorPos(*rect, home + offset, kFingerSeconds).SetLoops(-1, engine::LoopType::Yoyo);
}

// The endless swing is stopped as well as hidden. The finger may stay off its home, which does not
// matter because Bounce puts it back first.
void MainViewMediator::HideFinger(const engine::Ref<engine::RectTransform>& finger) {
  engine::RectTransform* rect = finger.Get();
  if (!rect) return;
  if (engine::World* world = World()) world->tweens().Kill(*rect);
  rect->gameObject().SetActive(false);
}

bool MainViewMediator::Shown(const engine::Ref<engine::GameObject>& object) const {
  return object && object->activeSelf();
}

bool MainViewMediator::Shown(const engine::Ref<engine::RectTransform>& tran) const {
  return tran && tran->gameObject().activeSelf();
}

// Wraps a method body for timers and fly-ins that may call back late. The weak token expires with
// the mediator's life_, and the body is then skipped before the stored pointer is used.
std::function<void()> MainViewMediator::Guarded(std::function<void(MainViewMediator&)> body) {
  return [life = std::weak_ptr<char>(life_), this, body = std::move(body)] {
    if (!life.expired()) body(*this);
  };
}

}  // namespace drovelGame
