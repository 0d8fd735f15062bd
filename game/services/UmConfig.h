#pragma once

#include <string>
#include <vector>

namespace drovelGame {

// The tagged analytics events' names, labels and common arguments.
class UmConfig {
 public:
  static constexpr const char* GameBaseLoadTime = "GameBaseLoadTime";
  static constexpr const char* GameBaseLoadSuc = "GameBaseLoadSuc";
  static constexpr const char* GameBaseBattle = "GameBaseBattle";
  static constexpr const char* StartBattle = "StartBattle";
  static constexpr const char* BattleSuc = "BattleSuc";
  static constexpr const char* BattleFailed = "BattleFailed";
  static constexpr const char* BattleRetry = "BattleRetry";
  static constexpr const char* GetADSFailed = "GetADSFailed";

  // The player's common arguments, which callers extend with their own.
  static std::vector<std::string> SetCommonParam() { return {}; }
};

}  // namespace drovelGame
