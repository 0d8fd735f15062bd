#pragma once

#include <string>
#include <vector>

namespace drovelGame {

// Forwards tagged events to the analytics client package on the Java side. Each argument is a key,
// the split character and a value; the client takes the keys and values as two parallel arrays.
class UmSdk {
 public:
  static constexpr const char* kClientClass = "com.common.analytics.EventClient";

  // Starts the client and sets its logging.
  explicit UmSdk(bool isDebug);

  void OnEvent(const std::string& eventID, const std::vector<std::string>& args, char16_t splitChar);
  void OnEventValue(const std::string& eventID, const std::vector<std::string>& args, char16_t splitChar, int value);
  void OnEvent(const std::string& eventID);
  void OnEvent(const std::string& eventID, const std::string& label);
  void StartLevel(const std::string& levelID);
  void FinishLevel(const std::string& levelID);
  void FailLevel(const std::string& levelID);
  void SetDebugLog(bool islog);

  bool IsDebug = false;

 private:
  void Sent(const std::string& eventID) const;
};

}  // namespace drovelGame
