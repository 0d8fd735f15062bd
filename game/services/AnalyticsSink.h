#pragma once

#include "game/services/EventMap.h"

#include <string>
#include <vector>

namespace drovelGame {

// Where AnalyzeSdk hands the events it is given: an analytics service's forwarder, or a recorder.
// Tagged arguments arrive as built, each a key, '@' and a value.
class AnalyticsSink {
 public:
  virtual ~AnalyticsSink() = default;

  virtual void MapEvent(const std::string& eventName, const EventMap& fields) = 0;
  virtual void Event(const std::string& eventID) = 0;
  virtual void EventWithLabel(const std::string& eventID, const std::string& label) = 0;
  virtual void TaggedEvent(const std::string& eventID, const std::vector<std::string>& args) = 0;
  virtual void TaggedEventWithValue(const std::string& eventID, const std::vector<std::string>& args, int value) = 0;
  virtual void LevelStarted(const std::string& levelID) = 0;
  virtual void LevelFinished(const std::string& levelID) = 0;
  virtual void LevelFailed(const std::string& levelID) = 0;
};

}  // namespace drovelGame
