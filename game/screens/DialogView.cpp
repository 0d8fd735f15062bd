/*
 * Runs one popup whose reward, confirm and download panels are switched on by notifications.
 * DialogView binds the widgets and registers the mediator, which works on its own copy of the
 * widget refs. The reward panel lives in rounds: ShowReward opens one, and a collect tap, a video
 * answer or a close ends it, so one round pays at most once. The offline reward is passed on as a
 * notification, while a task reward is checked, marked and paid in TakeTask. The handlers here
 * switch panels on but do not show the view itself.
 */
#include "game/screens/DialogView.h"

#include "engine/core/GameObject.h"
#include "engine/render/AtlasLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/CoinManager.h"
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
#include "game/core/language/LanguageConfig.h"
#include "game/economy/DailyTaskHandle.h"
#include "game/screens/ResultView.h"
#include "game/screens/ScreenWidgets.h"
#include "game/services/AdManager.h"
#include "game/services/AppUrl.h"
#include "game/services/GameAnalysisData.h"

namespace drovelGame {
namespace {

using GD = GameGlobalData;
using screens::Find;
using screens::FindObject;
using screens::Send;
using screens::SetActive;
using screens::SetText;

constexpr const char* kMainAtlas = "GameAtlas/MainAtlas";

void HideDialog() { UIViewManager::Instance().HideView(Views::DIALOG_VIEW); }

}  // namespace

void DialogView::OnLoad() {
  UIView::OnLoad();
  CreateView(ResPath::DIALOG_VIEW, UIViewManager::Instance().GetLayerTran(UIViewManager::LAYER_SHORTEST));
}

void DialogView::OnInit() {
  UIView::OnInit();
  engine::GameObject* root = Root();
  dialogBlackGround = Find<engine::Button>(root, "ImgBg_0");
  engine::GameObject* reward = FindObject(root, "TranGetReward");
  tranReward = reward;
  txtTitle = Find<engine::Text>(reward, "TxtTitle");
  btnLeft = Find<engine::Button>(reward, "BtnLeft");
  txtLeftCollect = Find<engine::Text>(reward, "BtnLeft/TxtCost");
  btnRight = Find<engine::Button>(reward, "BtnRight");
  txtRightCollect = Find<engine::Text>(reward, "BtnRight/TxtCost");
  btnClose = Find<engine::Button>(reward, "BtnClose");
  engine::GameObject* dialog = FindObject(root, "root_dialog");
  tranDialog = dialog;
  txtDialogContent = Find<engine::Text>(dialog, "txt_content");
  btnDialogLeft = Find<engine::Button>(dialog, "btn_left");
  btnDialogRight = Find<engine::Button>(dialog, "btn_right");
  txtDialogLeft = Find<engine::Text>(dialog, "btn_left/txt_content");
  txtDialogRight = Find<engine::Text>(dialog, "btn_right/txt_content");
  engine::GameObject* download = FindObject(root, "root_download");
  tranDownload = download;
  btnDonwload = Find<engine::Button>(download, "btn_download");
  txtDownLoad = Find<engine::Text>(download, "txt_content");
  // The mediator copies the widget part of this view, so it is created after every ref is bound; a
  // ref set later would not reach it.
  ApplicationFacade::Instance().RegisterMediator(std::make_unique<DialogViewMediator>(Mediators::DIALOG, *this));
}

void DialogView::OnHide(Callback callback) {
  UIView::OnHide(std::move(callback));
  // HandleNotification switches on the panel it needs and leaves the others as they are, so a
  // panel left on here would appear beside the next one.
  SetActive(tranDialog.Get(), false);
  SetActive(tranReward.Get(), false);
  SetActive(tranDownload.Get(), false);
}

DialogViewMediator::DialogViewMediator(std::string name, const DialogWidgets& view)
    : Mediator(std::move(name)), view_(view) {}

std::vector<std::string> DialogViewMediator::ListNotificationInterests() const {
  return {Mediators::DIALOG_OFFLINE, Mediators::DIALOG_TASK, Mediators::DIALOG_COMMON, Mediators::DIALOG_DOWNLOAD};
}

void DialogViewMediator::OnRegister() {
  SetText(view_.txtLeftCollect, LanguageConfig::COLLECT);
  listeners_.Listen(view_.btnLeft, [this] { OnClickCollect(); });
  listeners_.Listen(view_.btnRight, [this] { OnClickVideo(); });
  listeners_.Listen(view_.dialogBlackGround, [this] { OnClickClose(); });
  listeners_.Listen(view_.btnClose, [this] { OnClickClose(); });
  listeners_.Listen(view_.btnDialogLeft, [this] {
    // The callback may open another dialog: it runs on its own copy, before the hide.
    const std::function<void()> callback = _dialogData.callback;
    if (callback) callback();
    HideDialog();
  });
  // The right button dismisses the question without running the stored callback.
  listeners_.Listen(view_.btnDialogRight, [] { HideDialog(); });
  // Opening the link does not hide the panel, so the prompt is still there when the player
  // returns.
  listeners_.Listen(view_.btnDonwload, [] { AppUrl::Open(GD::GARDE_URL); });
}

// The handlers capture this, so they are dropped when the mediator is taken out.
void DialogViewMediator::OnRemove() { listeners_.Clear(); }

void DialogViewMediator::HandleNotification(const engine::mvc::Notification& notification) {
  const std::string& name = notification.GetName();
  // Only the update prompt locks the background; every other panel may be closed by it.
  if (engine::Button* bg = view_.dialogBlackGround.Get()) bg->SetInteractable(name != Mediators::DIALOG_DOWNLOAD);
  if (name == Mediators::DIALOG_OFFLINE) {
    ShowReward(0, GameUtils::CoinParse(GD::OffLineCoin));
  } else if (name == Mediators::DIALOG_TASK) {
    // The index is kept because the payout happens later, on a tap or a video answer; -1 stands in
    // when the body holds no number.
    _taskIndex = notification.BodyInt(-1);
    ShowReward(1, GameUtils::FloatToUnit(DailyTaskHandle::Instance().GetRewardCoin(_taskIndex)));
  } else if (name == Mediators::DIALOG_COMMON) {
    const DialogData* data = notification.BodyRecord<DialogData>();
    // A body without a record gives an empty DialogData, so the callback of an earlier question
    // cannot run from this one.
    _dialogData = data ? *data : DialogData{};
    SetActive(view_.tranDialog.Get(), true);
    SetText(view_.txtDialogContent, _dialogData.content);
  } else if (name == Mediators::DIALOG_DOWNLOAD) {
    SetActive(view_.tranDownload.Get(), true);
  }
}

// Opens a new round of the reward panel. The state, 0 for offline income and 1 for a task, picks
// the title here and the payout path later.
void DialogViewMediator::ShowReward(int state, const std::string& amount) {
  _state = state;
  // Moving the counter cuts off answers to older panels. If round 1 asks for a video, closing
  // makes it 2 and the next panel 3, so the late answer still carries 1 and is dropped even though
  // a round is open again.
  ++round_;
  roundOpen_ = true;
  // The 4 is plain text, while the payout multiplies by VIDEO_REWARD_RATE: change the two
  // together.
  SetText(view_.txtRightCollect, LanguageConfig::COLLECT + " x4");
  SetActive(view_.tranReward.Get(), true);
  SetText(view_.txtTitle,
          screens::FormatText(state == 0 ? LanguageConfig::DIALOG_OFFLINE : LanguageConfig::DIALOG_TASK, amount));
  if (engine::Button* video = view_.btnRight.Get()) {
    if (auto* picture = video->gameObject().GetComponent<engine::Image>()) {
      // When the atlas yields no sprite, the button keeps the picture it has.
      if (engine::SpritePtr sprite = engine::AtlasLibrary::LoadSprite(kMainAtlas, UPGRADE_GREEN)) {
        picture->SetSprite(std::move(sprite));
      }
    }
    video->SetInteractable(true);
  }
}

void DialogViewMediator::OnClickCollect() {
  // The first tap ends the round, so a quick second tap stops here and cannot collect twice.
  if (!roundOpen_) return;
  if (_state == 0) {
    TakeOffline(false);
  } else {
    TakeTask(false);
  }
}

void DialogViewMediator::OnClickVideo() {
  if (!roundOpen_) return;
  // No busy flag: when no video is ready the answer never comes and the panel keeps its buttons.
  // An answer counts only in the round that asked, and only the first one.
  AdManager::Instance().ShowRewardedAds([life = std::weak_ptr<char>(life_), this, round = round_](bool watched) {
    // The life token is tested first, because round_ and roundOpen_ are read through this, which
    // may be gone by the time the ad answers.
    if (life.expired() || round != round_ || !roundOpen_) return;
    OnVideoAnswer(watched);
  });
}

// An answer of false still pays: the player gets the plain reward, as with the left button.
void DialogViewMediator::OnVideoAnswer(bool watched) {
  if (_state == 0) {
    if (watched) {
      // The offline amount is raised in place before TakeOffline, because the notification sent
      // there carries the video flag and no amount. The task path leaves the multiplying to
      // TakeTask.
      GD::OffLineCoin *= VIDEO_REWARD_RATE;
      DailyTaskHandle::Instance().AddProgress(DailyTaskType::CoinReward_3, 1);
    }
    TakeOffline(watched);
    return;
  }
  TakeTask(watched);
  if (watched) Send(Commands::TASK_COIN_MULT);
}

// Serves both the close button and the background, so it also runs when no reward round is open;
// EndRound then merely moves the counter on. Nothing is paid here.
void DialogViewMediator::OnClickClose() {
  EndRound();
  HideDialog();
  Send(Mediators::MAIN_SET_CLICK_OFFLINE_STATE, false);
}

void DialogViewMediator::EndRound() {
  // The flag stops further taps at once, and the counter keeps a pending video answer out even
  // after the next ShowReward sets the flag again.
  roundOpen_ = false;
  ++round_;
}

void DialogViewMediator::TakeOffline(bool byVideo) {
  EndRound();
  HideDialog();
  Send(Mediators::MAIN_GET_OFFLINE, byVideo);
}

void DialogViewMediator::TakeTask(bool byVideo) {
  EndRound();
  HideDialog();
  DailyTaskHandle& tasks = DailyTaskHandle::Instance();
  // A local copy, since a DIALOG_TASK notification raised while the sends below run would
  // overwrite the member.
  const int row = _taskIndex;
  // A row claimed already (or gone with a new task day) pays nothing.
  if (!tasks.IsReward(row)) return;
  // Reward and type are read before the row is marked as claimed and before listeners hear of it,
  // so the payout does not depend on what they change.
  const float reward = tasks.GetRewardCoin(row);
  const DailyTaskType type = tasks.GetList()[static_cast<size_t>(row)].type;
  tasks.SetRewardState(row);
  Send(Mediators::TASK_REWARD, row);
  Send(Mediators::MAIN_TASK_TIP);

  // With a reward of 250 and a rate of 4, a watched video would give 1000 and a plain collect 250.
  const float amount = byVideo ? reward * static_cast<float>(VIDEO_REWARD_RATE) : reward;
  // The coins are credited in the callback handed to the flight, not on this line. It captures the
  // amount by value because this method's locals may be gone when it runs.
  CoinManager::Instance().FloatByCircle<FloatGold>(
      ResPath::FLOATCOIN, kFlyCoins, engine::Vec2{0, 0}, GD::CoinRecoverTopLeftPos, kFlySeconds,
      [amount] { GD::AddCurCoin(amount); }, UIViewManager::Instance().GetLayerTran(UIViewManager::LAYER_SPRITE_SHORT));
  if (byVideo) GameAnalysisData::SendShowVedio("taskgold");
  GameAnalysisData::GetMissionReward(static_cast<int>(type), byVideo);
  AudioManager::Instance().PlaySound("coin", 0.8f, 4, 0.2f);
}

}  // namespace drovelGame
