#pragma once

#include "game/core/Singleton.h"
#include "game/services/AnalyticsSink.h"
#include "game/services/EventMap.h"
#include "game/services/FireBaseSdk.h"
#include "game/services/UmSdk.h"

#include <memory>
#include <string>
#include <vector>

namespace drovelGame {

// The one analytics sink of the game. Events are built wherever play reaches their point and
// handed here; without a plugged-in AnalyticsSink they go nowhere, and no event ever changes
// game state. Every argument of a tagged event is a key, '@' and a value.
class AnalyzeSdk : public Singleton<AnalyzeSdk> {
 public:
  // Set before Init: test builds keep the services' forwarders out.
  bool IsTestUm = false;
  // Verbose logging of the services' forwarders.
  bool IsDebugUm = false;

  // Outside test builds, makes the services' forwarders, which hand every event to the Java side's
  // analytics clients through the bridge (recorded on the desktop); the tagged arguments are split
  // at '@' from then on.
  void Init();
  void SetUmDebug(bool isDebug) { IsDebugUm = isDebug; }

  // Plugs in where the events go; null unplugs.
  void SetSink(std::unique_ptr<AnalyticsSink> sink) { _sink = std::move(sink); }
  AnalyticsSink* Sink() const { return _sink.get(); }
  UmSdk* umSdk() const { return _umSdk.get(); }
  FireBaseSdk* fireBaseSdk() const { return _fireBaseSdk.get(); }
  char16_t SplitChar() const { return _splitChar; }

  virtual void FireBaseOnEvent(const std::string& eventName, const EventMap& map);
  virtual void OnEvent(const std::string& eventID);
  virtual void OnEventByLabel(const std::string& eventID, const std::string& label);
  virtual void OnEventByArgs(const std::string& eventID, const std::vector<std::string>& args);
  virtual void OnEventValue(const std::string& eventID, const std::vector<std::string>& args, int value);
  virtual void StartLevel(const std::string& levelID);
  virtual void FinishLevel(const std::string& levelID);
  virtual void FailLevel(const std::string& levelID);
  // The A/B value of a key: always empty, as no A/B source is wired in; callers keep their
  // default on an empty answer.
  virtual std::string GetABTestKey(const std::string& key);

 protected:
  AnalyzeSdk() = default;

 private:
  std::unique_ptr<AnalyticsSink> _sink;
  std::unique_ptr<UmSdk> _umSdk;
  std::unique_ptr<FireBaseSdk> _fireBaseSdk;
  char16_t _splitChar = u'\0';
};

}  // namespace drovelGame
