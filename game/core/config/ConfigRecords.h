/*
 * Describes the rows of the config tables as plain data, each able to hand its fields to a visitor
 * as name and reference. Because the references are mutable, one Visit serves both a reader that
 * fills the record and a check that only looks at it, but it can't be called on a const record.
 * Rows refer to each other by ids that start at 1, so id n is row n - 1. ConfigValidator checks
 * such links and the number ranges noted below.
 */
#pragma once

#include <string>
#include <vector>

// The records of the config tables, one per row, with their fields in table order. Each record
// lists its fields once in Visit(), which the JSON reader uses (member names equal field names).
namespace drovelGame {

// LevelStruct::Type holds these values as an int; the validator reports anything outside 0 to 2.
enum class LevelType { Common = 0, Reward = 1, Boss = 2 };

struct LevelStruct {
  int Type = 0;
  // Ids of BarrierCombine rows, starting at 1; at least one is needed.
  std::vector<int> CombineIDs;
  // Start offsets; the list must not be empty.
  std::vector<double> InitPos;
  int BgID = 0;
  int ShowBound = 0;
  // Five entries, one per split level, indexed by a virus's DivideCount - 1.
  std::vector<int> ItemsDropChance;
  // Only the first entry is required.
  std::vector<int> ItemsDropNum;
  // Eight entries, one for each pickup kind from 1 to 8.
  std::vector<int> ItemsDropWeight;

  template <typename V>
  void Visit(V& v) {
    v("Type", Type);
    v("CombineIDs", CombineIDs);
    v("InitPos", InitPos);
    v("BgID", BgID);
    v("ShowBound", ShowBound);
    v("ItemsDropChance", ItemsDropChance);
    v("ItemsDropNum", ItemsDropNum);
    v("ItemsDropWeight", ItemsDropWeight);
  }
};

struct FireSpeedStruct {
  // A divisor of the firing interval (0.8 / Count seconds), so it must be above 0; the default 0
  // isn't a valid row.
  int Count = 0;
  // Costs and powers kept as text are unit strings such as "2.5K". The default "0" is a valid one,
  // which an empty string would not be.
  std::string Cost = "0";

  template <typename V>
  void Visit(V& v) {
    v("Count", Count);
    v("Cost", Cost);
  }
};

// The daily tasks price their rewards by row 20, so the table needs at least 21 rows.
struct FirePowerStruct {
  std::string Power = "0";
  std::string Cost = "0";

  template <typename V>
  void Visit(V& v) {
    v("Power", Power);
    v("Cost", Cost);
  }
};

struct CoinStruct {
  int ItemType = 0;
  int Cost = 0;
  double RotateSpeed = 0;
  double DisappearSpeed = 0;

  template <typename V>
  void Visit(V& v) {
    v("ItemType", ItemType);
    v("Cost", Cost);
    v("RotateSpeed", RotateSpeed);
    v("DisappearSpeed", DisappearSpeed);
  }
};

// A virus, whose id is its row plus 1. One with DivideCount above 1 splits into the virus named by
// DivideID, whose own count must be one lower, so every chain of splits ends at 1.
struct VenomStruct {
  int Type = 0;
  double MoveSpeed = 0;
  double RotateSpeed = 0;
  // Split levels, 1 to 5; 1 means it doesn't split, and DivideID is then not checked.
  int DivideCount = 1;
  int DivideID = 0;
  double Scale = 1;
  // The load the virus adds, which must equal the number of smallest viruses it ends up as: 1 <<
  // (DivideCount - 1), so 4 for a DivideCount of 3.
  int ShowValue = 1;
  double HitEffect = 0;
  double BombScale = 1;
  double Shake = 0;

  template <typename V>
  void Visit(V& v) {
    v("Type", Type);
    v("MoveSpeed", MoveSpeed);
    v("RotateSpeed", RotateSpeed);
    v("DivideCount", DivideCount);
    v("DivideID", DivideID);
    v("Scale", Scale);
    v("ShowValue", ShowValue);
    v("HitEffect", HitEffect);
    v("BombScale", BombScale);
    v("Shake", Shake);
  }
};

struct WeaponStruct {
  // A whole number kept as text; no unit suffix or decimal point is allowed.
  std::string ID = "0";
  std::vector<std::string> TitleName;
  std::string ImageName;
  int UnLockLevel = 0;
  double FireDistance = 0;
  int FireDistanceOffset = 0;
  double BulletSpeed = 0;
  // Two entries, the highest level of each of the weapon's two stats. Levels index the WeaponLevel
  // rows from 0, so a maximum of 10 needs 11 rows.
  std::vector<int> LevelMax;

