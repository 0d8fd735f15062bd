/*
 * Shows the daily tasks as a column of rows with a countdown to the next set. The view binds its
 * widgets and registers a mediator, which builds the rows at the first init notification and only
 * refills them at later ones. Claims and single-row changes arrive as notifications carrying a row
 * index. A one-second timer drives the countdown and reloads the tasks when it runs out; closing
 * the screen stops it.
 */
#include "game/screens/DailyTaskView.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/mvc/Notification.h"
#include "engine/timing/TimerScheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/CoinManager.h"
#include "game/battle/items/FloatGold.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameUtils.h"
#include "game/core/Mediators.h"
#include "game/core/ResLoadManager.h"
#include "game/core/ResPath.h"
#include "game/core/UIViewManager.h"
#include "game/core/Views.h"
#include "game/core/language/LanguageConfig.h"
#include "game/economy/DailyTaskHandle.h"
#include "game/screens/ScreenWidgets.h"
#include "game/screens/UITaskItem.h"

namespace drovelGame {
namespace {

using GD = GameGlobalData;

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* t = text.Get()) t->SetText(value);
}

}  // namespace

void DailyTaskView::OnLoad() {
  UIView::OnLoad();
  CreateView(ResPath::TASK_VIEW, UIViewManager::Instance().GetLayerTran(UIViewManager::LAYER_SHORT));
}

void DailyTaskView::OnInit() {
  UIView::OnInit();
  engine::GameObject* rootObject = Root();
  root = rootObject;
  tranTask = screens::FindObject(rootObject, "TranTask");
  btnClose = screens::Find<engine::Button>(tranTask.Get(), "BtnClose");
  txtTime = screens::Find<engine::Text>(tranTask.Get(), "TxtTime");
  txtTitle = screens::Find<engine::Text>(tranTask.Get(), "TxtTitle");
  txtTimeTitle = screens::Find<engine::Text>(tranTask.Get(), "TxtTimeTitle");
  // Comes last because the mediator copies the widget references on construction.
  ApplicationFacade::Instance().RegisterMediator(std::make_unique<DailyTaskViewMediator>(Mediators::DAILYTASK, *this));
}

DailyTaskViewMediator::DailyTaskViewMediator(std::string name, const DailyTaskWidgets& view)
    : Mediator(std::move(name)), view_(view) {}

// Inside a destructor the call resolves to this class's own OnRemove. Running it after an earlier
// removal is harmless, since the listener id is then 0 and the timer handle empty.
DailyTaskViewMediator::~DailyTaskViewMediator() { OnRemove(); }

std::vector<std::string> DailyTaskViewMediator::ListNotificationInterests() const {
  return {Mediators::TASK_INIT, Mediators::TASK_REWARD, Mediators::TASK_ITEM_REFRESH};
}

void DailyTaskViewMediator::OnRegister() {
  if (engine::Button* close = view_.btnClose.Get()) closeId_ = close->onClick.Add([this] { OnClickClose(); });
  SetText(view_.txtTitle, LanguageConfig::DIALY_TASK_TITLE);
  SetText(view_.txtTimeTitle, LanguageConfig::DIALY_TASK_TIME_TITLE);
}

void DailyTaskViewMediator::OnRemove() {
  if (engine::Button* close = view_.btnClose.Get(); close && closeId_ != 0) close->onClick.Remove(closeId_);
  closeId_ = 0;
  CancelTimer();
}

void DailyTaskViewMediator::HandleNotification(const engine::mvc::Notification& notification) {
  const std::string& name = notification.GetName();
  const auto& tasks = DailyTaskHandle::Instance().GetList();
  if (name == Mediators::TASK_INIT) {
    if (_items.empty()) InitTaskItems();
    SetTaskItems();
    SetTimer();
  } else if (name == Mediators::TASK_REWARD) {
    const int row = notification.BodyInt(-1);
    // A body without a usable row falls back to -1 and is dropped here along with indexes past the
    // last row.
    if (row < 0 || row >= static_cast<int>(_items.size())) return;
    if (UITaskItem* item = _items[static_cast<size_t>(row)].Get()) item->SetBtnRewardActive(false);
    // Every claim also refreshes the last row, whichever row was claimed. The coins fly only when
    // the last row itself was claimed: with six rows that is row 5, while rows 0 to 4 just update
    // it.
    if (UITaskItem* last = _items.back().Get(); last && !tasks.empty()) {
      last->SetSpecialTask(tasks.back(), GD::TaskFirePowerCost);
      if (row == static_cast<int>(_items.size()) - 1) FlyFinalCoins();
    }
  } else if (name == Mediators::TASK_ITEM_REFRESH) {
    const int row = notification.BodyInt(-1);
    if (row < 0 || row >= static_cast<int>(_items.size()) || row >= static_cast<int>(tasks.size())) return;
    if (UITaskItem* item = _items[static_cast<size_t>(row)].Get())
      item->SetTask(tasks[static_cast<size_t>(row)], GD::TaskFirePowerCost);
  }
}

