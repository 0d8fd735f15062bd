#pragma once

#include "engine/core/Math.h"
#include "engine/util/DateTime.h"
#include "game/core/BattleItemPrefsData.h"
#include "game/core/BulletType.h"
#include "game/core/GameState.h"
#include "game/core/GameTestState.h"
#include "game/core/config/ConfigRecords.h"
#include "game/core/NpcPrefsData.h"
#include "game/core/PickupKinds.h"
#include "game/core/ReviveState.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace drovelGame {

// The values behind GameGlobalData's static names, with their defaults, kept in one object so
// that they can be put back to the defaults in one step.
struct GameGlobalState {
  // Stored player state (keys in GameGlobalData.cpp).
  bool IsMusice = true;
  int CurLevel = 0;
  float CurCoin = 0;
  float CurDiamond = 0;
  int CurHeart = 1;
  int PlayerType = 0;
  int FailCount = 0;
  int UpGradeFireSpeedCount = 0;
  int UpGradeFirePowerCount = 0;
  int UpGradeOfflineCount = 0;
  int GradeState = 0;
  int OpenWeaponCount = 0;
  int ShakeFlag = 0;
  int TutorialState = 0;
  int ActualLevelReject = -1;
  int IsEvaluate = 0;
  int TaskLock = 0;
  std::string TaskFirePowerCost = "0";
  int TaskRefresh = 0;
  int64_t TaskTime = 0;
  int64_t RefreshTime = 0;
  int ShowVideoTimes = 0;
  int FireSpeedLevel = 0;
  int FirePowerLevel = 0;
  int WeaponID = -1;
  std::array<int, 10> WeaponLevels{};
  std::array<int, 5> WeaponMaxLevelFree{1, 1, 1, 1, 1};
  int CoinCountLevel = 0;
  int CoinOffLineLevel = 0;
  int64_t OfflineTimeRecord = 0;
  int SlotProgress = 0;
  int64_t shareDataTime = -1;

  // Run state.
  std::string gamePackName = "com.vornalab.quellmark";
  bool IsGameManagerTest = false;
  bool WithOutSDK = false;
  engine::Vec3 Player_InitPos{0, -2.5f, 0};
  engine::Vec2 BarrierInitPos{0, 10.2f};
  int BarrierBackAngleMin = 150;
  int BarrierBackAngleMax = 180;
  int BarrierInitAngleMin = 170;
  int BarrierInitAngleMax = 190;
  int BarrierDivideAngleMin = 30;
  int BarrierDivideAngleMax = 80;
  int BarrierGreenBallAngleMin = -40;
  int BarrierGreenBallAngleMax = 40;
  int Addfirespeed = 0;
  int Bullettimes = 1;
  float BGM_VOLUME = 1;
  float SOUND_VOLUME = 1;
  float CurGetCoin = 0;
  int HitCount = 0;
  int NeedHitCount = 0;
  int ShowValue = 0;
  int OffLineTime = 86400;
  int ShowOfflineAdsTime = 1200;
  int OffLineCoin = 0;
  int DropItemsInLevel = 0;
  std::string GetDropItemsInGame;
  GameTestState GameTest = GameTestState::NoTest;
  int isCanUpadteMain = 0;
  int isCanUpadteCoin = 0;
  int isCanUpadteWeapon = 0;
  std::unique_ptr<NpcPrefsData> NpcData;
  std::unique_ptr<BattleItemPrefsData> BattleItemData;
  engine::Vec2 MainViewPropBtnPos;
  ReviveState ReviveType = ReviveState::One;
  int ReviveCountMax = 1;
  int ReviveCount = 0;
  bool ShareInCd = true;
  float ShareCdTime = 6;
  int FreeUpGradeIndex = -1;
  int FreeUpGradeCount = 0;
  float WeakenVenomSpeedFactor = 1;
  float EnhanceVenomSpeedFactor = 1;
  float ExpandVenomScaleFactor = 1;
  std::string PlayerBulletResPath = "GameObject/Bullet/bullet_main1";
  BulletType PlayerBulletType = BulletType::SmallBullet;
  float EnhanceBulletDamageFactor = 1;
  bool IsPlayerBulletEnhanced = false;
  bool IsPlayerCoinBullet = false;
  std::vector<int> CoinInCurrentLevel;
  std::vector<PickupKinds::Type> ItemsInCurrentLevel;
  int PreWeaponID = -1;
  int TempWeaponID = -1;
  int MaxWeaponState = 0;
  float MoveDistance = 0;
  int GameEndTime = 0;
  drovelGame::LevelType LevelType = drovelGame::LevelType::Common;
  bool IsGamePause = false;
  bool IsGameAuto = false;
  bool IsDie = false;
  bool IsHurt = false;
  drovelGame::GameState GameState = drovelGame::GameState::Main;
  bool IsLayerShake = false;
  engine::Vec3 ClickStartPos;
  engine::Vec2 GameItemHidePos{5000, 5000};
  engine::Vec2 CoinRecoverPos;
  engine::Vec2 CoinRecoverTopLeftPos;
  engine::Vec2 DiamondRecoverTopLeftPos;
  engine::Vec3 PropsShadowScale{7.65f, 1, 1};
  engine::Vec2 TouchPos;
  bool IsFirstStart = true;
  int ItemType_Weapon_H_Record = 20;
  int ChipEffectCount = 0;
  int64_t curTime = 0;
  float HitCountHp = 0;
  std::array<std::string, 5> VenomDieSounds{"bd1", "bd2", "bd3", "bd4", "bd5"};
  float BallRedValue = 0;
  std::array<engine::Color, 9> BallColors{
      engine::Color::FromBytes(215, 255, 30), engine::Color::FromBytes(36, 255, 30),
      engine::Color::FromBytes(30, 255, 200), engine::Color::FromBytes(30, 201, 255),
      engine::Color::FromBytes(71, 119, 255), engine::Color::FromBytes(136, 64, 255),
      engine::Color::FromBytes(196, 60, 255), engine::Color::FromBytes(255, 60, 186),
      engine::Color::FromBytes(255, 60, 125)};
  std::string GARDE_URL = "https://play.google.com/store/apps/details?id=com.vornalab.quellmark";
  std::string APPSTORE_URL = "https://apps.apple.com/app/quellmark";
  int UpGradeFireSpeedMax = 1;
  int UpGradeFirePowerMax = 1;
  int UpGradeOfflineMax = 1;
  bool startGame = false;
};

