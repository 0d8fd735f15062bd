#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// One line of a play script: a command and its arguments, with the line it came from.
struct ScriptCommand {
  int line = 0;
  std::string name;
  std::vector<std::string> args;

  double Number(size_t index) const;
};

struct ScriptError {
  int line = 0;
  std::string message;

  std::string ToString() const;
};

// Reads a play script: one command a line, `#` starts a comment, blank lines are skipped.
// Commands and their arguments:
//   wait SECONDS | touch X Y | down X Y | move X Y [SECONDS] | up | tap NAME | screenshot FILE
//   store KEY | expect KEY VALUE | lang CODE | clock YYYY-MM-DDTHH:MM:SS
//   ads finished|skipped|failed|never|notready | log FILE | quit
// Positions are in the reference resolution, 1080 x 1920, from the top left. An unknown command
// or a bad argument is an error naming its line; nothing of the script runs then.
std::variant<std::vector<ScriptCommand>, ScriptError> ParseScript(std::string_view text);

}  // namespace engine
