#include "game/services/AdjustConfig.h"

#include "engine/core/Log.h"
#include "game/core/GameGlobalData.h"
#include "game/core/PlayerPrefs.h"
#include "game/services/AdjustSdk.h"

#include <charconv>
#include <limits>

namespace drovelGame {

namespace {

constexpr const char* kFirstDayTimeKey = "AdjustFirstDayTime";

// now - since, held within the 64-bit range so that a clock far off either way cannot overflow.
int64_t Elapsed(int64_t now, int64_t since) {
  int64_t elapsed = 0;
  if (__builtin_sub_overflow(now, since, &elapsed)) {
    return now > since ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  }
  return elapsed;
}

}  // namespace

void AdjustConfig::InitKeys() {
  for (const std::string* token : {&lv5, &lv25, &dailyTask2, &showVideo3, &showVideo5, &showVideo2}) {
    data[*token] = PlayerPrefs::GetInt(Key + *token, 0);
  }
}

void AdjustConfig::InitFirstDayTime() {
  const std::string stored = PlayerPrefs::GetString(kFirstDayTimeKey, "0");
  int64_t time = 0;
  const char* end = stored.data() + stored.size();
  auto [last, error] = std::from_chars(stored.data(), end, time);
  if (error != std::errc() || last != end) {
    // Only SetAdjustFirstDayTime writes the key; anything else is a damaged store, which starts
    // the window again rather than never sending.
    engine::log::Warn("AdjustFirstDayTime is not a number:{}", stored);
    time = 0;
  }
  AdjustFirstDayTime = time;
  if (AdjustFirstDayTime == 0) SetAdjustFirstDayTime(GameGlobalData::GetTimestamp());
}

void AdjustConfig::SetAdjustFirstDayTime(int64_t time) {
  AdjustFirstDayTime = time;
  PlayerPrefs::SetString(kFirstDayTimeKey, std::to_string(time));
}

void AdjustConfig::SetKeys(const std::string& key) {
  data[key] = 1;
  PlayerPrefs::SetInt(Key + key, 1);
}

void AdjustConfig::SendAndTrackLog(const std::string& name) {
  if (Elapsed(GameGlobalData::GetTimestamp(), AdjustFirstDayTime) > CoolTime) return;
  auto found = data.find(name);
  if (found != data.end() && found->second == 1) return;
  // Fire and forget: the flag is set whatever the other side does with the token.
  AdjustSdk::Instance().TrackEvent(name);
  SetKeys(name);
}

void AdjustConfig::FinishLvTrack() {
  if (GameGlobalData::CurLevel == 5) SendAndTrackLog(lv5);
  if (GameGlobalData::CurLevel == 25) SendAndTrackLog(lv25);
}

void AdjustConfig::FinishVideoTrack() {
  if (GameGlobalData::ShowVideoTimes == 2) SendAndTrackLog(showVideo2);
  if (GameGlobalData::ShowVideoTimes == 3) SendAndTrackLog(showVideo3);
  if (GameGlobalData::ShowVideoTimes == 5) SendAndTrackLog(showVideo5);
}

void AdjustConfig::FinishMission() { SendAndTrackLog(dailyTask2); }

}  // namespace drovelGame