// The player's stored progress, the state of the current run, tuning constants and the screen
// positions that reward fly-ins aim at, read and written directly by every subsystem. Stored
// fields are loaded once by InitPlayerPrefs and each is written the moment its setter runs.
class GameGlobalData {
  // Declared first: the names below refer to it.
  static GameGlobalState state_;

 public:
  // Stored player state; write through the setters below.
  static inline bool& IsMusice = state_.IsMusice;
  static inline int& CurLevel = state_.CurLevel;  // 0-based
  static inline float& CurCoin = state_.CurCoin;
  static inline float& CurDiamond = state_.CurDiamond;
  static inline int& CurHeart = state_.CurHeart;
  static inline int& PlayerType = state_.PlayerType;  // 0 = new player
  static inline int& FailCount = state_.FailCount;    // failures in a row
  static inline int& UpGradeFireSpeedCount = state_.UpGradeFireSpeedCount;
  static inline int& UpGradeFirePowerCount = state_.UpGradeFirePowerCount;
  static inline int& UpGradeOfflineCount = state_.UpGradeOfflineCount;
  static inline int& GradeState = state_.GradeState;
  static inline int& OpenWeaponCount = state_.OpenWeaponCount;      // unlocked side weapons
  static inline int& ShakeFlag = state_.ShakeFlag;                  // 0 = vibration on
  static inline int& TutorialState = state_.TutorialState;          // 3 = finished
  static inline int& ActualLevelReject = state_.ActualLevelReject;  // level of a declined rating
  static inline int& IsEvaluate = state_.IsEvaluate;
  static inline int& TaskLock = state_.TaskLock;
  static inline std::string& TaskFirePowerCost = state_.TaskFirePowerCost;  // unit string
  static inline int& TaskRefresh = state_.TaskRefresh;
  static inline int64_t& TaskTime = state_.TaskTime;          // ticks of 100 ns
  static inline int64_t& RefreshTime = state_.RefreshTime;    // ms at the current game day's start
  static inline int& ShowVideoTimes = state_.ShowVideoTimes;  // the day's videos
  static inline int& FireSpeedLevel = state_.FireSpeedLevel;
  static inline int& FirePowerLevel = state_.FirePowerLevel;
  static inline int& WeaponID = state_.WeaponID;                          // chosen side weapon, -1 none
  static inline std::array<int, 10>& WeaponLevels = state_.WeaponLevels;  // two stats per weapon
  static inline std::array<int, 5>& WeaponMaxLevelFree = state_.WeaponMaxLevelFree;
  static inline int& CoinCountLevel = state_.CoinCountLevel;
  static inline int& CoinOffLineLevel = state_.CoinOffLineLevel;
  static inline int64_t& OfflineTimeRecord = state_.OfflineTimeRecord;  // ms time stamp
  static inline int& SlotProgress = state_.SlotProgress;                // 0..5

