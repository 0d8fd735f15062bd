/*
 * Keeps a list of ids in memory and mirrors it to one stored JSON text, rewritten in full for each
 * new id. Loading has to come before the first save: a save writes out the list in memory, so it
 * would replace stored ids that were not read yet.
 */
#include "game/core/NpcPrefsData.h"

#include "game/core/JsonInt.h"

#include "engine/core/Log.h"
#include "game/core/PlayerPrefs.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>
#include <string>

namespace drovelGame {
namespace {

constexpr const char* kNpcLevelIDKey = "NpcLevelID";

// The ids of a stored text, or nothing when it is not a JSON array of ints.
std::optional<std::vector<int>> ReadIds(const std::string& text) {
  // With exceptions off, broken JSON gives a discarded value, which is not an array either, so one
  // check covers both.
  const auto array = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!array.is_array()) return std::nullopt;
  std::vector<int> ids;
  for (const auto& element : array) {
    const auto id = JsonToInt(element);
    // One bad element refuses the whole text: [3,"x",5] gives nothing, not 3 and 5.
    if (!id) return std::nullopt;
    ids.push_back(*id);
  }
  return ids;
}

}  // namespace

void NpcPrefsData::LoadNpcLevelID() {
  _npcLevelIDList.clear();
  const std::string text = PlayerPrefs::GetString(kNpcLevelIDKey, "");
  if (text.empty()) return;
  if (auto ids = ReadIds(text)) {
    _npcLevelIDList = std::move(*ids);
  } else {
    engine::log::Warn("NpcLevelID can't be read, the list starts empty:{}", text);
  }
}

void NpcPrefsData::SaveNpcLevelID(int id) {
  if (Contains(id)) return;
  _npcLevelIDList.push_back(id);
  PlayerPrefs::SetString(kNpcLevelIDKey, nlohmann::json(_npcLevelIDList).dump());
}

bool NpcPrefsData::Contains(int id) const {
  return std::find(_npcLevelIDList.begin(), _npcLevelIDList.end(), id) != _npcLevelIDList.end();
}

}  // namespace drovelGame
