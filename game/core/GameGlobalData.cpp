/*
 * Holds the player's progress, currency and current level tally in memory and mirrors the lasting
 * part to PlayerPrefs. InitPlayerPrefs reads the stored values at start-up, and the share time is
 * read on first use. After that most setters change the field first and then store it at once, and
 * the currency and heart setters also send a notification. The config tables must be loaded before
 * InitPlayerPrefs, because the level limit and the booster rows come from them.
 */
#include "game/core/GameGlobalData.h"

#include "AdKeys.h"
#include "engine/core/Log.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/ConfigTables.h"
#include "game/core/CoreServices.h"
#include "game/core/GameClock.h"
#include "game/core/Mediators.h"
#include "game/core/PlayerPrefs.h"
#include "game/core/ReloadDataManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

namespace drovelGame {

GameGlobalState GameGlobalData::state_;

namespace {

void Send(const char* name) { ApplicationFacade::Instance().SendNotification(name); }

// The prefix "WeaponLevel_" and index 3 give "WeaponLevel_3". These keys name saved data, so a
// changed format would lose the stored levels.
std::string IndexedKey(const char* prefix, size_t index) { return fmt::format("{}{}", prefix, index); }

// Stored values outside their range (an old build, a hand-edited file) fall back to the default
// instead of reaching an index or a count.
int LoadInt(const char* key, int defaultValue, int min = INT_MIN, int max = INT_MAX) {
  const int value = PlayerPrefs::GetInt(key, defaultValue);
  // Both bounds are allowed values. A value outside them gives the default, not the nearest bound:
  // a stored TutorialState of 7, with the range 0 to 3, does not become 3.
  if (value < min || value > max) {
    engine::log::Warn("Stored {} out of range, {} used instead of {}", key, defaultValue, value);
    return defaultValue;
  }
  return value;
}

int LoadInt(const std::string& key, int defaultValue, int min = INT_MIN, int max = INT_MAX) {
  return LoadInt(key.c_str(), defaultValue, min, max);
}

float LoadAmount(const char* key, float defaultValue) {
  const float value = PlayerPrefs::GetFloat(key, defaultValue);
  // NaN compares false with everything, so `value < 0` alone would let it through.
  if (!std::isfinite(value) || value < 0) {
    engine::log::Warn("Stored {} out of range, {} used instead of {}", key, defaultValue, value);
    return defaultValue;
  }
  return value;
}

// A level past the last Level row (a shorter table, a hand edit) would start a level that does not
// exist and leave the player stuck: such a level is held at the last row.
int LoadLevel(int defaultValue) {
  const int level = LoadInt("CurLevel", defaultValue, 0);
  const int lastRow = ConfigTables::Instance().LevelRowCount() - 1;
  // An empty table gives lastRow -1, and the level is then left alone because there is no row to
  // hold it at. With 50 rows a stored 60 becomes 49.
  if (lastRow < 0 || level <= lastRow) return level;
  engine::log::Warn("Stored CurLevel {} is past the last level, {} used instead", level, lastRow);
  return lastRow;
}

// Hit totals are summed in 64 bits and narrowed only here, so a huge total stops at the int limit
// instead of wrapping.
int ClampToInt(int64_t value) { return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX)); }

// The smallest viruses a virus of split count d ends as: 2^(d-1), as an int (0 below d = 1).
int64_t SplitLeaves(int divideCount) {
  if (divideCount < 1) return 0;
  // Split count 4 gives 1 << 3 = 8. The cap of 40 keeps the shift valid for any count; 2^40 is
  // already far above INT_MAX, so ClampToInt still saturates, and adding it to an int cannot
  // overflow 64 bits.
  return int64_t{1} << std::min(divideCount - 1, 40);
}

std::string JoinWithCommas(const auto& values) {
  std::string text;
  // Each value is followed by a comma, the last one too: 3 and 7 give "3,7,". An empty list gives
  // an empty text.
  for (const auto& value : values) text += fmt::format("{},", static_cast<int>(value));
  return text;
}

}  // namespace

const std::string GameGlobalData::AD_APPKEY = QUELLMARK_AD_APPKEY;
const std::string GameGlobalData::AD_SECRET = QUELLMARK_AD_SECRET;
const std::string GameGlobalData::AD_UMENKEY = QUELLMARK_AD_UMENKEY;

// Only memory is reset; the stored preferences stay, and the next InitPlayerPrefs reads them
// again.
void GameGlobalData::ResetToDefaults() { state_ = GameGlobalState{}; }