  // Run state.
  static inline std::string& gamePackName = state_.gamePackName;
  static inline bool& IsGameManagerTest = state_.IsGameManagerTest;
  static inline bool& WithOutSDK = state_.WithOutSDK;
  static inline engine::Vec3& Player_InitPos = state_.Player_InitPos;
  static inline engine::Vec2& BarrierInitPos = state_.BarrierInitPos;
  static inline int& BarrierBackAngleMin = state_.BarrierBackAngleMin;
  static inline int& BarrierBackAngleMax = state_.BarrierBackAngleMax;
  static inline int& BarrierInitAngleMin = state_.BarrierInitAngleMin;
  static inline int& BarrierInitAngleMax = state_.BarrierInitAngleMax;
  static inline int& BarrierDivideAngleMin = state_.BarrierDivideAngleMin;
  static inline int& BarrierDivideAngleMax = state_.BarrierDivideAngleMax;
  static inline int& BarrierGreenBallAngleMin = state_.BarrierGreenBallAngleMin;
  static inline int& BarrierGreenBallAngleMax = state_.BarrierGreenBallAngleMax;
  static inline int& Addfirespeed = state_.Addfirespeed;
  static inline int& Bullettimes = state_.Bullettimes;
  static inline float& BGM_VOLUME = state_.BGM_VOLUME;
  static inline float& SOUND_VOLUME = state_.SOUND_VOLUME;
  static inline float& CurGetCoin = state_.CurGetCoin;  // coins of the current run
  static inline int& HitCount = state_.HitCount;
  static inline int& NeedHitCount = state_.NeedHitCount;
  static inline int& ShowValue = state_.ShowValue;
  static inline int& OffLineTime = state_.OffLineTime;
  static inline int& ShowOfflineAdsTime = state_.ShowOfflineAdsTime;
  static inline int& OffLineCoin = state_.OffLineCoin;
  static inline int& DropItemsInLevel = state_.DropItemsInLevel;
  static inline std::string& GetDropItemsInGame = state_.GetDropItemsInGame;
  static inline GameTestState& GameTest = state_.GameTest;
  static inline int& isCanUpadteMain = state_.isCanUpadteMain;
  static inline int& isCanUpadteCoin = state_.isCanUpadteCoin;
  static inline int& isCanUpadteWeapon = state_.isCanUpadteWeapon;
  static inline std::unique_ptr<NpcPrefsData>& NpcData = state_.NpcData;  // made by InitPlayerPrefs
  static inline std::unique_ptr<BattleItemPrefsData>& BattleItemData = state_.BattleItemData;  // ditto
  static inline engine::Vec2& MainViewPropBtnPos = state_.MainViewPropBtnPos;
  static inline ReviveState& ReviveType = state_.ReviveType;
  static inline int& ReviveCountMax = state_.ReviveCountMax;
  static inline int& ReviveCount = state_.ReviveCount;
  static inline bool& ShareInCd = state_.ShareInCd;
  static inline float& ShareCdTime = state_.ShareCdTime;
  static inline int& FreeUpGradeIndex = state_.FreeUpGradeIndex;
  static inline int& FreeUpGradeCount = state_.FreeUpGradeCount;
  static inline float& WeakenVenomSpeedFactor = state_.WeakenVenomSpeedFactor;
  static inline float& EnhanceVenomSpeedFactor = state_.EnhanceVenomSpeedFactor;
  static inline float& ExpandVenomScaleFactor = state_.ExpandVenomScaleFactor;
  static inline std::string& PlayerBulletResPath = state_.PlayerBulletResPath;
  static inline BulletType& PlayerBulletType = state_.PlayerBulletType;
  static inline float& EnhanceBulletDamageFactor = state_.EnhanceBulletDamageFactor;
  static inline bool& IsPlayerBulletEnhanced = state_.IsPlayerBulletEnhanced;
  static inline bool& IsPlayerCoinBullet = state_.IsPlayerCoinBullet;
  static inline std::vector<int>& CoinInCurrentLevel = state_.CoinInCurrentLevel;
  static inline std::vector<PickupKinds::Type>& ItemsInCurrentLevel = state_.ItemsInCurrentLevel;
  static inline int& PreWeaponID = state_.PreWeaponID;    // WeaponID as loaded
  static inline int& TempWeaponID = state_.TempWeaponID;  // weapon on trial
  static inline int& MaxWeaponState = state_.MaxWeaponState;
  static inline float& MoveDistance = state_.MoveDistance;
  static inline int& GameEndTime = state_.GameEndTime;
  static inline drovelGame::LevelType& LevelType = state_.LevelType;
  static inline bool& IsGamePause = state_.IsGamePause;
  static inline bool& IsGameAuto = state_.IsGameAuto;
  static inline bool& IsDie = state_.IsDie;
  static inline bool& IsHurt = state_.IsHurt;
  static inline drovelGame::GameState& GameState = state_.GameState;
  static inline bool& IsLayerShake = state_.IsLayerShake;
  static inline engine::Vec3& ClickStartPos = state_.ClickStartPos;
  static inline engine::Vec2& GameItemHidePos = state_.GameItemHidePos;
  static inline engine::Vec2& CoinRecoverPos = state_.CoinRecoverPos;
  static inline engine::Vec2& CoinRecoverTopLeftPos = state_.CoinRecoverTopLeftPos;
  static inline engine::Vec2& DiamondRecoverTopLeftPos = state_.DiamondRecoverTopLeftPos;
  static inline engine::Vec3& PropsShadowScale = state_.PropsShadowScale;
  static inline engine::Vec2& TouchPos = state_.TouchPos;
  static inline bool& IsFirstStart = state_.IsFirstStart;
  static inline int& ItemType_Weapon_H_Record = state_.ItemType_Weapon_H_Record;
  static inline int& ChipEffectCount = state_.ChipEffectCount;
  static inline int64_t& curTime = state_.curTime;  // start-up time stamp, ms
  static inline float& HitCountHp = state_.HitCountHp;
  static inline std::array<std::string, 5>& VenomDieSounds = state_.VenomDieSounds;
  static inline float& BallRedValue = state_.BallRedValue;
  static inline std::array<engine::Color, 9>& BallColors = state_.BallColors;
  static inline std::string& GARDE_URL = state_.GARDE_URL;        // store page of the rating prompt
  static inline std::string& APPSTORE_URL = state_.APPSTORE_URL;  // the iOS store page
  static inline int& UpGradeFireSpeedMax = state_.UpGradeFireSpeedMax;
  static inline int& UpGradeFirePowerMax = state_.UpGradeFirePowerMax;
  static inline int& UpGradeOfflineMax = state_.UpGradeOfflineMax;
  static inline bool& startGame = state_.startGame;

