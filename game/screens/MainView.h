#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/mvc/Mediator.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/timing/Timer.h"
#include "engine/tween/Tween.h"
#include "engine/util/Event.h"
#include "game/core/UIView.h"
#include "game/screens/ScreenWidgets.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
struct PointerEvent;
}  // namespace engine

namespace drovelGame {

class CustomEventHandler;

// The widgets of the home screen, held weakly: they go with the scene.
struct MainWidgets {
  engine::Ref<CustomEventHandler> eventStart;
  engine::Ref<engine::Text> txtCoin;
  engine::Ref<engine::GameObject> traIcon;
  engine::Ref<engine::Button> btnCoinAdd;
  engine::Ref<engine::RectTransform> tranCoin;
  engine::Ref<engine::RectTransform> tranDiamond;
  engine::Ref<engine::GameObject> traDiamondIcon;
  engine::Ref<engine::Text> txtDiamond;
  engine::Ref<engine::Button> btnDiamondAdd;
  engine::Ref<engine::GameObject> objShootText;
  engine::Ref<engine::Image> shooterImg;
  engine::Ref<engine::RectTransform> tranOffline;
  engine::Ref<engine::Button> btnOffline;
  engine::Ref<engine::Image> imgYellowBg;
  engine::Ref<engine::Image> imgProgress;
  engine::Ref<engine::Text> txtOfflineCost;
  engine::Ref<engine::Text> txtOfflineTime;
  engine::Ref<engine::Text> txtCollect;
  engine::Ref<engine::Button> btnTask;
  engine::Ref<engine::GameObject> tranTaskTip;
  engine::Ref<engine::RectTransform> tranTaskUnlockTip;
  engine::Ref<engine::RectTransform> tranDiamondOffline;
  engine::Ref<engine::RectTransform> tranDiamondOfflineTip;
  engine::Ref<engine::GameObject> objDiamondOfflineBubble;
  engine::Ref<engine::Image> imgDiamond;
  engine::Ref<engine::Button> btnDiamondOffline;
  engine::Ref<engine::Image> imgDiamondOffline;
  engine::Ref<engine::Text> txtDiamondOfflineTime;
  engine::Ref<engine::Text> txtDiamondOfflineFree;
  engine::Ref<engine::Text> txtFree;
  engine::Ref<engine::Button> btnShop;
  engine::Ref<engine::Button> btnFull;
  engine::Ref<engine::Text> txtFull;
  engine::Ref<engine::Text> txtNum;
  engine::Ref<engine::Image> fullImgDiamond;
  engine::Ref<engine::GameObject> TranFullTips;
  engine::Ref<engine::Button> btnProp;
  engine::Ref<engine::GameObject> tranPropTip;
  engine::Ref<engine::RectTransform> tranPropUnlockTip;
  engine::Ref<engine::Button> btnLuckDrawBox;
  engine::Ref<engine::Image> imgLuckDrawBoxUnLock;
  engine::Ref<engine::Image> imgLuckDrawBoxLock;
  engine::Ref<engine::Text> txtLuckDrawBoxTime;
  engine::Ref<engine::GameObject> objLuckUnlockRedTip;
  engine::Ref<engine::RectTransform> tranLuckUnlockTip;
  engine::Ref<engine::Button> btnLevel;
  engine::Ref<engine::Text> txtLevelName;
  engine::Ref<engine::Button> btnExtend;
  engine::Ref<engine::Button> btnExtendClose;
  engine::Ref<engine::RectTransform> tranExtend;
  engine::Ref<engine::GameObject> objExtendTip;
  engine::Ref<engine::Animator> ani;
};

// The home screen over the idle play field: balances, offline income, the side panel of
// unlockable entries, the chapter button and the start area.
class MainView : public UIView, public MainWidgets {
 public:
  static constexpr const char* ANIM_IN = "anim_mainview_in";
  static constexpr const char* ANIM_OUT = "anim_mainview_out";

  void OnLoad() override;
  void OnInit() override;
  void OnShow(Callback callback) override;
  void OnHide(Callback callback) override;
  void OnRemove() override;

 private:
  // Restarts a kept, empty sequence whose completion runs the latest callback given for it.
  void RunKept(engine::Sequence& sequence, Callback& slot, Callback callback);
  void PlayAnimation(const char* state);

