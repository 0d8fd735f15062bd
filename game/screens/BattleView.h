#pragma once

#include "engine/core/Object.h"
#include "engine/mvc/Mediator.h"
#include "engine/timing/Timer.h"
#include "engine/tween/Tween.h"
#include "engine/util/Event.h"
#include "game/core/UIView.h"
#include "game/screens/ScreenWidgets.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace drovelGame {

class AnimatorWidget;
class CustomEventHandler;
class UIItemIcon;

// The HUD's widgets, held weakly: they go with the scene.
struct BattleWidgets {
  static constexpr int kLevelSlots = 4;
  static constexpr int kBoosterButtons = 5;

  engine::Ref<engine::GameObject> tranWall;
  engine::Ref<engine::GameObject> tranLevel;
  engine::Ref<AnimatorWidget> animWidgetLevel;
  std::array<engine::Ref<engine::GameObject>, kLevelSlots> imgLevels;  // the slots "ImgLevel{i}"
  std::array<engine::Ref<engine::Text>, kLevelSlots> txtLevels;
  std::array<engine::Ref<engine::GameObject>, kLevelSlots> bossTou;
  engine::Ref<AnimatorWidget> animWidgetProgress;
  engine::Ref<engine::Text> txtProgress;
  engine::Ref<engine::GameObject> imgProgress;
  engine::Ref<engine::Text> txtCurCoin;
  engine::Ref<engine::GameObject> tranCoin;
  engine::Ref<engine::Image> imgMark_0;
  engine::Ref<engine::Image> imgMark_1;
  engine::Ref<engine::GameObject> bossTips;
  engine::Ref<engine::Image> bossImg;
  engine::Ref<engine::Image> bossTipsBg;
  engine::Ref<engine::Text> txtBossTip;
  engine::Ref<engine::Text> FinalTxt;
  engine::Ref<engine::GameObject> TranBattleItem;
  engine::Ref<CustomEventHandler> BattleItemBgClose;
  std::vector<engine::Ref<engine::Button>> BattleItemButtons;
  std::vector<engine::Ref<CustomEventHandler>> BattleItemButtonsCustomEventHandler;
  std::vector<engine::Ref<engine::Text>> BattleItemButtonsTexts;
  engine::Ref<engine::GameObject> TranBattleItemButtonUse;
  engine::Ref<engine::Text> BattleItemButtonUseNumText;
  engine::Ref<engine::Text> BattleItemButtonUseTitleText;
  engine::Ref<engine::GameObject> TranUseItemHasnt;
  engine::Ref<engine::Text> BattleUseItemHasntTitleText;
  engine::Ref<UIItemIcon> uIItemIconContent;
  engine::Ref<engine::Button> btnSetting;
  engine::Ref<engine::GameObject> tranSettingTips;
  engine::Ref<engine::Button> btnSettingClose;
  engine::Ref<engine::GameObject> tranSettingDetail;
  engine::Ref<engine::GameObject> tranSound;
  engine::Ref<engine::Button> btnSound;
  engine::Ref<engine::Button> btnNoSound;
  engine::Ref<engine::Button> btnShake;
  engine::Ref<engine::GameObject> tranShare;
  engine::Ref<engine::Button> btnShare;
  engine::Ref<engine::GameObject> tranShareDiamondBG;
  engine::Ref<engine::RectTransform> tranSettingbg;
  engine::Ref<engine::RectTransform> rectTranSharePanel;
  engine::Ref<engine::Button> btnShareFb;
  engine::Ref<engine::Button> btnShareMessage;
  engine::Ref<engine::Text> shareTxt;
  engine::Ref<engine::GameObject> tranTask;
  engine::Ref<engine::Text> txtTaskProgress;
  engine::Ref<engine::Animator> rootAnimator;  // "anim_battleview_bg_in" / "_out"
};

// The battle HUD over the play field, shown once at the first home visit and never hidden.
class BattleView : public UIView, public BattleWidgets {
 public:
  static constexpr float kDrawerClosedX = 800;
  static constexpr float kSharePanelClosedY = -960;

  BattleView();

  void OnLoad() override;
  void OnInit() override;
  // The base show, then the callback once the kept sequence has played.
  void OnShow(Callback callback) override;
  // The callback once an empty sequence has played, then the base hide.
  void OnHide(Callback callback) override;

 private:
  engine::Sequence showSequence_;
};