  // Tuning constants.
  static constexpr float GAME_TIMESCALE = 1.0f;
  static constexpr float GAME_TIMESCALE_SLOW = 0.1f;
  static constexpr float SCENE_HEIGHT = 19.2f;
  static constexpr float SCENE_WIDE = 10.8f;
  static constexpr float SCENE_HEIGHT_HALF = 9.6f;
  static constexpr float SCENE_WIDE_HALF = 5.4f;
  static constexpr float BALL_OFFSET_Z = 2;
  static constexpr float BALL_INIT_Y = 10.2f;
  static constexpr float BALL_INIT_Y2 = 10.0f;
  static constexpr float BALL_INIT_Y3 = 9.3f;
  static constexpr float FIRE_SPEED_MAX1 = 0.05f;
  static constexpr float FIRE_SPEED_MAX2 = 0.05f;
  static constexpr int NO = 0;
  static constexpr int YES = 1;
  static constexpr float ITEM_AUTOKILL_TIME = 10.0f;
  static constexpr float ITEM_CD = 6.0f;
  static constexpr float BOSS_TIPS_CD = 4.0f;
  static constexpr int DEAD_LINE_HOUR = 5;
  static constexpr int SLOT_MAXPROGRESS = 5;
  static constexpr const char* REVIVE_STATE_KEY = "retry_limited";
  static constexpr int GRADE_LEVEL = 3;
  static constexpr const char* PLAYER_RUN = "Run";
  static constexpr const char* PLAYER_STAND = "Stand";
  static constexpr const char* PLAYER_DIE = "Die";

