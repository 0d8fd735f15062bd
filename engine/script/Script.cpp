/*
 * Turns script text into checked commands, or into the first error with its line. ParseScript cuts
 * each line into words, finds the command's entry in the Rules table and lets CheckArguments test
 * the count, the numbers and the special cases. Since a list is returned only when every command
 * passed, code that runs it can index required arguments and call Number without checks of its
 * own.
 */
#include "engine/script/Script.h"

#include <charconv>
#include <cmath>
#include <regex>
#include <sstream>

namespace engine {
namespace {

// What one command accepts. An index in `numbers` may point at an optional argument, such as the
// seconds of `move`; it is tested only when present.
struct Rule {
  const char* name;
  size_t minArgs, maxArgs;
  // Which arguments must be numbers, by index.
  std::vector<size_t> numbers;
};

const std::vector<Rule>& Rules() {
  static const std::vector<Rule> rules = {
      {"wait", 1, 1, {0}},  {"touch", 2, 2, {0, 1}}, {"down", 2, 2, {0, 1}},   {"move", 2, 3, {0, 1, 2}},
      {"up", 0, 0, {}},     {"tap", 1, 1, {}},       {"screenshot", 1, 1, {}}, {"store", 1, 1, {}},
      {"expect", 2, 2, {}}, {"lang", 1, 1, {}},      {"clock", 1, 1, {}},      {"ads", 1, 1, {}},
      {"log", 1, 1, {}},    {"quit", 0, 0, {}},      {"text", 1, 1, {}},       {"expect-text", 2, 2, {}},
      {"bridge", 2, 2, {}}, {"type", 1, 1, {}},
  };
  return rules;
}

// Takes the whole text or nothing: "3s" stops before the end and is refused, as are "inf" and
// "nan", which from_chars itself accepts.
std::optional<double> ParseNumber(const std::string& text) {
  double value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<std::string> CheckArguments(const ScriptCommand& command, const Rule& rule) {
  if (command.args.size() < rule.minArgs || command.args.size() > rule.maxArgs) {
    return "'" + command.name + "' takes " +
           (rule.minArgs == rule.maxArgs ? std::to_string(rule.minArgs)
                                         : std::to_string(rule.minArgs) + " to " + std::to_string(rule.maxArgs)) +
           " argument(s)";
  }
  for (size_t index : rule.numbers) {
    if (index >= command.args.size()) continue;
    const auto number = ParseNumber(command.args[index]);
    if (!number) return "'" + command.args[index] + "' is not a number";
    const bool isDuration = (command.name == "wait" && index == 0) || (command.name == "move" && index == 2);
    if (isDuration && *number < 0) return "a duration cannot be negative";
  }
  if (command.name == "ads") {
    static const char* answers[] = {"finished", "skipped", "failed", "never", "notready"};
    bool known = false;
    for (const char* answer : answers) known = known || command.args[0] == answer;
    if (!known) return "ads takes finished, skipped, failed, never or notready";
  }
  if (command.name == "clock") {
    static const std::regex pattern(R"(\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2})");
    // Checks digits and separators only, not whether such a date exists.
    if (!std::regex_match(command.args[0], pattern)) return "clock takes YYYY-MM-DDTHH:MM:SS";
  }
  return std::nullopt;
}

}  // namespace

// A missing argument reads as 0, so `move X Y` has a duration of 0.
double ScriptCommand::Number(size_t index) const {
  return index < args.size() ? ParseNumber(args[index]).value_or(0) : 0;
}

std::string ScriptError::ToString() const { return "script line " + std::to_string(line) + ": " + message; }

std::variant<std::vector<ScriptCommand>, ScriptError> ParseScript(std::string_view text) {
  std::vector<ScriptCommand> commands;
  std::istringstream lines{std::string(text)};
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    // Cuts at the first # anywhere, even inside a word, so no argument can contain one.
    if (const size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    std::istringstream words(line);
    ScriptCommand command{number, {}, {}};
    // Blank and comment-only lines are skipped but still counted, which keeps error lines true to
    // the file.
    if (!(words >> command.name)) continue;
    for (std::string word; words >> word;) command.args.push_back(word);
    // The text a widget must show is the rest of the line, its words one space apart.
    if (command.name == "expect-text" && command.args.size() > 2) {
      // `expect-text Title Hello big world` becomes the arguments "Title" and "Hello big world";
      // left apart, the four words would exceed the rule's limit of 2.
      for (size_t i = 2; i < command.args.size(); ++i) command.args[1] += " " + command.args[i];
      command.args.resize(2);
    }
    const Rule* rule = nullptr;
    for (const Rule& candidate : Rules()) {
      if (command.name == candidate.name) rule = &candidate;
    }
    if (!rule) return ScriptError{number, "unknown command '" + command.name + "'"};
    if (auto problem = CheckArguments(command, *rule)) return ScriptError{number, *problem};
    commands.push_back(std::move(command));
  }
  return commands;
}

}  // namespace engine