void GameGlobalData::InitPlayerPrefs() {
  // Stored inverted: 0 means on, so a missing key leaves the sound on.
  IsMusice = PlayerPrefs::GetInt("IsMusice", 0) == 0;
  // Here and below the field's current value is passed as the default, so a missing key leaves the
  // field as it was.
  CurLevel = LoadLevel(CurLevel);
  CurCoin = LoadAmount("CurCoin", CurCoin);
  CurDiamond = LoadAmount("CurDiamond", CurDiamond);
  CurHeart = LoadInt("CurHeart", CurHeart, 0);
  PlayerType = LoadInt("PlayerType", PlayerType, 0);
  FailCount = LoadInt("FailCount", FailCount, 0);
  UpGradeFireSpeedCount = LoadInt("UpGradeFireSpeedCount", UpGradeFireSpeedCount, 0);
  UpGradeFirePowerCount = LoadInt("UpGradeFirePowerCount", UpGradeFirePowerCount, 0);
  UpGradeOfflineCount = LoadInt("UpGradeOfflineCount", UpGradeOfflineCount, 0);
  GradeState = LoadInt("GradeState", GradeState);
  OpenWeaponCount = LoadInt("OpenWeaponCount", OpenWeaponCount, 0, static_cast<int>(WeaponMaxLevelFree.size()));
  ShakeFlag = LoadInt("ShakeFlag", ShakeFlag, 0, 1);
  TutorialState = LoadInt("TutorialState", TutorialState, 0, 3);
  ActualLevelReject = LoadInt("ActualLevelReject", ActualLevelReject, -1);
  IsEvaluate = LoadInt("IsEvaluate", IsEvaluate);
  TaskLock = LoadInt("TaskLock", TaskLock);
  TaskFirePowerCost = PlayerPrefs::GetString("TaskFirePowerCost", TaskFirePowerCost);
  TaskRefresh = LoadInt("TaskRefresh", TaskRefresh);
  TaskTime = LoadTime("TaskTime", 0);
  RefreshTime = LoadTime("RefreshTime", 0);
  ShowVideoTimes = LoadInt("ShowVideoTimes", ShowVideoTimes, 0);

  FireSpeedLevel = LoadInt("FireSpeedLevel", FireSpeedLevel, 0);
  FirePowerLevel = LoadInt("FirePowerLevel", FirePowerLevel, 0);
  // The id is an index, with -1 for no weapon, so it ends at size - 1, while OpenWeaponCount above
  // is a count and may equal the size.
  WeaponID = LoadInt("WeaponID", WeaponID, -1, static_cast<int>(WeaponMaxLevelFree.size()) - 1);
  PreWeaponID = WeaponID;
  for (size_t i = 0; i < WeaponLevels.size(); ++i) {
    WeaponLevels[i] = LoadInt(IndexedKey("WeaponLevel_", i), WeaponLevels[i], 0);
  }
  for (size_t i = 0; i < WeaponMaxLevelFree.size(); ++i) {
    WeaponMaxLevelFree[i] = LoadInt(IndexedKey("WeaponMaxLevelFree_", i), WeaponMaxLevelFree[i], 0);
  }
  CoinCountLevel = LoadInt("CoinCountLevel", CoinCountLevel, 0);
  CoinOffLineLevel = LoadInt("CoinOffLineLevel", CoinOffLineLevel, 0);
  OfflineTimeRecord = LoadTime("OfflineTimeRecord", 0);
  SlotProgress = LoadInt("SlotProgress", SlotProgress, 0, SLOT_MAXPROGRESS);

  // A new object is made on each call, so a pointer taken earlier from
  // BattleItemPrefsData::Loaded() is no longer valid afterwards.
  BattleItemData = std::make_unique<BattleItemPrefsData>();
  BattleItemData->InitLoadData();
  NpcData = std::make_unique<NpcPrefsData>();
  NpcData->LoadNpcLevelID();
  ReloadDataManager::Instance().InitReload();
}

// Time stamps are stored as decimal text; anything else reads as the key's default.
int64_t GameGlobalData::LoadTime(const char* key, int64_t defaultValue) {
  // The default goes in as text too, so a missing key parses back to it without a warning.
  const std::string text = PlayerPrefs::GetString(key, std::to_string(defaultValue));
  int64_t value = 0;
  const char* end = text.data() + text.size();
  auto [last, error] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character that does not fit and still reports success: "12x"
  // reads 12 with `last` before the x. Comparing with `end` rejects such text, while `error`
  // covers text without a number and values too large for 64 bits.
  if (error != std::errc() || last != end || text.empty()) {
    engine::log::Warn("Stored {} is not a decimal integer, {} used: {}", key, defaultValue, text);
    return defaultValue;
  }
  return value;
}