  // Ad service settings. The rewarded-video placement identifier.
  static constexpr const char* AD_VEDIO = "6b8e1f04-2d7a-4c39-8e5b-a0d47c9f1e26";
  static constexpr const char* AD_VEDIO_2 = "6b8e1f04-2d7a-4c39-8e5b-a0d47c9f1e26";
  static constexpr const char* AD_CHANNEL = "releaseAndoird";
  static constexpr const char* AD_BANNER = "";
  // The ad network's client key and secret and the analytics key: settings of the build, read
  // from the ad keys file kept out of version control (see README; empty without it). Never log them.
  static const std::string AD_APPKEY;
  static const std::string AD_SECRET;
  static const std::string AD_UMENKEY;

  // Puts every field back to its default (a fresh launch before InitPlayerPrefs).
  static void ResetToDefaults();

  // Reads every stored key of the player's state, the boosters' and the NPCs' stored data and the
  // reload flag; once at start-up, before the managers above the ground floor load theirs.
  static void InitPlayerPrefs();

  // A time stamp stored as decimal text; anything else reads as `defaultValue` (logged).
  static int64_t LoadTime(const char* key, int64_t defaultValue);

  static int ActualLevel() { return CurLevel + 1; }
  static int ActualFireSpeedLevel() { return FireSpeedLevel + 1; }
  static int ActualFirePowerLevel() { return FirePowerLevel + 1; }
  static double LongCoin() { return CurCoin; }

  // Milliseconds since 1970-01-01 00:00 UTC, now or at a local date-time.
  static int64_t GetTimestamp();
  static int64_t GetTimestampByDateTime(const engine::DateTime& local);
  static float MsToHour(int64_t ms) { return static_cast<float>(ms / 3'600'000.0); }

  static bool IsTutorial() { return PlayerType == 0; }
  static bool IsTutorialNew() { return TutorialState != 3; }
  static bool IsGraded() { return GradeState == 1; }

  // Setters that store at once (and send where noted).
  static void SetIsMusice(bool on);
  // Adds only below the last Level row; stores in every case.
  static void AddCurLevel(int n);
  static void SetCurLevel(int value);
  // Both send "SET_COIN", then "PROPERTY_GOLD_REFRESH_GUIDE".
  static void AddCurCoin(float change);
  static void SetCurCoin(float value);
  // Sends "SET_DIAMOND".
  static void SetCurDiamond(float value);
  // Sends "SET_HEART".
  static void SetCurHeartCount(int value);
  // A new player (PlayerType 0) becomes 1.
  static void SetTutorial();
  static void AddFailCount(int n);
  static void SetFailCount(int value);
  static void AddUpGradeFireSpeedCount(int n);
  static void SetUpGradeFireSpeedCount(int value);
  static void AddUpGradeFirePowerCount(int n);
  static void SetUpGradeFirePowerCount(int value);
  static void AddUpGradeOfflineCount(int n);
  static void SetUpGradeOfflineCount(int value);
  static void SetGradeState(int value);
  static void SetOpenWeaponCount(int count);
  // Toggles vibration.
  static void SetShake();
  static void SetTutorialStat(int value);
  // Store the fields as they are.
  static void SetActualLevelReject();
  static void SetIsEvaluate();
  static void SetTaskLock(int value);
  static void SetTaskFirePowerCost(const std::string& cost);
  static void SetTaskRefresh(int value);
  static void SetTaskTime(int64_t ticks);
  static void SetRefreshTime(int64_t millis);
  static void SetShowVideoTimes(int n);
  // With true, counts one more video of the day (the ad result sinks call it).
  static void UpdateADSTime(bool add);
  static void SetFireSpeed(int change);
  static void SetFirePower(int change);
  // Stores only with `save`; without, the weapon is for this run only.
  static void SetWeaponID(int id, bool save);
  // Adds to stat 0 or 1 of the weapon; ids outside the table are logged and ignored.
  static void SetWeaponLevel(int change, int weaponID, int stat);
  // The level of element base + stat (base = weapon id x 2); 0 outside the table.
  static int GetWeaponLevel(int base, int stat);
  static void SetWeaponMaxLevelFree(int weaponID);
  static void SetCoinCountLevel(int change);
  static void SetCoinOffLineLevel(int change);
  // At most SLOT_MAXPROGRESS.
  static void SetSlotProgress(int value);

