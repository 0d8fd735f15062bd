/*
 * Tests the loaded config tables against the rules the game code depends on and returns every
 * breach as a ConfigProblem. Check builds a Checker over the tables, whose Run goes through the
 * checks one after another, all adding to one list. A breach never ends the run, so each check
 * guards its own lookups and doesn't count on an earlier one having passed. That matters because
 * ConfigTable answers a row outside the table with row 0, which would be judged in place of the
 * missing one. The tables themselves are not changed.
 */
#include "game/core/config/ConfigValidator.h"

#include "game/core/config/GameJson.h"

#include <fmt/format.h>

#include <cctype>
#include <string_view>
#include <utility>

namespace drovelGame {
namespace {

// Also keeps the shift in the ShowValue rule between 0 and 4.
constexpr int kMaxDivideCount = 5;
constexpr int kDropChanceCount = kMaxDivideCount;  // indexed by a virus's DivideCount - 1
constexpr int kPickupKinds = 8;                    // weights of the pickup kinds 1 to 8
// Ids start at 1 and rows at 0, hence 15 for id 16.
constexpr int kSpawnerChildRow = 15;               // the spawner releases virus id 16
constexpr int kSpawnerType = 3;
constexpr int kLuckyDrawCells = 8;
constexpr int kTaskFirePowerRow = 20;  // the daily tasks price their rewards by it
constexpr int kWeaponColumns = 5;      // weapon ids 0 to 4 select the stat columns
constexpr int kBoosterRows = 5;        // the battle HUD shows rows 0 to 4
constexpr std::string_view kUnitSuffixes = "KMBTPEZYS";

// A number, optionally signed and with a decimal part, followed by at most one unit suffix.
bool IsUnitText(std::string_view text) {
  // Only one suffix is taken off, so "2.5K" leaves "2.5" and passes, while "5KK" leaves "5K" and
  // fails on the K.
  if (!text.empty() && kUnitSuffixes.find(text.back()) != std::string_view::npos) {
    text.remove_suffix(1);
  }
  if (!text.empty() && text.front() == '-') text.remove_prefix(1);
  // At least one digit is required, so an empty text, "K", "-" and "." all fail, while ".5"
  // passes.
  bool digits = false;
  bool point = false;
  for (const char c : text) {
    // The cast is needed because isdigit is undefined for negative char values, which bytes of
    // non-ASCII text can be.
    if (std::isdigit(static_cast<unsigned char>(c))) {
      digits = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digits;
}

// Stricter than IsUnitText: neither a suffix nor a decimal point, so "3" passes and "3K" doesn't.
bool IsInteger(std::string_view text) {
  if (!text.empty() && text.front() == '-') text.remove_prefix(1);
  if (text.empty()) return false;
  for (const char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// Collects the text fields of a record that are not unit strings.
struct BadUnitTexts {
  // The names point at the string literals in Visit, so they outlive the record that was visited.
  std::vector<std::pair<const char*, std::string>> found;

  void operator()(const char* name, const std::string& value) {
    if (!IsUnitText(value)) found.emplace_back(name, value);
  }
  // Takes the fields of other types and ignores them. For a std::string the plain overload above
  // wins over the template; a list of strings lands here and isn't checked.
  template <typename T>
  void operator()(const char*, const T&) {}
};

// Holds the tables by reference, so they must outlive it.
class Checker {
 public:
  explicit Checker(const GameJson& tables) : t_(tables) {}

  std::vector<ConfigProblem> Run() {
    RowCounts();
    Venom();
    Combines();
    Levels();
    Upgrades();
    Weapons();
    LuckyDraw();
    Texts();
    // A member isn't moved on return by itself, so the move is spelled out. It empties the list,
    // so a Checker serves one run.
    return std::move(problems_);
  }

 private:
  // The rule is a format string checked at compile time against its arguments. A row of -1 means
  // the problem concerns the whole table.
  template <typename... Args>
  void Add(std::string_view table, int row, std::string_view field, fmt::format_string<Args...> rule, Args&&... args) {
    problems_.push_back({std::string(table), row, std::string(field), fmt::format(rule, std::forward<Args>(args)...)});
  }

  template <typename T>
  void AtLeast(const ConfigTable<T>& table, int rows, std::string_view why) {
    if (table.Count() < rows) Add(table.Name(), -1, "", "needs at least {} row(s): {}", rows, why);
  }

  // Every text field of the record is a unit string.
  template <typename T>
  void UnitTexts(const ConfigTable<T>& table) {
    for (int row = 0; row < table.Count(); ++row) {
      // A copy, because Visit isn't const and the table is.
      T record = table[row];
      BadUnitTexts bad;
      record.Visit(bad);
      for (const auto& [name, value] : bad.found) {
        Add(table.Name(), row, name, "\"{}\" is not a unit string (a number, then K, M, ...)", value);
      }
    }
  }

  // Ids run from 1 to the row count, so an id that passes can be used as row id - 1.
  bool IsVenomId(int id) const { return id >= 1 && id <= t_.VenomJson.Count(); }

  // These are the least rows that other code reads by fixed index or clamps to. A table that is
  // too short is reported here, and the later checks still run on the rows it has.
  void RowCounts() {
    AtLeast(t_.LevelJson, 1, "levels are read by the level index");
    AtLeast(t_.FireSpeedJson, 1, "the fire-speed level is clamped to the last row");
    AtLeast(t_.FirePowerJson, kTaskFirePowerRow + 1, "the daily tasks read row 20");
    AtLeast(t_.CoinJson, 1, "coin payloads are split by the coin rows");
    AtLeast(t_.VenomJson, kSpawnerChildRow + 1, "row 16 is the spawner's child");
    AtLeast(t_.WeaponJson, 1, "the first side weapon is row 0");
    AtLeast(t_.CommonJson, 2, "rows 0 and 1 are the trial and free-upgrade chances");
    AtLeast(t_.CoinLevelJson, 1, "the coin levels are clamped to the last row");
    AtLeast(t_.BarrierCombineJson, 1, "levels name combine rows");
    AtLeast(t_.BattleItemJson, kBoosterRows, "the battle HUD shows rows 0 to 4");
    AtLeast(t_.LanguageJson, 1, "texts are read by row");
    AtLeast(t_.WeaponParamRateStruct, 1, "row 0 holds the display factors");
    AtLeast(t_.CoinCostRateStruct, 1, "row 0 holds the price factors");
  }

  void Venom() {
    const auto& venom = t_.VenomJson;
    for (int row = 0; row < venom.Count(); ++row) {
      const VenomStruct& v = venom[row];
      if (v.DivideCount < 1 || v.DivideCount > kMaxDivideCount) {
        Add(venom.Name(), row, "DivideCount", "must be 1 to {}, is {}", kMaxDivideCount, v.DivideCount);
        // The rules below shift by DivideCount - 1, which is undefined for a count below 1, so a
        // bad count ends this row's checks.
        continue;
      }
      // Each split doubles the number of viruses: a DivideCount of 4 ends as 1 << 3 = 8 smallest
      // ones, so ShowValue must be 8.
      if (v.ShowValue != 1 << (v.DivideCount - 1)) {
        Add(venom.Name(), row, "ShowValue",
            "must be {}: the load a virus adds is taken off again by its {} smallest viruses, one each",
            1 << (v.DivideCount - 1), 1 << (v.DivideCount - 1));
      }
      // The smallest virus has no children, so its DivideID may hold anything.
      if (v.DivideCount == 1) continue;
      if (!IsVenomId(v.DivideID)) {
        // This branch comes first so that the next one looks up only a row that exists.
        Add(venom.Name(), row, "DivideID", "{} is not a Venom row (ids are 1 to {})", v.DivideID, venom.Count());
      } else if (venom[v.DivideID - 1].DivideCount != v.DivideCount - 1) {
        Add(venom.Name(), row, "DivideID", "the split children's row {} must have DivideCount {}, has {}", v.DivideID,
            v.DivideCount - 1, venom[v.DivideID - 1].DivideCount);
      }
    }
    // Has is asked first because a short table would answer with row 0 and the wrong row would be
    // reported; the missing row is already covered by the row counts.
    if (venom.Has(kSpawnerChildRow) && venom[kSpawnerChildRow].Type != kSpawnerType) {
      Add(venom.Name(), kSpawnerChildRow, "Type",
          "row 16 holds the spawner's children and must be a spawner ({}), is {}", kSpawnerType,
          venom[kSpawnerChildRow].Type);
    }
  }

  void Combines() {
    const auto& combines = t_.BarrierCombineJson;
    for (int row = 0; row < combines.Count(); ++row) {
      const BarrierCombineStruct& c = combines[row];
      for (const int id : c.VenomIDs) VenomId(row, id);
      if (c.VenomWeights.size() != c.VenomIDs.size()) {
        Add(combines.Name(), row, "VenomWeights", "needs one weight per VenomIDs entry ({}), has {}", c.VenomIDs.size(),
            c.VenomWeights.size());
      }
      // Wider than the weights, so adding many large ones doesn't overflow.
      long long sum = 0;
      bool negative = false;
      for (const int weight : c.VenomWeights) {
        sum += weight;
        negative = negative || weight < 0;
      }
      // An empty weight list has the sum 0 and is reported here too. The sign is tracked apart
      // from the sum, as 5 and -2 add up to 3 and would pass by the sum alone.
      if (negative || sum <= 0) {
        Add(combines.Name(), row, "VenomWeights", "needs weights of 0 or more with a sum above 0");
      }
      if (!IsUnitText(c.TotalHp)) {
        Add(combines.Name(), row, "TotalHp", "\"{}\" is not a unit string", c.TotalHp);
      }
      if (c.BossID != 0 && !IsVenomId(c.BossID)) {
        Add(combines.Name(), row, "BossID", "{} is neither 0 (no boss) nor a Venom row", c.BossID);
      }
      // Without a boss the multiplier doesn't matter, so 0 is accepted there.
      if (c.BossID != 0 && c.BossHPMul <= 0) {
        Add(combines.Name(), row, "BossHPMul", "a boss needs hit points: must be above 0");
      }
    }
  }

  // The level generator takes id mod 5 as a virus's split levels and divides by it.
  void VenomId(int row, int id) {
    const std::string_view table = t_.BarrierCombineJson.Name();
    if (!IsVenomId(id)) {
      Add(table, row, "VenomIDs", "{} is not a Venom row (ids are 1 to {})", id, t_.VenomJson.Count());
    } else if (id % 5 < 1) {
      Add(table, row, "VenomIDs", "{} has id mod 5 = 0 split levels: its level would never be built", id);
    } else if (t_.VenomJson[id - 1].DivideCount != id % 5) {
      Add(table, row, "VenomIDs", "{} counts {} split levels (id mod 5) but its row has DivideCount {}", id, id % 5,
          t_.VenomJson[id - 1].DivideCount);
    }
  }

  // CombineIDs link to rows from 1, while the drop lists are read by position, which is why their
  // exact lengths are checked.
  void Levels() {
    const auto& levels = t_.LevelJson;
    for (int row = 0; row < levels.Count(); ++row) {
      const LevelStruct& l = levels[row];
      if (l.Type < 0 || l.Type > 2) Add(levels.Name(), row, "Type", "must be 0, 1 or 2, is {}", l.Type);
      if (l.CombineIDs.empty()) Add(levels.Name(), row, "CombineIDs", "needs at least one combine id");
      for (const int id : l.CombineIDs) {
        if (id < 1 || id > t_.BarrierCombineJson.Count()) {
          Add(levels.Name(), row, "CombineIDs", "{} is not a BarrierCombine row (ids are 1 to {})", id,
              t_.BarrierCombineJson.Count());
        }
      }
      if (l.InitPos.empty()) Add(levels.Name(), row, "InitPos", "needs at least one start offset");
      if (l.ItemsDropChance.size() != kDropChanceCount) {
        Add(levels.Name(), row, "ItemsDropChance", "needs {} entries, one per split level, has {}", kDropChanceCount,
            l.ItemsDropChance.size());
      }
      if (l.ItemsDropNum.empty()) Add(levels.Name(), row, "ItemsDropNum", "needs its first entry");
      if (l.ItemsDropWeight.size() != kPickupKinds) {
        Add(levels.Name(), row, "ItemsDropWeight", "needs {} entries, one per pickup kind, has {}", kPickupKinds,
            l.ItemsDropWeight.size());
      }
    }
  }

  void Upgrades() {
    for (int row = 0; row < t_.FireSpeedJson.Count(); ++row) {
      // A Count of 4 means a shot every 0.2 s; 0 would divide by zero.
      if (t_.FireSpeedJson[row].Count <= 0) {
        Add(t_.FireSpeedJson.Name(), row, "Count", "must be above 0: the gun fires every 0.8 / Count s");
      }
    }
    UnitTexts(t_.FireSpeedJson);
    UnitTexts(t_.FirePowerJson);
    UnitTexts(t_.CoinLevelJson);
    UnitTexts(t_.WeaponLevelJson);
  }

  // Ties each weapon to the WeaponLevel table: the number of weapons is bound by its columns, and
  // the highest stat levels by its rows.
  void Weapons() {
    const auto& weapons = t_.WeaponJson;
    if (weapons.Count() > kWeaponColumns) {
      Add(weapons.Name(), -1, "", "has {} rows; weapon ids 0 to 4 select the WeaponLevel columns", weapons.Count());
    }
    for (int row = 0; row < weapons.Count(); ++row) {
      const WeaponStruct& w = weapons[row];
      if (!IsInteger(w.ID)) Add(weapons.Name(), row, "ID", "\"{}\" is not a whole number", w.ID);
      if (w.LevelMax.size() != 2) {
        Add(weapons.Name(), row, "LevelMax", "needs 2 entries, one per stat, has {}", w.LevelMax.size());
        // A list of the wrong length isn't examined entry by entry.
        continue;
      }
      for (const int most : w.LevelMax) {
        // Levels count from 0, so a maximum equal to the row count is already one too far: with 10
        // rows the highest level is 9.
        if (most < 0 || most >= t_.WeaponLevelJson.Count()) {
          Add(weapons.Name(), row, "LevelMax", "a stat goes up to level {}, so WeaponLevel needs {} rows, has {}", most,
              most + 1, t_.WeaponLevelJson.Count());
        }
      }
    }
  }

  void LuckyDraw() {
    const auto& draws = t_.LuckyDrawJson;
    if (draws.Count() != kLuckyDrawCells) {
      Add(draws.Name(), -1, "", "needs {} rows, one per prize cell, has {}", kLuckyDrawCells, draws.Count());
    }
    for (int row = 0; row < draws.Count(); ++row) {
      // The row decides the prize cell, so row 0 must have Type 1 and row 7 Type 8.
      if (draws[row].Type != row + 1) {
        Add(draws.Name(), row, "Type", "rows go in Type order: row {} must have Type {}, has {}", row, row + 1,
            draws[row].Type);
      }
      if (draws[row].Rate <= 0) Add(draws.Name(), row, "Rate", "must be above 0");
    }
  }

  void Texts() {
    const auto& languages = t_.LanguageJson;
    for (int row = 0; row < languages.Count(); ++row) {
      // Row 0 must have ID 1; one row inserted or left out shows up as a problem in every row
      // after it whose ID no longer fits.
      if (languages[row].ID != row + 1) {
        Add(languages.Name(), row, "ID", "texts are read by position: row {} must have ID {}", row, row + 1);
      }
    }
    const auto& lines = t_.NpcLevelStruct;
    for (int row = 0; row < lines.Count(); ++row) {
      // The table member and the record type share a name; the qualified form names the type.
      const ::drovelGame::NpcLevelStruct& line = lines[row];
      if (line.LanguageID < 1 || line.LanguageID > languages.Count()) {
        Add(lines.Name(), row, "LanguageID", "{} is not a Language row (1 to {})", line.LanguageID, languages.Count());
      }
      // The row's parity decides when a line is spoken: row 4 needs 0, row 5 needs 1.
      if (line.LocationType != row % 2) {
        Add(lines.Name(), row, "LocationType",
            "even rows are level-start lines (0), odd rows after-pass lines (1): must be {}", row % 2);
      }
    }
  }

  const GameJson& t_;
  std::vector<ConfigProblem> problems_;
};

}  // namespace

// A problem of the whole table has no row or field to show, so only the table and the rule are
// given.
std::string ConfigProblem::Text() const {
  if (row < 0) return fmt::format("{}: {}", table, rule);
  return fmt::format("{} row {}, {}: {}", table, row, field, rule);
}

// An empty result means that no rule was broken.
std::vector<ConfigProblem> ConfigValidator::Check(const GameJson& tables) { return Checker(tables).Run(); }

}  // namespace drovelGame