int64_t GameGlobalData::GetTimestamp() { return GameClock::Get().UtcMillis(); }

int64_t GameGlobalData::GetTimestampByDateTime(const engine::DateTime& local) {
  return GameClock::Get().ToUtcMillis(local);
}

void GameGlobalData::SetIsMusice(bool on) {
  IsMusice = on;
  // The same inverted form that InitPlayerPrefs reads.
  PlayerPrefs::SetInt("IsMusice", on ? 0 : 1);
}

void GameGlobalData::AddCurLevel(int n) {
  // The last row is the ceiling: with 50 rows and n = 1, level 48 becomes 49, and 49 stays 49. The
  // level is stored in either case.
  if (CurLevel < ConfigTables::Instance().LevelRowCount() - 1) CurLevel += n;
  PlayerPrefs::SetInt("CurLevel", CurLevel);
}

void GameGlobalData::SetCurLevel(int value) {
  CurLevel = value;
  PlayerPrefs::SetInt("CurLevel", CurLevel);
}

// Goes through SetCurCoin, so every change made here is stored and announced as well.
void GameGlobalData::AddCurCoin(float change) { SetCurCoin(CurCoin + change); }

void GameGlobalData::SetCurCoin(float value) {
  CurCoin = value;
  PlayerPrefs::SetFloat("CurCoin", CurCoin);
  // The notifications carry a name and no amount, so a receiver has to read CurCoin itself; that
  // is why the field is set before they are sent.
  Send(Mediators::SET_COIN);
  Send(Mediators::PROPERTY_GOLD_REFRESH_GUIDE);
}

void GameGlobalData::SetCurDiamond(float value) {
  CurDiamond = value;
  PlayerPrefs::SetFloat("CurDiamond", CurDiamond);
  Send(Mediators::SET_DIAMOND);
}

void GameGlobalData::SetCurHeartCount(int value) {
  CurHeart = value;
  PlayerPrefs::SetInt("CurHeart", CurHeart);
  Send(Mediators::SET_HEART);
}

void GameGlobalData::SetTutorial() {
  // Only the step from 0 to 1 is made here; with any other type nothing changes and nothing is
  // written.
  if (PlayerType != 0) return;
  PlayerType = 1;
  PlayerPrefs::SetInt("PlayerType", PlayerType);
}

void GameGlobalData::AddFailCount(int n) { SetFailCount(FailCount + n); }

void GameGlobalData::SetFailCount(int value) {
  FailCount = value;
  PlayerPrefs::SetInt("FailCount", FailCount);
}

void GameGlobalData::AddUpGradeFireSpeedCount(int n) { SetUpGradeFireSpeedCount(UpGradeFireSpeedCount + n); }

void GameGlobalData::SetUpGradeFireSpeedCount(int value) {
  UpGradeFireSpeedCount = value;
  PlayerPrefs::SetInt("UpGradeFireSpeedCount", UpGradeFireSpeedCount);
}

void GameGlobalData::AddUpGradeFirePowerCount(int n) { SetUpGradeFirePowerCount(UpGradeFirePowerCount + n); }

void GameGlobalData::SetUpGradeFirePowerCount(int value) {
  UpGradeFirePowerCount = value;
  PlayerPrefs::SetInt("UpGradeFirePowerCount", UpGradeFirePowerCount);
}

void GameGlobalData::AddUpGradeOfflineCount(int n) { SetUpGradeOfflineCount(UpGradeOfflineCount + n); }

void GameGlobalData::SetUpGradeOfflineCount(int value) {
  UpGradeOfflineCount = value;
  PlayerPrefs::SetInt("UpGradeOfflineCount", UpGradeOfflineCount);
}

void GameGlobalData::SetGradeState(int value) {
  GradeState = value;
  PlayerPrefs::SetInt("GradeState", GradeState);
}

void GameGlobalData::SetOpenWeaponCount(int count) {
  OpenWeaponCount = count;
  PlayerPrefs::SetInt("OpenWeaponCount", OpenWeaponCount);
}

void GameGlobalData::SetShake() {
  ShakeFlag = ShakeFlag == 0 ? 1 : 0;
  PlayerPrefs::SetInt("ShakeFlag", ShakeFlag);
}

void GameGlobalData::SetTutorialStat(int value) {
  TutorialState = value;
  PlayerPrefs::SetInt("TutorialState", TutorialState);
}

