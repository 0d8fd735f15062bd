#pragma once

#include <fmt/format.h>

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine::log {

enum class Level { Debug, Info, Warn, Error };

void Write(Level level, std::string_view message);

template <typename... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void Warn(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warn, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Also writes every line to this file (the desktop keeps a log beside the saved progress).
void AddFileOutput(const std::string& path);
// Lines below this level are dropped; tests and headless runs keep the console quiet with Warn.
void SetConsoleLevel(Level level);

// Records every line written while it lives, so that tests can assert the game's fixed log texts.
class Capture {
 public:
  Capture();
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;

  std::vector<std::string> Lines() const;
  // True when some line contains the text.
  bool Contains(std::string_view text) const;
  int Count(std::string_view text) const;
  void Clear();

 private:
  friend void Write(Level, std::string_view);
  void Add(std::string line);

  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
};

}  // namespace engine::log
