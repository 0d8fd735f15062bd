#pragma once

#include "engine/core/Log.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The bytes libFuzzer hands over, as the text the code under test reads.
inline std::string FuzzText(const uint8_t* data, size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// Rejected inputs are logged at warning level; only errors reach the console while fuzzing.
inline int QuietLog() {
  engine::log::SetConsoleLevel(engine::log::Level::Error);
  return 0;
}