// Writes the field as it stands, so the caller must change ActualLevelReject first. SetIsEvaluate
// works the same way.
void GameGlobalData::SetActualLevelReject() { PlayerPrefs::SetInt("ActualLevelReject", ActualLevelReject); }

void GameGlobalData::SetIsEvaluate() { PlayerPrefs::SetInt("IsEvaluate", IsEvaluate); }

void GameGlobalData::SetTaskLock(int value) {
  TaskLock = value;
  PlayerPrefs::SetInt("TaskLock", TaskLock);
}

void GameGlobalData::SetTaskFirePowerCost(const std::string& cost) {
  TaskFirePowerCost = cost;
  PlayerPrefs::SetString("TaskFirePowerCost", TaskFirePowerCost);
}

void GameGlobalData::SetTaskRefresh(int value) {
  TaskRefresh = value;
  PlayerPrefs::SetInt("TaskRefresh", TaskRefresh);
}

void GameGlobalData::SetTaskTime(int64_t ticks) {
  TaskTime = ticks;
  // Time stamps are 64 bits wide and would not fit an int preference, so they are kept as decimal
  // text for LoadTime to parse.
  PlayerPrefs::SetString("TaskTime", std::to_string(TaskTime));
}

void GameGlobalData::SetRefreshTime(int64_t millis) {
  RefreshTime = millis;
  PlayerPrefs::SetString("RefreshTime", std::to_string(RefreshTime));
}

void GameGlobalData::SetShowVideoTimes(int n) {
  ShowVideoTimes = n;
  PlayerPrefs::SetInt("ShowVideoTimes", ShowVideoTimes);
}

void GameGlobalData::UpdateADSTime(bool add) {
  if (add) SetShowVideoTimes(ShowVideoTimes + 1);
}

void GameGlobalData::SetFireSpeed(int change) {
  // Despite the name, the argument is added to the level. SetFirePower, SetWeaponLevel,
  // SetCoinCountLevel and SetCoinOffLineLevel also take a difference.
  FireSpeedLevel += change;
  PlayerPrefs::SetInt("FireSpeedLevel", FireSpeedLevel);
}

void GameGlobalData::SetFirePower(int change) {
  FirePowerLevel += change;
  PlayerPrefs::SetInt("FirePowerLevel", FirePowerLevel);
}

void GameGlobalData::SetWeaponID(int id, bool save) {
  WeaponID = id;
  // Without `save` the id lasts only in memory, and the next InitPlayerPrefs brings back the
  // stored one.
  if (save) PlayerPrefs::SetInt("WeaponID", WeaponID);
}

void GameGlobalData::SetWeaponLevel(int change, int weaponID, int stat) {
  // Each weapon has two neighbouring elements, one per stat: weapon 3 with stat 1 is element 7.
  // The product is formed in 64 bits, so a wild id is caught by the range check instead of
  // overflowing.
  const int64_t index = int64_t{weaponID} * 2 + stat;
  if (index < 0 || index >= static_cast<int64_t>(WeaponLevels.size())) {
    engine::log::Warn("SetWeaponLevel index out of range:{}", index);
    return;
  }
  WeaponLevels[index] += change;
  PlayerPrefs::SetInt(IndexedKey("WeaponLevel_", index), WeaponLevels[index]);
}

// `base` is the weapon's first element, already doubled, not its id: base 6 with stat 1 reads
// element 7, the one SetWeaponLevel writes for weapon 3. An element outside the array reads as
// level 0, without a log entry.
int GameGlobalData::GetWeaponLevel(int base, int stat) {
  // No weapon chosen (id -1) asks for element -2 or -1.
  const int64_t index = int64_t{base} + stat;
  if (index < 0 || index >= static_cast<int64_t>(WeaponLevels.size())) return 0;
  return WeaponLevels[index];
}

void GameGlobalData::SetWeaponMaxLevelFree(int weaponID) {
  // An id outside the array, such as -1 for no weapon, is ignored silently.
  if (weaponID < 0 || weaponID >= static_cast<int>(WeaponMaxLevelFree.size())) return;
  WeaponMaxLevelFree[weaponID] = 1;
  PlayerPrefs::SetInt(IndexedKey("WeaponMaxLevelFree_", weaponID), 1);
}

void GameGlobalData::SetCoinCountLevel(int change) {
  CoinCountLevel += change;
  PlayerPrefs::SetInt("CoinCountLevel", CoinCountLevel);
}