// Drives the HUD from the game flow's, the battle's and the result screen's notifications.
class BattleViewMediator : public engine::mvc::Mediator {
 public:
  static constexpr const char* LEVEL_OUT = "anim_battleview_level_out";
  static constexpr const char* LEVEL_IN = "anim_battleview_level_in";
  static constexpr const char* LEVEL_RECOVER = "anim_battleview_level_recover";
  static constexpr const char* LEVEL_NEXT = "anim_battleview_level_nextlevel";
  static constexpr const char* ANIM_ENTRY_MAIN = "anim_battleview_level_entry_to_main";
  static constexpr const char* ANIM_EXIT_GAME = "anim_battleview_level_exit_to_main";
  static constexpr const char* ANIM_NEXT_LEVEL_EXIT_GAME = "anim_battleview_level_nextleveltomain";
  static constexpr const char* LEVEL_PROGRESS_IN = "anim_battleview_progress_in";
  static constexpr const char* LEVEL_PROGRESS_OUT = "anim_battleview_progress_out";
  static constexpr const char* LEVEL_PROGRESS_MOVE = "anim_battleview_progress_move";
  static constexpr const char* ANIM_BG_IN = "anim_battleview_bg_in";
  static constexpr const char* ANIM_BG_OUT = "anim_battleview_bg_out";
  static constexpr const char* SHAKE = "zhendong-01";
  static constexpr const char* UNSHAKE = "zhendong-02";
  // Where the progress widget waits between the hide and the return home.
  static constexpr float kProgressAway = 3000;

  BattleViewMediator(std::string name, const BattleView& view);
  ~BattleViewMediator() override;

  std::vector<std::string> ListNotificationInterests() const override;
  void HandleNotification(const engine::mvc::Notification& notification) override;
  // Wires the controls, sets the fixed texts and writes the coin icon's position.
  void OnRegister() override;
  void OnRemove() override;

  // The four level numbers around the 0-based `level`, boss heads for boss rows.
  void SetLevel(int level);
  // `p`: the share of the level's hits dealt.
  void SetProgress(float p);
  void SetBossActive(bool isBoss);
  // Hides the banner and lets the held wave go, unless the battle is not running.
  void CloseBossTips();
  // The button of BattleItem row `index`; answers whether that booster is owned.
  bool SetBattleItemIconState(int index);
  void ResetAllBattleItemIcon();
  void ClickBattleItem(int index);
  void CollapseBattleItems();
  void ClickSetting();
  void CloseSetting();
  void OpenSharePanel();
  void CloseSharePanel();
  void Share(bool faceBook);
  void ToggleSound();
  void ToggleShake();

  int useBattleItemTimes() const { return _useBattleItemTimes; }
  bool crossLevel() const { return _crossLevel; }
  bool isMark() const { return _isMark; }
  // The banner is up, or closed while the battle was stopped, and the wave still waits for it.
  bool holdsWave() const { return bossTipsShown_ || waveHeld_; }

 private:
  void Init();
  void StartGame();
  void PassGame();
  void EndGame();
  void HideGame();
  void ExitGame();
  void Mark(bool lifted);
  void ShareResult(bool success);
  void CoinPulse();
  void AddIcon(const std::function<void(class UIItemIconRenderer&)>& fill);
  void SetSoundButtons();
  void SetShakeIcon();
  void SetShareSetting();
  void SetCoinText();
  void GiveProps();
  // Drops the banner and any held wave without releasing it: the level it announced is over.
  void DropBossTips();
  void ReleaseWave();
  void FadeMarks(float alpha, float seconds);
  void PlayLevel(const char* state, std::function<void()> finished = {});
  void PlayProgress(const char* state, std::function<void()> finished = {});
  void MoveProgress(float by);
  void SetRootSibling(bool last);
  // A callback that does nothing once the mediator is gone.
  std::function<void()> Guard(std::function<void()> callback) const;

  BattleWidgets view_;
  engine::Ref<engine::GameObject> root_;
  engine::Tween _coinTweener;
  bool _crossLevel = false;
  bool _isMark = false;
  int _useBattleItemTimes = 0;
  bool bossTipsShown_ = false;
  bool waveHeld_ = false;
  bool progressAway_ = false;
  std::vector<engine::Tween> bossTweens_;
  engine::Tween drawerTween_;
  engine::Tween sharePanelTween_;
  std::vector<engine::Timer> timers_;
  screens::ButtonListeners listeners_;
  std::shared_ptr<char> life_ = std::make_shared<char>(0);
};

}  // namespace drovelGame
