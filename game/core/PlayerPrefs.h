#pragma once

#include "engine/store/KeyValueStore.h"

#include <string>
#include <string_view>

namespace drovelGame {

// The stored preferences of the game: one engine store, installed at start-up by the executable
// (or by a test, on a temporary file). Until one is installed, and after Use(nullptr), the values
// live in a fresh store in memory.
class PlayerPrefs {
 public:
  // Stores every write of one game operation that changes several keys whole or not at all:
  // declare one at the top of the operation (see engine::KeyValueStore::Transaction).
  class Transaction : public engine::KeyValueStore::Transaction {
   public:
    Transaction() : engine::KeyValueStore::Transaction(Store()) {}
  };

  // The caller keeps `store` alive while it is in use.
  static void Use(engine::KeyValueStore* store);
  static engine::KeyValueStore& Store();

  static int GetInt(std::string_view key, int defaultValue = 0) { return Store().GetInt(key, defaultValue); }
  static float GetFloat(std::string_view key, float defaultValue = 0.f) { return Store().GetFloat(key, defaultValue); }
  static std::string GetString(std::string_view key, std::string_view defaultValue = "") {
    return Store().GetString(key, defaultValue);
  }
  static void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
  static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
  static void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
  static bool HasKey(std::string_view key) { return Store().HasKey(key); }
  static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
};

}  // namespace drovelGame