void GameGlobalData::SetCoinOffLineLevel(int change) {
  CoinOffLineLevel += change;
  PlayerPrefs::SetInt("CoinOffLineLevel", CoinOffLineLevel);
}

void GameGlobalData::SetSlotProgress(int value) {
  // Clamping before storing keeps the value inside the range that InitPlayerPrefs accepts.
  SlotProgress = std::clamp(value, 0, SLOT_MAXPROGRESS);
  PlayerPrefs::SetInt("SlotProgress", SlotProgress);
}

int64_t GameGlobalData::GetShareDataTime() {
  // -1 stands for both "not read yet" and "nothing stored", so the preference is asked again on
  // each call until a time is found or set.
  if (state_.shareDataTime == -1) state_.shareDataTime = LoadTime("ShareDateTime", -1);
  return state_.shareDataTime;
}

void GameGlobalData::SetShareDataTime(int64_t time) {
  state_.shareDataTime = time;
  PlayerPrefs::SetString("ShareDateTime", std::to_string(time));
}

int64_t GameGlobalData::GetOfflineTimeRecord() {
  // 0 means that no record exists yet. The first request starts one at the present moment, so time
  // away is counted from there.
  if (OfflineTimeRecord == 0) ResetOfflineTimeRecord();
  return OfflineTimeRecord;
}

void GameGlobalData::UpdateOfflineTimeRecord(bool clean) {
  // `clean` restarts the count even when a record exists; otherwise a running record is kept.
  if (clean || OfflineTimeRecord == 0) ResetOfflineTimeRecord();
}

void GameGlobalData::ResetOfflineTimeRecord() {
  OfflineTimeRecord = GetTimestamp();
  PlayerPrefs::SetString("OfflineTimeRecord", std::to_string(OfflineTimeRecord));
}

int64_t GameGlobalData::GetOutOfflineTime() {
  int64_t away = 0;
  // A damaged record so far from now that the difference does not fit counts as no time away.
  if (__builtin_sub_overflow(GetTimestamp(), OfflineTimeRecord, &away)) {
    engine::log::Warn("OfflineTimeRecord {} cannot be compared with now, no time away counted", OfflineTimeRecord);
    return 0;
  }
  // The clock counts milliseconds and callers get whole seconds: 90500 gives 90.
  return away / 1000;
}

void GameGlobalData::AddCurGetCoin(float n) {
  // This tally is neither stored nor added to CurCoin here.
  CurGetCoin += n;
  Send(Mediators::SET_TEMPCOIN);
}

void GameGlobalData::SetNeedHitCount(int divideCount) {
  // Adds to the total, once per virus: split counts 3 and 1 add 4 + 1 = 5 hits. AddSplitHitCount
  // counts in the same unit, so the two totals can be compared.
  NeedHitCount = ClampToInt(NeedHitCount + SplitLeaves(divideCount));
}

void GameGlobalData::AddSplitHitCount(int divideCount) { HitCount = ClampToInt(HitCount + SplitLeaves(divideCount)); }

void GameGlobalData::SetCleanVenomNeedHitCount(int divideCount) {
  // Takes off the share that SetNeedHitCount added for the same split count, so a virus removed
  // this way no longer weighs on the progress.
  NeedHitCount = ClampToInt(NeedHitCount - SplitLeaves(divideCount));
}

float GameGlobalData::GetCurHitCountPro() {
  // With nothing to hit the progress is 0, which also avoids a division by zero. Otherwise 2 hits
  // of 8 give 0.25.
  if (NeedHitCount <= 0) return 0;
  return static_cast<float>(HitCount) / static_cast<float>(NeedHitCount);
}

std::string GameGlobalData::GotCoinInGame() { return JoinWithCommas(CoinInCurrentLevel); }

std::string GameGlobalData::GotItemInGame() { return JoinWithCommas(ItemsInCurrentLevel); }

int GameGlobalData::getWeaponHFailCount() {
  // The tests run in ascending order, so each one only needs its upper bound: level 9 gives 5,
  // level 10 gives 7, and level 30 and above give 12.
  if (CurLevel <= 0) return 2;
  if (CurLevel == 1) return 3;
  if (CurLevel < 10) return 5;
  if (CurLevel < 20) return 7;
  if (CurLevel < 30) return 9;
  return 12;
}

std::string GameGlobalData::GetGaid() {
  CoreServices* services = CoreServices::Current();
  // The null test comes before the call, so GetGaID is reached only with services plugged in and
  // the SDK in use; otherwise the id is empty.
  return WithOutSDK || !services ? std::string() : services->GetGaID();
}

}  // namespace drovelGame
