#include "game/services/AnalyzeSdk.h"

namespace drovelGame {

void AnalyzeSdk::Init() {
  // The services' client libraries are not part of this build, so there are no forwarders to
  // make; a sink plugged in with SetSink stands in for them.
  if (!IsTestUm) _splitChar = u'@';
}

void AnalyzeSdk::FireBaseOnEvent(const std::string& eventName, const EventMap& map) {
  if (_sink) _sink->MapEvent(eventName, map);
}

void AnalyzeSdk::OnEvent(const std::string& eventID) {
  if (_sink) _sink->Event(eventID);
}

void AnalyzeSdk::OnEventByLabel(const std::string& eventID, const std::string& label) {
  if (_sink) _sink->EventWithLabel(eventID, label);
}

void AnalyzeSdk::OnEventByArgs(const std::string& eventID, const std::vector<std::string>& args) {
  if (_sink) _sink->TaggedEvent(eventID, args);
}

void AnalyzeSdk::OnEventValue(const std::string& eventID, const std::vector<std::string>& args, int value) {
  if (_sink) _sink->TaggedEventWithValue(eventID, args, value);
}

void AnalyzeSdk::StartLevel(const std::string& levelID) {
  if (_sink) _sink->LevelStarted(levelID);
}

void AnalyzeSdk::FinishLevel(const std::string& levelID) {
  if (_sink) _sink->LevelFinished(levelID);
}

void AnalyzeSdk::FailLevel(const std::string& levelID) {
  if (_sink) _sink->LevelFailed(levelID);
}

std::string AnalyzeSdk::GetABTestKey(const std::string& key) {
  (void)key;
  return {};
}

}  // namespace drovelGame