// Without a root nothing is built and the list stays empty, so the next init tries again. A row
// that fails to load ends the loop and keeps those already made.
void DailyTaskViewMediator::InitTaskItems() {
  engine::GameObject* root = view_.root.Get();
  if (!root) return;
  const size_t count = DailyTaskHandle::Instance().GetList().size();
  for (size_t i = 0; i < count; ++i) {
    UITaskItem* item = ResLoadManager::Instance().ResLoad<UITaskItem>(ResPath::UI_TASK_ITEM);
    if (!item) return;
    // Named by row, so that a play script can tap one row's button.
    item->gameObject().SetName("TaskItem" + std::to_string(i));
    // Rows run downwards from 450 in steps of 185: row 0 sits at 450, row 1 at 265 and row 5 at
    // -475.
    item->Init(root->transform(), 0, kFirstRowY - kRowStep * static_cast<float>(i));
    _items.emplace_back(item);
  }
}

void DailyTaskViewMediator::SetTaskItems() {
  const auto& tasks = DailyTaskHandle::Instance().GetList();
  // The shorter of the two lists sets the limit, so neither is read past its end. The special
  // layout goes to the last built row: of six, rows 0 to 4 take SetTask and row 5 SetSpecialTask.
  const size_t count = std::min(tasks.size(), _items.size());
  for (size_t i = 0; i < count; ++i) {
    UITaskItem* item = _items[i].Get();
    if (!item) continue;
    if (i + 1 < _items.size()) {
      item->SetTask(tasks[i], GD::TaskFirePowerCost);
    } else {
      item->SetSpecialTask(tasks[i], GD::TaskFirePowerCost);
    }
  }
}

void DailyTaskViewMediator::SetTimer() {
  // Cancelling first keeps a repeated init from leaving two timers that would count down at double
  // speed. The time is shown at once because the first tick is a second away.
  CancelTimer();
  _curTime = DailyTaskHandle::Instance().GetTime();
  ShowTime();
  engine::World* world = engine::World::Current();
  if (!world) return;
  _timer = world->timers().Repeat(
      1,
      [life = std::weak_ptr<char>(life_), this] {
        if (!life.expired()) TimerCallback();
      },
      view_.root.Get());
}

void DailyTaskViewMediator::TimerCallback() {
  // Zero stays on display for one tick: 1 drops to 0 and is shown, and the following tick reloads.
  // Init has to run before the rows and the time are read again. The decrement then applies to the
  // new time too, so 100 would appear as 99.
  if (_curTime <= 0) {
    DailyTaskHandle& tasks = DailyTaskHandle::Instance();
    tasks.Init();
    SetTaskItems();
    _curTime = tasks.GetTime();
  }
  _curTime -= 1;
  ShowTime();
}

void DailyTaskViewMediator::ShowTime() { SetText(view_.txtTime, GameUtils::ParseSecondToHHMMSS(_curTime)); }

void DailyTaskViewMediator::CancelTimer() {
  if (_timer && !_timer.IsCancelled()) _timer.Cancel();
  _timer = {};
}

void DailyTaskViewMediator::OnClickClose() {
  // No countdown runs while the screen is hidden; the next init reads the remaining time anew.
  CancelTimer();
  UIViewManager::Instance().HideView(Views::TASK_VIEW);
}

// For show only: the landing callback is empty, unlike on the conversion screen, where the
// exchange waits for the coins to land.
void DailyTaskViewMediator::FlyFinalCoins() {
  CoinManager::Instance().FloatByCircle<FloatGold>(
      ResPath::FLOATCOIN, kFlyInCoins, {0, 0}, GD::CoinRecoverTopLeftPos, 0.25f, {},
      UIViewManager::Instance().GetLayerTran(UIViewManager::LAYER_SPRITE_SHORT));
}

}  // namespace drovelGame