  template <typename V>
  void Visit(V& v) {
    v("ID", ID);
    v("TitleName", TitleName);
    v("ImageName", ImageName);
    v("UnLockLevel", UnLockLevel);
    v("FireDistance", FireDistance);
    v("FireDistanceOffset", FireDistanceOffset);
    v("BulletSpeed", BulletSpeed);
    v("LevelMax", LevelMax);
  }
};

// Stats are doubles; powers and costs are unit strings.
struct WeaponLevelStruct {
  // The number at the end of a name groups the fields of one weapon column, and weapon ids 0 to 4
  // select the column. Each group has a stat and a power, each with its own cost; group 5 has
  // FireNetScale_5 as well, without a cost of its own.
  double FireScale_1 = 0;
  std::string FireScaleCost_1 = "0";
  std::string FirePower_1 = "0";
  std::string FirePowerCost_1 = "0";
  double FireDistance_2 = 0;
  std::string FireDistanceCost_2 = "0";
  std::string FirePower_2 = "0";
  std::string FirePowerCost_2 = "0";
  double FireWide_3 = 0;
  std::string FireWideCost_3 = "0";
  std::string FirePower_3 = "0";
  std::string FirePowerCost_3 = "0";
  double FireScale_4 = 0;
  std::string FireScaleCost_4 = "0";
  std::string FirePower_4 = "0";
  std::string FirePowerCost_4 = "0";
  double FireScale_5 = 0;
  double FireNetScale_5 = 0;
  std::string FireScaleCost_5 = "0";
  std::string FirePower_5 = "0";
  std::string FirePowerCost_5 = "0";

  template <typename V>
  void Visit(V& v) {
    v("FireScale_1", FireScale_1);
    v("FireScaleCost_1", FireScaleCost_1);
    v("FirePower_1", FirePower_1);
    v("FirePowerCost_1", FirePowerCost_1);
    v("FireDistance_2", FireDistance_2);
    v("FireDistanceCost_2", FireDistanceCost_2);
    v("FirePower_2", FirePower_2);
    v("FirePowerCost_2", FirePowerCost_2);
    v("FireWide_3", FireWide_3);
    v("FireWideCost_3", FireWideCost_3);
    v("FirePower_3", FirePower_3);
    v("FirePowerCost_3", FirePowerCost_3);
    v("FireScale_4", FireScale_4);
    v("FireScaleCost_4", FireScaleCost_4);
    v("FirePower_4", FirePower_4);
    v("FirePowerCost_4", FirePowerCost_4);
    v("FireScale_5", FireScale_5);
    v("FireNetScale_5", FireNetScale_5);
    v("FireScaleCost_5", FireScaleCost_5);
    v("FirePower_5", FirePower_5);
    v("FirePowerCost_5", FirePowerCost_5);
  }
};

// The row index is the constant's identity.
struct CommonStruct {
  // Rows 0 and 1 are the trial and free-upgrade chances, so rows can't be reordered.
  double Value = 0;

  template <typename V>
  void Visit(V& v) {
    v("Value", Value);
  }
};

// A level beyond the table is clamped to the last row, so at least one row must exist.
struct CoinLevelStruct {
  double CoinCount = 0;
  std::string CoinCountCost = "0";
  double OffLine = 0;
  std::string OffLineCost = "0";

  template <typename V>
  void Visit(V& v) {
    v("CoinCount", CoinCount);
    v("CoinCountCost", CoinCountCost);
    v("OffLine", OffLine);
    v("OffLineCost", OffLineCost);
  }
};

struct BossLevelStruct {
  int LevelID = 0;
  int BossID = 0;

  template <typename V>
  void Visit(V& v) {
    v("LevelID", LevelID);
    v("BossID", BossID);
  }
};

struct BarrierCombineStruct {
  std::vector<int> BallID;
  std::vector<int> Rounds;
  std::vector<std::string> HitCont;
  std::vector<int> Dir;
  std::vector<int> Coin;
  int CoinNum = 0;
  // Venom ids starting at 1. Each must also fit the level generator, which takes id mod 5 as the
  // split levels: 8 stands for 3 levels, while 10 gives 0 and is rejected.
  std::vector<int> VenomIDs;
  // One weight per VenomIDs entry, in the same order; none negative, and the sum above 0.
  std::vector<int> VenomWeights;
  std::string TotalHp = "0";
  // A Venom id, or 0 for no boss. With a boss, BossHPMul must be above 0.
  int BossID = 0;
  double BossHPMul = 0;

