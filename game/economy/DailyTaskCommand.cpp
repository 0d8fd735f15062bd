/*
 * Turns task notifications into calls on DailyTaskHandle and then tells the screens what changed.
 * An ordinary claim only opens the dialog for its row, while the final claim goes through a
 * rewarded video whose answer arrives in AdsTaskReward. The two counting messages add one step to
 * a row and refresh the task tip.
 */
#include "game/economy/DailyTaskCommand.h"

#include "engine/mvc/Notification.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/Commands.h"
#include "game/core/GameGlobalData.h"
#include "game/core/Mediators.h"
#include "game/core/PlayerPrefs.h"
#include "game/core/UIViewManager.h"
#include "game/core/Views.h"
#include "game/economy/DailyTaskHandle.h"
#include "game/services/AdManager.h"
#include "game/services/DataAnalysisConfig.h"
#include "game/services/GameAnalysisData.h"

namespace drovelGame {
namespace {

void Send(const char* name, engine::mvc::Body body = {}) {
  ApplicationFacade::Instance().SendNotification(name, std::move(body));
}

}  // namespace

void DailyTaskCommand::Execute(const engine::mvc::Notification& notification) {
  DailyTaskHandle& tasks = DailyTaskHandle::Instance();
  const std::string& name = notification.GetName();
  if (name == Commands::TASK_GETREWARD) {
    const int row = notification.BodyInt(-1);
    // The fallback of -1 is refused here, so a message without a row opens nothing.
    if (!tasks.IsReward(row)) return;
    UIViewManager::Instance().ShowView(Views::DIALOG_VIEW);
    Send(Mediators::DIALOG_TASK, row);
  } else if (name == Commands::TASK_UPGRADE) {
    tasks.AddProgress(DailyTaskType::UpGrade_5, 1);
    Send(Mediators::MAIN_TASK_TIP);
  } else if (name == Commands::TASK_GETREWARD_FINAL) {
    _finalIndex = notification.BodyInt(-1);
    if (!tasks.IsReward(_finalIndex)) return;
    // The callback captures a copy of the row, not this command, because the answer may come after
    // the command is gone.
    const int row = _finalIndex;
    AdManager::Instance().ShowRewardedAds([row](bool watched) { AdsTaskReward(row, watched); });
  } else if (name == Commands::TASK_COIN_MULT) {
    tasks.AddProgress(DailyTaskType::CoinReward_3, 1);
    // The coin task is not among every day's rows; AddProgress then does nothing and the index is
    // -1, so no row is refreshed.
    const int row = tasks.GetIndex(DailyTaskType::CoinReward_3);
    if (row < 0) return;
    Send(Mediators::TASK_ITEM_REFRESH, row);
    Send(Mediators::MAIN_TASK_TIP);
  }
}

void DailyTaskCommand::AdsTaskReward(int finalIndex, bool isReward) {
  DailyTaskHandle& tasks = DailyTaskHandle::Instance();
  // A second answer, or one for a row claimed meanwhile, pays nothing.
  if (!isReward || !tasks.IsReward(finalIndex)) return;
  {
    // The coins are banked with the claim: the fly-in the task screen plays only shows them, so a
    // game stopped during it keeps both.
    PlayerPrefs::Transaction transaction;
    // Marking the row first makes IsReward false for it, which is what stops a repeated answer
    // above.
    tasks.SetRewardState(finalIndex);
    GameGlobalData::AddCurCoin(tasks.GetRewardCoin(finalIndex));
  }
  Send(Mediators::TASK_REWARD, finalIndex);
  Send(Mediators::MAIN_TASK_TIP);
  GameAnalysisData::SendShowVedio(DataAnalysisConfig::VEDIO_TYPE_TASK_GOLD);
  GameAnalysisData::GetMissionReward(static_cast<int>(DailyTaskType::FinishTask_5), true);
}

}  // namespace drovelGame
