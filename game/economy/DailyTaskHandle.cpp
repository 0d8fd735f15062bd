/*
 * Keeps the day's six tasks: picks them, counts their progress, pays by a price fixed for the day
 * and replaces them at the next refresh hour. Init either restores the stored rows or draws new
 * ones, then indexes them by kind, and AddProgress and GetIndex find rows only through that index.
 * Progress is counted in memory and reaches the preferences only when a row or the whole list is
 * saved. A row's index is both its place in the list and the suffix of its preference keys, so the
 * two must stay equal.
 */
#include "game/economy/DailyTaskHandle.h"

#include "game/core/ApplicationFacade.h"
#include "game/core/GameClock.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameUtils.h"
#include "game/core/Mediators.h"
#include "game/core/PlayerPrefs.h"
#include "game/core/config/GameJson.h"
#include "game/core/language/LanguageConfig.h"
#include "game/economy/CurrencyRandom.h"
#include "game/services/AdjustConfig.h"
#include "game/services/GameAnalysisData.h"

#include <algorithm>
#include <fmt/format.h>

namespace drovelGame {
namespace {

using GD = GameGlobalData;

constexpr int kFirstCostRow = 20;  // the reward base never comes from a cheaper fire-power row

std::string Key(const char* prefix, int row) { return prefix + std::to_string(row); }

}  // namespace

// The fourth value is the share of the day's reward base that the row pays, and the third is its
// goal. Kinds without a case, such as DailyLogin, need one step and pay 0.2 of the base.
DailyTaskVO DailyTaskHandle::GetTaskVO(DailyTaskType type, int index, int reward, int progress) {
  switch (type) {
    case DailyTaskType::Revive_3:
      return {type, progress, 3, 0.4f, index, reward};
    case DailyTaskType::CoinReward_3:
      return {type, progress, 3, 0.4f, index, reward};
    case DailyTaskType::UpGrade_5:
      return {type, progress, 5, 0.3f, index, reward};
    case DailyTaskType::GetItem_20:
      return {type, progress, 20, 0.3f, index, reward};
    case DailyTaskType::PassLevel_5:
      return {type, progress, 5, 0.4f, index, reward};
    case DailyTaskType::Destroy_1000:
      return {type, progress, 1000, 0.3f, index, reward};
    case DailyTaskType::FinishTask_5:
      return {type, progress, 5, 1.5f, index, reward};
    default:
      return {type, progress, 1, 0.2f, index, reward};
  }
}

std::string DailyTaskHandle::Title(DailyTaskType type) {
  // Type 1 is entry 0. A type of 0 gives -1, which turns into a huge size_t, fails the bound and
  // yields an empty title.
  const auto entry = static_cast<size_t>(static_cast<int>(type) - 1);
  return entry < LanguageConfig::TASK_TITLE.size() ? LanguageConfig::TASK_TITLE[entry] : std::string();
}

void DailyTaskHandle::Init() {
  // The rows and the day's bookkeeping are stored together.
  PlayerPrefs::Transaction transaction;
  const int64_t nowTicks = engine::ToTicks(GameClock::Get().LocalDateTime());
  // Once the stored end of the day is reached, the flag is cleared and the branch for a new day
  // runs.
  if (GD::TaskTime - nowTicks <= 0) GD::SetTaskRefresh(0);
  if (GD::TaskRefresh == 1) {
    // A clock turned back would otherwise keep today's rows until the old 05:00 came round again:
    // the stored day ends at the next 05:00 instead, with its rows and claims kept.
    GetTime();
    const int64_t nextDayTicks = engine::ToTicks(_refreshTime);
    if (GD::TaskTime > nextDayTicks) GD::SetTaskTime(nextDayTicks);
    // Saving before loading keeps progress counted only in memory when Init runs again. On the
    // first run the list is still empty, so nothing is written over the stored rows.
    SaveAllTaskPrefs();
    LoadAllTaskPrefs();
    RefreshAllTaskByPrefs();
  } else {
    // The kinds must be drawn before RefreshAllTask, which reads three entries of _taskMiddle.
    SetMiddleTaskType();
    RefreshAllTask();
    SaveAllTaskPrefs();
    // The reward base is set once per new day, so upgrades bought later that day do not change
    // what its tasks pay.
    SetTaskFirePowerCost();
    GetTime();
    // _refreshTime is current only because GetTime has just run.
    GD::SetTaskTime(engine::ToTicks(_refreshTime));
    GD::SetTaskRefresh(1);
  }
  ListToDic();
}

// Draws three different kinds by removing each pick from the pool: k = 1 first takes 4 and leaves
// 3, 5, 6, 7. Repeats would clash in ListToDic, which holds one row per kind.
void DailyTaskHandle::SetMiddleTaskType() {
  _taskMiddle.clear();
  std::vector<int> pool = {3, 4, 5, 6, 7};
  for (int pick = 0; pick < 3; ++pick) {
    const int k = CurrencyRandom::Get().Range(0, static_cast<int>(pool.size()));
    _taskMiddle.push_back(pool[static_cast<size_t>(k)]);
    pool.erase(pool.begin() + k);
  }
}

// Login and revive come first, the drawn kinds take rows 2 to 4 and the final task is row 5.
void DailyTaskHandle::RefreshAllTask() {
  _list.clear();
  _list.push_back(GetTaskVO(DailyTaskType::DailyLogin, 0, 0, 0));
  _list.push_back(GetTaskVO(DailyTaskType::Revive_3, 1, 0, 0));
  for (int j = 0; j < 3; ++j) _list.push_back(GetTaskVO(static_cast<DailyTaskType>(_taskMiddle[j]), j + 2, 0, 0));
  _list.push_back(GetTaskVO(DailyTaskType::FinishTask_5, 5, 0, 0));
}

void DailyTaskHandle::SaveRow(const DailyTaskVO& row) const {
  PlayerPrefs::SetInt(Key(KEY_TYPE, row.index), static_cast<int>(row.type));
  PlayerPrefs::SetInt(Key(KEY_PROGRESS, row.index), row.progress);
  PlayerPrefs::SetInt(Key(KEY_REWARD, row.index), row.rewardState);
}

void DailyTaskHandle::SaveAllTaskPrefs() const {
  PlayerPrefs::Transaction transaction;
  for (const DailyTaskVO& row : _list) SaveRow(row);
}

void DailyTaskHandle::LoadAllTaskPrefs() {
  _taskTypes.clear();
  _taskProgress.clear();
  _taskRewardStates.clear();
  for (int i = 0; i < kTaskCount; ++i) {
    _taskTypes.push_back(PlayerPrefs::GetInt(Key(KEY_TYPE, i), 0));
    _taskProgress.push_back(PlayerPrefs::GetInt(Key(KEY_PROGRESS, i), 0));
    _taskRewardStates.push_back(PlayerPrefs::GetInt(Key(KEY_REWARD, i), 0));
  }
}

// Goals and rates are not stored but come from GetTaskVO again, so changed numbers there also
// apply to rows already saved.
void DailyTaskHandle::RefreshAllTaskByPrefs() {
  _list.clear();
  for (size_t i = 0; i < _taskTypes.size(); ++i) {
    _list.push_back(GetTaskVO(static_cast<DailyTaskType>(_taskTypes[i]), static_cast<int>(i), _taskRewardStates[i],
                              _taskProgress[i]));
  }
}

void DailyTaskHandle::SetTaskFirePowerCost() const {
  const auto& table = GameJson::Instance().FirePowerJson;
  // Level 5 is priced as row 20, and a level past the end of the table as its last row.
  int row = std::max(GD::FirePowerLevel, kFirstCostRow);
  if (!table.empty()) row = std::min(row, table.Count() - 1);
  GD::SetTaskFirePowerCost(GameUtils::FloatToUnit(GD::GetFireCost(table[row])));
}

void DailyTaskHandle::ListToDic() {
  _dic.clear();
  // A kind stored twice keeps its first row.
  for (size_t i = 0; i < _list.size(); ++i) _dic.emplace(_list[i].type, static_cast<int>(i));
}

// Returns the seconds left and also sets _refreshTime, which Init depends on. At 03:00 the target
// is 05:00 the same day; from 05:00 on it is the next day, so 23:00 normally gives 21600.
int DailyTaskHandle::GetTime() {
  const engine::Clock& clock = GameClock::Get();
  const int64_t now = clock.UtcMillis();
  const engine::DateTime local = clock.ToLocal(now);
  engine::DateTime target = engine::DateTime::Of(local.year, local.month, local.day, REFRESH_TIME);
  if (local.hour >= REFRESH_TIME) target = engine::AddDays(target, 1);
  _refreshTime = target;
  // Real seconds, so that the countdown ends at 05:00 on a day the clocks change.
  return static_cast<int>((clock.ToUtcMillis(target) - now) / 1000);
}

void DailyTaskHandle::AddProgress(DailyTaskType type, int value) {
  const auto found = _dic.find(type);
  if (found == _dic.end()) return;
  DailyTaskVO& row = _list[static_cast<size_t>(found->second)];
  // A finished row takes no more steps, so it is announced once and counts once towards the final
  // task.
  if (row.isFinish()) return;
  row.progress += value;
  if (row.progress < row.progressMax) return;
  TellFinished(type);
  if (type == DailyTaskType::Revive_3) {
    AdjustConfig& adjust = AdjustConfig::Instance();
    adjust.SendAndTrackLog(adjust.dailyTask2);
  }
  const auto final = _dic.find(DailyTaskType::FinishTask_5);
  // The final task must not count its own completion.
  if (final == _dic.end() || type == DailyTaskType::FinishTask_5) return;
  DailyTaskVO& finalRow = _list[static_cast<size_t>(final->second)];
  finalRow.progress += 1;
  // Each of the five other rows adds one step and the goal is 5, so all of them must finish.
  if (finalRow.progress == finalRow.progressMax) TellFinished(DailyTaskType::FinishTask_5);
}

void DailyTaskHandle::TellFinished(DailyTaskType type) const {
  ApplicationFacade::Instance().SendNotification(Mediators::TIP_ANIM,
                                                 Title(type) + "   " + LanguageConfig::TASK_COMPLETE);
  GameAnalysisData::FinishMission(static_cast<int>(type));
}

bool DailyTaskHandle::IsReward(int index) const {
  if (index < 0 || index >= static_cast<int>(_list.size())) return false;
  const DailyTaskVO& row = _list[static_cast<size_t>(index)];
  return row.isFinish() && row.rewardState == 0;
}

bool DailyTaskHandle::IsReward() const {
  for (int i = 0; i < static_cast<int>(_list.size()); ++i) {
    if (IsReward(i)) return true;
  }
  return false;
}

// Does not check that the row is finished; callers ask IsReward first. Saving the whole list also
// stores the other rows' progress.
void DailyTaskHandle::SetRewardState(int index) {
  if (index < 0 || index >= static_cast<int>(_list.size())) return;
  _list[static_cast<size_t>(index)].rewardState = 1;
  SaveAllTaskPrefs();
}

// With a base of 1000, a rate of 0.4 pays 400 and the final row's 1.5 pays 1500.
float DailyTaskHandle::GetRewardCoin(int index) const {
  if (index < 0 || index >= static_cast<int>(_list.size())) return 0;
  return GameUtils::UnitToFloat(GD::TaskFirePowerCost) * _list[static_cast<size_t>(index)].rate;
}

int DailyTaskHandle::GetIndex(DailyTaskType type) const {
  const auto found = _dic.find(type);
  return found == _dic.end() ? -1 : _list[static_cast<size_t>(found->second)].index;
}

std::string DailyTaskHandle::GetAllTaskProgress() const {
  std::string text;
  for (const DailyTaskVO& row : _list) {
    if (row.isFinish() || row.rewardState != 0) continue;
    text += fmt::format("{0} {1}/{2} \n", Title(row.type), row.progress, row.progressMax);
  }
  return text;
}

// Stores one row's counted progress, which AddProgress itself does not write.
void DailyTaskHandle::SetTaskPrefs(DailyTaskType type) {
  const auto found = _dic.find(type);
  if (found != _dic.end()) SaveRow(_list[static_cast<size_t>(found->second)]);
}

}  // namespace drovelGame
