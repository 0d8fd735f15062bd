#pragma once

#include "engine/core/Object.h"
#include "engine/mvc/Mediator.h"
#include "engine/timing/Timer.h"
#include "engine/tween/Tween.h"
#include "engine/util/Event.h"
#include "game/battle/effects/ImpactWaveEffect.h"
#include "game/battle/effects/SomkeEffect.h"
#include "game/core/UIView.h"
#include "game/screens/ScreenWidgets.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Animator;
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace drovelGame {

class UnLockItem;

// The multipliers of a coin reward taken by rewarded video and of the lucky-slots reward.
inline constexpr int VIDEO_REWARD_RATE = 4;
inline constexpr int SLOTS_REWARD_RATE = 8;

// The result screen's widgets, held weakly: they go with the scene.
struct ResultWidgets {
  static constexpr int kUnlockItems = 5;

  engine::Ref<engine::GameObject> tranContinue;
  engine::Ref<engine::Animator> animatorContinue;
  engine::Ref<engine::Button> btnContinue;
  engine::Ref<engine::Text> txtContinue;
  engine::Ref<engine::Text> txtTime;
  engine::Ref<engine::Button> btnDiamondContinue;
  engine::Ref<engine::Text> txtDiamondContinue;
  engine::Ref<engine::Text> txtDiamond;
  engine::Ref<engine::Button> btnAgain;
  engine::Ref<engine::CanvasGroup> cGAgain;
  engine::Ref<engine::Text> txtNoThanks;
  engine::Ref<engine::GameObject> tranPass;
  engine::Ref<engine::Text> txtTitle;
  engine::Ref<engine::Button> btnGetReward;
  engine::Ref<engine::Text> txtReward;
  engine::Ref<engine::Text> txtRewardCollect;
  engine::Ref<engine::Button> btnGetAdReward;
  engine::Ref<engine::Text> txtAdReward;
  engine::Ref<engine::Text> txtAdRate;
  engine::Ref<engine::GameObject> txtTipsImg;
  engine::Ref<engine::Text> txtTips;
  engine::Ref<engine::Image> imgSlotsProgress;
  engine::Ref<engine::Button> btnSlots;
  engine::Ref<engine::Text> textSlots;
  engine::Ref<engine::Text> textSlotsRate;
  engine::Ref<engine::GameObject> tranDiamondStorage;
  engine::Ref<engine::Button> btnGetDiamond;
  engine::Ref<engine::GameObject> ImgDiamond;
  engine::Ref<engine::GameObject> ImgAds;
  engine::Ref<engine::Text> TxtCost;
  engine::Ref<engine::Text> TxtFree;
  engine::Ref<engine::Button> btnJumpLuckyBox;
  engine::Ref<engine::Text> txtLuckyBoxProgress;
  engine::Ref<engine::Text> TxtFull;
  engine::Ref<engine::GameObject> fullImgDiamond;
  engine::Ref<engine::GameObject> tranUnLock;
  std::vector<engine::Ref<UnLockItem>> unLockItems;
  engine::Ref<engine::Text> txtUnLockContent;
  engine::Ref<engine::GameObject> txtAdNotice;
  engine::Ref<engine::GameObject> tranCoin;
  engine::Ref<engine::Text> txtCoin;
  engine::Ref<engine::GameObject> tranImgCoin;
  engine::Ref<engine::GameObject> tranDiamond;
  engine::Ref<engine::GameObject> tranDiamondIcon;
  engine::Ref<engine::Text> txtCurDiamond;
  engine::Ref<engine::GameObject> objMark;
};

// The revive offer after a loss and the reward panel after a pass or a give-up.
class ResultView : public UIView, public ResultWidgets {
 public:
  void OnLoad() override;
  void OnInit() override;
};

// Runs the revive countdown, the revives, the death sequence and the three ways of taking the coins.
class ResultViewMediator : public engine::mvc::Mediator {
 public:
  enum class Type { None = 0, Continue = 1, DiamondContinue = 2, Result = 3, Pass = 4, Womman = 5 };

  static constexpr int _timeContinue = 9;
  static constexpr int _showAgainTime = 6;

  ResultViewMediator(std::string name, const ResultView& view);
  ~ResultViewMediator() override;

  std::vector<std::string> ListNotificationInterests() const override;
  void HandleNotification(const engine::mvc::Notification& notification) override;
  // Wires the controls, sets the fixed texts and writes the coin counter's position.
  void OnRegister() override;
  void OnRemove() override;

  void SetTranActive(Type type, bool withVideo);
  // "BtnContinue", "BtnDiamondContinue", "BtnAgain".
  void VideoRevive();
  void DiamondRevive();
  void OnClickAgain();
  // "BtnGetReward", "BtnGetAdReward", "BtnSlots", "BtnGet".
  void Collect();
  void VideoCoins();
  void LuckySlots();
  void VideoDiamonds();

  Type curType() const { return _curType; }
  int time() const { return _time; }
  int diamond() const { return _diamond; }
  bool isPlayCoin() const { return _isPlayCoin; }
  bool videoPending() const { return videoPending_; }

 private:
  void HandleContinue();
  void HandleContinueNoAdLoad();
  void CountdownTick();
  void CancelCountdown();
  void ReviveSteps();
  void RewardPanel(bool pass);
  void FillUnlockStrip();
  void FillSavingBox();
  void SavingBoxAtClose();
  // Takes the coins: banks `rate` times the run's coins once, with `extraBursts` bursts for show.
  void TakeCoins(int rate, int extraBursts, bool video);
  void CoinAnim(float amount);
  void ExtraBurst();
  void BurstCoins(engine::Transform* parent, bool randomDistance);
  void SetCoinText();
  void SetDiamondText();
  void CoinPulse();
  void ShowNoThanks(bool fade);
  // Asks for a rewarded video; a refused, failed or never-ready video answers false at once. One
  // request at a time: a second ask while one is pending is ignored (false return).
  bool RequestVideo(const std::string& tag, std::function<void(bool)> onAnswer);
  // Drops the pending video's answer: what it offered was taken another way.
  void ForgetVideo();
  void After(float seconds, std::function<void()> callback);
  std::function<void()> Guard(std::function<void()> callback) const;

  ResultWidgets view_;
  int _time = 0;
  bool _isPlayCoin = false;
  bool _isClickSlots = false;
  engine::Timer _timer;
  SomkeEffect _somkeEffect;
  ImpactWaveEffect _impactWaveEffect;
  engine::Tween _coinTweener;
  Type _curType = Type::None;
  bool _isGetDiamond = false;
  int _diamond = 0;
  bool videoPending_ = false;
  unsigned videoRequest_ = 0;
  engine::Tween noThanksFade_;
  std::vector<engine::Timer> timers_;
  std::vector<engine::Tween> tweens_;
  screens::ButtonListeners listeners_;
  std::shared_ptr<char> life_ = std::make_shared<char>(0);
};

}  // namespace drovelGame
