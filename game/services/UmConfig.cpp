/*
 * Builds the player's common analytics arguments as "key@value" strings. SetCommonParam takes a
 * snapshot of the static fields of GameGlobalData at the moment of the call and passes it to
 * SetCommonParam1, which puts each value into its pattern through Fill. No state is kept between
 * calls, so a list made earlier does not follow later changes of the player's data.
 */
#include "game/services/UmConfig.h"

#include "game/core/GameGlobalData.h"
#include "game/services/AnalyticsText.h"

#include <algorithm>
#include <climits>

namespace drovelGame {

namespace {

// A pattern's "{0}" replaced by the value.
std::string Fill(const char* pattern, const std::string& value) {
  // Works on a copy, as the pattern is a shared constant.
  std::string text = pattern;
  const auto at = text.find("{0}");
  // The 3 is the length of "{0}". For "lvId@{0}" and "7" the find gives 5 and the result is
  // "lvId@7"; a pattern without the mark comes back unchanged, and a second mark would stay.
  if (at != std::string::npos) text.replace(at, 3, value);
  return text;
}

}  // namespace

std::vector<std::string> UmConfig::SetCommonParam() {
  using GD = GameGlobalData;
  // The balance is reported in whole coins; a balance past the int range reports the range's end.
  const int64_t coins = std::clamp<int64_t>(AnalyticsText::Truncate(GD::CurCoin), INT_MIN, INT_MAX);
  // The cast loses nothing, because the clamp above has already brought the value into the int
  // range.
  return SetCommonParam1(GD::CurLevel, GD::FailCount, static_cast<int>(coins), GD::FireSpeedLevel, GD::FirePowerLevel,
                         AnalyticsText::Of(GD::GetOutputFire()), GD::CurHeart);
}

std::vector<std::string> UmConfig::SetCommonParam1(int lvId, int failedTimes, int curGold, int speedLv, int fireLv,
                                                   const std::string& totalFireValue, int life) {
  // The output text goes in as it is, being formatted by the caller; the ints are turned into text
  // here.
  return {Fill(GAME_COMMOND_PARAM_LvId, AnalyticsText::Of(lvId)),
          Fill(GAME_COMMOND_PARAM_FailedTimes, AnalyticsText::Of(failedTimes)),
          Fill(GAME_COMMOND_PARAM_CurGold, AnalyticsText::Of(curGold)),
          Fill(GAME_COMMOND_PARAM_SpeedLv, AnalyticsText::Of(speedLv)),
          Fill(GAME_COMMOND_PARAM_FireLv, AnalyticsText::Of(fireLv)),
          Fill(GAME_COMMOND_PARAM_TotalFireValue, totalFireValue),
          Fill(GAME_COMMOND_PARAM_Life, AnalyticsText::Of(life))};
}

}  // namespace drovelGame
