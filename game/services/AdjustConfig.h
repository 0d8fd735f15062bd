#pragma once

#include "game/core/Singleton.h"

#include <cstdint>
#include <map>
#include <string>

namespace drovelGame {

// The attribution milestones of a new player: each token is sent at most once per installation,
// and only within a day of the first start. The sent flags and the first-start time are stored.
class AdjustConfig : public Singleton<AdjustConfig> {
 public:
  std::string lv5 = "q7mwte";
  std::string lv25 = "h3vzpn";
  std::string dailyTask2 = "k9tfqa";
  std::string showVideo3 = "w2nceu";
  std::string showVideo5 = "y5gdoz";
  std::string showVideo2 = "b4hjvt";
  // The sending window after the first start, in milliseconds.
  int64_t CoolTime = 86'400'000;
  // The first start, milliseconds since 1970 UTC.
  int64_t AdjustFirstDayTime = 0;
  // Prefix of the stored sent flags.
  std::string Key = "AdjustConfig_";
  // Token to 1 once it was sent.
  std::map<std::string, int> data;

  // Reads the stored flags of every token (start-up).
  virtual void InitKeys();
  // Reads the first-start time; the first start of an installation stores now.
  virtual void InitFirstDayTime();
  void SetAdjustFirstDayTime(int64_t time);
  // Marks the token sent, in memory and in the store.
  void SetKeys(const std::string& key);
  // Sends the token unless it was sent already or the window is over.
  void SendAndTrackLog(const std::string& name);
  // The level milestones, after a run.
  virtual void FinishLvTrack();
  // The video milestones, after a rewarded video.
  virtual void FinishVideoTrack();
  // The daily-task milestone.
  void FinishMission();

 protected:
  AdjustConfig() = default;
};

}  // namespace drovelGame
