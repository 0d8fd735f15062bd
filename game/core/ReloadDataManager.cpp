/*
 * Turns the player state into a flat JSON snapshot and back, and keeps one stored flag. SetData
 * gathers the state into an AData and visits it with SnapshotWriter. On the way back,
 * GetReloadData passes the answered text to RecoveryData, where ReadSnapshot checks size, JSON
 * form, field kinds and ranges before Apply touches any state. AData::Visit drives both the writer
 * and the reader, so the two directions share one list of field names.
 */
#include "game/core/ReloadDataManager.h"

#include "game/core/JsonInt.h"

#include "engine/core/Log.h"
#include "engine/util/JsonLimits.h"
#include "game/core/ConfigTables.h"
#include "game/core/CoreServices.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameUtils.h"
#include "game/core/PlayerPrefs.h"
#include "game/core/config/GameJson.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <array>
#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace drovelGame {
namespace {

using GD = GameGlobalData;

constexpr const char* kReloadDataKey = "reloadData";
// A snapshot is one flat object of a few hundred bytes; the rest is room for a later field or two.
constexpr engine::JsonLimits kSnapshotLimits{16 * 1024, 4};

// A rejected value for the log: its kind and its first bytes, never the whole of it.
std::string Describe(const nlohmann::json& value) {
  // dump writes one line here. The replace handler substitutes invalid UTF-8, where the default
  // handler would throw while a mere log line is being built.
  return fmt::format("{} {}", value.type_name(),
                     engine::LogExcerpt(value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)));
}

class SnapshotWriter {
 public:
  // One template serves the int and the text fields alike; ordered_json keeps the members in the
  // order Visit names them.
  template <typename T>
  void operator()(const char* name, const T& field) {
    object[name] = field;
  }

  nlohmann::ordered_json object = nlohmann::ordered_json::object();
};

// An amount is readable by UnitToFloat and not negative. UnitToFloat reads an unreadable text
// as 0, so a 0 counts only when written "0", as the snapshot writes it.
std::optional<float> ReadAmount(const std::string& text) {
  // For example, "abc" reads as 0 but is not the text "0", so it is refused; "0" passes and "0.0"
  // does not. Without the text check, garbage would quietly set an amount to zero.
  const float value = GameUtils::UnitToFloat(text);
  if (value < 0 || (value == 0 && text != "0")) return std::nullopt;
  return value;
}

// Reads every field of a snapshot object; the first one missing or of the wrong kind is the error.
class SnapshotReader {
 public:
  // Keeps only a reference, so the JSON object must outlive the reader.
  explicit SnapshotReader(const nlohmann::json& object) : object_(object) {}

  // On failure the field keeps its old value and only `error` tells, so the caller must check
  // `error` before using the data.
  void operator()(const char* name, int& field) {
    const nlohmann::json* value = Find(name);
    if (!value) return;
    if (const auto number = JsonToInt(*value)) {
      field = *number;
    } else {
      error = fmt::format("{} is not an int: {}", name, Describe(*value));
    }
  }
  // The field keeps the text itself; ReadAmount only proves it readable, and Apply converts it
  // again.
  void operator()(const char* name, std::string& field) {
    const nlohmann::json* value = Find(name);
    if (!value) return;
    if (value->is_string() && ReadAmount(value->get<std::string>())) {
      field = value->get<std::string>();
    } else {
      error = fmt::format("{} is not an amount: {}", name, Describe(*value));
    }
  }

  std::string error;

 private:
  // Once an error is set this answers null for every later field, so Visit runs to its end but the
  // first error stays. Members that Visit does not name are never looked up and so are ignored.
  const nlohmann::json* Find(const char* name) {
    if (!error.empty()) return nullptr;
    const auto member = object_.find(name);
    if (member == object_.end()) {
      error = fmt::format("{} is missing", name);
      return nullptr;
    }
    return &*member;
  }

  const nlohmann::json& object_;
};

struct Bound {
  std::string name;
  int value;
  int min;
  int max;  // inclusive
};

// The first field outside its range: levels index their tables' rows, the weapon id is -1 (none)
// to the last of the five side weapons, at most five of them are open.
std::optional<std::string> RangeError(const AData& data) {
  const GameJson& tables = GameJson::Instance();
  // Levels are row indexes, so a table of 10 rows allows 0..9. An empty table gives a maximum of
  // -1, which refuses every level.
  const int lastLevel = ConfigTables::Instance().LevelRowCount() - 1;
  const int lastWeaponLevel = tables.WeaponLevelJson.Count() - 1;
  // With five weapons the ids run from -1 to 4, while the open count runs from 0 to 5.
  const int weapons = static_cast<int>(GD::WeaponMaxLevelFree.size());
  std::vector<Bound> bounds{
      {"lv", data.lv, 0, lastLevel},
      {"mainSpeedLv", data.mainSpeedLv, 0, tables.FireSpeedJson.Count() - 1},
      {"mainFireLv", data.mainFireLv, 0, tables.FirePowerJson.Count() - 1},
      {"coinLv", data.coinLv, 0, tables.CoinLevelJson.Count() - 1},
      {"offlinecoinlv", data.offlinecoinlv, 0, tables.CoinLevelJson.Count() - 1},
      {"weaponID", data.weaponID, -1, weapons - 1},
      {"openWeaponCount", data.openWeaponCount, 0, weapons},
  };
  // The fields come in pairs, two per weapon: i = 0 is named weapon1_1, i = 1 weapon1_2 and i = 2
  // weapon2_1.
  for (size_t i = 0; i < AData::WeaponLevelFields.size(); ++i) {
    bounds.push_back(
        {fmt::format("weapon{}_{}", i / 2 + 1, i % 2 + 1), data.*AData::WeaponLevelFields[i], 0, lastWeaponLevel});
  }
  for (const Bound& bound : bounds) {
    if (bound.value < bound.min || bound.value > bound.max) {
      return fmt::format("{} {} is outside {}..{}", bound.name, bound.value, bound.min, bound.max);
    }
  }
  return std::nullopt;
}

