/*
 * Fans each event out to two independent receivers, the plugged-in sink first and then a forwarder
 * made by Init. Either may be missing, so each is tested for null on its own. Map events go to the
 * FireBaseSdk and the other kinds to the UmSdk; before Init, or in a test build, only the sink
 * hears of them.
 */
#include "game/services/AnalyzeSdk.h"

namespace drovelGame {

void AnalyzeSdk::Init() {
  if (IsTestUm) return;
  // The debug flag is handed over at construction, so SetUmDebug has to be called before Init.
  _umSdk = std::make_unique<UmSdk>(IsDebugUm);
  _fireBaseSdk = std::make_unique<FireBaseSdk>(IsDebugUm);
  _splitChar = u'@';
}

void AnalyzeSdk::FireBaseOnEvent(const std::string& eventName, const EventMap& map) {
  if (_sink) _sink->MapEvent(eventName, map);
  if (_fireBaseSdk) _fireBaseSdk->OnEvent(eventName, map);
}

void AnalyzeSdk::OnEvent(const std::string& eventID) {
  if (_sink) _sink->Event(eventID);
  if (_umSdk) _umSdk->OnEvent(eventID);
}

void AnalyzeSdk::OnEventByLabel(const std::string& eventID, const std::string& label) {
  if (_sink) _sink->EventWithLabel(eventID, label);
  if (_umSdk) _umSdk->OnEvent(eventID, label);
}

void AnalyzeSdk::OnEventByArgs(const std::string& eventID, const std::vector<std::string>& args) {
  // The sink gets the arguments whole, while the UmSdk is also given the character to split them
  // at.
  if (_sink) _sink->TaggedEvent(eventID, args);
  if (_umSdk) _umSdk->OnEvent(eventID, args, _splitChar);
}

void AnalyzeSdk::OnEventValue(const std::string& eventID, const std::vector<std::string>& args, int value) {
  if (_sink) _sink->TaggedEventWithValue(eventID, args, value);
  if (_umSdk) _umSdk->OnEventValue(eventID, args, _splitChar, value);
}

void AnalyzeSdk::StartLevel(const std::string& levelID) {
  if (_sink) _sink->LevelStarted(levelID);
  if (_umSdk) _umSdk->StartLevel(levelID);
}

void AnalyzeSdk::FinishLevel(const std::string& levelID) {
  if (_sink) _sink->LevelFinished(levelID);
  if (_umSdk) _umSdk->FinishLevel(levelID);
}

void AnalyzeSdk::FailLevel(const std::string& levelID) {
  if (_sink) _sink->LevelFailed(levelID);
  if (_umSdk) _umSdk->FailLevel(levelID);
}

std::string AnalyzeSdk::GetABTestKey(const std::string& key) {
  (void)key;
  return {};
}

}  // namespace drovelGame
