#pragma once

#include <string>
#include <vector>

namespace drovelGame {

class GameJson;

// One broken rule: the table, the 0-based row (-1 for the table as a whole), the field and what
// the rule asks.
struct ConfigProblem {
  std::string table;
  int row = -1;
  std::string field;
  std::string rule;

  std::string Text() const;
};

// Rules of the config data that no table states but the game relies on: split chains that end,
// level generation that terminates, an on-screen load that drains, ids that name rows, and arrays
// as long as their readers index them.
class ConfigValidator {
 public:
  static std::vector<ConfigProblem> Check(const GameJson& tables);
};

}  // namespace drovelGame
