#pragma once

#include "game/core/Singleton.h"

#include <string>
#include <vector>

namespace drovelGame {

// The analytics sink. Every argument of a tagged event is a key, '@' and a value.
class AnalyzeSdk : public Singleton<AnalyzeSdk> {
 public:
  virtual void OnEventByArgs(const std::string& eventID, const std::vector<std::string>& args) {
    (void)eventID;
    (void)args;
  }
  virtual void OnEventValue(const std::string& eventID, const std::vector<std::string>& args, int value) {
    (void)eventID;
    (void)args;
    (void)value;
  }
  virtual void StartLevel(const std::string& levelID) { (void)levelID; }
  virtual void FinishLevel(const std::string& levelID) { (void)levelID; }
  virtual void FailLevel(const std::string& levelID) { (void)levelID; }
  // The A/B value of a key; empty when there is none.
  virtual std::string GetABTestKey(const std::string& key) {
    (void)key;
    return {};
  }

 protected:
  AnalyzeSdk() = default;
};

}  // namespace drovelGame