  // The share time, loaded from the store on first read.
  static int64_t GetShareDataTime();
  static void SetShareDataTime(int64_t time);

  // Offline record: now when it was never set.
  static int64_t GetOfflineTimeRecord();
  static void UpdateOfflineTimeRecord(bool clean);
  static void ResetOfflineTimeRecord();
  // Whole seconds since the offline record.
  static int64_t GetOutOfflineTime();

  // Coins of the run; sends "SET_TEMPCOIN".
  static void AddCurGetCoin(float n);
  // A virus of split count d needs 2^(d-1) hits more (or less, once cleaned).
  static void SetNeedHitCount(int divideCount);
  // A virus of split count `divideCount` left play without splitting (it could not): its smallest
  // descendants, counted in NeedHitCount at release, count as destroyed.
  static void AddSplitHitCount(int divideCount);
  static void SetCleanVenomNeedHitCount(int divideCount);
  // HitCount / NeedHitCount; 0 while nothing is needed.
  static float GetCurHitCountPro();
  // Each value followed by ",".
  static std::string GotCoinInGame();
  static std::string GotItemInGame();
  static int getWeaponHFailCount();
  // The advertising identifier; empty while WithOutSDK.
  static std::string GetGaid();

  // ---- Upgrade tables and derived values (GameGlobalDataUpgrades.cpp) ----
  // Rows are copies, so a caller never holds a reference into a table that is later reloaded.
  // The row at FireSpeedLevel; a level at or past the last row is first lowered to it (in memory).
  static FireSpeedStruct GetFireSpeedData();
  // The row at FirePowerLevel, clamped the same way.
  static FirePowerStruct GetFirePowerData();
  // The row at `level`, or the last row past the end; no field changes.
  static CoinLevelStruct GetCoinLevelData(int level);
  // The row at WeaponID; row 0 for no weapon (-1) and, logged, for an id past the table.
  static WeaponStruct GetWeaponData();
  // Main-gun output: bullets per 0.8 s times the attack of one bullet.
  static double GetOutputFire();

  // Displayed values and prices of the main gun's rows. Prices are coins.
  static std::string GetFireSpeedTxt(const FireSpeedStruct& row);
  static std::string GetFireTxt(const FirePowerStruct& row);
  static float GetFireSpeedCost(const FireSpeedStruct& row);
  static float GetFireCost(const FirePowerStruct& row);

  // Side weapon 0..4 at a WeaponLevel row; other ids give "0" or 0.
  // The first stat as a plain number; for weapon 4 its net scale.
  static std::string GetWeaponScaleTxt(int weaponID, const WeaponLevelStruct& row);
  static std::string GetWeaponFireTxt(int weaponID, const WeaponLevelStruct& row);
  // Prices (coins) of the fire power and of the first stat.
  static float GetWeaponFireCostTxt(int weaponID, const WeaponLevelStruct& row);
  static float GetWeaponScaleCostTxt(int weaponID, const WeaponLevelStruct& row);
  // The first stat's price at WeaponLevel row `level`, as a unit string.
  static std::string GetWeaponProp1Cost(int weaponID, int level);

  // Prices of the coin-value and offline-income rows, and the worth of one coin at a row.
  static float GetCoinValueCost(const CoinLevelStruct& row);
  static float GetOfflineValueCost(const CoinLevelStruct& row);
  static float GetCoinValueTxt(const CoinLevelStruct& row);

  // Coins earned offline at `value` coins per started 10 s; a clock set back earns nothing.
  static int GetOutOfflineGold(float value);
  // num plus the offline coins, at most the income of OffLineTime seconds.
  static int MaxGetOutOfflineGold(int num, float value);
  // ---- end of upgrade tables ----
};

}  // namespace drovelGame
