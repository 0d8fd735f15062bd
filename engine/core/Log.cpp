/*
 * Sends log lines to one shared spdlog logger and copies them to the live Captures. The logger,
 * its sinks and the capture list sit behind one mutex, while a Capture guards its stored lines
 * with a second. Write takes the shared mutex first and the capture's inside it, so code holding a
 * capture's mutex must not log.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>

namespace engine::log {
namespace {

spdlog::level::level_enum ToSpd(Level level) {
  switch (level) {
    case Level::Debug:
      return spdlog::level::debug;
    case Level::Info:
      return spdlog::level::info;
    case Level::Warn:
      return spdlog::level::warn;
    case Level::Error:
      return spdlog::level::err;
  }
  return spdlog::level::info;
}

struct Outputs {
  std::mutex mutex;
  std::shared_ptr<spdlog::logger> logger;
  std::vector<Capture*> captures;

  Outputs() {
    auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    // The console starts at info while the logger passes debug, so an added file also gets the
    // debug lines.
    console->set_level(spdlog::level::info);
    logger = std::make_shared<spdlog::logger>("game", console);
    logger->set_level(spdlog::level::debug);
    logger->set_pattern("[%H:%M:%S.%e] [%l] %v");
  }
};

// Never destroyed: lines may be written from static destructors at exit.
Outputs& outputs() {
  static Outputs* instance = new Outputs();
  return *instance;
}

}  // namespace

void Write(Level level, std::string_view message) {
  Outputs& out = outputs();
  std::lock_guard lock(out.mutex);
  // Passed as an argument, not as the format, so braces in the message are printed as they stand.
  out.logger->log(ToSpd(level), "{}", message);
  // Captures get the bare text whatever its level, even lines the console drops.
  for (Capture* capture : out.captures) capture->Add(std::string(message));
}

void AddFileOutput(const std::string& path) {
  Outputs& out = outputs();
  std::lock_guard lock(out.mutex);
  try {
    auto file = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path);
    file->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
    out.logger->sinks().push_back(file);
  } catch (const spdlog::spdlog_ex& e) {
    // Goes straight to the logger: Write would lock the mutex already held here.
    out.logger->warn("log file {} cannot be opened: {}", path, e.what());
  }
}

void SetConsoleLevel(Level level) {
  Outputs& out = outputs();
  std::lock_guard lock(out.mutex);
  // The console sink is first because files are appended behind it.
  out.logger->sinks().front()->set_level(ToSpd(level));
}

Capture::Capture() {
  Outputs& out = outputs();
  std::lock_guard lock(out.mutex);
  out.captures.push_back(this);
}

Capture::~Capture() {
  Outputs& out = outputs();
  std::lock_guard lock(out.mutex);
  // Waits for a Write in progress, so none reaches a destroyed capture.
  std::erase(out.captures, this);
}

void Capture::Add(std::string line) {
  std::lock_guard lock(mutex_);
  lines_.push_back(std::move(line));
}

std::vector<std::string> Capture::Lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

bool Capture::Contains(std::string_view text) const { return Count(text) > 0; }

int Capture::Count(std::string_view text) const {
  std::lock_guard lock(mutex_);
  // Counts lines, not occurrences: "a a" counts once for "a".
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                        [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

void Capture::Clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

}  // namespace engine::log