  template <typename V>
  void Visit(V& v) {
    v("BallID", BallID);
    v("Rounds", Rounds);
    v("HitCont", HitCont);
    v("Dir", Dir);
    v("Coin", Coin);
    v("CoinNum", CoinNum);
    v("VenomIDs", VenomIDs);
    v("VenomWeights", VenomWeights);
    v("TotalHp", TotalHp);
    v("BossID", BossID);
    v("BossHPMul", BossHPMul);
  }
};

// One prize cell. The table has eight rows in Type order, so row 0 has Type 1, and each Rate is
// above 0.
struct LuckyDrawStruct {
  int Type = 0;
  int ItemId = 0;
  double AddNum = 0;
  double Rate = 0;

  template <typename V>
  void Visit(V& v) {
    v("Type", Type);
    v("ItemId", ItemId);
    v("AddNum", AddNum);
    v("Rate", Rate);
  }
};

struct BattleItemStruct {
  int ID = 0;
  std::string Effect;
  int Time = 0;
  int Price = 0;
  std::string EnName;

  template <typename V>
  void Visit(V& v) {
    v("ID", ID);
    v("Effect", Effect);
    v("Time", Time);
    v("Price", Price);
    v("EnName", EnName);
  }
};

struct LanguageStruct {
  // Must be the row plus 1, because texts are read by position and not by searching for the ID.
  int ID = 0;
  std::string En;
  std::string Cn;
  std::string Portuguese;
  std::string Spanish;
  std::string Korean;
  std::string Traditional;
  std::string RU;
  std::string DE;

  template <typename V>
  void Visit(V& v) {
    v("ID", ID);
    v("En", En);
    v("Cn", Cn);
    v("Portuguese", Portuguese);
    v("Spanish", Spanish);
    v("Korean", Korean);
    v("Traditional", Traditional);
    v("RU", RU);
    v("DE", DE);
  }
};

// The stat and power fields carry the names used in WeaponLevelStruct, without the costs. Row 0
// holds the display factors.
struct WeaponParamRateStruct {
  double Count = 0;
  double Power = 0;
  double FireScale_1 = 0;
  double FirePower_1 = 0;
  double FireDistance_2 = 0;
  double FirePower_2 = 0;
  double FireWide_3 = 0;
  double FirePower_3 = 0;
  double FireScale_4 = 0;
  double FirePower_4 = 0;
  double FireScale_5 = 0;
  double FireNetScale_5 = 0;
  double FirePower_5 = 0;

  template <typename V>
  void Visit(V& v) {
    v("Count", Count);
    v("Power", Power);
    v("FireScale_1", FireScale_1);
    v("FirePower_1", FirePower_1);
    v("FireDistance_2", FireDistance_2);
    v("FirePower_2", FirePower_2);
    v("FireWide_3", FireWide_3);
    v("FirePower_3", FirePower_3);
    v("FireScale_4", FireScale_4);
    v("FirePower_4", FirePower_4);
    v("FireScale_5", FireScale_5);
    v("FireNetScale_5", FireNetScale_5);
    v("FirePower_5", FirePower_5);
  }
};

// Row 0 holds the price factors.
struct CoinCostRateStruct {
  double CostSpeed = 0;
  double CostFire = 0;
  double CoinCountCost = 0;
  double OffLineCost = 0;
  double WeaponCost = 0;
  double CoinCount = 0;

  template <typename V>
  void Visit(V& v) {
    v("CostSpeed", CostSpeed);
    v("CostFire", CostFire);
    v("CoinCountCost", CoinCountCost);
    v("OffLineCost", OffLineCost);
    v("WeaponCost", WeaponCost);
    v("CoinCount", CoinCount);
  }
};

struct NpcLevelStruct {
  int ID = 0;
  int Level = 0;
  int NpcID = 0;
  // 0 for a line at level start, 1 for one after a pass; it must match the row, even rows 0 and
  // odd rows 1.
  int LocationType = 0;
  int Repeat = 0;
  // The ID of a Language row, starting at 1.
  int LanguageID = 0;

  template <typename V>
  void Visit(V& v) {
    v("ID", ID);
    v("Level", Level);
    v("NpcID", NpcID);
    v("LocationType", LocationType);
    v("Repeat", Repeat);
    v("LanguageID", LanguageID);
  }
};

struct TestWeaponStruct {
  int Speed = 0;
  int Power = 0;
  int Coin = 0;
  int WeaponLevel = 0;

  template <typename V>
  void Visit(V& v) {
    v("Speed", Speed);
    v("Power", Power);
    v("Coin", Coin);
    v("WeaponLevel", WeaponLevel);
  }
};

}  // namespace drovelGame