  engine::Sequence _sequenceIn;
  engine::Sequence _sequenceOut;
  Callback showDone_;
  Callback hideDone_;
  std::shared_ptr<char> life_ = std::make_shared<char>(0);
};

// Fills and answers the home screen. Lives as long as the view; a visit's state is rebuilt by
// every "MAIN_INIT".
class MainViewMediator : public engine::mvc::Mediator {
 public:
  // Hint pictures of the start area, per language.
  static constexpr const char* Shooting_en = "drag-to-shoot";
  static constexpr const char* Shooting_cn = "drag-to-shoot_cn";
  static constexpr const char* Shooting_korean = "drag-to-shoot_korean";
  static constexpr const char* Shooting_portuguese = "drag-to-shoot_portuguese";
  static constexpr const char* Shooting_spanish = "drag-to-shoot_spanish";
  static constexpr const char* Shooting_traditional = "drag-to-shoot_traditional";
  static constexpr const char* Shooting_ru = "drag-to-shoot_ru";
  static constexpr const char* Shooting_de = "drag-to-shoot_de";
  // Chapter codes, index for index with the chapters' last levels.
  static constexpr std::array<const char*, 13> CHAPTER_CODES{"ARI", "TAU", "GEN", "CMC", "LEO", "VIR", "LIB",
                                                             "SCO", "SGR", "CAP", "AGR", "PSC", "EXT"};
  static constexpr std::array<int, 13> CHAPTER_LEVELS{5, 10, 20, 40, 60, 80, 100, 120, 140, 160, 180, 200, 999};
  // Side-panel positions (anchored x) and the height of one entry.
  static constexpr float kExtendClosedX = 43;
  static constexpr float kExtendOpenX = 264;
  static constexpr float kEntryHeight = 148;

  MainViewMediator(std::string name, const MainWidgets& view);
  ~MainViewMediator() override;

  std::vector<std::string> ListNotificationInterests() const override;
  void HandleNotification(const engine::mvc::Notification& notification) override;
  void OnRegister() override;
  void OnRemove() override;

  // The start area's press: starts a run, or only closes an open upgrade tab.
  void OnClickStart(engine::PointerEvent* event);
  void OnClickOffline();
  void OnClickDiamondOffline();
  void OnClickExtend();

  bool isExtend() const { return _isExtend; }
  bool isClickOffline() const { return _isClickOffline; }
  int64_t diamondOfflineTime() const { return _diamondOfflineTime; }

 private:
  void MainInit();
  void MainHide();
  void SetCoin();
  void SetDiamond();
  void SetLevelName();

  // Offline income.
  void SetOffline();
  // The offline seconds that count: from the stored record, never below 0 nor past the cap.
  int64_t OfflineSeconds() const;
  void RefreshOfflineCoin();
  void SetOffLineBgProgress(float timeLeft);
  void UpdateLogic(float elapsed);
  void GetOffLineReward(bool byVideo);
  void OnCompleteRewardOffline();
  void CloseOfflineTimer();
  void OnSetOfflineState(bool busy);

  // Diamonds for a video.
  void SetDiamondOffline();
  void SetDiamondOfflineTime();
  void DiamondOfflineTick();
  void OnDiamondVideo(bool finished);

  // Side panel and its entries.
  void CloseExtend();
  void OpenExtend();
  void CheckExtendTip();
  void CheckPropShopState();
  void SetBtnExtendBgHeight();
  void SetTaskTip();
  void SetTaskLockState();
  void SetPropShopTip(bool shown);
  void SetPropShopState();
  void SetDiamondFull();
  void SetDiamondFullInActive();
  void SetLuckDrawBoxState();
  void SetLuckDrawBoxTime();
  void SetLuckyDrawTimerCanel();
  void SetMainViewPropBtnPos();
  void SetBtnCoinAddEnable();
  void CoinPulse();

  void OnClickTask();
  void OnClickProp();
  void OnClickLuckDrawBox();
  void OnClickLevel();

  // A finger moving by `offset` on one axis and back, without end.
  void Bounce(const engine::Ref<engine::RectTransform>& finger, engine::Vec2 offset);
  void HideFinger(const engine::Ref<engine::RectTransform>& finger);
  bool Shown(const engine::Ref<engine::GameObject>& object) const;
  bool Shown(const engine::Ref<engine::RectTransform>& tran) const;
  // A callback that runs only while this mediator lives.
  std::function<void()> Guarded(std::function<void(MainViewMediator&)> body);

  MainWidgets view_;
  engine::Timer _offlintTimer;
  engine::Timer _diamondOfflineTimer;
  engine::Timer _fullTimer;
  engine::Timer _luckyDrawTimer;
  engine::Timer startAreaTimer_;
  int64_t _diamondOfflineTime = 0;
  float _curTime = 0;
  bool _isClickOffline = false;
  // The amount of the collection flying in, paid when it lands; empty while none is.
  std::optional<int> offlinePaying_;
  engine::Tween _coinTweener;
  engine::SpriteAtlasPtr _mainAtlas;
  bool _isExtend = false;
  bool _isClickBtnProp = false;
  screens::ButtonListeners listeners_;
  // Where each finger rests, so that a bounce begun again starts from there.
  std::unordered_map<const engine::RectTransform*, engine::Vec2> fingerHomes_;
  std::shared_ptr<char> life_ = std::make_shared<char>(0);
};

}  // namespace drovelGame
