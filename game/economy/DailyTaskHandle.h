#pragma once

#include "engine/util/DateTime.h"
#include "game/core/Singleton.h"
#include "game/economy/DailyTaskType.h"
#include "game/economy/DailyTaskVO.h"

#include <map>
#include <string>
#include <vector>

namespace drovelGame {

// The six tasks of a task day (it begins at 05:00): generated, stored, reloaded and advanced by play.
// Progress reaches the store only when the list is brought up to date (Init) or a row is claimed.
class DailyTaskHandle : public Singleton<DailyTaskHandle> {
 public:
  static constexpr const char* KEY_TYPE = "TaskType_";
  static constexpr const char* KEY_PROGRESS = "TaskProgress_";
  static constexpr const char* KEY_REWARD = "TaskReward_";
  static constexpr int REFRESH_TIME = 5;
  static constexpr int kTaskCount = 6;

  // Brings the rows to the current task day: reloads today's stored rows or generates a new day.
  virtual void Init();
  // Advances the row of that kind when it is among today's rows and not yet finished.
  virtual void AddProgress(DailyTaskType type, int value);
  // The row is finished and its reward not yet claimed.
  bool IsReward(int index) const;
  // Some row waits to be claimed (the home screen's red dot).
  virtual bool IsReward() const;
  // Marks the row claimed and stores all rows.
  void SetRewardState(int index);
  // The row's coins: the day's reward base times the row's rate; 0 for no such row.
  float GetRewardCoin(int index) const;
  // The row of that kind, -1 when it is not among today's rows.
  int GetIndex(DailyTaskType type) const;
  // Whole seconds from now to the next 05:00, which it remembers.
  int GetTime();
  const std::vector<DailyTaskVO>& GetList() const { return _list; }
  // "title progress/target \n" for each unfinished, unclaimed row.
  std::string GetAllTaskProgress() const;
  // Stores the three keys of the row of that kind, if there is one.
  void SetTaskPrefs(DailyTaskType type);

  static DailyTaskVO GetTaskVO(DailyTaskType type, int index, int reward, int progress);
  // The kind's title in the current language ("" for a kind without one).
  static std::string Title(DailyTaskType type);

 protected:
  DailyTaskHandle() = default;

 private:
  void SaveAllTaskPrefs() const;
  void SaveRow(const DailyTaskVO& row) const;
  void LoadAllTaskPrefs();
  void RefreshAllTaskByPrefs();
  void SetMiddleTaskType();
  void RefreshAllTask();
  void SetTaskFirePowerCost() const;
  void ListToDic();
  void TellFinished(DailyTaskType type) const;

  std::vector<int> _taskMiddle;
  std::vector<int> _taskTypes;
  std::vector<int> _taskRewardStates;
  std::vector<int> _taskProgress;
  std::vector<DailyTaskVO> _list;
  std::map<DailyTaskType, int> _dic;  // kind to its row in _list
  engine::DateTime _refreshTime;
};

}  // namespace drovelGame