std::optional<AData> ReadSnapshot(const std::string& text) {
  // Checked before parsing, so a text beyond the limits never reaches the parser.
  if (const auto excess = engine::ExceedsJsonLimits(text, kSnapshotLimits)) {
    engine::log::Warn("RecoveryData can't read the snapshot, nothing restored:{} ({})", engine::LogExcerpt(text),
                      *excess);
    return std::nullopt;
  }
  // With exceptions off, a syntax error yields a discarded value. That is not an object either, so
  // the one test below catches both bad JSON and a wrong top-level type.
  const auto object = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!object.is_object()) {
    engine::log::Warn("RecoveryData can't read the snapshot, nothing restored:{} ({})", engine::LogExcerpt(text),
                      object.is_discarded() ? "not JSON" : object.type_name());
    return std::nullopt;
  }
  AData data;
  SnapshotReader reader(object);
  data.Visit(reader);
  std::optional<std::string> error;
  if (!reader.error.empty()) error = reader.error;
  // Ranges are checked only when every field was read; otherwise a field left at its default could
  // be reported in place of the real error.
  if (!error) error = RangeError(data);
  if (error) {
    engine::log::Warn("RecoveryData bad snapshot, nothing restored:{}", *error);
    return std::nullopt;
  }
  return data;
}

// Sets the live field and the stored key together, so the running game and the next start see the
// same level.
void StoreLevel(int& field, const char* key, int value) {
  field = value;
  PlayerPrefs::SetInt(key, value);
}

void Apply(const AData& data) {
  // Has to be a named local declared before the first write: it spans the writes until the
  // function returns, while an unnamed temporary would end at its own semicolon.
  PlayerPrefs::Transaction transaction;
  GD::SetCurLevel(data.lv);
  GD::SetCurCoin(GameUtils::UnitToFloat(data.coin));
  GD::SetCurDiamond(GameUtils::UnitToFloat(data.diamond));
  StoreLevel(GD::FirePowerLevel, "FirePowerLevel", data.mainFireLv);
  StoreLevel(GD::FireSpeedLevel, "FireSpeedLevel", data.mainSpeedLv);
  StoreLevel(GD::CoinCountLevel, "CoinCountLevel", data.coinLv);
  StoreLevel(GD::CoinOffLineLevel, "CoinOffLineLevel", data.offlinecoinlv);
  GD::SetWeaponID(data.weaponID, true);
  GD::SetOpenWeaponCount(data.openWeaponCount);
  for (size_t i = 0; i < AData::WeaponLevelFields.size(); ++i) {
    // The key uses the flat index, not the pair name: i = 3 is weapon2_2 in a range error but
    // WeaponLevel_3 in the store.
    const std::string key = fmt::format("WeaponLevel_{}", i);
    StoreLevel(GD::WeaponLevels[i], key.c_str(), data.*AData::WeaponLevelFields[i]);
  }
}

AData CurrentData() {
  AData data;
  data.lv = GD::CurLevel;
  data.coin = GameUtils::FloatToUnit(GD::CurCoin);
  data.diamond = GameUtils::FloatToUnit(GD::CurDiamond);
  data.mainSpeedLv = GD::FireSpeedLevel;
  data.mainFireLv = GD::FirePowerLevel;
  // Uses the same index order as Apply; changing one loop alone would move levels between weapons
  // on a restore.
  for (size_t i = 0; i < AData::WeaponLevelFields.size(); ++i) {
    data.*AData::WeaponLevelFields[i] = GD::WeaponLevels[i];
  }
  data.coinLv = GD::CoinCountLevel;
  data.offlinecoinlv = GD::CoinOffLineLevel;
  data.weaponID = GD::WeaponID;
  data.openWeaponCount = GD::OpenWeaponCount;
  return data;
}

}  // namespace

// Without a stored flag the value is 0.
void ReloadDataManager::InitReload() { reloadData_ = PlayerPrefs::GetInt(kReloadDataKey, 0); }

void ReloadDataManager::SetReloadData(int value) {
  reloadData_ = value;
  PlayerPrefs::SetInt(kReloadDataKey, value);
}

// Replaces the earlier text, so a reference taken from SnapshotText shows the new one afterwards.
void ReloadDataManager::SetData() {
  AData data = CurrentData();
  SnapshotWriter writer;
  data.Visit(writer);
  snapshotText_ = writer.object.dump();
}

bool ReloadDataManager::RecoveryData(const std::string& json) {
  if (json.empty()) return false;
  const auto data = ReadSnapshot(json);
  if (!data) return false;
  Apply(*data);
  return true;
}

bool ReloadDataManager::GetReloadData() {
  CoreServices* services = CoreServices::Current();
  if (!services) {
    engine::log::Warn("GetReloadData has no Android side to ask");
    return false;
  }
  const std::string text = services->GetReloadData();
  // An empty answer returns false without a log line, since there is nothing to restore.
  return !text.empty() && RecoveryData(text);
}

}  // namespace drovelGame
